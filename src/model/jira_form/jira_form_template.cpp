/*
 * Reads a form's template, of which just the id is kept.
 */
#include "model/jira_form/jira_form_template.h"

#include "model/json_reader.h"

namespace model {

JiraFormTemplate JiraFormTemplate::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormTemplate");
    return JiraFormTemplate{r.text("id")};
}

} // namespace model
