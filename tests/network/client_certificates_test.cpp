/*
 * Drives the certificates manager, the shared API client and the login probe against local TLS
 * hosts, and checks who is shown a client certificate, from which moment on, and what a caller
 * sees when the handshake fails. One fake site requires a client certificate and another only asks
 * for one, so a missing certificate shows as a failed call on the first and as an empty entry in
 * the request log of the second. A certificate is first stored without links, and linking it to
 * the active account's address is what makes requests carry it. Changes to account or trust need a
 * client reset, which activate() includes.
 */
#include "support/rest/api_test_fixture.h"

#include "network/api_repository/authenticate_user.h"
#include "network/app_service/api_service.h"
#include "network/app_service/client_certificate_demand.h"
#include "network/app_service/http_client.h"
#include "network/certificates_manager/certificates_manager.h"
#include "network/certificates_manager/client_transport.h"

#include "support/await.h"
#include "support/fake_jira/certificate_demanding_host.h"
#include "support/fake_jira/test_certificates.h"

#include "local_data/sqlite/app_database.h"
#include "support/manual_clock.h"
#include "support/memory_secure_store.h"

#include <QFile>
#include <QSslConfiguration>

using fake_jira::FakeJira;
using fake_jira::TestCertificates;
using testing_support::await;
using testing_support::awaitDone;

namespace {

// Both routes answer 200, so a failed call to such a site points at the connection and not at a
// missing answer. The demand decides what happens without a certificate: with Require the
// handshake fails, with Request it goes through and the request log shows that none came.
std::unique_ptr<FakeJira> httpsSite(FakeJira::ClientCertificate demand)
{
    FakeJira::Options options;
    options.https = true;
    options.clientCertificate = demand;
    options.seed = false;
    options.requireLogin = false;
    auto server = std::make_unique<FakeJira>(options);
    // A gtest ASSERT returns without a value, which does not compile in a function that returns a
    // pointer, so a failed start is reported with EXPECT and the function goes on.
    EXPECT_TRUE(server->start());
    ApiTestFixture::on(*server, QStringLiteral("/rest/api/2/myself"), Reply{200, R"({"name":"demo"})"});
    ApiTestFixture::on(*server, QStringLiteral("/rest/api/2/serverInfo"), Reply{200, R"({"baseUrl":"x"})"});
    return server;
}

// Gives each test both kinds of site, a foreign TLS host, a real database file and a manager that
// works on the same api object the requests go through. Because of that shared object, linking or
// deleting in the manager shows in the very next call of reaches().
class ClientCertificatesTest : public ApiTestFixture
{
protected:
    // The base set-up comes first because api and logDir, used right below, are inherited from it.
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        // The fake sites' own certificates verify only against this test authority. A change of
        // trust in this class is followed by a client reset, here directly and in the
        // untrusted-server test through activate().
        api.setTrust({{}, {TestCertificates::ca()}});
        api.resetSharedClient();
        // The secrets go to an in-memory store that is separate from the database file. The
        // password test relies on this split when it searches the file's bytes.
        database = std::make_unique<AppDatabase>(
            AppDatabase::openDatabase(logDir.filePath(QStringLiteral("db.sqlite")), std::make_shared<MemorySecureStore>()),
            clock);
        manager = std::make_unique<CertificatesManager>(*database, api);
        demanding = httpsSite(FakeJira::ClientCertificate::Require);
        asking = httpsSite(FakeJira::ClientCertificate::Request);
        foreignTls = std::make_unique<fake_jira::ForeignHost>(true);
        ASSERT_TRUE(foreignTls->start());
        p12 = logDir.filePath(QStringLiteral("cert_1.p12"));
        // Tests work on a copy in their own folder, so the shared certificate file stays as it is
        // whatever is done with the stored path. QFile::copy never overwrites: it returns false if
        // the target already exists.
        ASSERT_TRUE(QFile::copy(TestCertificates::clientPkcs12Path(), p12));
    }

