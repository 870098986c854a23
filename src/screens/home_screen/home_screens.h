#pragma once

#include <QStringList>

class Navigator;

namespace HomeShellScreens {
/// The shell's own navigator name.
inline const QString home = QStringLiteral("home");
/// The home sheet, opened by the component over the current screen.
inline const QString homeSheet = QStringLiteral("homeSheet");
/// The screens of other features the shell opens by name: its pages, the
/// Tempo trackers, the create screen, the issue details and every home
/// page content.
QStringList opened();
} // namespace HomeShellScreens

/// Names the shell's view on the navigator.
void registerHomeScreens(Navigator &navigator);
