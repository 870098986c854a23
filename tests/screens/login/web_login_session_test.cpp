#include "screens/login/web_view/web_login_session.h"

#include "screens/login/common/login_failure.h"

#include "login_fixture.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/login_routes.h"
#include "support/scoped_env.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

namespace {

using Cookie = WebLoginRules::Cookie;
using fake_jira::FakeResponse;

TEST(WebLoginRulesTest, CookieTextAndSiteCleaning)
{
    EXPECT_EQ(WebLoginRules::cookiesToString({}, {}), QStringLiteral(";jira.mobile.desktop.switch=true"));
    EXPECT_EQ(WebLoginRules::cookiesToString({{"A", "1"}, {"B", "2"}}, {}),
              QStringLiteral("A=1; B=2; ;jira.mobile.desktop.switch=true"));
    EXPECT_EQ(WebLoginRules::cookiesToString({{"jira.mobile.desktop.switch", "false"}}, {}),
              QStringLiteral("jira.mobile.desktop.switch=false; "));
    EXPECT_EQ(WebLoginRules::cookiesToString({{"A", "1"}}, QStringLiteral("remember")),
              QStringLiteral("A=1; seraph.rememberme.cookie=remember;jira.mobile.desktop.switch=true"));
    EXPECT_EQ(WebLoginRules::cookiesToString({{"seraph.rememberme.cookie", "own"}}, QStringLiteral("remember")),
              QStringLiteral("seraph.rememberme.cookie=own; ;jira.mobile.desktop.switch=true"));

    const std::pair<const char *, const char *> urls[] = {
        {"https://jira.example.com/", "https://jira.example.com"},
        {"https://jira.example.com//", "https://jira.example.com/"},
        {"https://jira.example.com/plugins/servlet/mobile", "https://jira.example.com"},
        {"https://jira.example.com/secure/MyJiraHome.jspa", "https://jira.example.com"},
        {"https://jira.example.com/secure/RapidBoard.jspa?rapidView=1", "https://jira.example.com"},
        {"https://jira.example.com/rest/api/latest/filter/favourite", "https://jira.example.com"},
        {"https://jira.example.com/secure/Dashboard.jspa/", "https://jira.example.com/"},
    };
    for (const auto &[site, base] : urls)
        EXPECT_EQ(WebLoginRules::cleanUrl(QString::fromUtf8(site)), QString::fromUtf8(base)) << site;

    EXPECT_EQ(WebLoginRules::unbracketedAccountId(QStringLiteral("[abc]")), QStringLiteral("abc"));
    EXPECT_EQ(WebLoginRules::unbracketedAccountId(QStringLiteral("a[bc]")), QStringLiteral("a[bc]"));
    EXPECT_TRUE(WebLoginRules::looksSignedIn(QStringLiteral("atlassian.xsrf.token=X|u|_lin; ")));
    EXPECT_FALSE(WebLoginRules::looksSignedIn(QStringLiteral("atlassian.xsrf.token=X|u|_lout; ")));
}

class WebLoginSessionTest : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        startSite(Deployment::DataCenter);
    }

    std::unique_ptr<WebLoginSession> makeSession(bool isLogin = true)
    {
        WebLoginSession::Options options;
        options.loginUrl = siteUrl() + QStringLiteral("/login.jsp");
        options.siteUrl = siteUrl() + QStringLiteral("/");
        options.isLogin = isLogin;
        return std::make_unique<WebLoginSession>(*accounts, gate, *certificates, services->api(), *clock, options);
    }

    /// Signs in on the fake's sign-in page as a browser does; the cookies it then holds.
    QList<Cookie> signInThroughThePage(const QString &password)
    {
        QNetworkAccessManager browser;
        QNetworkRequest request(site->url(QStringLiteral("/login.jsp")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("os_username"), QStringLiteral("demo"));
        form.addQueryItem(QStringLiteral("os_password"), password);
        QNetworkReply *reply = browser.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        EXPECT_TRUE(testing_support::waitUntil([reply] { return reply->isFinished(); }));
        reply->deleteLater();
        QList<Cookie> cookies;
        for (const QNetworkCookie &cookie : browser.cookieJar()->cookiesForUrl(site->baseUrl()))
            cookies << Cookie{QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value())};
        return cookies;
    }

    qsizetype sessionChecks() const { return site->requestsTo(QStringLiteral("/rest/api/2/serverInfo")).size(); }
};

