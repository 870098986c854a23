/*
 * Tests user name and password login, first through the bloc alone and then through the screen's
 * adapter, against a fake Data Center site. A login looks the user up with a Basic header; a
 * proper answer stores the account, registers it for push and makes it current, while a web page
 * in place of JSON leads to a second request that tells portal customers from others. The gate
 * shared by the logins drops a press made while one is running, so tests that log in repeatedly
 * through an adapter wait until it is free. Counts of requests, registrations and stored users
 * show what did not happen.
 */
#include "screens/login/credentials/credentials_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/credentials/credentials_adapter.h"

#include "login_fixture.h"

#include "network/common/auth_headers.h"
#include "support/fake_jira/login_routes.h"
#include "support/recording_analytics.h"
#include "support/recording_url_opener.h"

#include <QFile>

#include <boost/json.hpp>

namespace {

using fake_jira::FakeResponse;
using fake_jira::RecordedRequest;
using fake_jira::RouteParams;

// The stop condition for waits: an outcome of whatever sort has been reached, success or not.
// Callers then check which one.
bool credentialsSettled(const CredentialsState &state)
{
    return !state.as<CredentialsLoading>() && !state.as<CredentialsInitial>();
}

class CredentialsBlocTest : public LoginFixture
{
protected:
    // The site must be running before the bloc is made, since its API and address go into the
    // constructor. That last argument is the fixed site used when a login carries an empty URL.
    void SetUp() override
    {
        LoginFixture::SetUp();
        startSite(Deployment::DataCenter);
        bloc = makeBloc<CredentialsBloc>(*accounts, *push, gate, services->api(), siteUrl());
    }

    // The bloc was built on the fixture's accounts, push and gate, so it has to go before the base
    // tears them down.
    void TearDown() override
    {
        bloc.reset();
        LoginFixture::TearDown();
    }

    // Adds one press and gives the state it settled in. The fallback to a default state avoids
    // calling back() on an empty list, which is undefined.
    CredentialsState login(const QString &username, const QString &password, const QString &url)
    {
        const auto states = runUntil(*bloc, LoginOnPressed{username, password, url}, credentialsSettled);
        return states.empty() ? CredentialsState{} : states.back();
    }

    // Overrides the user lookup from now until the end of the test or the next call. The lambda
    // keeps its own copy of the response because the route outlives this call.
    void answerUser(FakeResponse response)
    {
        site->route("GET", QStringLiteral("/rest/api/2/user"),
                    [response](const RecordedRequest &, const RouteParams &) { return response; },
                    fake_jira::FakeJira::Access::Anonymous);
    }

    // Every password login that passes the input check starts with this lookup, so zero means that
    // nothing was sent.
    qsizetype userLookups() const { return site->requestsTo(QStringLiteral("/rest/api/2/user")).size(); }

