#pragma once

#include "model/list_view/jira_field.h"

namespace model {

/// One row of the list view; value-equal on `id`.
struct JiraIssue
{
    /// The node id; required.
    QString id;
    /// Required.
    qint64 issueId = 0;
    QList<JiraField> fields;

    /// The node's "commentSummary" and "childSummary" are checked for their types, not kept.
    static JiraIssue fromJson(const boost::json::value &json);

    auto props() const { return std::tie(id); }
    bool operator==(const JiraIssue &other) const { return props() == other.props(); }
};

std::size_t qHash(const JiraIssue &issue, std::size_t seed = 0);

} // namespace model
