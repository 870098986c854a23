#pragma once

#include "app/app_bloc.h"
#include "config_manager/config_manager.h"
#include "local_data/sqlite/app_database.h"
#include "core/clock/clock.h"
#include "local_data/preferences/key_value_store.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/memory_secure_store.h"
#include "local_data/secure_store/secure_store.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/temp_dir_test.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

/// A fresh home for the app state: preferences and secrets in memory, the
/// database in a temporary file, the main brand, nobody signed in, and a
/// Data Center fake Jira to sign in to.
class AppStateFixture : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        auto clock = std::make_unique<ManualClock>(QDateTime::currentMSecsSinceEpoch());
        this->clock = clock.get();
        Clock::setInstance(std::move(clock));
        AppBloc::setLocalStores(std::make_shared<MemoryKeyValueStore>(), secrets);
        AppBloc::setAppDatabase(std::make_unique<AppDatabase>(
            AppDatabase::openDatabase(path(QStringLiteral("app.sqlite")), secrets), Clock::instance()));
        ConfigManager manager;
        brandConfig() = manager.getConfig();
        currentUser().reset();
        currentUserId().reset();
        currentUserState().reset();
        currentTimeZone().reset();
        AppBloc::setCertificateLoader({});
        AppBloc::installSources();
        ASSERT_TRUE(jira.start());
    }

    void TearDown() override
    {
        AppBloc::setCertificateLoader({});
        AppBloc::setAppDatabase(nullptr);
        AppBloc::setLocalStores(nullptr, nullptr);
        Clock::setInstance(nullptr);
        TempDirTest::TearDown();
    }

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
        return testing_support::await(AppBloc::appDatabase().insertUser(user)).value_or(-1);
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
    std::shared_ptr<MemorySecureStore> secrets = std::make_shared<MemorySecureStore>();
    ManualClock *clock = nullptr;
};
