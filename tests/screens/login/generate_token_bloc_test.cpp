/*
 * Tests token login, with an API token on Cloud and a personal access token on Data Center,
 * through the bloc and through the token screen's adapter. A login checks its input, asks the site
 * who the token belongs to, looks that user up and only then replaces the active account and its
 * push registration. Each test calls start first, because the deployment differs and the bloc is
 * null until then. The gate is the same one the password login uses, so the two exclude each
 * other. Tests of the screen build their own navigator, toasts and dialogs instead of taking those
 * of the fixture's services.
 */
#include "screens/login/generate_token/generate_token_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/common/login_common_functions.h"
#include "screens/login/common/login_screen_names.h"
#include "screens/login/credentials/credentials_bloc.h"
#include "screens/login/generate_token/generate_token_adapter.h"

#include "login_fixture.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

namespace {

using fake_jira::FakeResponse;
using fake_jira::RecordedRequest;
using fake_jira::RouteParams;
using TokenLogin = generate_token::LoginOnPressed;

// True for any outcome, including rejected input and the request to open the token page.
bool tokenSettled(const GenerateTokenState &state)
{
    return !state.as<GenerateTokenLoading>() && !state.as<GenerateTokenInitial>();
}

class GenerateTokenBlocTest : public LoginFixture
{
protected:
    // Not part of SetUp, since the deployment is the test's choice. The site has to run before the
    // bloc is made over its API.
    void start(Deployment deployment)
    {
        startSite(deployment);
        bloc = makeBloc<GenerateTokenBloc>(*accounts, *push, gate, services->api());
    }

    // Releases the bloc while the accounts, push and gate it was built on are still there.
    void TearDown() override
    {
        bloc.reset();
        LoginFixture::TearDown();
    }

    // Takes the event by value and moves it into the bloc; gives the settled state, or a default
    // one if none was recorded.
    GenerateTokenState login(TokenLogin event)
    {
        const auto states = runUntil(*bloc, std::move(event), tokenSettled);
        return states.empty() ? GenerateTokenState{} : states.back();
    }

    // The flag false selects API token mode, where the name must be an e-mail address. The last
    // field is the custom domain, which the account keeps beside the site's own address.
    TokenLogin apiToken(const QString &token = QStringLiteral("demo-api-token")) const
    {
        return TokenLogin{siteUrl(), QStringLiteral("demo@example.com"), token, false,
                          QStringLiteral("https://jira.team.example")};
    }
    // The flag true selects personal access token mode: any non-empty name will do, and no custom
    // domain is given.
    TokenLogin personalAccessToken(const QString &token = QStringLiteral("demo-personal-access-token")) const
    {
        return TokenLogin{siteUrl(), QStringLiteral("demo"), token, true, QString()};
    }

    // This is the request that checks the token, so zero means that the login stopped before
    // sending it.
    qsizetype currentUserAsks() const { return site->requestsTo(QStringLiteral("/rest/gadget/1.0/currentUser")).size(); }

    BlocPtr<GenerateTokenBloc> bloc;
};

TEST_F(GenerateTokenBlocTest, ApiTokenStoresTheCloudAccountUnderItsAccountId)
{
    start(Deployment::Cloud);
    const QString accountId = QString::fromStdString(std::string(site->seed()->myself.at("accountId").as_string()));
    // The space and the line break imitate a sloppy paste; the stored header below has to match
    // the one for the plain token.
    const GenerateTokenState state = login(apiToken(QStringLiteral(" demo-api-token\n")));
    ASSERT_TRUE(state.as<GenerateTokenSuccess>());
    EXPECT_EQ(state.as<GenerateTokenSuccess>()->displayName, QStringLiteral("Demo User"));

    const QList<User> users = storedUsers();
    ASSERT_EQ(users.size(), 1);
    // The account is filed under the id the site gives, not under the e-mail address that was
    // typed.
    EXPECT_EQ(users[0].username, accountId);
    EXPECT_EQ(users[0].accountId, accountId);
    EXPECT_TRUE(users[0].isCloud);
    EXPECT_EQ(users[0].cloudCustomDomainUrl, QStringLiteral("https://jira.team.example"));
    EXPECT_EQ(users[0].authentication, QString::fromLatin1(site->apiTokenAuthorization())) << "the pasted token is trimmed";
    EXPECT_EQ(users[0].key.value_or(QString()), QString());

    const RecordedRequest lookup = site->requestsTo(QStringLiteral("/rest/api/2/user")).last();
    EXPECT_EQ(lookup.header("Authorization"), site->apiTokenAuthorization());
    EXPECT_EQ(registrationsSent(), 1);
    EXPECT_EQ(unregistrationsSent(), 0);
}

TEST_F(GenerateTokenBlocTest, PersonalAccessTokenStoresTheDataCenterAccountAgainWithANewToken)
{
    start(Deployment::DataCenter);
    ASSERT_TRUE(login(personalAccessToken()).as<GenerateTokenSuccess>());
    // The fake must know the new token before the second login, or it would refuse it.
    site->login().personalAccessToken = QStringLiteral("renewed-token");
    ASSERT_TRUE(login(personalAccessToken(QStringLiteral("renewed-token"))).as<GenerateTokenSuccess>());

    const QList<User> users = storedUsers();
    // The site and user name are unchanged, so the second login replaces the row and its token
    // instead of adding another account.
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].username, QStringLiteral("demo"));
    EXPECT_EQ(users[0].authentication, QStringLiteral("Bearer renewed-token"));
    EXPECT_EQ(users[0].authenticationType, QStringLiteral("PAT"));
    EXPECT_FALSE(users[0].isCloud);
    EXPECT_EQ(site->requestsTo(QStringLiteral("/rest/api/2/user")).last().queryValue(QStringLiteral("username")),
              QStringLiteral("demo"));
    EXPECT_EQ(unregistrationsSent(), 1) << "the previous registration goes first";
    EXPECT_EQ(registrationsSent(), 2);
}

