#pragma once

#include "model/boards/board_column.h"
#include "model/boards/sprint.h"

#include <QString>
#include <QTimeZone>

/// What a column of the board or a section of the backlog shows, and how the frame and the
/// lists scroll while a card is dragged.
namespace board_list_rules {

enum class Layout {
    /// The header and the cards, each draggable.
    Normal,
    /// The list holds the dragged card: drop slots between the cards rank it.
    Ranking,
    /// A board column the dragged card can move into: one target per transition.
    Transitions,
    /// A backlog section that does not hold the dragged card: one "Add to sprint" target.
    AddToSprint,
    /// A backlog section whose issues are still on their way.
    Placeholders,
};

/// Whether `issues` hold `issue`, compared by value.
bool holds(const QList<model::IssuePtr> &issues, const model::IssuePtr &issue);

Layout columnLayout(const model::BoardColumn &column, bool isDragging, const model::IssuePtr &dragged);
Layout sectionLayout(const model::Sprint &section, bool isDragging, const model::IssuePtr &dragged, bool isLoading);

/// Whether the ranking list has drop slots: not when the dragged card is its last one.
bool hasDropSlots(const QList<model::IssuePtr> &issues, const model::IssuePtr &dragged);

/// A running sprint's "start - end" line (each the day of its timestamp in the account's `zone`);
/// empty for any other.
QString activeDates(const model::Sprint &section, const QTimeZone &zone);

/// The frame's scroll offset from its start edge after a pointer move at `x` over a list whose
/// left edge is `left` and width `width`: 7 towards the start near the start edge (never below
/// 0), 7 towards the end near the end edge; the edges swap in a right-to-left layout.
qreal sidewaysOffset(qreal x, qreal left, qreal width, qreal offset, bool rightToLeft);

/// How far the list holding the dragged card moves for a pointer at `y` over a panel whose top
/// edge is `top`: -20 near its top, +20 near its bottom, else 0.
int verticalStep(qreal y, qreal top, qreal height);

} // namespace board_list_rules
