#include "screens/login/login_screens.h"

#include "app_util/common_functions.h"
#include "config_manager/brand_settings.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "core/navigation/toasts.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/web_engine/web_engine_start.h"
#include "network/app_service/api_service.h"
#include "network/certificates_manager/certificates_manager.h"
#include "platform/runtime_permissions.h"
#include "platform/url_opener.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/common/login_gate.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/credentials/credentials_adapter.h"
#include "screens/login/credentials/credentials_bloc.h"
#include "screens/login/generate_token/generate_token_adapter.h"
#include "screens/login/generate_token/generate_token_bloc.h"
#include "screens/login/sso/web_login_services.h"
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
    navigator.registerScreen(CommonFunctions::switchToVantryScreen, view("SwitchToVantryScreen.qml"));
    const QUrl sso(QStringLiteral("qrc:/Trelliq/Login/sso/qml/LoginWebViewScreen.qml"));
    navigator.registerScreen(LoginScreenNames::webView, sso, {}, WebEngineStart::pagesCanBeShown);
    navigator.registerScreen(QStringLiteral("ssoRelogin"), sso, {{QStringLiteral("isApiService"), true}},
                             WebEngineStart::pagesCanBeShown);
}

namespace {

// Made on first use: the blocs need the services the start routine adds later.
template<typename Adapter, typename LoginBloc>
void registerLoginAdapter(GetIt &services, ComponentScope &components, AnalyticsManager &analytics,
                          const LoginScreenAdapter::Translate &translate)
{
    services.registerLazySingleton<Adapter>([&services, &components, &analytics, translate] {
        return std::make_shared<Adapter>(components.get<LoginBloc>(), *services.get<Navigator>(),
                                         *services.get<Toasts>(), *services.get<Dialogs>(), analytics, translate);
    });
}

} // namespace

void registerLoginAdapters(GetIt &services, ComponentScope &components, AnalyticsManager &analytics,
                           LoginScreenAdapter::Translate translate)
{
    services.registerLazySingleton<WebLoginServices>([&services, &components] {
        return std::make_shared<WebLoginServices>(WebLoginServices{
            components.get<LoginAccounts>(), components.get<LoginGate>(), *services.get<CertificatesManager>(),
            *services.get<ApiService>(),
            services.get<CoreWidgetServices>()->clock(), *services.get<Navigator>(), *services.get<Dialogs>(),
            // Empty unless the deployment sets one; nothing shared is built in.
            BrandSettings::value("REMEMBER_ME_COOKIE_VALUE", ""), *services.get<UrlOpener>()});
    });
    services.registerLazySingleton<ValidateUrlAdapter>([&services, &components, &analytics, translate] {
        LoginAccounts &accounts = components.get<LoginAccounts>();
        return std::make_shared<ValidateUrlAdapter>(
            components.get<ValidateUrlBloc>(), *services.get<CertificatesManager>(), *services.get<CertificatesManagerUi>(),
            [&accounts] { return accounts.brandConfig(); }, *services.get<Navigator>(), *services.get<Toasts>(),
            *services.get<ToastBars>(), services.get<CoreWidgetServices>()->clock(), *services.get<Dialogs>(),
            analytics, translate, *services.get<RuntimePermissions>());
    });
    services.registerLazySingleton<CredentialsAdapter>([&services, &components, &analytics, translate] {
        return std::make_shared<CredentialsAdapter>(components.get<CredentialsBloc>(), *services.get<Navigator>(),
                                                    *services.get<Toasts>(), *services.get<Dialogs>(), analytics,
                                                    translate, *services.get<UrlOpener>());
    });
    registerLoginAdapter<GenerateTokenAdapter, GenerateTokenBloc>(services, components, analytics, translate);
}
