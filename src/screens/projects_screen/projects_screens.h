#pragma once

#include <QString>

class Navigator;

/// The projects page on the navigator; it takes no arguments.
namespace projects_screens {

inline const QString screenName = QStringLiteral("projects");

void registerScreens(Navigator &navigator);

} // namespace projects_screens
