/*
 * Gives a board type its fixed text; anything but scrum yields the kanban text.
 */
#include "model/boards/board_type.h"

namespace model {

QString boardTypeText(BoardType type)
{
    return type == BoardType::scrum ? QStringLiteral("BoardType.scrum") : QStringLiteral("BoardType.kanban");
}

} // namespace model
