/*
 * Reads an issue type's name and checks two further members on the way.
 */
#include "model/list_view/jira_issue_type.h"

#include "model/json_reader.h"

namespace model {

JiraIssueType JiraIssueType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraIssueType");
    r.text("issueTypeId");
    r.text("type");
    return JiraIssueType{r.text("name")};
}

} // namespace model