    BlocPtr<CredentialsBloc> bloc;
    RecordingUrlOpener urls;
    AnalyticsManager analytics;
    // Stands in for the app's texts by returning the English fallback and ignoring the key.
    const LoginScreenAdapter::Translate english = [](const QString &, const QString &text) { return text; };
};

TEST_F(CredentialsBlocTest, PasswordLoginStoresTheAccountWithItsSecretInTheSecureStore)
{
    const CredentialsState state = login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(state.as<CredentialsSuccess>());
    EXPECT_EQ(state.as<CredentialsSuccess>()->displayName, QStringLiteral("Demo User"));

    const QList<User> users = storedUsers();
    ASSERT_EQ(users.size(), 1);
    // The full header value, "Basic " and the encoded credentials; it is both the account's
    // authentication and the entry expected in the secure store.
    const QString header = QString::fromLatin1(site->basicAuthorization());
    EXPECT_EQ(users[0].authentication, header);
    EXPECT_EQ(users[0].authenticationType, QStringLiteral("Basic"));
    EXPECT_EQ(users[0].baseUrl, siteUrl());
    EXPECT_EQ(users[0].username, QStringLiteral("demo"));
    EXPECT_EQ(users[0].key, QStringLiteral("JIRAUSER10000"));
    EXPECT_FALSE(users[0].isCloud);
    ASSERT_TRUE(services->session.currentUser.has_value());
    EXPECT_EQ(services->session.currentUser->username, QStringLiteral("demo"));

    QFile database(path(QStringLiteral("app.sqlite")));
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    // mid(6) cuts off "Basic ", six characters, leaving the encoded credentials. Searching for the
    // whole header would miss a file that held them without the prefix.
    EXPECT_FALSE(database.readAll().contains(site->basicAuthorization().mid(6))) << "the secret stays out of the file";
    EXPECT_TRUE(secrets->entries().values().contains(header));

    // The first account had nothing to unregister; it registered once.
    EXPECT_EQ(unregistrationsSent(), 0);
    EXPECT_EQ(registrationsSent(), 1);
    EXPECT_EQ(site->requestsTo(QStringLiteral("/rest/api/2/user")).last().queryValue(QStringLiteral("username")),
              QStringLiteral("demo"));
}

// The first login sends one registration, the second one unregistration and then a registration of
// its own: one and two in total.
TEST_F(CredentialsBlocTest, SecondLoginUnregistersTheActiveAccountFirst)
{
    ASSERT_TRUE(login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl()).as<CredentialsSuccess>());
    ASSERT_TRUE(login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl()).as<CredentialsSuccess>());
    EXPECT_EQ(unregistrationsSent(), 1);
    EXPECT_EQ(registrationsSent(), 2);
    EXPECT_EQ(storedUsers().size(), 1) << "the same site and user name replace the row";
}

TEST_F(CredentialsBlocTest, PastedPasswordIsTrimmed)
{
    // Spaces and the line break are cut before the header is built, so it equals the one for the
    // plain password.
    const CredentialsState state = login(QStringLiteral("demo"), QStringLiteral("  demo-password\r\n"), siteUrl());
    ASSERT_TRUE(state.as<CredentialsSuccess>());
    EXPECT_EQ(storedUsers().value(0).authentication, QString::fromLatin1(site->basicAuthorization()));
}

TEST_F(CredentialsBlocTest, MissingTextsSendNothing)
{
    // A missing password, a missing user name, and a password that is empty once trimmed.
    for (const auto &[username, password] : {std::pair{QStringLiteral("demo"), QString()},
                                             std::pair{QString(), QStringLiteral("demo-password")},
                                             std::pair{QStringLiteral("demo"), QStringLiteral("  ")}}) {
        const CredentialsState state = login(username, password, siteUrl());
        ASSERT_TRUE(state.as<CredentialsEmpty>());
        EXPECT_EQ(state.as<CredentialsEmpty>()->message, CredentialsBloc::emptyMessage);
    }
    EXPECT_EQ(userLookups(), 0);
}

TEST_F(CredentialsBlocTest, FailuresCarryTheirStatus)
{
    // The wrong password has to come first: it relies on the fake's own check, which answerUser
    // replaces for the rest of the test.
    CredentialsState state = login(QStringLiteral("demo"), QStringLiteral("wrong"), siteUrl());
    ASSERT_TRUE(state.as<CredentialsError>());
    EXPECT_EQ(state.as<CredentialsError>()->statusCode, 401);

    answerUser(FakeResponse::jiraError(403, QStringLiteral("CAPTCHA_CHALLENGE")));
    state = login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(state.as<CredentialsError>());
    EXPECT_EQ(state.as<CredentialsError>()->statusCode, 403);

    // No answer at all.
    state = login(QStringLiteral("demo"), QStringLiteral("demo-password"), QStringLiteral("http://127.0.0.1:1"));
    ASSERT_TRUE(state.as<CredentialsError>());
    EXPECT_EQ(state.as<CredentialsError>()->statusCode, 0);
    EXPECT_TRUE(storedUsers().isEmpty());
    EXPECT_EQ(registrationsSent(), 0);
}