    // This makes the leak check part of every test of the fixture, including those that never
    // mention the foreign host. gtest also runs it after a failed ASSERT in the test body.
    void TearDown() override
    {
        EXPECT_TRUE(foreignTls->credentialedRequests().isEmpty()) << "the foreign host got a credential";
        ApiTestFixture::TearDown();
    }

    /// Makes the site's account active the way the app state component does.
    void activate(const FakeJira &server)
    {
        ApiAccount active;
        active.baseUrl = base(server);
        active.authenticationType = QStringLiteral("Basic");
        // The linked-site test compares the Authorization header with this exact text, so the two
        // literals have to change together.
        active.authentication = QStringLiteral("Basic c2l0ZTpzZWNyZXQ=");
        // The account is set before the manager refreshes its security context, because the
        // certificate is chosen for the active account. Done the other way round, the context
        // would still belong to the previous one.
        account = active;
        api.resetSharedClient();
        // A failed ASSERT in a helper leaves only the helper, so the calling test still runs on
        // with its next line.
        ASSERT_TRUE(awaitDone(manager->init()));
        ASSERT_TRUE(await(manager->updateClientSecurityContext()));
    }

    // Stores the certificate without links and returns the manager's entry, which is found at the
    // end of the list because new ones are appended. The result is a copy: links made later do not
    // show in it, so tests read manager->certificates() again. A wrong password is no obstacle
    // here and shows up only once the certificate is used.
    ClientCertificate stored(const QString &password)
    {
        ClientCertificate certificate;
        certificate.tag = QStringLiteral("Corporate");
        certificate.path = p12;
        certificate.password = password;
        certificate.baseUrlsEncoded = QString();
        EXPECT_TRUE(await(manager->addCertificate(certificate)));
        return manager->certificates().last();
    }

    /// Sends one typed request; true when the site answered.
    bool reaches(const QString &url)
    {
        // The converter ignores the body and gives a constant, so the outcome depends on the
        // request alone. The first check covers a wait that brought no result, the second a call
        // that ended in a failure.
        const auto result = await(api.getRequest<int>(url, [](const boost::json::value &) { return 1; }));
        return result && result->hasValue();
    }

    /// The links as stored in the database file.
    QStringList storedLinks(int row)
    {
        // Reads the database instead of the manager's list, so that a link held only in memory is
        // noticed. The "no row" entry keeps a missing row apart from a row without links, which
        // would otherwise both compare equal to an empty list.
        const auto rows = await(database->getAllCertificates());
        return rows && rows->size() > row ? rows->at(row).baseUrls() : QStringList{QStringLiteral("no row")};
    }

    // Members are destroyed in reverse order: the manager goes before the database it was built
    // on, and the database before its clock. Keep this order when adding members.
    ManualClock clock;
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<CertificatesManager> manager;
    AuthenticateUser login{api};
    std::unique_ptr<FakeJira> demanding;
    std::unique_ptr<FakeJira> asking;
    std::unique_ptr<fake_jira::ForeignHost> foreignTls;
    QString p12;
};

// No second activate() follows the link, so the test also shows that linking alone takes effect on
// the next request.
TEST_F(ClientCertificatesTest, LinkedSiteGetsTheCertificateAndNoOtherHostDoes)
{
    activate(*demanding);
    const auto certificate = stored(TestCertificates::clientPkcs12Password());
    ASSERT_TRUE(awaitDone(manager->linkCertificate(base(*demanding), certificate)));

    ASSERT_TRUE(reaches(base(*demanding) + QStringLiteral("/rest/api/2/myself")));
    EXPECT_EQ(demanding->requests().last().clientCertificate, TestCertificates::client());
    EXPECT_EQ(demanding->requests().last().header("Authorization"), QByteArray("Basic c2l0ZTpzZWNyZXQ="));

    // The outcome is ignored on purpose, since only what the foreign host received counts.
    // TearDown adds the check that no credential went along.
    reaches(foreignTls->url(QStringLiteral("/avatar.png")).toString());
    ASSERT_EQ(foreignTls->requests().size(), 1);
    EXPECT_TRUE(foreignTls->requests().first().clientCertificate.isNull());

    // Account B has no certificate: from the switch on no request carries one.
    activate(*asking);
    // This site accepts a connection without a certificate, so success together with an empty log
    // entry shows that none was offered.
    ASSERT_TRUE(reaches(base(*asking) + QStringLiteral("/rest/api/2/myself")));
    EXPECT_TRUE(asking->requests().last().clientCertificate.isNull());
    // The certificate is still linked to this address, yet the call fails: the choice follows the
    // active account and not the address of the single request.
    EXPECT_FALSE(reaches(base(*demanding) + QStringLiteral("/rest/api/2/myself")));
}

