/*
 * Ties the update screen's name, shared with UpdateManager, to the QML file that shows it.
 */
#include "screens/updates/update_screens.h"

#include "core/navigation/navigator.h"
#include "screens/updates/update_manager.h"

#include <QUrl>

void registerUpdateScreens(Navigator &navigator)
{
    navigator.registerScreen(UpdateManager::updateScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/Updates/qml/UpdateScreen.qml")));
}
