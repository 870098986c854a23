/*
 * Connects the settings pages to the rest of the app. One function gives the navigator the pages'
 * names and QML addresses; the other two put into the scope the services that the pages'
 * controllers look up. They have to run before a page is opened by name or a controller asks the
 * scope.
 */
#include "screens/settings_screen/view/settings_view_screens.h"

#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/view/whats_new/whats_new_screen_controller.h"
#include "screens/settings_screen/view/whats_new/whats_new_services.h"

#include <QUrl>

void registerSettingsViewScreens(Navigator &navigator)
{
    navigator.registerScreen(QStringLiteral("languages"),
                             QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/LanguagesScreen.qml")));
    navigator.registerScreen(QStringLiteral("about"),
                             QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/AboutScreen.qml")));
    navigator.registerScreen(QStringLiteral("whatsNew"),
                             QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/WhatsNewScreen.qml")),
                             {{QStringLiteral("isTablet"), false}});
    // The name comes from the controller's constant, so that registration and use cannot drift
    // apart.
    navigator.registerScreen(WhatsNewScreenController::noteDetailsScreen,
                             QUrl(QStringLiteral("qrc:/Trelliq/SettingsScreen/view/qml/NoteDetails.qml")));
}

void registerWhatsNewServices(GetIt &scope, std::function<WhatsNewServices()> make)
{
    // The lambda owns the factory, as it runs after this function has returned; what the factory
    // refers to must still exist then.
    scope.registerLazySingleton<WhatsNewServices>(
        [make = std::move(make)] { return std::make_shared<WhatsNewServices>(make()); });
}

void registerSettingsViewServices(GetIt &scope, SettingsViewServices services)
{
    // The struct is moved, but its reference members still point at the app's objects, which have
    // to outlive its use.
    scope.registerSingleton<SettingsViewServices>(std::make_shared<SettingsViewServices>(std::move(services)));
}
