#pragma once

#include <QString>

class Navigator;

/// The work-log history on the navigator; its arguments are "issueKey" and
/// "result". It closes with {"result": that flag}.
namespace log_work_history_screens {

inline const QString screenName = QStringLiteral("logWorkHistoryScreen");
/// The screens its entries and its add button open.
inline const QString logWorkScreen = QStringLiteral("logWorkScreen");
inline const QString updateScreen = QStringLiteral("updateWorkLogHistoryScreen");
inline const QString deleteScreen = QStringLiteral("deleteWorkLogHistoryScreen");

void registerScreens(Navigator &navigator);

} // namespace log_work_history_screens
