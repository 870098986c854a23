/*
 * Registers one screen on the navigator, tying the shared screenName constant to its QML page in
 * the Qt resources.
 */
#include "screens/advance_search_screen/advance_search_screens.h"

#include "core/navigation/navigator.h"

#include <QUrl>

namespace advance_search_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(screenName, QUrl(QStringLiteral("qrc:/Trelliq/AdvanceSearchScreen/qml/AdvancedSearchScreen.qml")));
}

} // namespace advance_search_screens
