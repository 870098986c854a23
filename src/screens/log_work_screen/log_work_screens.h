#pragma once

#include <QString>

class Navigator;

/// The Log Work screen on the navigator; its argument is "issueKey". Closed by
/// its back arrow it hands back the time tracking as JSON.
namespace log_work_screens {

inline const QString screenName = QStringLiteral("logWorkScreen");

void registerScreens(Navigator &navigator);

} // namespace log_work_screens
