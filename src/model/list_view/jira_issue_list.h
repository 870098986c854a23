#pragma once

#include "model/list_view/jira_issue.h"

namespace model {

/// The issues of a business project's list view, in the answer's order.
struct JiraIssueList
{
    QList<JiraIssue> edges;

    /// From "data"."jira"."list"."edges"; empty when a step of that path is absent.
    static JiraIssueList fromJson(const boost::json::value &json);
    /// A list of the given issues (the matches of an in-list search).
    JiraIssueList copyWith(const QList<JiraIssue> &issues) const;
};

} // namespace model
