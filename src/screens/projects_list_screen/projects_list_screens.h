#pragma once

#include <QString>

class Navigator;

/// The projects page on the navigator (no arguments) and its type filter sheet.
namespace projects_list_screens {

inline const QString screenName = QStringLiteral("projects");

void registerScreens(Navigator &navigator);

} // namespace projects_list_screens