TEST_F(GenerateTokenBlocTest, InputIsCheckedBeforeAnythingIsSent)
{
    start(Deployment::Cloud);
    // Unlike the token, the address is not trimmed: a space on either side makes it invalid. A
    // domain label may not start with a hyphen.
    const std::pair<const char *, bool> emails[] = {
        {"demo@example.com", true},
        {"first.last+tag@sub.example.co", true},
        {" demo@example.com", false},
        {"demo@example.com ", false},
        {"demo", false},
        {"demo@-example.com", false},
        {"", false},
    };
    for (const auto &[email, valid] : emails)
        EXPECT_EQ(GenerateTokenBloc::isValidEmail(QString::fromUtf8(email)), valid) << email;
    // 1 + 253 + 1 = 255 characters in a single label, which the check still accepts.
    const QString longLabel = QStringLiteral("a") + QString(253, QLatin1Char('b')) + QStringLiteral("c");
    EXPECT_TRUE(GenerateTokenBloc::isValidEmail(QStringLiteral("x@") + longLabel + QStringLiteral(".com")));

    // An address with a leading space, a token that is empty once trimmed, and an empty name in
    // personal access token mode.
    const TokenLogin rejected[] = {
        TokenLogin{siteUrl(), QStringLiteral(" demo@example.com"), QStringLiteral("t"), false, {}},
        TokenLogin{siteUrl(), QStringLiteral("demo@example.com"), QStringLiteral(" \n"), false, {}},
        TokenLogin{siteUrl(), QString(), QStringLiteral("t"), true, {}},
    };
    for (const TokenLogin &event : rejected) {
        const GenerateTokenState state = login(event);
        ASSERT_TRUE(state.as<GenerateTokenInvalidData>());
        EXPECT_EQ(state.as<GenerateTokenInvalidData>()->message, GenerateTokenBloc::invalidDataMessage);
    }
    EXPECT_EQ(currentUserAsks(), 0);

    // Any non-empty user name passes in personal-access-token mode.
    login(TokenLogin{siteUrl(), QStringLiteral("not an e-mail"), QStringLiteral("t"), true, {}});
    EXPECT_EQ(currentUserAsks(), 1);
}

TEST_F(GenerateTokenBlocTest, RefusedTokensAndWebPagesLeaveTheActiveAccountAlone)
{
    start(Deployment::DataCenter);
    ASSERT_TRUE(login(personalAccessToken()).as<GenerateTokenSuccess>());
    // Taken after the first login, so that later changes are measured against it.
    const int unregistered = unregistrationsSent();

    // The two ways to fail come at different steps: the wrong token is refused when it is checked,
    // while the web page arrives in place of the user's data although the token is right. Neither
    // may touch the active account, so its old registration is given up only after both steps have
    // succeeded.
    EXPECT_TRUE(login(personalAccessToken(QStringLiteral("wrong"))).as<GenerateTokenError>());
    site->route("GET", QStringLiteral("/rest/api/2/user"),
                [](const RecordedRequest &, const RouteParams &) { return FakeResponse::html("<html>portal</html>"); });
    EXPECT_TRUE(login(personalAccessToken()).as<GenerateTokenError>());

    EXPECT_EQ(unregistrationsSent(), unregistered);
    EXPECT_EQ(storedUsers().size(), 1);
    EXPECT_EQ(storedUsers().value(0).authentication, QString::fromLatin1(site->bearerAuthorization()));
}