// Each step is judged by the site that requires a certificate: it answers while one is linked and
// refuses as soon as the link or the certificate is gone.
TEST_F(ClientCertificatesTest, UnlinkedOrDeletedCertificateIsNoLongerPresented)
{
    activate(*demanding);
    auto certificate = stored(TestCertificates::clientPkcs12Password());
    ASSERT_TRUE(awaitDone(manager->linkCertificate(base(*demanding), certificate)));
    ASSERT_TRUE(reaches(base(*demanding) + QStringLiteral("/rest/api/2/myself")));

    // The entry is read again because the local copy was taken before the link was made and does
    // not contain it.
    ASSERT_TRUE(awaitDone(manager->unLinkCertificate(base(*demanding), manager->certificates().first())));
    // The call before this one succeeded. If its authenticated connection were reused, the site
    // would still answer, so the failure also shows that old connections are not carried over.
    EXPECT_FALSE(reaches(base(*demanding) + QStringLiteral("/rest/api/2/myself")));

    ASSERT_TRUE(awaitDone(manager->linkCertificate(base(*demanding), manager->certificates().first())));
    ASSERT_TRUE(reaches(base(*demanding) + QStringLiteral("/rest/api/2/myself")));
    ASSERT_TRUE(awaitDone(manager->deleteCertificate(manager->certificates().first())));
    EXPECT_TRUE(manager->certificates().isEmpty());
    EXPECT_FALSE(reaches(base(*demanding) + QStringLiteral("/rest/api/2/myself")));
}

// Uses the site that merely asks, so requests can still succeed without a usable certificate.
// Linking completes despite the bad password, and the problem is reported through
// lastSecurityContextError().
TEST_F(ClientCertificatesTest, WrongPasswordReportsAndStartUpGoesOn)
{
    activate(*asking);
    const auto certificate = stored(QStringLiteral("not-the-password"));
    ASSERT_TRUE(awaitDone(manager->linkCertificate(base(*asking), certificate)));
    ASSERT_TRUE(manager->lastSecurityContextError().has_value());

    // Repeats the start-up steps with the bad certificate already linked. The assertions inside
    // activate() require them to complete, and the error has to be reported again.
    activate(*asking);
    EXPECT_TRUE(manager->lastSecurityContextError().has_value());
    ASSERT_TRUE(reaches(base(*asking) + QStringLiteral("/rest/api/2/myself")));
    EXPECT_TRUE(asking->requests().last().clientCertificate.isNull());
}

// Both a path without a file and no certificate at all give an adapter that can be dereferenced
// and has no certificate, so callers get neither a null pointer nor an exception.
TEST_F(ClientCertificatesTest, MissingFileGivesThePlainTransport)
{
    ClientCertificate gone;
    gone.path = logDir.filePath(QStringLiteral("removed.p12"));
    EXPECT_FALSE(CertificatesManager::getHttpClientAdapterFromCertificate(gone, QUrl(base(*asking)))->hasCertificate());
    EXPECT_FALSE(CertificatesManager::getHttpClientAdapterFromCertificate(std::nullopt, {})->hasCertificate());
}

