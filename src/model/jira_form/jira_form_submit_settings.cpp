/*
 * Reads two flags that fill the record by position, so their order must match the struct.
 */
#include "model/jira_form/jira_form_submit_settings.h"

#include "model/json_reader.h"

namespace model {

JiraFormSubmitSettings JiraFormSubmitSettings::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormSubmitSettings");
    return JiraFormSubmitSettings{r.flag("lock"), r.flag("pdf")};
}

} // namespace model
