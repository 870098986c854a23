#include "screens/login/login_screens.h"

#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/credentials/credentials_adapter.h"
#include "screens/login/credentials/credentials_bloc.h"
#include "screens/login/generate_token/generate_token_adapter.h"
#include "screens/login/generate_token/generate_token_bloc.h"
#include "screens/login/validate_url/validate_url_adapter.h"
#include "screens/login/validate_url/validate_url_bloc.h"

#include <QUrl>

void registerLoginScreens(Navigator &navigator)
{
    const auto view = [](const char *file) {
        return QUrl(QStringLiteral("qrc:/Trelliq/Login/qml/") + QLatin1String(file));
    };
    navigator.registerScreen(LoginScreenNames::url, view("ValidateUrlScreen.qml"));
    navigator.registerScreen(LoginScreenNames::credentials, view("CredentialsScreen.qml"));
    navigator.registerScreen(LoginScreenNames::generateToken, view("GenerateTokenScreen.qml"));
    navigator.registerScreen(LoginCommonFunctions::greetingScreen, view("GreetingScreen.qml"));
    navigator.registerScreen(LoginScreenNames::switchToVantry, view("SwitchToVantryScreen.qml"));
}

namespace {

// Made on first use: the blocs need the services the start routine adds later.
template<typename Adapter, typename LoginBloc>
void registerLoginAdapter(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<Adapter>([&services, &components] {
        return std::make_shared<Adapter>(components.get<LoginBloc>(), *services.get<Navigator>(),
                                         *services.get<Toasts>(), *services.get<Dialogs>());
    });
}

} // namespace

void registerLoginAdapters(GetIt &services, ComponentScope &components)
{
    registerLoginAdapter<ValidateUrlAdapter, ValidateUrlBloc>(services, components);
    registerLoginAdapter<CredentialsAdapter, CredentialsBloc>(services, components);
    registerLoginAdapter<GenerateTokenAdapter, GenerateTokenBloc>(services, components);
}
