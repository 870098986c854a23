#pragma once

#include <QString>

namespace model {

/// The two kinds of board the board list tells apart, in this order.
enum class BoardType
{
    kanban,
    scrum,
};

/// "BoardType.kanban" or "BoardType.scrum".
QString boardTypeText(BoardType type);

/// Scrum for a board with sprints, kanban otherwise.
inline BoardType boardTypeOf(bool sprintSupportEnabled)
{
    return sprintSupportEnabled ? BoardType::scrum : BoardType::kanban;
}

} // namespace model
