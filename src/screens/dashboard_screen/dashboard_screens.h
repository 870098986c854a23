#pragma once

#include "screens/home_screen/home_page.h"

#include <QString>

class Navigator;

/// The dashboard web view ("dashboardWebView", arguments "title" and "viewUrl") on the navigator.
namespace dashboard_screens {

inline const QString webViewScreenName = HomePageScreens::dashboardWebView;

void registerScreens(Navigator &navigator);

} // namespace dashboard_screens
