#include "app/account_controllers.h"

#include "app/app_services.h"
#include "app/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/greeting/greeting_controller.h"

void registerAccountControllers(GetIt &services, ComponentScope &components)
{
    // Made on first use: the login components come from the scope built later.
    services.registerLazySingleton<GreetingController>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        const AppTexts &texts = app.texts();
        return std::make_shared<GreetingController>(
            components.get<LoginAccounts>(), app.preferences(), app.analytics(),
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); });
    });
}
