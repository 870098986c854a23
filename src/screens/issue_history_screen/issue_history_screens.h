#pragma once

#include <QString>

class Navigator;

/// The change history screen on the navigator; its arguments are "issueKey" and "title".
namespace issue_history_screens {

inline const QString screenName = QStringLiteral("historyScreen");

void registerScreens(Navigator &navigator);

} // namespace issue_history_screens
