/*
 * Builds two complete HTTP services side by side, each with its own fake site, account, prompts
 * and log folder, and checks that no credential, log record or expiry state of one turns up in the
 * other. A test constructs two signed-in services, starts calls on both, and then compares what
 * the sites recorded, what the logs hold and how often each set of prompts was used. The wiring
 * order matters: a site is started before its base URL goes into the account, and the service then
 * reads that account through a callback.
 */
#include "support/rest/api_test_fixture.h"
#include "support/rest/recording_prompts.h"

#include "network/app_service/api_service.h"
#include "network/extensions/server_info/server_info_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/memory_key_value_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using testing_support::await;

namespace {

/// One account on its own fake site, with an HTTP service of its own: its
/// prompts, its session-expiry flag and its log file.
struct SignedInService
{
    // versionNumbers is raw JSON pasted into the serverInfo answer: "[9,4,1]" gives
    // {"versionNumbers":[9,4,1]}, so it has to be a complete array.
    SignedInService(const QString &type, const QString &value, const QByteArray &versionNumbers)
    {
        fake_jira::FakeJira::Options options;
        options.seed = false;
        options.requireLogin = false;
        site = std::make_unique<fake_jira::FakeJira>(options);
        EXPECT_TRUE(site->start());
        ApiTestFixture::on(*site, QStringLiteral("/rest/api/2/serverInfo"),
                           Reply{200, R"({"versionNumbers":)" + versionNumbers + "}"});
        ApiTestFixture::on(*site, QStringLiteral("/expired"), Reply{401, "Unauthorized (401)", "text/plain"});

        ApiAccount signedIn;
        signedIn.baseUrl = site->baseUrl().toString();
        signedIn.authenticationType = type;
        signedIn.authentication = value;
        account = signedIn;

        ApiServiceSettings settings;
        // These callbacks capture this and read account and logDir when they are called, so the
        // object must stay where it was constructed for as long as api lives.
        settings.account = [this] { return account; };
        settings.log = {{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); },
                        std::make_shared<MemoryKeyValueStore>()};
        api = std::make_unique<ApiService>(std::move(settings));
        api->policy().setPrompts(&prompts);
        api->resetSharedClient();
    }

    QString logText() const
    {
        QFile file(logDir.filePath(QStringLiteral("Trelliq_logs.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The error callback's 401 becomes the result, while 0 would mean that the answer was taken as
    // a success. await() adds an optional of its own, which is why the tests dereference twice.
    QCoro::Task<std::optional<int>> getExpired()
    {
        CallOptions<int> options;
        options.onErrorCallbackFunction = [](const ApiFailure &) { return 401; };
        return api->get<int>(site->baseUrl().toString() + QStringLiteral("/expired"),
                             [](const ApiResponse &) { return 0; }, std::move(options));
    }

    // Members are destroyed in reverse order, so api goes first, while the site, account, log
    // folder and prompts it refers to still exist.
    std::unique_ptr<fake_jira::FakeJira> site;
    std::optional<ApiAccount> account;
    QTemporaryDir logDir;
    RecordingPrompts prompts;
    std::unique_ptr<ApiService> api;
};

TEST(ApiServiceAccounts, TwoServicesSendToTheirOwnSitesWithTheirOwnCredentialsAtTheSameTime)
{
    SignedInService basic(QStringLiteral("Basic"), QStringLiteral("Basic YW5uOm9uZQ=="), "[9,4,1]");
    SignedInService cookie(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=two"), "[10,3,0]");
    ServerInfoApiCalls basicInfo(*basic.api);
    ServerInfoApiCalls cookieInfo(*cookie.api);

    // Both requests are under way before either is awaited.
    auto fromBasic = basicInfo.getJiraVersion(QStringLiteral("First"));
    auto fromCookie = cookieInfo.getJiraVersion(QStringLiteral("Second"));
    // Awaited in the reverse of the order they were started in, so neither call relies on the
    // other being finished first.
    EXPECT_EQ(await(std::move(fromCookie)), (QList<qint64>{10, 3, 0}));
    EXPECT_EQ(await(std::move(fromBasic)), (QList<qint64>{9, 4, 1}));

    ASSERT_EQ(basic.site->requests().size(), 1);
    const auto &toBasic = basic.site->requests().first();
    EXPECT_EQ(toBasic.header("Authorization"), QByteArray("Basic YW5uOm9uZQ=="));
    EXPECT_FALSE(toBasic.hasHeader("Cookie"));
    ASSERT_EQ(cookie.site->requests().size(), 1);
    const auto &toCookie = cookie.site->requests().first();
    EXPECT_EQ(toCookie.header("Cookie"), QByteArray("JSESSIONID=two"));
    EXPECT_FALSE(toCookie.hasHeader("Authorization"));

    // Each record goes to its own service's file and names its own site.
    const QString basicLog = basic.logText();
    const QString cookieLog = cookie.logText();
    EXPECT_TRUE(basicLog.contains(QStringLiteral("First")) && !basicLog.contains(QStringLiteral("Second")));
    EXPECT_TRUE(cookieLog.contains(QStringLiteral("Second")) && !cookieLog.contains(QStringLiteral("First")));
    // Matches the exact text of a record's host entry, including the one space after the colon.
    const auto hostEntry = [](const SignedInService &service) {
        return QStringLiteral("\"host\": \"%1\"").arg(service.site->baseUrl().toString());
    };
    EXPECT_TRUE(basicLog.contains(hostEntry(basic)));
    EXPECT_FALSE(basicLog.contains(hostEntry(cookie)));
    EXPECT_TRUE(cookieLog.contains(hostEntry(cookie)));
}

TEST(ApiServiceAccounts, AnExpiredSessionPromptsOnlyItsOwnService)
{
    SignedInService first(QStringLiteral("Basic"), QStringLiteral("Basic YW5uOm9uZQ=="), "[9]");
    SignedInService second(QStringLiteral("Basic"), QStringLiteral("Basic Ym9iOnR3bw=="), "[9]");

    const auto answered = await(first.getExpired());
    ASSERT_TRUE(answered && *answered);
    EXPECT_EQ(**answered, 401) << "the caller still gets the answer";
    EXPECT_EQ(first.prompts.ssoPages, 1);
    EXPECT_EQ(first.prompts.ssoSite, first.site->baseUrl().toString());
    EXPECT_TRUE(first.api->policy().sessionExpiryHandled());
    EXPECT_FALSE(second.api->policy().sessionExpiryHandled()) << "the flag is the service's own";

    // The second service still prompts once for its own expiry; the first, already prompted, does not again.
    auto fromFirst = first.getExpired();
    auto fromSecond = second.getExpired();
    await(std::move(fromFirst));
    await(std::move(fromSecond));
    // Still 1 after two expired answers on the first service, and 1 after a single one on the
    // second.
    EXPECT_EQ(first.prompts.ssoPages, 1);
    EXPECT_EQ(second.prompts.ssoPages, 1);
    EXPECT_EQ(second.prompts.ssoSite, second.site->baseUrl().toString());
}

} // namespace
