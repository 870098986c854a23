/*
 * Reads board columns, copies them with changed drag and issue data, and matches them to statuses.
 */
#include "model/boards/board_column.h"

#include "model/json_reader.h"

#include <algorithm>

namespace model {

BoardColumn BoardColumn::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardColumn");
    BoardColumn column;
    column.name = r.text("name");
    column.statuses = r.list<Status>("statuses");
    column.max = r.integer("max");
    column.min = r.integer("min");
    return column;
}

// The new lists have their own names because the fallback reads the members issues and
// transitions.
BoardColumn BoardColumn::copyWith(std::optional<bool> acceptsDrop, const std::optional<QList<IssuePtr>> &newIssues,
                                  const std::optional<QList<Transitions>> &newTransitions) const
{
    BoardColumn copy = *this;
    copy.canAcceptDrop = acceptsDrop.value_or(canAcceptDrop);
    // The copy holds a list even when neither side had one: no value becomes an empty list. The
    // copy still equals the original, since equality ignores these fields.
    copy.issues = newIssues ? *newIssues : issues.value_or(QList<IssuePtr>());
    copy.transitions = newTransitions ? *newTransitions : transitions.value_or(QList<Transitions>());
    return copy;
}

bool BoardColumn::holdsStatus(const OptString &statusId) const
{
    return std::any_of(statuses.begin(), statuses.end(), [&](const Status &status) { return status.id == statusId; });
}

ColumnConfig ColumnConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ColumnConfig");
    // Read for its kind only; the constraint is not kept.
    r.text("constraintType");
    return ColumnConfig{r.list<BoardColumn>("columns")};
}

} // namespace model
