#include "screens/settings_screen/view/settings_view_screens.h"

#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"

#include <QUrl>

void registerSettingsViewScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("languages"),
                             QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/LanguagesScreen.qml")));
    navigator.registerScreen(QStringLiteral("about"),
                             QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/AboutScreen.qml")));
}

void registerSettingsViewServices(GetIt &scope, SettingsViewServices services)
{
    scope.registerSingleton<SettingsViewServices>(std::make_shared<SettingsViewServices>(std::move(services)));
}
