#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/api_service.h"

#include "support/fake_jira/fake_jira.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

struct User;

/// The demo user signed in to a seeded fake Jira of the test's deployment,
/// with the HTTP service of that account.
class IssueListSite : public ::testing::TestWithParam<fake_jira::FakeJira::Deployment>
{
public:
    static std::string deploymentName(const ::testing::TestParamInfo<fake_jira::FakeJira::Deployment> &info);

protected:
    void SetUp() override;

    bool cloud() const { return GetParam() == fake_jira::FakeJira::Deployment::Cloud; }
    /// The demo user as the app's session holds it once signed in to this site: the
    /// deployment's authorization, and its account id (Cloud) or user name (Data Center).
    User signedInUser() const;
    /// Restarts the site with this many issues in its store, each search page holding
    /// at most `pageCap` of them (0: the site's own limits).
    void reseed(int issues, int pageCap = 0);
    /// The search requests the site received, oldest first.
    QList<fake_jira::RecordedRequest> searches() const;
    /// The parsed body of a recorded request (null when it is not JSON).
    static boost::json::value bodyOf(const fake_jira::RecordedRequest &request);

    std::unique_ptr<fake_jira::FakeJira> jira;
    std::optional<ApiAccount> account;
    QTemporaryDir logDir;
    std::unique_ptr<ApiService> api;

private:
    void start(int issues, int pageCap);
};

#define TRELLIQ_BOTH_DEPLOYMENTS(suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(BothDeployments, suite,                                                            \
                             ::testing::Values(fake_jira::FakeJira::Deployment::Cloud,                          \
                                               fake_jira::FakeJira::Deployment::DataCenter),                    \
                             IssueListSite::deploymentName)