// Nobody is signed in here, so the certificate can only come from the argument. A successful probe
// then links it to the probed address.
TEST_F(ClientCertificatesTest, LoginProbePresentsTheChosenCertificateAndLinksIt)
{
    signOut();
    const auto certificate = stored(TestCertificates::clientPkcs12Password());
    const auto probe = await(login.validateURLServerInfo(base(*demanding), {}, certificate, manager.get()));
    ASSERT_TRUE(probe);
    EXPECT_EQ(demanding->requests().last().clientCertificate, TestCertificates::client());
    // The link may reach the database only after the probe has returned, so the row is polled
    // instead of read once.
    ASSERT_TRUE(testing_support::waitUntil([&] { return storedLinks(0) == QStringList{base(*demanding)}; }));

    ClientCertificate wrong = certificate;
    wrong.password = QStringLiteral("wrong");
    // The coroutine uses the lambda's captures by reference, so the lambda must stay alive until
    // the task is done, which awaiting it in the same scope ensures. Unlike start-up, the probe
    // throws on a wrong password and does not go on without the certificate.
    auto attempt = [&]() -> QCoro::Task<bool> {
        try {
            co_await login.validateURLServerInfo(base(*demanding), {}, wrong, manager.get());
            co_return true;
        } catch (const CertificateError &) {
            co_return false;
        }
    };
    // Comparing with false is stricter than EXPECT_FALSE: a wait without a result gives an empty
    // optional, which is not equal to false.
    EXPECT_EQ(await(attempt()), false);
}

TEST_F(ClientCertificatesTest, UntrustedServerCertificateLeadsToTheCertificatePrompt)
{
    // Has to come before activate(), whose client reset brings the empty trust into use.
    api.setTrust({});
    activate(*asking);
    // The callback owns a share of this value, so it stays valid even if the call outlives the
    // test body. It stays empty when the callback never runs, and the comparison with 400 then
    // fails.
    auto received = std::make_shared<std::optional<int>>();
    CallOptions<int> options;
    options.onErrorCallbackFunction = [received](const ApiFailure &failure) {
        *received = failure.response ? failure.response->statusCode : std::nullopt;
        return 0;
    };
    await(api.get<int>(base(*asking) + QStringLiteral("/rest/api/2/myself"), [](const ApiResponse &) { return 1; },
                       options));
    // The site has logged no request, so this 400 does not come from it: the client side presents
    // the failed handshake to the callback as a bad request.
    EXPECT_EQ(*received, 400);
    EXPECT_EQ(prompts.certificateBars, 1);
    EXPECT_TRUE(asking->requests().isEmpty()) << "nothing is sent to an unverified server";
}

