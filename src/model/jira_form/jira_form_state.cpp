/*
 * Reads a form's visibility, status and map of answers, in field order.
 */
#include "model/jira_form/jira_form_state.h"

namespace model {

JiraFormState JiraFormState::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraFormState");
    return JiraFormState{r.text("visibility"), r.text("status"), formMap<JiraFormAnswer>(r, "answers")};
}

} // namespace model
