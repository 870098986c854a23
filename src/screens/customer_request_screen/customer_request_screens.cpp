/*
 * Ties the name customerRequestSheet to its QML page; registerScreens must run on a navigator
 * before the sheet is opened there by name.
 */
#include "screens/customer_request_screen/customer_request_screens.h"

#include "core/navigation/navigator.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include <QUrl>

namespace customer_request_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(customerRequestSheet,
                             QUrl(QStringLiteral("qrc:/Trelliq/CustomerRequest/qml/CustomerRequestScreen.qml")));
}

} // namespace customer_request_screens
