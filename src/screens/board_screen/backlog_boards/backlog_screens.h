#pragma once

#include <QString>

class Navigator;

/// The backlog screen ("backlogView": "boardId", "name", "isPushed" for a page pushed for a
/// link, "isProjectTab"), the two kinds of sprint form and the sprint sheets on the navigator.
namespace backlog_screens {

inline const QString screenName = QStringLiteral("backlogView");

void registerScreens(Navigator &navigator);

} // namespace backlog_screens
