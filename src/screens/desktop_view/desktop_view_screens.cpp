/*
 * Ties the desktopView name to its QML page in the navigator, then pushes that name with a title
 * and url, the same names as the controller's properties.
 */
#include "screens/desktop_view/desktop_view_screens.h"

#include "core/navigation/navigator.h"
#include "core_widgets/web_engine/web_engine_start.h"

#include <QUrl>

void desktop_view_screens::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(desktopView, QUrl(QStringLiteral("qrc:/Trelliq/DesktopView/qml/DesktopView.qml")), {},
                             WebEngineStart::pagesCanBeShown);
}

void desktop_view_screens::navigateToDesktopView(Navigator &navigator, const QString &title, const QString &url)
{
    navigator.push(desktopView, {{QStringLiteral("title"), title}, {QStringLiteral("url"), url}});
}
