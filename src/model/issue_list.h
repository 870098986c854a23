#pragma once

#include "model/issue.h"

namespace model {

/// One page of issues of a search or board query.
struct IssueList
{
    OptInt startAt;
    /// Whether this is the last page (token-paged answers).
    OptBool isLast;
    OptInt maxResults;
    OptString nextPageToken;
    OptInt total;
    /// From "issues", else "values" (agile pages), in server order.
    QList<IssuePtr> issues;

    static IssueList fromJson(const boost::json::value &json);
    /// Takes the issues' field objects over without copying them: the fast road for big answers.
    static IssueList fromJson(boost::json::value &&json);
    /// The same page numbers with the given issues.
    IssueList copyWith(const QList<IssuePtr> &issues) const;
};

} // namespace model
