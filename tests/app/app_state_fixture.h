#pragma once

#include "app/app_accounts.h"
#include "app/app_bloc.h"
#include "app/app_services.h"
#include "app/app_timezone.h"
#include "config_manager/config_manager.h"
#include "local_data/sqlite/app_database.h"
#include "core/clock/clock.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/memory_secure_store.h"
#include "local_data/secure_store/secure_store.h"
#include "theme_manager/theme_manager.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/temp_dir_test.h"

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

/// A fresh home for the app state: its own services, preferences and secrets
/// in memory, the database in a temporary file, the main brand, nobody signed
/// in, and a Data Center fake Jira to sign in to.
class AppStateFixture : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        clock = std::make_unique<ManualClock>(QDateTime::currentMSecsSinceEpoch());
        services = makeServices(path(QStringLiteral("app.sqlite")));
        ASSERT_TRUE(jira.start());
    }

    void TearDown() override
    {
        services.reset();
        TempDirTest::TearDown();
    }

    /// Services over the database file at `databasePath`, with the main brand.
    std::unique_ptr<AppServices> makeServices(const QString &databasePath)
    {
        auto made = std::make_unique<AppServices>(*clock, themeManager, databasePath,
                                                  AppServices::LocalStores{keyValues, secrets});
        made->session.brandConfig = ConfigManager().getConfig();
        return made;
    }

    /// A bloc over the fixture's services; `loadCertificates` stands for the
    /// certificate manager's step.
    /// Without one, the step counts the reads in `reads`.
    BlocPtr<AppBloc> makeBloc(AppBloc::CertificateLoader loadCertificates = {})
    {
        if (!loadCertificates)
            loadCertificates = [this]() -> QCoro::Task<> {
                ++reads;
                co_return;
            };
        return ::makeBloc<AppBloc>(*services, std::move(loadCertificates));
    }

    /// Sends ReadUser and waits until the bloc has handled it, whether or not
    /// it emitted; the kind of its state then. Only for blocs of makeBloc()
    /// without a certificate step of the test's own.
    AppStateKind afterRead(AppBloc &bloc)
    {
        const int before = reads;
        bloc.add(ReadUser{});
        EXPECT_TRUE(testing_support::waitUntil([&] { return reads > before; }));
        return bloc.state().kind;
    }

    AppSession &session() { return services->session; }
    SharedPreferenceWrapper &preferences() { return services->preferences(); }
    AppAccounts &accounts() { return services->accounts(); }

    AddUserToDatabase loginOf(const QString &username, const QString &authentication)
    {
        AddUserToDatabase login;
        login.baseUrl = jira.baseUrl().toString();
        login.username = username;
        login.authentication = authentication;
        login.authenticationType = AccountAuthenticationType::Basic;
        login.emailAddress = username + QStringLiteral("@example.com");
        login.accountId = QStringLiteral("acc-") + username;
        login.displayName = username;
        login.timeZone = QStringLiteral("Europe/Riga");
        login.key = username;
        login.isCloud = false;
        return login;
    }

    /// Stores an account row straight into the database.
    qint64 storeAccount(const QString &username)
    {
        User user;
        user.baseUrl = jira.baseUrl().toString();
        user.username = username;
        user.authentication = QStringLiteral("Basic x");
        user.authenticationType = QStringLiteral("Basic");
        return testing_support::await(services->appDatabase().insertUser(user)).value_or(-1);
    }

    /// Sends the event and waits for the next emission; its kind.
    AppStateKind next(AppBloc &bloc, AppEvent event)
    {
        QSignalSpy changed(&bloc, &BlocBase::stateChanged);
        bloc.add(std::move(event));
        EXPECT_TRUE(testing_support::waitForSignal(changed));
        return bloc.state().kind;
    }

    fake_jira::FakeJira jira{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    std::unique_ptr<ManualClock> clock;
    int reads = 0;
    std::shared_ptr<MemoryKeyValueStore> keyValues = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<MemorySecureStore> secrets = std::make_shared<MemorySecureStore>();
    ThemeManager themeManager;
    std::unique_ptr<AppServices> services;
};
