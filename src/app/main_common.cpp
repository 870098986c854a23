#include "app/main_common.h"

#include "app/app_policy_prompts.h"
#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/first_frame_quit.h"
#include "app/directories_manager/mobile_directories_type.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "app/push_token_handler.h"
#include "app/root_view.h"
#include "app/start_services.h"
#include "core/clock/clock.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "core_widgets/web_engine/web_engine_start.h"
#include "config_manager/config_manager.h"
#include "local_data/preferences/key_value_store.h"
#include "network/app_service/api_service.h"
#include "network/common/auth_headers.h"
#include "network/extensions/tempo/tempo_hosts.h"
#include "network/certificates_manager/certificates_manager.h"
#include "platform/firebase_app.h"
#include "platform/local_socket_shared_items.h"
#include "platform/share_handoff/share_handoff_store.h"
#include "platform/share_handoff/share_url.h"
#include "config_manager/brand_settings.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "platform/push_token_source.h"
#include "platform/screen_orientation.h"
#include "theme_manager/app_fonts.h"
#include "theme_manager/theme_manager.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QSysInfo>

#include <exception>
#include <optional>

Q_LOGGING_CATEGORY(lcStart, "trelliq.start")

QCoro::Task<> mainCommon(FlavorConfig config, StartServices &services)
{
    co_await services.setUpInjections();
    co_await services.firebase.initializeApp();
    services.firebase.setCrashCollectionEnabled(true);
    services.configureAnalytics();
    if (PushTokenHandler *handler = services.pushTokenHandler) {
        QObject::connect(&services.pushTokens, &PushTokenSource::tokenRefreshed, &services.pushTokens,
                         [handler](const QString &token) { [[maybe_unused]] auto task = handler->onTokenRefreshed(token); });
    }
    const QString language = co_await services.app.checkApp(config);
    services.setupGetIt();
    co_await services.orientation.allowAllOrientations();
    co_await services.loadDateFormatData();
    services.showRootView(config, language);
}

namespace {

// The files named on the command line, as absolute paths (a running app reads
// them from its own working folder), and the share program's opening URLs, which
// the app that takes them reads.
QStringList sharedFilesOf(const QStringList &arguments, const QString &appId)
{
    QStringList files;
    for (const QString &argument : arguments.mid(1)) {
        if (ShareUrl::parse(appId, argument))
            files << argument;
        else if (!argument.startsWith(QLatin1Char('-')) && QFileInfo(argument).isFile())
            files << QFileInfo(argument).absoluteFilePath();
    }
    return files;
}
// The peers that get the account's credentials besides its own site, and the Tempo hosts its Tempo token.
void trustBrandPeers(AppServices &app)
{
    app.api().setTrust(
        {trustedPeersFromSettings(app.session.brandConfig ? app.session.brandConfig->cloudBackendUrl : QString()), {}});
    app.api().setTokenHosts(TempoHosts::fromSettings().all());
}

// What the web views may present to the active account's own site.
WebSiteCredentials activeSiteCredentials(AppServices &app, const CertificatesManager &certificates)
{
    WebSiteCredentials credentials;
    const std::optional<User> &user = app.session.currentUser;
    if (!user)
        return credentials;
    credentials.account = QString::number(user->userId.value_or(0));
    for (const std::optional<QString> &site : {user->baseUrl, user->cloudCustomDomainUrl}) {
        if (site && !site->isEmpty())
            credentials.sites << QUrl(*site);
    }
    credentials.headers = AuthHeaders::createAuthHeader(app.api().currentAccount());
    credentials.isCloud = user->isCloud;
    if (const auto certificate = certificates.getSelectedCertificate(); certificate && certificate->path)
        credentials.certificate = WebSiteCredentials::Certificate{*certificate->path, certificate->password.value_or(QString())};
    return credentials;
}

void setupGetIt(GetIt &scope, AppServices &app)
{
    auto certificates = std::make_shared<CertificatesManager>(app.appDatabase(), app.api());
    scope.registerSingleton<CertificatesManager>(certificates);
    scope.registerSingleton<WebEngineServices>(std::make_shared<WebEngineServices>(
        [&app, certificates] { return activeSiteCredentials(app, *certificates); }));
    trustBrandPeers(app);
}

// The device's push registration with the brand's back end; the token is
// the one the token handler stored last.
std::shared_ptr<NotificationsApiCalls> makePushRegistration(ApiService &api, AppServices &app,
                                                            const FlavorConfig &config)
{
    ConfigManager brands;
    brands.setFlavor(FlavorType::fromStringToEnum(config.flavor));
    NotificationsApiCalls::Device device{
        [&app] {
            try {
                return app.keyValueStore()->value(QStringLiteral("registerationId")).value_or(QVariant()).toString();
            } catch (const StoreError &) {
                return QString();
            }
        },
        QSysInfo::productVersion(),
        QCoreApplication::applicationVersion(),
    };
    return std::make_shared<NotificationsApiCalls>(
        api, app.preferences(), [&app] { return app.session.currentUser; }, brands.getConfig(), std::move(device));
}

QCoro::Task<> startOrQuit(FlavorConfig config, StartServices &services)
{
    try {
        co_await mainCommon(std::move(config), services);
    } catch (const std::exception &error) {
        // Nothing can be shown without the root view: say why and leave.
        qCCritical(lcStart) << "start-up failed:" << error.what();
        QCoreApplication::exit(1);
    }
}
} // namespace

