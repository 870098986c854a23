#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/api_service.h"

#include "support/fake_jira/fake_jira.h"
#include "support/manual_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

/// The demo user signed in to a seeded fake Jira of the test's deployment whose
/// business project BP holds dated issues, with the account's HTTP service and a
/// clock standing at the site's time.
class CalendarSite : public ::testing::TestWithParam<fake_jira::FakeJira::Deployment>
{
public:
    static std::string deploymentName(const ::testing::TestParamInfo<fake_jira::FakeJira::Deployment> &info);

protected:
    void SetUp() override;

    bool cloud() const { return GetParam() == fake_jira::FakeJira::Deployment::Cloud; }
    /// Restarts the site with this many dated BP issues.
    void start(int calendarIssues);
    QString searchPath() const;
    /// The JQL of each search received, oldest first.
    QStringList searchedJql() const;
    static boost::json::value bodyOf(const fake_jira::RecordedRequest &request);
    /// A JSON text as a QString; empty for none or another kind.
    static QString textOf(const boost::json::value *value);

    std::unique_ptr<fake_jira::FakeJira> jira;
    std::optional<ApiAccount> account;
    QTemporaryDir logDir;
    std::unique_ptr<ApiService> api;
    ManualClock clock;
};
