/*
 * Reads a form's name and hands its submit settings to the reader of their own type.
 */
#include "model/jira_form/jira_form_settings.h"

#include "model/lenient_reads.h"

namespace model {

JiraFormSettings JiraFormSettings::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormSettings");
    return JiraFormSettings{r.text("name"), objectRecord<JiraFormSubmitSettings>(r, "submit")};
}

} // namespace model