TEST_F(GenerateTokenBlocTest, TokenLinkOpensTheTokenPage)
{
    start(Deployment::DataCenter);
    const GenerateTokenState state = login(personalAccessToken());
    ASSERT_TRUE(state.as<GenerateTokenSuccess>());
    // Waits for just this state, so the size of 1 below shows that no loading state came before
    // it.
    const auto states = runUntil(*bloc, GenerateTokenOnPress{siteUrl(), QStringLiteral("demo")},
                                 [](const GenerateTokenState &s) { return s.as<GenerateTokenGoToWebView>() != nullptr; });
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].as<GenerateTokenGoToWebView>()->url, siteUrl());
    EXPECT_EQ(states[0].as<GenerateTokenGoToWebView>()->text, QStringLiteral("demo"));
}

// Checks the arguments handed to the web view: the marked title proves the lookup by key, and the
// name with its apostrophe arrives unchanged, leaving any escaping to the page.
TEST_F(GenerateTokenBlocTest, TheTokenPageOpensUnderItsTitleWithTheTypedNameForThePage)
{
    start(Deployment::DataCenter);
    Navigator navigator{nullptr};
    Clock &time = *clock;
    Toasts toasts{time, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    AnalyticsManager analytics;
    GenerateTokenAdapter adapter(*bloc, navigator, toasts, dialogs, analytics,
                                 [](const QString &key, const QString &) { return QStringLiteral("«%1»").arg(key); });
    navigator.reset(LoginScreenNames::generateToken);
    adapter.openTokenPage(siteUrl(), QStringLiteral("o'neil@example.com"), true);
    ASSERT_TRUE(testing_support::waitUntil([&] { return navigator.currentName() == LoginScreenNames::webView; }));
    const QVariantMap arguments = navigator.entries().last().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("title")).toString(), QStringLiteral("«generateToken»"));
    EXPECT_EQ(arguments.value(QStringLiteral("username")).toString(), QStringLiteral("o'neil@example.com"));
    // Tells the web view that it shows the token page and is not there to log in.
    EXPECT_FALSE(arguments.value(QStringLiteral("isLogin")).toBool());
    EXPECT_EQ(arguments.value(QStringLiteral("siteUrl")).toString(), siteUrl());

    // Its help link: the token instructions under their own title.
    adapter.showTokenHelp();
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")).toString(),
              QStringLiteral("«generateToken»"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("url")).toString(),
              LoginCommonFunctions::tokenHelpUrl());
}

TEST_F(GenerateTokenBlocTest, APasswordLoginAndATokenLoginDoNotRunTogether)
{
    start(Deployment::DataCenter);
    // Both blocs get the same gate, which is what makes them exclude each other. This one is local
    // and goes at the end of the test, after the recorders declared below it and before the
    // fixture is torn down.
    const BlocPtr<CredentialsBloc> owned = makeBloc<CredentialsBloc>(*accounts, *push, gate, services->api(), siteUrl());
    CredentialsBloc &credentials = *owned;
    testing_support::StateRecorder<CredentialsBloc> passwordStates(credentials);
    testing_support::StateRecorder<GenerateTokenBloc> tokenStates(*bloc);
    // The password press is added first and takes the gate. The token press is then dropped
    // without even a loading state, and is not run later.
    credentials.add(LoginOnPressed{QStringLiteral("demo"), QStringLiteral("demo-password"), siteUrl()});
    bloc->add(personalAccessToken());
    ASSERT_TRUE(testing_support::waitUntil([&] {
        return !passwordStates.states().empty() && passwordStates.states().back().as<CredentialsSuccess>();
    }));
    // Gives a token login that had been queued the time to show up before the absence checks.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !gate.isBusy(); }));
    EXPECT_TRUE(tokenStates.states().empty()) << "the token press came while the password login ran";
    EXPECT_EQ(currentUserAsks(), 0);
    EXPECT_EQ(storedUsers().size(), 1);
    EXPECT_EQ(registrationsSent(), 1);
}

