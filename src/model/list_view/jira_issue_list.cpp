/*
 * Reads the issues out of the list answer, or wraps a given list in the same type.
 */
#include "model/list_view/jira_issue_list.h"

#include "model/list_view/edge_nodes.h"

namespace model {

JiraIssueList JiraIssueList::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "JiraIssueList");
    const boost::json::value *edges = findPath(r, {"data", "jira", "list", "edges"});
    return JiraIssueList{edges ? readEdgeNodes<JiraIssue>(r, "edges", *edges) : QList<JiraIssue>()};
}

JiraIssueList JiraIssueList::copyWith(const QList<JiraIssue> &issues) const
{
    // Nothing of the current list is carried over; an empty argument gives an empty list.
    return JiraIssueList{issues};
}

} // namespace model
