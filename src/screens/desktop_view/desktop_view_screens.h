#pragma once

#include <QString>

class Navigator;

namespace desktop_view_screens {
/// A Jira web page in its desktop form; arguments "title" and "url".
inline const QString desktopView = QStringLiteral("desktopView");

void registerScreens(Navigator &navigator);
/// Pushes the desktop view of `url` as a new page titled `title`.
void navigateToDesktopView(Navigator &navigator, const QString &title, const QString &url);
} // namespace desktop_view_screens
