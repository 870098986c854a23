#pragma once

#include "model/boards/board.h"

#include <QString>
#include <QVariantMap>

class Navigator;

/// The board screens on the navigator. The active board and the backlog take "boardId",
/// "name", "type" and "isPushed" (opened for a link); as a project's tab "board", "project"
/// and "isProjectTab".
namespace board_screens {

inline const QString boardScreen = QStringLiteral("boardView");
inline const QString backlogScreen = QStringLiteral("backlogView");
inline const QString boardsScreen = QStringLiteral("boards");
/// The quick-filter sheet; its argument "isBacklog" picks the component it shows.
inline const QString filterSheet = QStringLiteral("boardFilterSheet");

/// The arguments that open the board or backlog screen on a board as home content.
QVariantMap argumentsFor(const model::Board &board);

void registerScreens(Navigator &navigator);

} // namespace board_screens
