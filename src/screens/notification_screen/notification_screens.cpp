/*
 * Registers the page's QML, by its address in the Qt resources, under the name "notifications" on
 * the navigator.
 */
#include "screens/notification_screen/notification_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

void registerNotificationScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("notifications"),
                             QUrl(QStringLiteral("qrc:/Trelliq/NotificationScreen/qml/NotificationScreen.qml")));
}
