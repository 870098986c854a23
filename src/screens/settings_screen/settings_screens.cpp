#include "screens/settings_screen/settings_screens.h"

#include "app_util/common_functions.h"
#include "core/navigation/navigator.h"

#include <QUrl>

void registerSettingsScreens(Navigator &navigator)
{
    navigator.registerScreen(CommonFunctions::simpleSettingsSheet,
                             QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/SimpleSettingsSheet.qml")));
}
