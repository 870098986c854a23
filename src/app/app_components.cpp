#include "app/app_components.h"

#include "app/app_bloc.h"
#include "app/app_issue_lists.h"
#include "app/app_login_accounts.h"
#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "core_widgets/attachments/image_editor_texts.h"
#include "core_widgets/core_widget_services.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "network/certificates_manager/certificates_manager.h"
#include "theme/theme.h"
#include "network/extensions/notifications/push_registration.h"
#include "screens/login/common/login_gate.h"
#include "screens/login/credentials/credentials_bloc.h"
#include "screens/login/generate_token/generate_token_bloc.h"
#include "screens/login/validate_url/validate_url_bloc.h"
#include "screens/welcome_screen/welcome_controller.h"
#include "theme_manager/theme_cubit.h"

#include <stdexcept>

namespace {

// The certificate step of ReadUser: load the stored certificates and install
// the one linked to the active account's site.
QCoro::Task<> loadCertificates(GetIt &services)
{
    const auto manager = services.get<CertificatesManager>();
    co_await manager->init();
    if (const auto error = co_await manager->updateClientSecurityContext())
        throw std::runtime_error(error->toStdString());
}

} // namespace

LanguageBloc::Services languageServices(AppServices &app, ImageEditorTexts &imageEditorTexts)
{
    return {app.preferences(), [&app] { return app.appIsRtl(); },
            [&app](const QString &locale) { app.dateTimeManager().setRelativeDateLocale(locale); }, imageEditorTexts};
}

void registerAppComponents(ComponentScope &scope, GetIt &services)
{
    AppServices &app = *services.get<AppServices>();
    // Restores the stored language as soon as it exists.
    scope.add<LanguageBloc>([&app, &services] {
        auto bloc = makeBloc<LanguageBloc>(
            languageServices(app, services.get<CoreWidgetServices>()->imageEditorTexts()));
        bloc->add(InitialLanguage{});
        return bloc;
    });
    scope.add<AppBloc>([&app, &services] {
        return makeBloc<AppBloc>(app, [&services] { return loadCertificates(services); });
    });
    // The login components share one gate and one way into the app state.
    scope.add<LoginGate>([] { return std::make_unique<LoginGate>(); });
    scope.add<LoginAccounts>([&scope, &app]() -> std::unique_ptr<LoginAccounts> {
        return std::make_unique<AppLoginAccounts>(scope.get<AppBloc>(), app);
    });
    scope.add<ValidateUrlBloc>([&services, &app] {
        return makeBloc<ValidateUrlBloc>(*services.get<CertificatesManager>(), app.api());
    });
    scope.add<CredentialsBloc>([&scope, &services, &app] {
        const QString fixedUrl = app.session.brandConfig ? app.session.brandConfig->fixedServerUrl : QString();
        return makeBloc<CredentialsBloc>(scope.get<LoginAccounts>(), *services.get<PushRegistration>(),
                                         scope.get<LoginGate>(), app.api(), fixedUrl);
    });
    scope.add<GenerateTokenBloc>([&scope, &services, &app] {
        return makeBloc<GenerateTokenBloc>(scope.get<LoginAccounts>(), *services.get<PushRegistration>(),
                                           scope.get<LoginGate>(), app.api());
    });
    registerAppIssueList(scope, services);
    scope.add<ThemeCubit>([&app] { return makeBloc<ThemeCubit>(app.themeManager(), app.preferences()); });
    services.registerSingleton<Theme>(std::make_shared<Theme>(app.themeManager(), scope.get<ThemeCubit>()));
}

void registerWelcomeController(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<WelcomeController>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<WelcomeController>(app.preferences(), app.analytics(),
                                                   [&components] { components.get<AppBloc>().add(ReadUser{}); });
    });
}
