#pragma once

#include "app/app_certificates.h"
#include "app/app_components.h"
#include "app/app_location.h"
#include "app/app_screens.h"
#include "app/app_services.h"
#include "app/app_update_check.h"
#include "app/root_view.h"
#include "config_manager/types/trelliq_config_type.h"
#include "core/bloc/bloc_base.h"
#include "core/injections/component_scope.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/certificates_manager/certificates_manager.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/memory_secure_store.h"
#include "theme/theme.h"
#include "theme_manager/theme_manager.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

/// What outlives one start of the app: the database's folder and the stores.
struct AppStores
{
    std::shared_ptr<QTemporaryDir> folder = std::make_shared<QTemporaryDir>();
    std::shared_ptr<MemoryKeyValueStore> keyValues = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<MemorySecureStore> secrets = std::make_shared<MemorySecureStore>();
};

/// A fresh service scope for one QML test: the app's services with the
/// given brand name, the app's components with the theme over this scope's
/// theme manager, and the screens registered on the scope's navigator. The
/// database is a file of its own; the map picker fetches from `tiles` only.
struct AppScope
{
    /// With `kept`, the app starts again on an earlier scope's stores.
    explicit AppScope(const QString &appName, TileTemplates tiles = {}, AppStores kept = {})
        : stores(std::move(kept))
        , folder(*stores.folder)
        , app(std::make_shared<AppServices>(
              clock, themeManager, folder.filePath(QStringLiteral("db.sqlite")),
              AppServices::LocalStores{stores.keyValues, stores.secrets}))
    {
        ConfigModel brand;
        brand.appName = appName;
        // The main brand's add-on servlet, which the fake Data Center site serves.
        brand.addonServletPath = TrelliqConfigType::instance().getConfiguration().addonServletPath;
        app->session.brandConfig = brand;
        AppServices::registerIn(services, app);
        registerAppComponents(*components, services);
        // Views show each change's end state at once, so tests need not wait for it.
        theme().setAnimated(false);
        registerAppScreens(app->navigator(), app->session);
        registerUpdateManager(services, *app, app->navigator(), app->toastBars());
        services.registerSingleton<CertificatesManager>(std::make_shared<CertificatesManager>(app->appDatabase(), app->api()));
        // No root view here: a link change leaves the stack as it is.
        registerCertificatesUi(services, *app, [] {});
        // No cache folder and no tile server: nothing outlives the test or
        // leaves the machine.
        registerLocation(services, *app, QString(), std::move(tiles));
        const auto push = std::make_shared<NotificationsApiCalls>(
            app->api(), app->preferences(), [this] { return app->session.currentUser; }, brand,
            NotificationsApiCalls::Device{});
        services.registerSingleton<PushRegistration>(push);
        services.registerSingleton<NotificationsApiCalls>(push);
        registerScreenControllers(services, *components);
    }

    /// Lets the engine's singletons come from this scope.
    void attach(QQmlEngine &engine) { attachScope(engine, services); }

    Theme &theme() { return *services.get<Theme>(); }

    /// Closes the components and lets them end within the test that made
    /// them, while the services they use are still there.
    ~AppScope()
    {
        components.reset();
        // A closed component's request still on its way ends while the services are here.
        // The app going away dismisses a dialog that a component still awaits, as
        // closing its window does; a task that ends neither way is a fault of its own.
        EXPECT_TRUE(testing_support::waitUntil([this] {
            if (app->dialogs().isOpen())
                app->dialogs().dismiss();
            return BlocBase::endingCount() == 0;
        })) << "a closed component's task is still running";
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ManualClock clock;
    // Before the services: it goes after everything that writes into it.
    AppStores stores;
    QTemporaryDir &folder;
    ThemeManager themeManager;
    GetIt services;
    std::shared_ptr<AppServices> app;
    std::optional<ComponentScope> components{std::in_place};
};
