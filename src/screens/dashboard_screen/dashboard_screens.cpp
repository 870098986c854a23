/*
 * Registers the web view's QML file under its screen name and hands the navigator
 * WebEngineStart::pagesCanBeShown along with it.
 */
#include "screens/dashboard_screen/dashboard_screens.h"

#include "core/navigation/navigator.h"
#include "core_widgets/web_engine/web_engine_start.h"

#include <QUrl>

void dashboard_screens::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(webViewScreenName, QUrl(QStringLiteral("qrc:/Trelliq/DashboardScreen/qml/DashboardWebView.qml")),
                             {}, WebEngineStart::pagesCanBeShown);
}
