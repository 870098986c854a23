/*
 * Starts the fake Jira for one deployment, signs the demo user in to it and builds the HTTP
 * service over that account. The account and the log path reach the service as callbacks on the
 * fixture, so the fixture must outlive it.
 */
#include "discovery_site.h"

void DiscoverySite::start(fake_jira::FakeJira::Deployment deployment)
{
    // A test may call start again for another deployment after SetUp's Cloud one, so the old
    // service goes before the fake it talked to is replaced.
    api.reset();
    const bool cloud = deployment == fake_jira::FakeJira::Deployment::Cloud;
    fake_jira::FakeJira::Options options;
    options.deployment = deployment;
    options.issues = 20;
    options.ideas = 40;
    jira = std::make_unique<fake_jira::FakeJira>(options);
    ASSERT_TRUE(jira->start());
    ASSERT_TRUE(logDir.isValid());
    // The test clock starts at the same moment the fake's data is seeded for.
    clock.setNowMs(options.fixedNow.toMSecsSinceEpoch());

    ApiAccount signedIn;
    signedIn.baseUrl = jira->baseUrl().toString();
    signedIn.authenticationType = QStringLiteral("Basic");
    signedIn.authentication = QString::fromLatin1(cloud ? jira->apiTokenAuthorization() : jira->basicAuthorization());
    signedIn.isCloud = cloud;
    signedIn.jiraVersion = QStringLiteral("9.4.0");
    account = signedIn;
    User row;
    row.baseUrl = signedIn.baseUrl;
    row.username = QStringLiteral("demo");
    row.isCloud = cloud;
    user = row;

    ApiServiceSettings settings;
    settings.account = [this] { return account; };
    settings.log = {{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); },
                    std::make_shared<MemoryKeyValueStore>()};
    api = std::make_unique<ApiService>(settings);
    api->resetSharedClient();
}
