#pragma once

#include "model/issue.h"
#include "model/status.h"
#include "model/transitions.h"

#include <QList>

#include <optional>

namespace model {

/// One column of a board's configuration. Columns compare by name and statuses only: the issues,
/// transitions and drop flag a drag or a load sets never decide which column a card goes to.
struct BoardColumn
{
    OptString name;
    QList<Status> statuses;
    OptInt max;
    OptInt min;
    /// The dragged issue's transitions into this column.
    std::optional<QList<Transitions>> transitions;
    /// The issues placed in the column.
    std::optional<QList<IssuePtr>> issues;
    bool canAcceptDrop = false;

    static BoardColumn fromJson(const boost::json::value &json);
    /// The same column; the lists are copied from the given ones, else the old ones, else empty.
    BoardColumn copyWith(std::optional<bool> canAcceptDrop = std::nullopt,
                         const std::optional<QList<IssuePtr>> &issues = std::nullopt,
                         const std::optional<QList<Transitions>> &transitions = std::nullopt) const;
    /// Whether the column shows issues of this status.
    bool holdsStatus(const OptString &statusId) const;

    bool operator==(const BoardColumn &other) const { return name == other.name && statuses == other.statuses; }
};

/// The columns of a board, in the server's order.
struct ColumnConfig
{
    QList<BoardColumn> columns;

    static ColumnConfig fromJson(const boost::json::value &json);
};

} // namespace model
