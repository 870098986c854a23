#include "app/root_view.h"

#include "app/account_controllers.h"
#include "app/app_bloc.h"
#include "app/app_certificates.h"
#include "app/app_chat_with_ai.h"
#include "app/app_components.h"
#include "app/app_comments.h"
#include "app/app_issue_details.h"
#include "app/app_asset_management.h"
#include "app/app_form_screens.h"
#include "app/app_create_screen.h"
#include "app/app_advance_search.h"
#include "app/app_dashboards.h"
#include "app/app_tempo.h"
#include "app/app_assets.h"
#include "app/app_filters.h"
#include "app/app_issue_actions.h"
#include "app/app_log_work.h"
#include "app/app_issue_link.h"
#include "app/app_issue_lists.h"
#include "app/app_location.h"
#include "app/app_board_list.h"
#include "app/app_boards.h"
#include "app/app_projects.h"
#include "app/app_project_tools.h"
#include "app/app_screens.h"
#include "app/app_services.h"
#include "app/app_settings.h"
#include "app/app_support_mail.h"
#include "app/app_update_check.h"
#include "app/localization/app_texts.h"
#include "app/localization/language_bloc.h"
#include "app/device_feedback.h"
#include "app/main_app.h"
#include "app/window_size.h"
#include "network/app_service/api_service.h"
#include "network/app_service/logger/application_logger.h"
#include "config_manager/brand_settings.h"
#include "core/injections/component_scope.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "app/app_timezone.h"
#include "app_util/common_functions.h"
#include "platform/runtime_permissions.h"
#include "screens/home_screen/home_context.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/home_screen/home_push.h"
#include "screens/home_screen/home_sheet_services.h"
#include "platform/push_messages.h"
#include "screens/home_screen/jira_link_navigator.h"
#include "screens/home_screen/jira_link_services.h"
#include "screens/notification_screen/notification_bloc.h"
#include "screens/qr_scanner/qr_code_resolver.h"
#include "screens/qr_scanner/qr_scanner_services.h"
#include "screens/share_screen/share_screen_services.h"
#include "screens/share_screen/share_screens.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "platform/shared_items.h"
#include "screens/notification_screen/notification_screen_services.h"
#include "network/extensions/boards/boards_api_calls.h"
#include "network/extensions/filters/dashboards_api_calls.h"
#include "network/extensions/filters/filters_api_calls.h"
#include "core/navigation/dialogs.h"
#include "screens/home_screen/home_shell_services.h"
#include "screens/login/login_screens.h"
#include "screens/settings_screen/settings_bloc/settings_bloc.h"
#include "screens/settings_screen/view/settings_view_screens.h"
#include "screens/updates/update_manager.h"
#include "screens/updates/update_screens.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The link rules with the requests they make, kept for the process: an
// account switch they start runs them again in the next shell.
struct JiraLinkParts
{
    explicit JiraLinkParts(ApiService &api) : boards(api), dashboards(api), filters(api) {}

    BoardsApiCalls boards;
    DashboardsApiCalls dashboards;
    FiltersApiCalls filters;
    std::unique_ptr<JiraLinkServices> services;
    std::unique_ptr<JiraLinkNavigator> navigator;
};

// What each new home shell view starts with and works on.
void registerHomeShell(GetIt &services, ComponentScope &components)
{
    services.registerSingleton<HomeContext>(std::make_shared<HomeContext>());
    services.registerSingleton<PushMessages>(std::make_shared<DesktopPushMessages>());
    services.registerLazySingleton<HomePush::Services>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<HomePush::Services>(HomePush::Services{
            *services.get<PushMessages>(), components.get<HomeScreenBloc>(), *services.get<HomeContext>(),
            app.navigator(), [&app](boost::json::object payload) {
                ApplicationLogger::getLogger(app.api().logOutput(), app.api().currentAccount(), QStringLiteral("main"),
                                             QString(), boost::json::value(std::move(payload)), 200)
                    .info();
            }});
    });
    services.registerLazySingleton<HomeShellServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<HomeShellServices>(HomeShellServices{
            components.get<HomeScreenBloc>(), *services.get<HomeContext>(), app.navigator(), app.analytics(),
            app.clock(),
            [&services] {
                if (services.isRegistered<RuntimePermissions>())
                    [[maybe_unused]] auto asked =
                        CommonFunctions::requestMainPermissions(*services.get<RuntimePermissions>());
            },
            [&app] { [[maybe_unused]] auto check = app.timezone().checkTimezone(); },
            [&services](QObject *shell) { HomePush::initNotifications(*shell, *services.get<HomePush::Services>()); },
            [&services](QObject *shell) {
                if (services.isRegistered<SharedItems>())
                    share_screens::listen(*services.get<SharedItems>(), services.get<AppServices>()->navigator(), shell);
            },
            [] { QCoreApplication::quit(); }});
    });
    services.registerLazySingleton<HomeSheetServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<HomeSheetServices>(HomeSheetServices{
            components.get<HomeScreenBloc>(), app.appDatabase(), app.preferences(), app.analytics(), app.navigator(),
            [&app] { return app.session.currentUserId; },
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); },
            [&services] { services.get<JiraLinkNavigator>()->followScannedCode(); },
            [&app](const QString &screen) { return app.navigator().screenSource(screen) != placeholderScreenSource(); }});
    });
    services.registerLazySingleton<QrCodeResolver>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<QrCodeResolver>([&app] { return JiraLinkNavigator::siteHosts(app.session.currentUser); });
    });
    services.registerLazySingleton<ShareScreenServices>([&services] {
        return std::make_shared<ShareScreenServices>(ShareScreenServices{
            services.get<AppServices>()->navigator(), [&services](AttachmentSheet::Options options) {
                return services.get<AttachmentSheetOpener>()->attachmentBottomSheet(std::move(options));
            },
            services.get<AttachmentSheetOpener>()->attached(), services.get<AppServices>()->toasts()});
    });
    services.registerLazySingleton<QrScannerServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<QrScannerServices>(QrScannerServices{
            app.navigator(), *services.get<QrCodeResolver>(), app.dialogs(),
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); },
            [&app] {
                QStringList addresses;
                for (const QUrl &address : JiraLinkNavigator::siteAddresses(app.session.currentUser))
                    addresses << address.toString();
                return addresses;
            },
            [&services](const QString &code, const QString &host) {
                services.get<JiraLinkNavigator>()->switchAccountFor(code, host);
            }});
    });
    services.registerLazySingleton<NotificationScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<NotificationScreenServices>(NotificationScreenServices{
            components.get<NotificationBloc>(), app.navigator(), app.clock(),
            [&app] { return app.session.currentUser; },
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    services.registerLazySingleton<JiraLinkNavigator>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        auto parts = std::make_shared<JiraLinkParts>(app.api());
        parts->services = std::make_unique<JiraLinkServices>(JiraLinkServices{
            app.api(), parts->boards, parts->dashboards, parts->filters, components.get<HomeScreenBloc>(),
            *services.get<HomeContext>(), app.navigator(), app.toasts(), app.dialogs(),
            [&app] { return app.session.currentUser; },
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); }});
        parts->navigator = std::make_unique<JiraLinkNavigator>(*parts->services);
        return std::shared_ptr<JiraLinkNavigator>(parts, parts->navigator.get());
    });
}

} // namespace

