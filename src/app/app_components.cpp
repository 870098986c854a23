#include "app/app_components.h"

#include "platform/crash_reporter.h"

#include "app/app_bloc.h"
#include "app/app_form_screens.h"
#include "app/app_comments.h"
#include "app/app_create_screen.h"
#include "app/app_advance_search.h"
#include "app/app_board_list.h"
#include "app/app_boards.h"
#include "app/app_dashboards.h"
#include "app/app_assets.h"
#include "app/app_filters.h"
#include "app/app_issue_actions.h"
#include "app/app_issue_lists.h"
#include "app/app_log_work.h"
#include "app/app_login_accounts.h"
#include "app/app_projects.h"
#include "app/app_services.h"
#include "app/app_settings.h"
#include "app/date_time_manager/date_time_manager.h"
#include "core_widgets/attachments/image_editor_texts.h"
#include "core_widgets/core_widget_services.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/preference_keys.h"
#include "local_data/preferences/preference_store.h"
#include "network/certificates_manager/certificates_manager.h"
#include "theme/theme.h"
#include "network/extensions/notifications/push_registration.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/home_screen/home_screens.h"
#include "screens/notification_screen/notification_bloc.h"
#include "screens/login/common/login_gate.h"
#include "screens/login/credentials/credentials_bloc.h"
#include "screens/login/generate_token/generate_token_bloc.h"
#include "screens/login/validate_url/validate_url_bloc.h"
#include "screens/welcome_screen/welcome_services.h"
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

// The running issue trackers are the active account's: they go with its other keys.
PreferenceStore activeAccountStore(AppServices &app)
{
    return PreferenceStore(*app.keyValueStore(), [&app] { return app.session.currentUser; });
}

QString storedTrackers(AppServices &app)
{
    try {
        return app.session.currentUser ? activeAccountStore(app).get(preference_keys::runningTrackers) : QString();
    } catch (const std::exception &) {
        return QString();
    }
}

void storeTrackers(AppServices &app, const QString &trackers)
{
    try {
        if (app.session.currentUser)
            activeAccountStore(app).set(preference_keys::runningTrackers, trackers);
    } catch (const std::exception &) {
    }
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
        return std::make_unique<AppLoginAccounts>(scope.get<AppBloc>(), app,
                                                  [&scope] { scope.get<HomeScreenBloc>().add(SetHomeScreenLoading{}); });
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
    scope.add<HomeScreenBloc>([&app, &services] {
        const std::optional<ConfigModel> &brand = app.session.brandConfig;
        static LoggingCrashReporter crashes;
        return makeBloc<HomeScreenBloc>(HomeScreenServices{
            crashes, app.preferences(), *services.get<NotificationsApiCalls>(), [&app] { return app.session.currentUser; },
            app.clock(),
            // The home sheet slides and snaps in its own frame.
            [&app] { [[maybe_unused]] auto sheet = app.navigator().showOverlay(HomeShellScreens::homeSheet); },
            brand && brand->showAssets, brand && brand->showTempo,
            [&app] { return storedTrackers(app); },
            [&app](const QString &trackers) { storeTrackers(app, trackers); }});
    });
    scope.add<NotificationBloc>([&app, &services] {
        return makeBloc<NotificationBloc>(NotificationBloc::Services{
            *services.get<NotificationsApiCalls>(), app.api(), app.clock(),
            [&app] { return app.session.currentUser && app.session.currentUser->isCloud; }});
    });
    registerAppIssueList(scope, services);
    registerAppComments(scope, services);
    registerAppIssueActions(scope, services);
    registerAppLogWork(scope, services);
    registerAppFormScreens(scope, services);
    registerAppCreateScreen(scope, services);
    registerAppProjects(scope, services);
    registerAppFilters(scope, services);
    registerAppDashboards(scope, services);
    registerAppAssets(scope, services);
    registerAppBoards(scope, services);
    registerAppBoardList(scope, services);
    registerAppAdvanceSearch(scope, services);
    registerAppSettingsComponents(scope, services);
    scope.add<ThemeCubit>([&app] { return makeBloc<ThemeCubit>(app.themeManager(), app.preferences()); });
    services.registerSingleton<Theme>(std::make_shared<Theme>(app.themeManager(), scope.get<ThemeCubit>()));
}

void registerWelcomeController(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<WelcomeServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<WelcomeServices>(WelcomeServices{
            app.preferences(), app.analytics(), [&components] { components.get<AppBloc>().add(ReadUser{}); }});
    });
}
