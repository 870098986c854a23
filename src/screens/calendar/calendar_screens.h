#pragma once

#include <QString>

class Navigator;

/// The calendar tab of a Cloud project, shown by the project screen.
namespace calendar_screens {

/// Its navigator name; its arguments are the project's "project" map (id, key, name, projectTypeKey).
inline const QString screenName = QStringLiteral("projectCalendar");

void registerScreens(Navigator &navigator);

} // namespace calendar_screens
