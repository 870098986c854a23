#pragma once

#include "screens/home_screen/home_page.h"

#include <QString>

class Navigator;

/// The dashboard list screen ("dashboards", no arguments) on the navigator.
namespace dashboard_list_screens {

inline const QString screenName = HomePageScreens::dashboards;

void registerScreens(Navigator &navigator);

/// The home content that shows one dashboard as its page ("title", "viewUrl").
HomePage dashboardWebViewPage(const QString &title, const QString &viewUrl);

} // namespace dashboard_list_screens
