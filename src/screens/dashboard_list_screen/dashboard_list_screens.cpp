/*
 * Registers the list's QML file under its screen name and builds the home page for one dashboard,
 * with its title and address passed on as the named arguments title and viewUrl.
 */
#include "screens/dashboard_list_screen/dashboard_list_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace dashboard_list_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName,
                             QUrl(QStringLiteral("qrc:/Trelliq/DashboardListScreen/qml/DashboardListScreen.qml")));
}

HomePage dashboardWebViewPage(const QString &title, const QString &viewUrl)
{
    return HomePages::fresh(HomePageScreens::dashboardWebView,
                            {{QStringLiteral("title"), title}, {QStringLiteral("viewUrl"), viewUrl}});
}

} // namespace dashboard_list_screens
