/*
 * Registers the product-discovery screen with the navigator, tying the page name "jpd" to the QML
 * resource that draws it.
 */
#include "screens/jira_product_discovery_screen/jpd_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace jpd_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("jpd"),
                             QUrl(QStringLiteral("qrc:/Trelliq/JiraProductDiscovery/qml/JiraProductDiscoveryScreen.qml")));
}

} // namespace jpd_screens