// The two protocol versions fail at different moments. In TLS 1.3 the client can finish its side
// of the handshake before the server rejects the missing certificate, while in TLS 1.2 the
// rejection is part of the handshake. Both have to end in the same prompt and text.
TEST_F(ClientCertificatesTest, ASiteDemandingACertificateLeadsToTheCertificatePromptAndLoginProbesToItsSentence)
{
    for (const auto protocol : {fake_jira::CertificateDemandingHost::Protocol::Tls13,
                                fake_jira::CertificateDemandingHost::Protocol::Tls12}) {
        fake_jira::CertificateDemandingHost host(protocol);
        ASSERT_TRUE(host.start());
        const QString site = host.baseUrl().toString();
        // The counter runs on through both passes, so each pass compares with its own starting
        // value.
        const int barsBefore = prompts.certificateBars;

        // The account's request, no certificate linked: the site's alert reads as its demand.
        ApiAccount active;
        active.baseUrl = site;
        active.authenticationType = QStringLiteral("Basic");
        active.authentication = QStringLiteral("Basic c2l0ZTpzZWNyZXQ=");
        account = active;
        api.resetSharedClient();
        auto received = std::make_shared<std::optional<int>>();
        CallOptions<int> options;
        options.onErrorCallbackFunction = [received](const ApiFailure &failure) {
            *received = failure.response ? failure.response->statusCode : std::nullopt;
            return 0;
        };
        await(api.get<int>(site + QStringLiteral("/rest/api/2/myself"), [](const ApiResponse &) { return 1; }, options));
        EXPECT_EQ(*received, 400);
        EXPECT_EQ(prompts.certificateBars, barsBefore + 1);
        // The client can see the failure before the host has counted it, hence the wait.
        EXPECT_TRUE(testing_support::waitUntil([&] { return host.refused() >= 1; }));

        // The login probe fails with the demand's sentence and shows no prompt of its own.
        signOut();
        // An accepted probe gives an empty string, which cannot contain the expected sentence, so
        // success fails the check below just as a wrong text would.
        auto probe = [&]() -> QCoro::Task<QString> {
            try {
                co_await login.validateURLServerInfo(site, {});
                co_return QString();
            } catch (const ApiFailureException &failure) {
                co_return failure.failure().text();
            }
        };
        EXPECT_TRUE(await(probe()).value_or(QString()).contains(QLatin1String("No required SSL certificate was sent")));
        EXPECT_EQ(prompts.certificateBars, barsBefore + 1);
        EXPECT_TRUE(host.answered().isEmpty());
        // The user closes the notice, so that the next demand shows one again.
        if (prompts.closePage)
            std::exchange(prompts.closePage, {})();
    }

    // A closed port is no demand, nor is a server that only drops the connection.
    const auto client = std::make_shared<HttpClient>(HttpClientOptions{.trust = {{}, {TestCertificates::ca()}}});
    // The client trusts the test authority, so the second address fails for lack of a client
    // certificate and not over the server's own. A failed send still yields an exchange without a
    // response, and only the flag tells a demand from other failures.
    for (const QString &url : {QStringLiteral("https://127.0.0.1:1/rest/api/2/serverInfo"),
                               base(*demanding) + QStringLiteral("/rest/api/2/serverInfo")}) {
        HttpRequest request;
        request.url = QUrl(url);
        const std::optional<HttpExchange> exchange = await(client->send(std::move(request)));
        ASSERT_TRUE(exchange);
        EXPECT_FALSE(exchange->response) << url.toStdString();
        EXPECT_FALSE(exchange->clientCertificateDemanded) << url.toStdString();
    }
}

TEST(ClientCertificateDemandTest, TheServersAlertTellsADemandFromOtherFailedHandshakes)
{
    // One row holds an error text, whether a certificate had been sent, and the expected verdict.
    // "certificate required" is a demand with either flag. "handshake failure" is a general alert,
    // so the flag decides: false gives a demand, true does not.
    struct Case
    {
        const char *text;
        bool certificateSent;
        bool demand;
    };
    for (const Case &c : {
             Case{"Error while reading: error:0A00045C:SSL routines::tlsv13 alert certificate required", false, true},
             Case{"Error while reading: error:0A00045C:SSL routines::tlsv13 alert certificate required", true, true},
             Case{"SSL handshake failed: error:0A000410:SSL routines::sslv3 alert handshake failure", false, true},
             // With a certificate sent, a plain handshake failure is about something else.
             Case{"SSL handshake failed: error:0A000410:SSL routines::sslv3 alert handshake failure", true, false},
             Case{"SSL handshake failed: error:0A000412:SSL routines::sslv3 alert bad certificate", true, false},
             Case{"Connection refused", false, false},
             Case{"The host name did not match any of the valid hosts for this certificate", false, false},
         }) {
        EXPECT_EQ(ClientCertificateDemand::isDemand(QString::fromLatin1(c.text), c.certificateSent), c.demand)
            << c.text << " sent: " << c.certificateSent;
    }
}

