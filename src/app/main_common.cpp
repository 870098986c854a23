#include "app/main_common.h"

#include "app/app_analytics.h"
#include "app/app_bloc.h"
#include "app/app_policy_prompts.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/directories_manager/mobile_directories_type.h"
#include "core/injections/get_it.h"
#include "app/root_view.h"
#include "app/start_services.h"
#include "network/app_service/credential_rule.h"
#include "network/app_service/logger/file_output.h"
#include "network/certificates_manager/certificates_manager.h"
#include "platform/firebase_app.h"
#include "platform/push_token_source.h"
#include "platform/screen_orientation.h"
#include "theme_manager/app_fonts.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <exception>

Q_LOGGING_CATEGORY(lcStart, "trelliq.start")

QCoro::Task<> mainCommon(FlavorConfig config, StartServices &services)
{
    co_await services.setUpInjections();
    co_await services.firebase.initializeApp();
    services.firebase.setCrashCollectionEnabled(true);
    services.configureAnalytics();
    QObject::connect(&services.pushTokens, &PushTokenSource::tokenRefreshed, &services.pushTokens,
                     [&services](const QString &token) { services.onTokenRefreshed(token); });
    const QString language = co_await AppBloc::checkApp(config);
    services.setupGetIt();
    co_await services.orientation.allowAllOrientations();
    co_await services.loadDateFormatData();
    services.showRootView(config, language);
}

namespace {
// The peers that get the account's credentials besides its own site.
void trustBrandPeers()
{
    QList<QUrl> peers{QUrl(QStringLiteral("https://api.atlassian.com"))};
    if (brandConfig())
        peers << QUrl(brandConfig()->cloudBackendUrl);
    CredentialRule::setTrustedPeers(peers);
}

void setupGetIt()
{
    auto certificates = std::make_shared<CertificatesManager>(AppBloc::appDatabase());
    CertificatesManager::setInstance(certificates.get());
    getIt().registerSingleton<CertificatesManager>(certificates);
    trustBrandPeers();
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

int runApp(int argc, char **argv, FlavorConfig config)
{
    QGuiApplication app(argc, argv);
    // Each brand build keeps its own settings, database and files.
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(config.flavor);
    AppFonts::registerAll();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    AppBloc::installSources();
    AppPolicyPrompts prompts;
    PolicyPrompts::setInstance(&prompts);
    FileOutput::configure(LogFileSettings{
        {},
        [] { return MobileDirectoriesType::documentsPath(); },
        [] { return brandConfig() ? brandConfig()->appName : QString(); },
        AppBloc::keyValueStore(),
    });
    QQmlApplicationEngine engine;
    DesktopFirebaseApp firebase;
    PushTokenSource pushTokens;
    DesktopScreenOrientation orientation;

    StartServices services{
        firebase,
        pushTokens,
        orientation,
        []() -> QCoro::Task<> { co_return; },
        [] { configureAppAnalytics(); },
        [](const QString &) {},
        [] { setupGetIt(); },
        []() -> QCoro::Task<> {
            DateTimeManager::instance().loadDateFormatData();
            co_return;
        },
        [&engine](const FlavorConfig &flavor, const QString &language) { showRootView(engine, flavor, language); },
    };
    auto start = startOrQuit(std::move(config), services);
    return app.exec();
}
