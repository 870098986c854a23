#pragma once

#include <boost/json/value.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace model::jpd_details {

/// One side of a change.
struct FieldChange
{
    QString displayValue;
    QString value;
    QString avatarUrl;
};

/// One change of an idea's history.
struct JPDHistoryNode
{
    QString fieldId;
    QString fieldType;
    /// Milliseconds since 1970; none when absent.
    std::optional<qint64> timestamp;
    QString actorAvatar;
    QString actorName;
    QString actorAccountId;
    QString fieldDisplayName;
    std::optional<FieldChange> from;
    std::optional<FieldChange> to;
};

/// The history answer: "data", "viewIssue", "history", then its "nodes".
struct JPDHistoryResponse
{
    QList<JPDHistoryNode> nodes;

    /// Throws for an answer without the history's "nodes" list.
    static JPDHistoryResponse fromJson(const boost::json::value &json);
};

} // namespace model::jpd_details
