/*
 * Reads the fields offered for one issue type; the type itself is checked and then dropped.
 */
#include "model/list_view/issue_type_fields.h"

#include "model/list_view/edge_nodes.h"
#include "model/list_view/jira_issue_type.h"

namespace model {

IssueTypeFields IssueTypeFields::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "IssueTypeFields");
    const boost::json::value *issueType = r.find("issueType");
    if (!issueType || !issueType->is_object())
        r.fail("issueType", "an object");
    // The result is dropped; the call stays because it makes a badly typed issue type fail the
    // read.
    JiraIssueType::fromJson(*issueType);
    const boost::json::value *edges = findPath(r, {"fields", "edges"});
    if (!edges)
        r.fail("fields.edges", "present");
    return IssueTypeFields{readEdgeNodes<JiraProjectField>(r, "fields.edges", *edges)};
}

} // namespace model
