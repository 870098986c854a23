/*
 * Unwraps the site's answer down to its edge list and reads the nodes as issue types with their
 * fields.
 */
#include "model/list_view/jira_available_fields_response.h"

#include "model/list_view/edge_nodes.h"

namespace model {

JiraAvailableFieldsResponse JiraAvailableFieldsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraAvailableFieldsResponse");
    const boost::json::value *edges = findPath(r, {"data", "jiraBusinessAvailableFields", "edges"});
    // An absent path fails here, whereas JiraIssueList takes one as an empty list.
    if (!edges)
        r.fail("data.jiraBusinessAvailableFields.edges", "present");
    return JiraAvailableFieldsResponse{readEdgeNodes<IssueTypeFields>(r, "edges", *edges)};
}

} // namespace model
