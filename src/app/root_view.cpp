#include "app/root_view.h"

#include "app/account_controllers.h"
#include "app/app_bloc.h"
#include "app/app_certificates.h"
#include "app/app_components.h"
#include "app/app_issue_lists.h"
#include "app/app_location.h"
#include "app/app_screens.h"
#include "app/app_services.h"
#include "app/app_settings.h"
#include "app/app_support_mail.h"
#include "app/app_update_check.h"
#include "app/localization/app_texts.h"
#include "app/localization/language_bloc.h"
#include "app/main_app.h"
#include "app/window_size.h"
#include "config_manager/brand_settings.h"
#include "core/injections/component_scope.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/login_screens.h"
#include "screens/settings_screen/view/settings_view_screens.h"
#include "screens/updates/update_manager.h"
#include "screens/updates/update_screens.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

void registerScreenControllers(GetIt &services, ComponentScope &components)
{
    AppServices &app = *services.get<AppServices>();
    AppTexts &texts = app.texts();
    registerLoginAdapters(services, components, app.analytics(),
                          [&texts](const QString &key, const QString &english) { return texts.text(key, english); });
    registerWelcomeController(services, components);
    registerAccountControllers(services, components);
    registerIssueListScreenServices(services, components);
    registerSupportMail(services);
    registerSettingsServices(services);
    registerSettingsViewServices(
        services, {app.preferences(), components.get<LanguageBloc>(), app.navigator(), app.toasts(), app.analytics(),
                   texts, app.themeManager(), app.clock(), [&app] { return app.session.brandKey(); },
                   QCoreApplication::applicationVersion()});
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
