/*
 * Registers builders for the objects behind the greeting, hand-over and accounts screens. Each
 * builder looks up what it needs in `services` or `components` when it runs, so those lookups need
 * not succeed at registration. Both containers are captured by reference and must outlive the
 * builders.
 */
#include "app/account_controllers.h"

#include "app/app_bloc.h"
#include "app/app_manage_accounts.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "config_manager/brand_settings.h"
#include "platform/desktop_url_opener.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "network/extensions/notifications/push_registration.h"
#include "screens/accounts/manage_accounts_services.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/customer_app/switch_to_vantry_controller.h"
#include "screens/login/greeting/greeting_services.h"

namespace {

// The returned function keeps a reference to `texts`, not a copy, so the texts must live as long
// as the screens' services that hold it.
GreetingServices::Translate translatorOf(const AppTexts &texts)
{
    return [&texts](const QString &key, const QString &english) { return texts.text(key, english); };
}

// The hand-over screen's controller with the desktop opener it alone uses.
struct CustomerAppParts
{
    // Declared before the controller that refers to it, so it is destroyed after it.
    DesktopUrlOpener opener;
    std::unique_ptr<SwitchToVantryController> controller;
};

} // namespace

void registerAccountControllers(GetIt &services, ComponentScope &components)
{
    // Made on first use: the login components come from the scope built later.
    services.registerLazySingleton<GreetingServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<GreetingServices>(GreetingServices{components.get<LoginAccounts>(), app.preferences(),
                                                                   app.analytics(), translatorOf(app.texts())});
    });
    services.registerLazySingleton<SwitchToVantryController>([&services] {
        AppServices &app = *services.get<AppServices>();
        auto parts = std::make_shared<CustomerAppParts>();
        parts->controller = std::make_unique<SwitchToVantryController>(
            app.navigator(), app.toasts(), parts->opener,
            QUrl(BrandSettings::value("CUSTOMER_APP_STORE_URL", "https://store.vantry.invalid/vantry")),
            translatorOf(app.texts()));
        // Points at the controller but shares ownership of the whole CustomerAppParts, so the
        // opener lives as long as anyone holds the controller.
        return std::shared_ptr<SwitchToVantryController>(parts, parts->controller.get());
    });
    services.registerLazySingleton<AccountsHost>([&services, &components]() -> std::shared_ptr<AccountsHost> {
        // The home screen's bloc is looked up when the callback is called, not when the host is
        // made.
        return std::make_shared<AppManageAccounts>(components.get<AppBloc>(), *services.get<AppServices>(), [&components] {
            components.get<HomeScreenBloc>().add(GetHomePageSelection{true});
        });
    });
    // Asking for these services also builds the AccountsHost registered above, if nothing has used
    // it yet.
    services.registerLazySingleton<ManageAccountsServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<ManageAccountsServices>(ManageAccountsServices{
            *services.get<AccountsHost>(), app.appDatabase(), app.preferences(), *services.get<PushRegistration>(),
            app.analytics(), app.navigator(), app.dialogs(), translatorOf(app.texts())});
    });
}