TEST_F(GenerateTokenBlocTest, OnlyAKeychainFailureIsToldAsTheKeychains)
{
    start(Deployment::DataCenter);
    // Refused by the site, before anything is stored, so the keychain has no part in it.
    const GenerateTokenState refused = login(personalAccessToken(QStringLiteral("wrong")));
    ASSERT_TRUE(refused.as<GenerateTokenError>());
    EXPECT_FALSE(refused.as<GenerateTokenError>()->keychain);

    // Now the token is right and the site accepts it, so the failure can come only from storing
    // the secret.
    secrets->failAll = true;
    const GenerateTokenState unstored = login(personalAccessToken());
    ASSERT_TRUE(unstored.as<GenerateTokenError>());
    EXPECT_TRUE(unstored.as<GenerateTokenError>()->keychain);
}

// The token screen left while a refused token's check is held by the site:
// its answer opens no alert over the screen shown now; on the screen it does.
TEST_F(GenerateTokenBlocTest, ATokenScreenLeftWhileItsCheckIsHeldShowsNothingWhenItIsRefused)
{
    start(Deployment::DataCenter);
    Navigator navigator{nullptr};
    Toasts toasts{*clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    AnalyticsManager analytics;
    GenerateTokenAdapter adapter(*bloc, navigator, toasts, dialogs, analytics,
                                 [](const QString &, const QString &english) { return english; });
    const TokenLogin refused = personalAccessToken(QStringLiteral("wrong"));
    // Two screens are stacked so that popping the token screen leaves the URL screen as the one
    // shown.
    navigator.reset(LoginScreenNames::url);
    navigator.push(LoginScreenNames::generateToken);
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds just the first token check; the second login below is refused without delay.
    site->addFault("GET", QStringLiteral("/rest/gadget/1.0/currentUser"), fake_jira::Fault::normal().heldBy(hold).times(1));
    adapter.login(refused.url, refused.name, refused.token, true, QString());
    // The pop must come while the check is under way, so the test waits until the fake holds it.
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));
    navigator.pop();
    hold->release();
    // The adapter follows the bloc even when its screen is gone. Waiting for its error kind makes
    // sure the answer has arrived before the absence of a dialog is checked.
    ASSERT_TRUE(testing_support::waitUntil([&] { return adapter.kind() == QLatin1String("Error"); }));
    EXPECT_FALSE(dialogs.isOpen());
    EXPECT_EQ(navigator.currentName(), LoginScreenNames::url);

    // The same adapter and the same refused token, now with the token screen on top: this time the
    // alert opens, so the screen shown makes the difference.
    navigator.push(LoginScreenNames::generateToken);
    adapter.login(refused.url, refused.name, refused.token, true, QString());
    ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Your e-mail or token is not correct."));
    dialogs.cancel();
}

// On the token screen: input that cannot be a token is told by a toast; a token the site
// takes greets the account by name in place of every screen.
TEST_F(GenerateTokenBlocTest, TheTokenScreenToastsBadInputAndGreetsTheStoredAccount)
{
    start(Deployment::DataCenter);
    Navigator navigator{nullptr};
    Toasts toasts{*clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    AnalyticsManager analytics;
    GenerateTokenAdapter adapter(*bloc, navigator, toasts, dialogs, analytics,
                                 [](const QString &, const QString &english) { return english; });
    navigator.reset(LoginScreenNames::url);
    navigator.push(LoginScreenNames::generateToken);
    // The empty name fails the input check, so this is told without a request and the user stays
    // on the token screen.
    adapter.login(siteUrl(), QString(), QStringLiteral("t"), true, QString());
    ASSERT_TRUE(testing_support::waitUntil([&] { return toasts.isVisible(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("Enter a valid e-mail address and token."));
    EXPECT_EQ(navigator.currentName(), LoginScreenNames::generateToken);

    const TokenLogin token = personalAccessToken();
    adapter.login(token.url, token.name, token.token, true, QString());
    // Depth 1 alone would also fit a plain return to the URL screen, hence the second half of the
    // condition: the greeting must have replaced both screens.
    ASSERT_TRUE(testing_support::waitUntil([&] { return navigator.depth() == 1 && navigator.currentName() != LoginScreenNames::url; }));
    EXPECT_EQ(navigator.currentName(), LoginCommonFunctions::greetingScreen);
    // The name comes from the site's answer, not from the "demo" that was typed.
    EXPECT_EQ(navigator.entries().constLast().arguments.value(QStringLiteral("displayName")).toString(), QStringLiteral("Demo User"));
    EXPECT_FALSE(dialogs.isOpen());
}

} // namespace