TEST_F(WebLoginSessionTest, SignedInCookiesOfTheSignInPageStoreACookieAccount)
{
    const auto session = makeSession();
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    ASSERT_EQ(cookies.size(), 2);
    QSignalSpy finished(session.get(), &WebLoginSession::finished);

    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl() + QStringLiteral("/secure/Dashboard.jspa"), cookies)));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Stored);
    EXPECT_EQ(finished[0][1].toString(), QStringLiteral("Demo User")) << "the greeting names the account";
    EXPECT_FALSE(session->isLoginInProgress());

    const QList<User> users = storedUsers();
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].baseUrl, siteUrl()) << "the site URL is cleaned";
    EXPECT_EQ(users[0].username, QStringLiteral("demo"));
    EXPECT_EQ(users[0].authenticationType, QStringLiteral("Cookie"));
    const QString cookieText = WebLoginRules::cookiesToString(cookies, {});
    EXPECT_EQ(users[0].authentication, cookieText);
    EXPECT_TRUE(secrets->entries().values().contains(cookieText));
    EXPECT_EQ(registrationsSent(), 0) << "single sign-on registers no push";
}

// The loopback fake counts as Cloud through the host-suffix setting, as in a
// demo run against the Cloud fake.
class CloudWebLoginSessionTest : public WebLoginSessionTest
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        startSite(Deployment::Cloud);
    }

    testing_support::ScopedEnv cloudHosts{"TRELLIQ_CLOUD_HOST_SUFFIXES", "127.0.0.1"};
};

TEST_F(CloudWebLoginSessionTest, SignedInCookiesStoreACloudAccountUnderItsAccountId)
{
    const auto session = makeSession();
    ASSERT_TRUE(session->isCloud());
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    ASSERT_FALSE(cookies.isEmpty());
    QSignalSpy finished(session.get(), &WebLoginSession::finished);

    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl() + QStringLiteral("/secure/Dashboard.jspa"), cookies)));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Stored);
    EXPECT_EQ(finished[0][1].toString(), QStringLiteral("Demo User"));

    // The account is read through the gadget's account id, never the Data Center session resource.
    EXPECT_EQ(site->requestsTo(QStringLiteral("/rest/gadget/1.0/currentUser")).size(), 1);
    EXPECT_TRUE(site->requestsTo(QStringLiteral("/rest/auth/1/session")).isEmpty());
    const QString accountId = QString::fromStdString(std::string(site->seed()->myself.at("accountId").as_string()));
    const QList<fake_jira::RecordedRequest> lookups = site->requestsTo(QStringLiteral("/rest/api/2/user"));
    ASSERT_EQ(lookups.size(), 1);
    EXPECT_EQ(lookups.first().queryValue(QStringLiteral("accountId")), accountId);
    EXPECT_FALSE(lookups.first().hasQueryItem(QStringLiteral("username")));
    for (const QString &resource : {QStringLiteral("/rest/gadget/1.0/currentUser"), QStringLiteral("/rest/api/2/user")})
        EXPECT_TRUE(site->requestsTo(resource).first().header("Cookie").contains("JSESSIONID=")) << resource.toStdString();

    const QList<User> users = storedUsers();
    ASSERT_EQ(users.size(), 1);
    EXPECT_TRUE(users[0].isCloud);
    EXPECT_EQ(users[0].username, accountId);
    EXPECT_EQ(users[0].accountId, accountId);
    EXPECT_EQ(users[0].authenticationType, QStringLiteral("Cookie"));
    EXPECT_EQ(users[0].authentication, WebLoginRules::cookiesToString(cookies, {}));
}

TEST_F(CloudWebLoginSessionTest, ARefusedAccountLookupStoresNothingAndShowsWhy)
{
    const auto session = makeSession();
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    site->addFault("GET", QStringLiteral("/rest/gadget/1.0/currentUser"),
                   fake_jira::Fault::answer(FakeResponse::jiraError(401, QStringLiteral("not signed in"))).times(1));
    QSignalSpy finished(session.get(), &WebLoginSession::finished);
    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl(), cookies)));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Failed);
    EXPECT_FALSE(finished[0][1].toString().isEmpty()) << "on Cloud the page shows the failure";
    EXPECT_FALSE(session->isLoginInProgress());
    EXPECT_TRUE(storedUsers().isEmpty());
}

TEST_F(WebLoginSessionTest, NoCheckWithoutSignedInCookiesOnSecondFactorPagesOrOnTheTokenPage)
{
    const QList<Cookie> signedIn = signInThroughThePage(QStringLiteral("demo-password"));
    const QList<Cookie> refused = signInThroughThePage(QStringLiteral("wrong"));
    EXPECT_TRUE(refused.isEmpty());

    const auto session = makeSession();
    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl() + QStringLiteral("/login.jsp"), refused)));
    ASSERT_TRUE(testing_support::awaitDone(
        session->loadFinished(siteUrl() + QStringLiteral("/plugins/servlet/twofactor/x"), signedIn)));
    ASSERT_TRUE(testing_support::awaitDone(session->navigationRequested(siteUrl() + QStringLiteral("/my.policy"), refused)));
    const auto tokenPage = makeSession(false);
    ASSERT_TRUE(testing_support::awaitDone(tokenPage->loadFinished(siteUrl(), signedIn)));
    EXPECT_EQ(sessionChecks(), 0);
    EXPECT_TRUE(storedUsers().isEmpty());
}

