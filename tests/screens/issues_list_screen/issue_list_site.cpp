/*
 * Starts a seeded fake Jira for the deployment the test is parameterised with and builds an
 * ApiService that talks to it as the demo user. SetUp and reseed both go through start, which
 * replaces the server, the account and the service in that order, because the account's base URL
 * comes from the server just started. Tests then read back what the server recorded through
 * searches and bodyOf.
 */
#include "issue_list_site.h"

#include "local_data/records/user.h"
#include "support/memory_key_value_store.h"

#include <boost/json.hpp>

void IssueListSite::SetUp()
{
    ASSERT_TRUE(logDir.isValid());
    start(300, 0);
}

void IssueListSite::reseed(int issues, int pageCap)
{
    start(issues, pageCap);
}

void IssueListSite::start(int issues, int pageCap)
{
    fake_jira::FakeJira::Options options;
    options.deployment = GetParam();
    options.issues = issues;
    options.pageCap = pageCap;
    jira = std::make_unique<fake_jira::FakeJira>(options);
    ASSERT_TRUE(jira->start());

    ApiAccount signedIn;
    signedIn.baseUrl = jira->baseUrl().toString();
    signedIn.authenticationType = QStringLiteral("Basic");
    signedIn.authentication = QString::fromLatin1(cloud() ? jira->apiTokenAuthorization() : jira->basicAuthorization());
    signedIn.isCloud = cloud();
    signedIn.jiraVersion = QStringLiteral("9.4.0");
    account = signedIn;

    ApiServiceSettings settings;
    // The callbacks read the fixture's members when called, so a later change to the account is
    // picked up; they capture this, so the service must not outlive the fixture.
    settings.account = [this] { return account; };
    settings.log = {{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); },
                    std::make_shared<MemoryKeyValueStore>()};
    api = std::make_unique<ApiService>(settings);
    api->resetSharedClient();
}

User IssueListSite::signedInUser() const
{
    User me;
    me.userId = 1;
    me.baseUrl = jira->baseUrl().toString();
    me.authenticationType = QStringLiteral("Basic");
    me.authentication = QString::fromLatin1(cloud() ? jira->apiTokenAuthorization() : jira->basicAuthorization());
    me.isCloud = cloud();
    me.displayName = QStringLiteral("Demo User");
    if (cloud())
        me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
    else
        me.username = QStringLiteral("demo");
    return me;
}

QList<fake_jira::RecordedRequest> IssueListSite::searches() const
{
    return jira->requestsTo(cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search"));
}

boost::json::value IssueListSite::bodyOf(const fake_jira::RecordedRequest &request)
{
    boost::system::error_code error;
    auto value = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
    // The error code overload keeps malformed JSON from throwing here; the caller gets null
    // instead, on which a lookup with at() throws.
    return error ? boost::json::value() : value;
}

std::string IssueListSite::deploymentName(const ::testing::TestParamInfo<fake_jira::FakeJira::Deployment> &info)
{
    return info.param == fake_jira::FakeJira::Deployment::Cloud ? "Cloud" : "DataCenter";
}
