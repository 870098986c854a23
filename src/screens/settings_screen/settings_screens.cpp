#include "screens/settings_screen/settings_screens.h"

#include "app_util/common_functions.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/services/settings_tab_rows.h"

#include <QUrl>

namespace {
QUrl settingsView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/") + QLatin1String(file));
}
} // namespace

void registerSettingsScreens(Navigator &navigator)
{
    navigator.registerScreen(CommonFunctions::simpleSettingsSheet, settingsView("SimpleSettingsSheet.qml"));
    navigator.registerScreen(QStringLiteral("settings"), settingsView("SettingsScreen.qml"));
    navigator.registerScreen(SettingsTabRows::appSettingsScreen, settingsView("HomePageSettings.qml"),
                             {{QStringLiteral("isTablet"), false}});
    navigator.registerScreen(SettingsTabRows::editProfileScreen, settingsView("EditProfile.qml"),
                             {{QStringLiteral("isTablet"), false}});
    navigator.registerScreen(QStringLiteral("changePassword"), settingsView("ChangePassword.qml"));
}