// An HTML answer to the user lookup is not yet a verdict. The bloc asks the service desk about the
// user and ends in an error for an agent or in CredentialCheckUser for a customer; neither is
// stored.
TEST_F(CredentialsBlocTest, WebPageAnswersTellCustomersFromAgents)
{
    // The demo user is an agent: the page ends in an error, not in a spinner.
    answerUser(FakeResponse::html("<html>portal</html>"));
    CredentialsState state = login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(state.as<CredentialsError>());
    // The page itself came back without an HTTP error, so there is no failing status to report.
    EXPECT_EQ(state.as<CredentialsError>()->statusCode, 0);

    // The ampersand in the name shows that it is handed on exactly as the service desk gave it.
    fake_jira::LoginRoutes::makeDemoAPortalCustomer(*site, QStringLiteral("demo & portal"));
    state = login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(state.as<CredentialCheckUser>());
    EXPECT_EQ(state.as<CredentialCheckUser>()->url, siteUrl());
    EXPECT_EQ(state.as<CredentialCheckUser>()->userName, QStringLiteral("demo & portal"));
    const RecordedRequest check = site->requestsTo(QStringLiteral("/rest/servicedesk/1/customer/models")).last();
    // The second request repeats the credentials typed for the first, since no account is stored
    // that could supply them.
    EXPECT_EQ(check.header("Authorization"), site->basicAuthorization());
    EXPECT_TRUE(storedUsers().isEmpty());
}

TEST_F(CredentialsBlocTest, OnlyAUserWhoIsNeitherAdministratorNorAgentIsACustomer)
{
    answerUser(FakeResponse::html("<html>portal</html>"));
    struct Case
    {
        bool administrator;
        bool agent;
        bool customer;
    };
    // The full truth table: just the row with both flags false makes a customer, the other three
    // end in an error.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "administrator " << c.administrator << ", agent " << c.agent);
        const boost::json::object user{{"userName", "demo"}, {"canAdministerJIRA", c.administrator},
                                       {"agentForPortal", c.agent}};
        // A byte array captured by value below, so the route still has its answer after this
        // round's variables are gone.
        const QByteArray answer = QByteArray::fromStdString(boost::json::serialize(boost::json::object{{"user", user}}));
        site->route("POST", QStringLiteral("/rest/servicedesk/1/customer/models"),
                    [answer](const RecordedRequest &, const RouteParams &) { return FakeResponse::json(answer); });
        const CredentialsState state = login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
        // as gives a pointer that is null for another state; both outcomes are checked so that a
        // third one cannot pass unnoticed.
        EXPECT_EQ(bool(state.as<CredentialCheckUser>()), c.customer);
        EXPECT_EQ(bool(state.as<CredentialsError>()), !c.customer);
    }
    EXPECT_TRUE(storedUsers().isEmpty());
}

TEST_F(CredentialsBlocTest, ACustomerIsHandedToTheCustomerAppOrToItsOffer)
{
    // This is enough to make the login end as a customer; no separate answer for the user lookup
    // is needed.
    fake_jira::LoginRoutes::makeDemoAPortalCustomer(*site, QStringLiteral("demo"));
    Navigator &navigator = services->navigator();
    navigator.reset(QStringLiteral("credentials"));
    CredentialsAdapter adapter(*bloc, navigator, services->toasts(), services->dialogs(), analytics, english, urls);
    adapter.login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(testing_support::waitUntil([&] { return !urls.opened.isEmpty(); }));
    // Compared fully decoded, so that differences in percent-encoding alone do not fail the test.
    EXPECT_EQ(urls.opened.first().toString(QUrl::FullyDecoded), CredentialsAdapter::customerAppLink(siteUrl(), QStringLiteral("demo")));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("credentials")) << "the app opened: nothing more";

    // From here the opener still records the link but reports that it could not be opened, which
    // makes the adapter show the offer screen instead.
    urls.opens = false;
    adapter.login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(testing_support::waitUntil([&] { return navigator.currentName() == QStringLiteral("switchToVantry"); }));
    // One attempt per login: the link is tried before the offer is shown.
    EXPECT_EQ(urls.opened.size(), 2);
    EXPECT_TRUE(storedUsers().isEmpty());
}