TEST_F(WebLoginSessionTest, AFailedServerCheckEndsTheCheckSoThePageCanTryAgain)
{
    const auto session = makeSession();
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    site->addFault("GET", QStringLiteral("/rest/api/2/serverInfo"),
                   fake_jira::Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    QSignalSpy finished(session.get(), &WebLoginSession::finished);
    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl(), cookies)));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Failed);
    EXPECT_FALSE(session->isLoginInProgress());

    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl(), cookies)));
    EXPECT_EQ(finished.last()[0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Stored);
}

TEST_F(WebLoginSessionTest, AStalledCheckTimesOut)
{
    const auto session = makeSession();
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    site->addFault("GET", QStringLiteral("/rest/api/2/serverInfo"), fake_jira::Fault::neverAnswer());
    QSignalSpy finished(session.get(), &WebLoginSession::finished);
    [[maybe_unused]] auto check = session->loadFinished(siteUrl(), cookies);
    ASSERT_TRUE(testing_support::waitUntil([&] { return sessionChecks() == 1; }));
    EXPECT_TRUE(session->isLoginInProgress());

    // A second page load meanwhile starts nothing.
    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl(), cookies)));
    EXPECT_EQ(sessionChecks(), 1);

    clock->advanceMs(WebLoginSession::checkTimeoutMs);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Failed);
    EXPECT_FALSE(session->isLoginInProgress());
    EXPECT_TRUE(storedUsers().isEmpty());

    // The stalled answer never comes: closing the site ends the request, and the late end changes nothing.
    site.reset();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !gate.isBusy(); }));
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(WebLoginSessionTest, AnAnswerThatComesAfterTheTimeoutStoresNothing)
{
    const auto session = makeSession();
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    // The session answer comes only once the check has timed out.
    site->route("GET", QStringLiteral("/rest/auth/1/session"), [this](const auto &, const auto &) {
        clock->advanceMs(WebLoginSession::checkTimeoutMs);
        return FakeResponse::json(R"({"name":"demo","loginInfo":{"failedLoginCount":0,"loginCount":2}})");
    });
    QSignalSpy finished(session.get(), &WebLoginSession::finished);
    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl(), cookies)));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Failed);
    EXPECT_FALSE(session->isLoginInProgress());
    EXPECT_TRUE(storedUsers().isEmpty());
    EXPECT_TRUE(secrets->entries().isEmpty());
}

TEST_F(WebLoginSessionTest, AKeychainThatFailsEndsTheCheckWithTheKeychainsMessage)
{
    const auto session = makeSession();
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    secrets->failAll = true;
    QSignalSpy finished(session.get(), &WebLoginSession::finished);
    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl(), cookies)));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Failed);
    EXPECT_EQ(finished[0][1].toString(), LoginFailure::keychainUnavailableText);
}

TEST_F(WebLoginSessionTest, ACustomerIsHandedToTheCustomerApp)
{
    fake_jira::LoginRoutes::makeDemoAPortalCustomer(*site, QStringLiteral("portal"));
    const auto session = makeSession();
    QSignalSpy finished(session.get(), &WebLoginSession::finished);
    ASSERT_TRUE(testing_support::awaitDone(session->loadFinished(siteUrl(), signInThroughThePage(QStringLiteral("demo-password")))));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<WebLoginSession::Outcome>(), WebLoginSession::Outcome::Customer);
    EXPECT_EQ(finished[0][1].toString(),
              QStringLiteral("vantry://vantry_url_scheme/login_sso?baseurl=") + siteUrl() + QStringLiteral("&username=demo"));
    EXPECT_TRUE(storedUsers().isEmpty());
}

// The page closed while the session check is held by the site: the late
// answer stores nothing and reports to nobody, and the gate opens once the
// check's last request has ended.
TEST_F(WebLoginSessionTest, APageClosedWhileItsCheckIsHeldStoresNothingWhenTheAnswerComes)
{
    auto session = makeSession();
    const QList<Cookie> cookies = signInThroughThePage(QStringLiteral("demo-password"));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", QStringLiteral("/rest/auth/1/session"), fake_jira::Fault::normal().heldBy(hold));
    QCoro::Task<> check = session->loadFinished(siteUrl(), cookies);
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));
    session.reset();
    EXPECT_TRUE(gate.isBusy()) << "the check's request is still out";
    hold->release();
    ASSERT_TRUE(testing_support::awaitDone(std::move(check)));
    EXPECT_FALSE(gate.isBusy());
    EXPECT_TRUE(site->requestsTo(QStringLiteral("/rest/api/2/user")).isEmpty()) << "nothing more was asked";
    EXPECT_TRUE(storedUsers().isEmpty());
    EXPECT_TRUE(secrets->entries().isEmpty());
}

} // namespace
