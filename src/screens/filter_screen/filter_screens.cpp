/*
 * Binds the two screen names to QML pages in the qrc resources, so that the navigator can open
 * them by name.
 */
#include "screens/filter_screen/filter_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace filter_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/FilterScreen/qml/FilterScreenList.qml")));
    navigator.registerScreen(editFilterScreenName, QUrl(QStringLiteral("qrc:/Trelliq/FilterScreen/qml/EditFilterScreen.qml")));
}

} // namespace filter_screens
