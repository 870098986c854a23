#pragma once

#include "core/navigation/dialogs.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/records/user.h"
#include "network/app_service/active_account.h"
#include "network/app_service/api_service.h"

#include "support/fake_jira/fake_jira.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

/// The demo user signed in to a seeded fake Jira of the test's deployment whose Cloud site has
/// the discovery project PD with 40 ideas, with the account's HTTP service and preferences.
class DiscoverySite : public ::testing::Test
{
public:
    void SetUp() override { start(fake_jira::FakeJira::Deployment::Cloud); }
    void start(fake_jira::FakeJira::Deployment deployment);

    static constexpr qint64 projectId = 10010;

    std::unique_ptr<fake_jira::FakeJira> jira;
    std::optional<ApiAccount> account;
    std::optional<User> user;
    QTemporaryDir logDir;
    std::unique_ptr<ApiService> api;
    ManualClock clock;
    MemoryKeyValueStore keyValues;
    SharedPreferenceWrapper preferences{keyValues, clock, {[this] { return user; }, {}, {}}};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
};