void registerScreenControllers(GetIt &services, ComponentScope &components)
{
    AppServices &app = *services.get<AppServices>();
    AppTexts &texts = app.texts();
    registerLoginAdapters(services, components, app.analytics(),
                          [&texts](const QString &key, const QString &english) { return texts.text(key, english); });
    registerWelcomeController(services, components);
    registerAccountControllers(services, components);
    registerIssueDetailsServices(services);
    registerAssetManagementServices(services);
    registerChatWithAiServices(services, components);
    registerCommentsScreenServices(services, components);
    registerIssueListScreenServices(services, components);
    registerProjectScreensServices(services, components);
    registerBoardScreensServices(services, components);
    registerBoardViewServices(services, components);
    registerProjectToolsServices(services);
    registerFilterScreenServices(services, components);
    registerDashboardScreenServices(services, components);
    registerTempoScreenServices(services, components);
    registerAssetBrowseServices(services, components);
    registerBacklogScreenServices(services, components);
    registerAdvanceSearchScreenServices(services, components);
    registerIssueActionServices(services, components);
    registerLogWorkScreenServices(services, components);
    registerFormScreenServices(services, components);
    registerIssueLinkServices(services);
    registerCreateScreenServices(services, components);
    registerSupportMail(services);
    registerSettingsServices(services, components);
    registerHomeShell(services, components);
    registerSettingsViewServices(
        services, {app.preferences(), components.get<LanguageBloc>(), app.navigator(), app.toasts(), app.analytics(),
                   texts, app.themeManager(), app.clock(), [&app] { return app.session.brandKey(); },
                   QCoreApplication::applicationVersion(),
                   [&components] { components.get<SettingsBloc>().add(settings::HideSecondPane{}); },
                   [&components] { components.get<HomeScreenBloc>().add(GetHomePageSelection{}); }});
}

void showRootView(QQmlApplicationEngine &engine, GetIt &services, ComponentScope &components,
                  const FlavorConfig &config, const QString &savedLanguage)
{
    AppServices &app = *services.get<AppServices>();
    registerAppComponents(components, services);
    registerAppScreens(app.navigator(), app.session);
    // Every screen of the app is registered from here on: a name without a
    // view is a fault, never an empty page.
    app.navigator().refuseUnknownScreens(app.toasts(), [&app] {
        return app.texts().text(QStringLiteral("pageNotAvailable"), QStringLiteral("This page is not available"));
    });
    registerScreenControllers(services, components);
    attachScope(engine, services);
    // Our modules live in the resources under their URI path.
    engine.addImportPath(QStringLiteral("qrc:/"));
    registerUpdateScreens(app.navigator());
    const std::shared_ptr<UpdateManager> updates =
        registerUpdateManager(services, app, app.navigator(), app.toastBars());
    const auto updateCheck = [updates] { [[maybe_unused]] QCoro::Task<> check = updates->checkForUpdate(); };
    // Lives as long as the engine, which is the life of the process.
    auto *mainApp = new MainApp(config, savedLanguage, app, components.get<AppBloc>(), components.get<LanguageBloc>(),
                                app.navigator(), updateCheck, &engine);
    // The toolkit's own texts follow the supported locale of the language.
    const auto followLanguage = [&engine, &app] { engine.setUiLanguage(app.texts().localeName()); };
    QObject::connect(&app.texts(), &AppTexts::languageChanged, &engine, followLanguage);
    registerCertificatesUi(services, app, [mainApp] { mainApp->showRootView(); });
    services.registerSingleton<DeviceFeedback>(std::make_shared<DeviceFeedback>(
        DeviceFeedback{[mainApp] { return mainApp->canShake(); }, [mainApp] { mainApp->onPhoneShake(); }}));
    // The satellite tiles need the owner's key; it is never built in.
    registerLocation(services, app, QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                     TileTemplates::standard(BrandSettings::value("MAP_TILE_KEY", "")));
    mainApp->initState();
    engine.load(QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
    const auto roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (window && window->screen()) {
        if (const QSize size = initialWindowSize(window->screen()->availableSize()); !size.isEmpty())
            window->resize(size);
    }
    mainApp->attachWindow(window);
    if (window)
        window->show();
}
