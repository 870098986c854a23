#pragma once

#include <QString>

class Navigator;

/// The board list on the navigator (no arguments) and its board-type sheet.
namespace board_list_screens {

inline const QString screenName = QStringLiteral("boards");

void registerScreens(Navigator &navigator);

} // namespace board_list_screens
