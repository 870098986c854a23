#pragma once

#include <QString>

class Navigator;

/// The watchers screen on the navigator; its argument is "issueKey". It
/// closes with the issue's watchers as a JSON array.
namespace issue_watchers_screens {

inline const QString screenName = QStringLiteral("watchersScreen");

void registerScreens(Navigator &navigator);

} // namespace issue_watchers_screens