TEST_F(CredentialsBlocTest, UserWithoutAvatarsIsStored)
{
    // The answer has no avatar field at all. value_or treats an absent picture and an empty one
    // alike, as the login must succeed in both cases.
    answerUser(FakeResponse::json(R"({"name":"demo","key":"K1","displayName":"No Picture"})"));
    const CredentialsState state = login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(state.as<CredentialsSuccess>());
    EXPECT_EQ(storedUsers().value(0).avatarURL.value_or(QString()), QString());
}

TEST_F(CredentialsBlocTest, UserNamesAreEncodedAndAnEmptyUrlMeansTheBrandSite)
{
    // Sent unencoded, this name would break into username=ann and admin=1 x. The outcome of the
    // login does not matter here, just the request it sent.
    login(QStringLiteral("ann&admin=1 x"), QStringLiteral("pw"), QString());
    ASSERT_EQ(userLookups(), 1) << "the brand's fixed site was asked";
    const RecordedRequest lookup = site->requestsTo(QStringLiteral("/rest/api/2/user")).last();
    EXPECT_EQ(lookup.queryValue(QStringLiteral("username")), QStringLiteral("ann&admin=1 x"));
    // isNull tells a parameter that is absent from one that is present but empty.
    EXPECT_TRUE(lookup.queryValue(QStringLiteral("admin")).isNull());
}

TEST_F(CredentialsBlocTest, OneLoginAtATime)
{
    // Listens before the first press, so that the loading state is not missed.
    testing_support::StateRecorder<CredentialsBloc> recorder(*bloc);
    // Both presses are queued before either has finished. The first takes the gate and the second
    // is dropped without a state; had it run as well, four states and two lookups would be
    // counted.
    bloc->add(LoginOnPressed{QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl()});
    bloc->add(LoginOnPressed{QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl()});
    ASSERT_TRUE(testing_support::waitUntil([&] {
        return !recorder.states().empty() && recorder.states().back().as<CredentialsSuccess>();
    }));
    // Let a second login, if one had started, run to its end.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !gate.isBusy(); }));
    EXPECT_EQ(recorder.states().size(), 2u) << "one loading state, one success";
    EXPECT_EQ(userLookups(), 1);
    EXPECT_EQ(registrationsSent(), 1);
    EXPECT_EQ(storedUsers().size(), 1);
}

TEST_F(CredentialsBlocTest, TheCaptchaAlertsHelpButtonOpensTheCaptchaPage)
{
    // The route stays in place, so both rounds of the loop get the same alert.
    answerUser(FakeResponse::jiraError(403, QStringLiteral("CAPTCHA_CHALLENGE")));
    Navigator &navigator = services->navigator();
    Dialogs &dialogs = services->dialogs();
    navigator.reset(QStringLiteral("credentials"));
    CredentialsAdapter adapter(*bloc, navigator, services->toasts(), dialogs, analytics, english, urls);
    // Cancel comes first and must leave the screen as it is. Had it opened a page too, the depth
    // would be 3 at the end instead of 2.
    for (const bool help : {false, true}) {
        adapter.login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
        ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); }));
        help ? dialogs.submit() : dialogs.cancel();
        ASSERT_TRUE(testing_support::waitUntil([&] { return !dialogs.isOpen(); }));
    }
    ASSERT_TRUE(testing_support::waitUntil([&] { return navigator.currentName() == QStringLiteral("webView"); }));
    EXPECT_EQ(navigator.depth(), 2) << "only the help button opened a page";
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("url")).toString(),
              LoginCommonFunctions::captchaHelpUrl());
}

