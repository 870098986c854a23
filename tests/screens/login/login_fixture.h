/*
 * Builds the world the login tests run in: app services over a database file, in-memory stores and
 * fake servers. A test or derived fixture calls startSite, which starts the servers first, then
 * the services, then the app bloc, accounts, certificates and push calls on top of them. Until
 * then these pointers are null, so siteUrl, storedUsers and the request counters need that call
 * first. TearDown destroys the app objects in the opposite direction. runUntil stands apart and
 * takes one bloc event to a settled state.
 */
#pragma once

#include "app/app_bloc.h"
#include "app/app_login_accounts.h"
#include "app/app_services.h"
#include "config_manager/config_manager.h"
#include "local_data/sqlite/app_database.h"
#include "network/certificates_manager/certificates_manager.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/login/common/login_gate.h"
#include "theme_manager/theme_manager.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/push_routes.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/memory_secure_store.h"
#include "support/state_recorder.h"
#include "support/temp_dir_test.h"

#include <gtest/gtest.h>

#include <memory>

/// The login components' world: the real app state over a database file in
/// a temporary folder, secrets in memory, the real push calls, and a fake
/// Jira site of the chosen kind with a fake push back end for Cloud.
class LoginFixture : public testing_support::TempDirTest
{
protected:
    using Deployment = fake_jira::FakeJira::Deployment;

    // Set siteOptions before the call, as they are copied here and the deployment in the copy is
    // overwritten. An ASSERT that fails returns early and leaves the later members unset.
    void startSite(Deployment deployment)
    {
        fake_jira::FakeJira::Options options = siteOptions;
        options.deployment = deployment;
        site = std::make_unique<fake_jira::FakeJira>(options);
        ASSERT_TRUE(site->start());
        // A second fake server plays the push back end, without seeded data or login. It runs for
        // both deployments, so the request counters can ask it either way.
        fake_jira::FakeJira::Options backendOptions;
        backendOptions.seed = false;
        backendOptions.requireLogin = false;
        backend = std::make_unique<fake_jira::FakeJira>(backendOptions);
        ASSERT_TRUE(backend->start());
        cloudPush = fake_jira::PushRoutes::installCloudBackend(*backend);
        if (deployment == Deployment::DataCenter)
            servletPush = fake_jira::PushRoutes::installServlet(*site);

        clock = std::make_unique<ManualClock>(1'700'000'000'000);
        services = std::make_unique<AppServices>(*clock, themeManager, path(QStringLiteral("app.sqlite")),
                                                 AppServices::LocalStores{keyValues, secrets});
        // The changed copy goes both into the session and to the push calls, so both hold the
        // local back end's address. The session has it before the app bloc is built on these
        // services.
        ConfigModel brand = ConfigManager().getConfig();
        brand.cloudBackendUrl = backend->baseUrl().toString() + QLatin1Char('/');
        services->session.brandConfig = brand;
        appBloc = makeBloc<AppBloc>(*services, []() -> QCoro::Task<> { co_return; });
        accounts = std::make_unique<AppLoginAccounts>(*appBloc, *services);
        certificates = std::make_unique<CertificatesManager>(services->appDatabase(), services->api());
        NotificationsApiCalls::Device device{[] { return QStringLiteral("push-token-1"); }, QStringLiteral("13"),
                                             QStringLiteral("1.0")};
        push = std::make_unique<NotificationsApiCalls>(
            services->api(), services->preferences(), [this] { return services->session.currentUser; }, brand,
            std::move(device));
    }

    void TearDown() override
    {
        // Objects go before what they were built on: push, certificates and accounts before the
        // services, and the services before TempDirTest::TearDown, since their database file lies
        // in its folder.
        push.reset();
        certificates.reset();
        accounts.reset();
        appBloc.reset();
        services.reset();
        TempDirTest::TearDown();
    }

    QString siteUrl() const { return site->baseUrl().toString(); }

    /// How startSite serves the site, but for its deployment.
    fake_jira::FakeJira::Options siteOptions;

    /// Every stored account row.
    QList<User> storedUsers()
    {
        QList<User> users;
        const int count = testing_support::await(services->appDatabase().getUsersCount()).value_or(0);
        // Ids are tried upward from 1 until as many users are found as the database counts. With
        // rows 1 and 3 the count is 2: id 2 throws and is skipped, id 3 completes the list. The
        // bound of 100 ends the loop if a counted row is never found.
        for (qint64 id = 1; users.size() < count && id < 100; ++id) {
            auto read = [](AppDatabase &database, qint64 userId) -> QCoro::Task<std::optional<User>> {
                try {
                    co_return co_await database.getUser(userId);
                } catch (const std::exception &) {
                    co_return std::nullopt;
                }
            };
            if (auto user = testing_support::await(read(services->appDatabase(), id)).value_or(std::nullopt))
                users << *user;
        }
        return users;
    }

    /// Push registrations sent to the Data Center servlet or the Cloud back end.
    int registrationsSent() const
    {
        return int(site->requestsTo(QStringLiteral("/plugins/servlet/trelliq/devices")).size()
                   + backend->requestsTo(QStringLiteral("/Customer")).size());
    }
    int unregistrationsSent() const
    {
        return int(site->requestsTo(QStringLiteral("/plugins/servlet/trelliq/devicesLogout")).size()
                   + backend->requestsTo(QStringLiteral("/CustomerLogout")).size());
    }

    std::unique_ptr<fake_jira::FakeJira> site;
    std::unique_ptr<fake_jira::FakeJira> backend;
    std::shared_ptr<fake_jira::PushRegistry> servletPush;
    std::shared_ptr<fake_jira::PushRegistry> cloudPush;
    std::unique_ptr<ManualClock> clock;
    // Shared with the services, so a test can change the store while they run, as by setting
    // failWrites.
    std::shared_ptr<MemoryKeyValueStore> keyValues = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<MemorySecureStore> secrets = std::make_shared<MemorySecureStore>();
    ThemeManager themeManager;
    std::unique_ptr<AppServices> services;
    BlocPtr<AppBloc> appBloc;
    std::unique_ptr<AppLoginAccounts> accounts;
    std::unique_ptr<CertificatesManager> certificates;
    std::unique_ptr<NotificationsApiCalls> push;
    LoginGate gate;
};

/// Sends the event and waits until the bloc has emitted a state that
/// `settled` accepts; the states emitted meanwhile, in order.
template<typename B, typename Event, typename Settled>
std::vector<typename B::StateType> runUntil(B &bloc, Event event, Settled settled)
{
    // Recording starts before the event is added, so that its first state is caught too.
    testing_support::StateRecorder<B> recorder(bloc);
    bloc.add(std::move(event));
    // Only the latest state is judged, and only once something was recorded. A timeout is a
    // non-fatal failure, so the states seen so far are still returned.
    EXPECT_TRUE(testing_support::waitUntil([&] { return !recorder.states().empty() && settled(recorder.states().back()); }));
    return recorder.states();
}