QString buildVersion()
{
    return QStringLiteral(TRELLIQ_APP_VERSION);
}

int runApp(int argc, char **argv, FlavorConfig config, AppServices::LocalStores stores)
{
    // The web views share one graphics context with the app's windows.
    WebEngineStart::initialize();
    QGuiApplication application(argc, argv);
    // Each brand build keeps its own settings, database and files.
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(config.flavor);
    // The update check compares against this.
    QCoreApplication::setApplicationVersion(buildVersion());
    AppFonts::registerAll();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // One app a brand and desktop user: a second start hands its files to the first.
    const auto handoffs = std::make_shared<ShareHandoffStore>(BrandSettings::appId(), config.flavor);
    const QStringList sharedFiles = sharedFilesOf(QCoreApplication::arguments(), handoffs->appId());
    const QString shareSocket = LocalSocketSharedItems::socketPath(QStringLiteral("trelliq-share-%1").arg(config.flavor));
    if (LocalSocketSharedItems::handOver(shareSocket, sharedFiles))
        return 0;

    // The service scope of the process; everything below gets its services
    // from here and goes before it.
    SystemClock clock;
    ThemeManager themeManager;
    GetIt scope;
    const auto app = std::make_shared<AppServices>(clock, themeManager, QString(), std::move(stores),
                                                   [] { return MobileDirectoriesType::documentsPath(); });
    AppServices::registerIn(scope, app);
    const auto shares = std::make_shared<LocalSocketSharedItems>(
        shareSocket, sharedFiles, [handoffs](const QString &url) { return handoffs->take(url); });
    // Another start came first in the meantime: it is the app, this one its hand-off.
    if (!shares->isListening() && LocalSocketSharedItems::handOver(shareSocket, sharedFiles))
        return 0;
    scope.registerSingleton<SharedItems>(shares);
    ComponentScope components;
    const auto activeUsername = [&app = *app](const QString &baseUrl) {
        const std::optional<User> &user = app.session.currentUser;
        return user && user->baseUrl == baseUrl ? user->username.value_or(QString()) : QString();
    };
    AppPolicyPrompts prompts(app->texts(), app->certificatePrompt(), app->toastBars(), app->navigator(),
                             app->toasts(), [&scope] { scope.get<CertificatesManagerUi>()->openAccountCertificates(); },
                             activeUsername);
    app->api().policy().setPrompts(&prompts);
    QQmlApplicationEngine engine;
    if (QCoreApplication::arguments().contains(QLatin1String(kQuitAfterFirstFrameOption)))
        quitAfterFirstFrame(engine);
    DesktopFirebaseApp firebase;
    PushTokenSource pushTokens;
    DesktopScreenOrientation orientation;
    const std::shared_ptr<NotificationsApiCalls> push = makePushRegistration(app->api(), *app, config);
    scope.registerSingleton<PushRegistration>(push);
    // The settings' notification switch also turns a Data Center account's notifications on and off.
    scope.registerSingleton<NotificationsApiCalls>(push);
    PushTokenHandler pushTokenHandler(*app->keyValueStore(), *scope.get<PushRegistration>());

    StartServices services{
        *app,
        firebase,
        pushTokens,
        &pushTokenHandler,
        orientation,
        []() -> QCoro::Task<> { co_return; },
        [app] { app->configureAnalytics(); },
        [&scope, app] { setupGetIt(scope, *app); },
        [app]() -> QCoro::Task<> {
            app->dateTimeManager().loadDateFormatData();
            co_return;
        },
        [&engine, &scope, &components](const FlavorConfig &flavor, const QString &language) {
            showRootView(engine, scope, components, flavor, language);
        },
    };
    auto start = startOrQuit(std::move(config), services);
    return application.exec();
}