TEST_F(CredentialsBlocTest, ThePasswordScreenLogsItsPageTheLoginWithItsSiteAndTheHelp)
{
    RecordingAnalytics recorded;
    analytics.configure({&recorded});
    Navigator &navigator = services->navigator();
    navigator.reset(QStringLiteral("credentials"));
    CredentialsAdapter adapter(*bloc, navigator, services->toasts(), services->dialogs(), analytics, english, urls);
    adapter.opened();
    adapter.login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    // The help is pressed only after the login has settled and freed the gate, so its event comes
    // last and its page is the navigator's last entry.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !gate.isBusy() && credentialsSettled(bloc->state()); }));
    adapter.howToLogin();
    EXPECT_EQ(recorded.names(),
              (QStringList{QStringLiteral("trelliq_credential_page"), QStringLiteral("trelliq_credential_page_loaded"),
                           QStringLiteral("trelliq_credential_login_button"),
                           QStringLiteral("trelliq_credential_page_how_to_login_button")}));
    // Index 2 is the login button, the event expected to carry the site; the page and help events
    // at 0 and 3 carry no parameters.
    EXPECT_EQ(recorded.events.at(2).second.value(QStringLiteral("url")).toString(), siteUrl());
    EXPECT_TRUE(recorded.events.at(0).second.isEmpty());
    EXPECT_TRUE(recorded.events.at(3).second.isEmpty());
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("url")).toString(),
              LoginCommonFunctions::loginStepsUrl());
}

TEST_F(CredentialsBlocTest, TheAlertsTextsComeFromTheAppsTextsByKey)
{
    // Returns the key in marks and drops the fallback, so an expected text such as «alert» proves
    // that it was looked up by key and not written in place.
    const auto marked = [](const QString &key, const QString &) { return QStringLiteral("«%1»").arg(key); };
    Navigator &navigator = services->navigator();
    Dialogs &dialogs = services->dialogs();
    navigator.reset(QStringLiteral("credentials"));
    CredentialsAdapter adapter(*bloc, navigator, services->toasts(), dialogs, analytics, marked, urls);
    struct Case
    {
        int status;
        const char *title;
        const char *message;
    };
    // 401 is told as wrong credentials, 403 as a captcha to be solved in the browser; title and
    // message both change.
    for (const Case &c : {Case{401, "«alert»", "«loginError»"}, Case{403, "«captchaTitle»", "«captchaError»"}}) {
        answerUser(FakeResponse::jiraError(c.status, QStringLiteral("refused")));
        adapter.login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
        ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); })) << c.status;
        EXPECT_EQ(dialogs.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs.message(), QString::fromUtf8(c.message));
        dialogs.dismiss();
        ASSERT_FALSE(dialogs.isOpen());
        // A press while the gate is busy is dropped, so without this wait the next round could
        // wait in vain for its alert.
        ASSERT_TRUE(testing_support::waitUntil([&] { return !gate.isBusy(); })) << c.status;
    }
}

TEST_F(CredentialsBlocTest, AKeychainThatFailsIsToldByItsOwnMessageOnce)
{
    const auto marked = [](const QString &key, const QString &) { return QStringLiteral("«%1»").arg(key); };
    Dialogs &dialogs = services->dialogs();
    services->navigator().reset(QStringLiteral("credentials"));
    CredentialsAdapter adapter(*bloc, services->navigator(), services->toasts(), dialogs, analytics, marked, urls);
    // The credentials are right and the site accepts them; it is the storing of the secret that
    // fails.
    secrets->failAll = true;
    adapter.login(QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl());
    ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("«keychainUnavailable»"));
    EXPECT_FALSE(services->toasts().isVisible()) << "the alert tells it, no toast beside it";
    ASSERT_TRUE(bloc->state().as<CredentialsError>());
    // The flag sets this error apart from a refusal by the site and selects the message checked
    // above.
    EXPECT_TRUE(bloc->state().as<CredentialsError>()->keychain);
    // An account whose secret could not be kept must not become the current one.
    EXPECT_FALSE(services->session.currentUser.has_value());
}

} // namespace