// The plain HTTP target would answer the probe correctly, so only the refusal of the downgrade can
// make it fail.
TEST_F(ClientCertificatesTest, RedirectFromHttpsToHttpIsNotAdopted)
{
    // httpsSite() has already set a 200 for this path, and the test relies on the later answer
    // replacing it.
    on(*asking, QStringLiteral("/rest/api/2/serverInfo"),
       Reply{301, "", "", {{"Location", (siteUrl(QStringLiteral("/rest/api/2/serverInfo"))).toUtf8()}}});
    on(*site, QStringLiteral("/rest/api/2/serverInfo"), Reply{200, R"({"baseUrl":"x"})"});
    auto attempt = [&]() -> QCoro::Task<QString> {
        try {
            co_await login.validateURLServerInfo(base(*asking), {});
            co_return QStringLiteral("adopted");
        } catch (const ApiFailureException &error) {
            co_return error.failure().text();
        }
    };
    EXPECT_EQ(await(attempt()), AuthenticateUser::redirectRefusedText(base(*asking), base(*site)));
}

TEST_F(ClientCertificatesTest, LinkingMovesAUrlAndKeepsItOnce)
{
    activate(*asking);
    const auto first = stored(TestCertificates::clientPkcs12Password());
    const auto second = stored(TestCertificates::clientPkcs12Password());
    const QString url = base(*asking);
    ASSERT_TRUE(awaitDone(manager->linkCertificate(url, first)));
    // Links the same address to the same certificate again, this time from an entry that already
    // lists it. The address must not appear twice.
    ASSERT_TRUE(awaitDone(manager->linkCertificate(url, manager->certificates().first())));
    EXPECT_EQ(manager->certificates().first().baseUrls(), QStringList{url});

    // An address belongs to one certificate at a time: linking it to the second takes it from the
    // first, in memory and in the database rows.
    ASSERT_TRUE(awaitDone(manager->linkCertificate(url, second)));
    EXPECT_TRUE(manager->certificates().first().baseUrls().isEmpty());
    EXPECT_EQ(manager->certificates().last().baseUrls(), QStringList{url});
    EXPECT_EQ(storedLinks(0), QStringList{});
    EXPECT_EQ(storedLinks(1), QStringList{url});
    ASSERT_TRUE(reaches(url + QStringLiteral("/rest/api/2/myself")));
    EXPECT_EQ(asking->requests().last().clientCertificate, TestCertificates::client());
}

TEST_F(ClientCertificatesTest, LookUpMatchesExactTextWithHttpsForBareHosts)
{
    auto certificate = stored(TestCertificates::clientPkcs12Password());
    certificate.baseUrlsEncoded =
        ClientCertificate::encodeBaseUrls({QStringLiteral("https://jira.acme.com"), QStringLiteral("http://old.acme.com")});
    ASSERT_TRUE(awaitDone(manager->editCertificate(certificate)));
    const std::pair<std::optional<QString>, bool> cases[] = {
        {QStringLiteral("jira.acme.com"), true},
        {QStringLiteral("https://jira.acme.com"), true},
        {QStringLiteral("https://jira.acme.com/"), false},
        {QStringLiteral("old.acme.com"), false},
        {QStringLiteral("https://old.acme.com"), false},
        {QString(), false},
        {std::nullopt, false},
    };
    for (const auto &[url, found] : cases)
        EXPECT_EQ(manager->getCertificateFromUrl(url).has_value(), found) << url.value_or("none").toStdString();

    signOut();
    EXPECT_FALSE(manager->getSelectedCertificate());
}

TEST_F(ClientCertificatesTest, PasswordSurvivesTheDatabaseOnlyInTheSecureStore)
{
    stored(TestCertificates::clientPkcs12Password());
    // Loads the certificates again, so the password compared next has made the way through storage
    // and is not the one left in memory.
    ASSERT_TRUE(awaitDone(manager->init()));
    EXPECT_EQ(manager->certificates().first().password, TestCertificates::clientPkcs12Password());
    QFile file(logDir.filePath(QStringLiteral("db.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(TestCertificates::clientPkcs12Password().toUtf8()));
}

} // namespace
