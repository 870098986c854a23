/*
 * Drives the app's root state machine against real preferences and a real database, with a fake
 * Jira server and a secret store that can be made to fail. Tests write the stored flags and
 * accounts first, then add a ReadUser or AddUserToDatabase event and look at the resulting state,
 * the session and the toasts. The bloc, the session and the shared API client work on the same
 * account, so several tests follow a login through to the next request. A second fixture signs in
 * first and then tests the refresh of the time zone, whose age is measured on a manual clock.
 */
#include "app/app_bloc.h"
#include "app/date_time_manager/date_time_manager.h"
#include "core/navigation/toasts.h"
#include "local_data/records/recent_projects.h"
#include "local_data/sqlite/app_database.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/jira_user.h"
#include "network/app_service/api_service.h"

#include "app_state_fixture.h"
#include "gate.h"
#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using AppBlocTest = AppStateFixture;

using testing_support::await;
using testing_support::awaitDone;
using testing_support::waitUntil;

// Steps one bloc through the stored flags, each step building on what the earlier ones wrote.
// First run comes before anything else; then a sign-in flag counts only together with an id whose
// row exists.
TEST_F(AppBlocTest, ReadUserDerivesTheStateFromTheStoredFlags)
{
    const auto owned = makeBloc();
    AppBloc &bloc = *owned;
    EXPECT_EQ(bloc.state().kind, AppStateKind::AppStateInitial);

    // A fresh install has no flags at all.
    EXPECT_EQ(afterRead(bloc), AppStateKind::FirstTime);

    // Signed in, but no active id.
    await(preferences().setIsFirstTime());
    await(preferences().setIsLoggedIn(true));
    EXPECT_EQ(afterRead(bloc), AppStateKind::LogOut);

    // Signed in with an id whose row is missing.
    await(preferences().setLastUserId(404));
    // 404 is an id that no stored row has. The sign-in flag is true and an id is present, yet the
    // result is the same as without an id.
    EXPECT_EQ(afterRead(bloc), AppStateKind::LogOut);
    EXPECT_FALSE(session().currentUserId.has_value()) << "signed out, the session holds nobody";
    EXPECT_FALSE(session().currentUser.has_value());

    // Signed in with a stored row.
    const qint64 id = storeAccount(QStringLiteral("ann"));
    await(preferences().setIsFirstTime());
    await(preferences().setLastUserId(id));
    EXPECT_EQ(afterRead(bloc), AppStateKind::LoggedIn);
    ASSERT_TRUE(session().currentUser.has_value());
    EXPECT_EQ(session().currentUser->username, QStringLiteral("ann"));

    // Signed out with one and with several accounts; and with none.
    await(preferences().setIsLoggedIn(false));
    // One stored account is enough for MultiAccount when nobody is signed in; the second one below
    // doesn't change the kind. Without any account the answer is LogOut, which has a test of its
    // own.
    EXPECT_EQ(afterRead(bloc), AppStateKind::MultiAccount);
    storeAccount(QStringLiteral("bob"));
    EXPECT_EQ(afterRead(bloc), AppStateKind::MultiAccount);
}

// An unreadable secret must not look like a missing account. The row is still there, so the state
// stays LoggedIn with the same id, and the failure shows as an error toast instead of a sign-out.
TEST_F(AppBlocTest, AKeychainOutageKeepsTheAccountSignedInAndSaysSo)
{
    const auto owned = makeBloc();
    AppBloc &bloc = *owned;
    const qint64 id = storeAccount(QStringLiteral("ann"));
    await(preferences().setIsFirstTime());
    await(preferences().setIsLoggedIn(true));
    await(preferences().setLastUserId(id));
    // Set after the account is stored, because storing it needs the secret store to work.
    secrets->failAll = true;
    EXPECT_EQ(next(bloc, ReadUser{}), AppStateKind::LoggedIn);
    EXPECT_EQ(session().currentUserId, id);
    EXPECT_TRUE(services->toasts().isVisible());
    EXPECT_EQ(services->toasts().kind(), Toasts::Kind::Error);
    EXPECT_TRUE(services->toasts().text().contains(QStringLiteral("keychain"))) << services->toasts().text().toStdString();
}

TEST_F(AppBlocTest, NoStoredAccountWhileSignedOutGivesLogOut)
{
    const auto owned = makeBloc();
    AppBloc &bloc = *owned;
    await(preferences().setIsFirstTime());
    EXPECT_EQ(next(bloc, ReadUser{}), AppStateKind::LogOut);
}

// A state is compared by its kind and its account id. Equal states are not announced, so a reread
// is silent, while moving from ann to bob is announced although both are LoggedIn.
TEST_F(AppBlocTest, ARereadThatFindsTheSameIsNoNewStateButAnotherAccountIs)
{
    const auto owned = makeBloc();
    AppBloc &bloc = *owned;
    await(preferences().setIsFirstTime());
    await(preferences().setIsLoggedIn(true));
    const qint64 ann = storeAccount(QStringLiteral("ann"));
    const qint64 bob = storeAccount(QStringLiteral("bob"));
    await(preferences().setLastUserId(ann));
    EXPECT_EQ(next(bloc, ReadUser{}), AppStateKind::LoggedIn);
    EXPECT_EQ(bloc.state().userId, ann);

    // Reading the same account again: the root view is not told again.
    QSignalSpy changed(&bloc, &BlocBase::stateChanged);
    EXPECT_EQ(afterRead(bloc), AppStateKind::LoggedIn);
    EXPECT_EQ(changed.size(), 0);

    // Switching to the other account is a new state of the same kind.
    await(preferences().setLastUserId(bob));
    EXPECT_EQ(next(bloc, ReadUser{}), AppStateKind::LoggedIn);
    EXPECT_EQ(bloc.state().userId, bob);
}

// Two reads overlap, and the one that started later finishes first. The earlier one, once
// released, must drop its result instead of putting an outdated state over the newer one.
TEST_F(AppBlocTest, AnOverlappingEarlierReadNeverReplacesTheLatestState)
{
    // The first read waits in the certificate step until the gate opens.
    Gate gate;
    // Numbers the passes through the certificate step. Pass 1 stops at the gate, pass 2 goes
    // straight through, which is what lets the second read overtake the first.
    int calls = 0;
    bool resumed = false;
    const auto owned = makeBloc([&]() -> QCoro::Task<> {
        if (++calls == 1) {
            co_await gate.wait();
            resumed = true;
        }
    });
    AppBloc &bloc = *owned;
    QSignalSpy changed(&bloc, &BlocBase::stateChanged);
    bloc.add(ReadUser{});
    // The first read has to be inside the certificate step before the flags change; otherwise the
    // two reads might not overlap at all.
    ASSERT_TRUE(waitUntil([&] { return calls == 1; }));

    // Meanwhile the user finished the first run and nobody is signed in.
    await(preferences().setIsFirstTime());
    bloc.add(ReadUser{});
    ASSERT_TRUE(testing_support::waitForSignal(changed));
    EXPECT_EQ(bloc.state().kind, AppStateKind::LogOut);

    gate.open();
    // The first handler ends right after its certificate step resumes.
    ASSERT_TRUE(waitUntil([&] { return resumed; }));
    EXPECT_EQ(calls, 2);
    // The single change is the second read's. A late result from the first would make this 2, even
    // if the final kind happened to be right.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(bloc.state().kind, AppStateKind::LogOut);
}

// A certificate that cannot be loaded is reported but doesn't stop the read: the state still comes
// out, here FirstTime because no flag was written.
TEST_F(AppBlocTest, AFailedCertificateStillEmitsAndSaysSo)
{
    const auto owned = makeBloc([]() -> QCoro::Task<> {
        // The co_return after the throw is never reached, but it makes the lambda a coroutine. The
        // exception is then kept in the task and comes out where the task is awaited, not at the
        // call itself.
        throw std::runtime_error("wrong password");
        co_return;
    });
    AppBloc &bloc = *owned;
    EXPECT_EQ(next(bloc, ReadUser{}), AppStateKind::FirstTime);
    EXPECT_TRUE(services->toasts().isVisible());
    EXPECT_EQ(services->toasts().kind(), Toasts::Kind::Error);
    EXPECT_FALSE(services->toasts().text().isEmpty());
}

// Follows one account through a first login, a second login with another kind of authentication, a
// login by a different user and a return to the first. Site and user name together identify an
// account, so the id survives a change of credentials, and with it the data stored under that id.
TEST_F(AppBlocTest, ALoginReplacesTheSameSiteAndUserAndRebuildsTheClient)
{
    const auto owned = makeBloc();
    AppBloc &bloc = *owned;
    std::optional<User> added;
    AddUserToDatabase first = loginOf(QStringLiteral("demo"), QString::fromLatin1(jira.basicAuthorization()));
    first.onUserAdded = [&](const User &user) { added = user; };
    EXPECT_EQ(next(bloc, first), AppStateKind::LoggedIn);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->signature, QStringLiteral("Sent from Trelliq"));
    EXPECT_EQ(added->authenticationType, QStringLiteral("Basic"));
    ASSERT_TRUE(session().currentUserId.has_value());
    const qint64 firstId = *session().currentUserId;

    // The account's own data, kept by its id.
    RecentProjects recent;
    recent.userID = firstId;
    recent.projectURL = jira.baseUrl().toString() + QStringLiteral("/browse/ABC");
    recent.projectName = QStringLiteral("Alpha");
    recent.currentClickTimesStamp = 1;
    ASSERT_TRUE(await(services->appDatabase().insertRecentProjects(recent)));
    // Taken after the first login, so its secret is included. If the second login added its secret
    // without removing the old one, the count would be one higher.
    const qsizetype secretsBefore = secrets->entries().size();

    // Signing in again as the same person: one row, the same id, the new header.
    const QString secondHeader = QStringLiteral("Bearer ") + jira.login().personalAccessToken;
    AddUserToDatabase again = loginOf(QStringLiteral("demo"), secondHeader);
    again.authenticationType = AccountAuthenticationType::PAT;
    bool storedAgain = false;
    again.onUserAdded = [&](const User &) { storedAgain = true; };
    // This login leads to no new state, so there is no state signal to wait for. The callback
    // tells when the account has been stored, and the saved state is compared afterwards.
    const AppState before = bloc.state();
    bloc.add(std::move(again));
    ASSERT_TRUE(testing_support::waitUntil([&] { return storedAgain; }));
    // The same account stays signed in: no new state for the root view.
    EXPECT_EQ(bloc.state(), before);
    EXPECT_EQ(await(services->appDatabase().getUsersCount()), 1);
    ASSERT_TRUE(session().currentUserId.has_value());
    EXPECT_EQ(*session().currentUserId, firstId);
    ASSERT_TRUE(session().currentUser.has_value());
    // The stored user must carry the id the session uses, not one left empty by the login that
    // created it.
    EXPECT_EQ(session().currentUser->userId, session().currentUserId);
    EXPECT_EQ(session().currentUser->authentication, secondHeader);
    EXPECT_EQ(session().currentUser->authenticationType, QStringLiteral("PAT"));
    const auto projects = await(services->appDatabase().getRecentProjects(firstId));
    ASSERT_TRUE(projects);
    ASSERT_EQ(projects->size(), 1);
    // The recent project was saved under the first id. Deleting and inserting the row again could
    // have lost it, even with the same user name.
    EXPECT_EQ(projects->first().projectName, QStringLiteral("Alpha"));
    // The old header's secret went with it; only the new one is kept.
    EXPECT_EQ(secrets->entries().size(), secretsBefore);
    EXPECT_TRUE(secrets->entries().values().contains(secondHeader));
    EXPECT_FALSE(secrets->entries().values().contains(QString::fromLatin1(jira.basicAuthorization())));

    // Another user of the same site is an account of its own.
    EXPECT_EQ(next(bloc, loginOf(QStringLiteral("other"), QStringLiteral("Basic b3RoZXI6cHc="))), AppStateKind::LoggedIn);
    EXPECT_EQ(await(services->appDatabase().getUsersCount()), 2);
    EXPECT_NE(*session().currentUserId, firstId);
    // Back to the first user: still its first row.
    EXPECT_EQ(next(bloc, loginOf(QStringLiteral("demo"), secondHeader)), AppStateKind::LoggedIn);
    EXPECT_EQ(*session().currentUserId, firstId);

    // The next request goes to the account's site with its header.
    jira.clearRequests();
    // Used here simply as a call that goes through the shared client. Its one request shows which
    // authorization header the client was last built with.
    awaitDone(services->timezone().checkTimezoneAndUpdateValue());
    const auto requests = jira.requestsTo(QStringLiteral("/rest/api/2/myself"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().header("Authorization"), secondHeader.toLatin1());
}

// The login cannot be written, yet the root view still needs a state to leave its start. No flag
// was ever stored, so the expected one is FirstTime, and the callback for an added user must stay
// silent.
TEST_F(AppBlocTest, AFailedLoginStillShowsTheStoredState)
{
    // A folder where the file should be: the database cannot be opened.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("broken.sqlite"))));
    // The bloc is made after this line, so it works with the services that have the broken
    // database.
    services = makeServices(path(QStringLiteral("broken.sqlite")));
    const auto owned = makeBloc();
    AppBloc &bloc = *owned;
    bool called = false;
    AddUserToDatabase login = loginOf(QStringLiteral("demo"), QStringLiteral("Basic x"));
    login.onUserAdded = [&](const User &) { called = true; };
    bloc.add(login);
    QSignalSpy changed(&bloc, &BlocBase::stateChanged);
    ASSERT_TRUE(testing_support::waitForSignal(changed));
    EXPECT_FALSE(called);
    EXPECT_EQ(bloc.state().kind, AppStateKind::FirstTime);
}

// Checks the value stored as an account's authorization for each kind. Token joins the e-mail
// address and the token, Basic the user name and the password, both as Base64; PAT puts "Bearer "
// before the token; Cookie passes the cookies on unchanged.
TEST(AppBlocAuthentication, StoredValuePerKind)
{
    model::JiraUser user;
    user.name = QStringLiteral("jürgen");
    user.emailAddress = QStringLiteral("ann@example.com");
    struct Case
    {
        // The rows below are filled by position: type, cookies, password, token, expected.
        // Swapping two of the strings still compiles, so keep this order.
        AccountAuthenticationType type;
        QString cookies, password, token;
        QString expected;
    };
    // NoAuth gets values in every input and must ignore them. The last row shows that an empty
    // token isn't rejected: the result is the bare "Bearer " with its trailing space.
    const QList<Case> cases{
        {AccountAuthenticationType::Cookie, QStringLiteral("JSESSIONID=abc; atl=1"), {}, {}, QStringLiteral("JSESSIONID=abc; atl=1")},
        {AccountAuthenticationType::NoAuth, QStringLiteral("ignored"), QStringLiteral("p"), QStringLiteral("t"), QString()},
        {AccountAuthenticationType::Token, {}, {}, QStringLiteral("tok"),
         QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("ann@example.com:tok").toBase64())},
        // The user name and password are sent as UTF-8.
        {AccountAuthenticationType::Basic, {}, QStringLiteral("pässwörd"), {},
         QStringLiteral("Basic ") + QString::fromLatin1(QStringLiteral("jürgen:pässwörd").toUtf8().toBase64())},
        {AccountAuthenticationType::PAT, {}, {}, QStringLiteral("pat-123"), QStringLiteral("Bearer pat-123")},
        {AccountAuthenticationType::PAT, {}, {}, {}, QStringLiteral("Bearer ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppBloc::buildHeaderBasedOnEnum(c.type, user, c.cookies, c.password, c.token), c.expected);
    // The same bytes spelled out: "jürgen:pässwörd" in UTF-8.
    EXPECT_EQ(AppBloc::buildHeaderBasedOnEnum(AccountAuthenticationType::Basic, user, {}, QStringLiteral("pässwörd")),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("j\xc3\xbcrgen:p\xc3\xa4ssw\xc3\xb6rd").toBase64()));
    using namespace AccountAuthenticationTypeExtension;
    // These texts are not always the enumerator's name: Token is written as "generate_token", and
    // NoAuth as an empty string.
    EXPECT_EQ(enumToString(AccountAuthenticationType::Token), QStringLiteral("generate_token"));
    EXPECT_EQ(enumToString(AccountAuthenticationType::NoAuth), QString());
    EXPECT_EQ(fromString(QStringLiteral("PAT")), AccountAuthenticationType::PAT);
    // The lookup is case-sensitive, and an unknown text gives no value instead of a default kind.
    EXPECT_EQ(fromString(QStringLiteral("pat")), std::nullopt);
}

// Adds a signed-in account, a stored zone of a chosen age and a count of the requests for the
// user's profile, which is where the zone comes from.
class TimeZoneRefresh : public AppBlocTest
{
protected:
    // Signs in through a bloc that lives just for this call; the session and the client it set up
    // stay with the services. Afterwards the date manager has no zone and the recorded requests
    // are cleared, so whatever a test finds there came from its own check.
    void signIn()
    {
        const auto owned = makeBloc();
    AppBloc &bloc = *owned;
        EXPECT_EQ(next(bloc, loginOf(QStringLiteral("demo"), QString::fromLatin1(jira.basicAuthorization()))),
                  AppStateKind::LoggedIn);
        services->dateTimeManager().configure(std::nullopt, QStringLiteral("en"));
        jira.clearRequests();
    }

    // Stores Asia/Tokyo with a check time in the past, counted back from the manual clock: 48
    // hours are 172,800,000 ms. The server's zone differs from it, so a test can tell which of the
    // two was used.
    void lastCheckHoursAgo(qint64 hours)
    {
        awaitDone(preferences().setTimezone(QStringLiteral("Asia/Tokyo")));
        awaitDone(preferences().setLastTimezoneCheck(clock->nowMs() - hours * 3600 * 1000));
    }

    int serverAsked() const { return int(jira.requestsTo(QStringLiteral("/rest/api/2/myself")).size()); }
};

// 47 hours hold just one whole day, so the check is not due. The stored zone must still reach the
// date manager, which signIn() left without one.
TEST_F(TimeZoneRefresh, UnderTwoWholeDaysKeepsTheStoredZone)
{
    signIn();
    lastCheckHoursAgo(47);
    awaitDone(services->timezone().checkTimezone());
    EXPECT_EQ(serverAsked(), 0);
    ASSERT_TRUE(services->dateTimeManager().timeZoneLocation().has_value());
    EXPECT_EQ(services->dateTimeManager().timeZoneLocation()->id(), QByteArray("Asia/Tokyo"));
}

// The limit is inclusive: exactly 48 hours already asks. The new zone has to arrive in the
// session, the date manager and the preferences, and the check time moves to the clock's present.
TEST_F(TimeZoneRefresh, TwoWholeDaysAsksTheServerAndStoresItsZone)
{
    signIn();
    lastCheckHoursAgo(48);
    awaitDone(services->timezone().checkTimezone());
    EXPECT_EQ(serverAsked(), 1);
    EXPECT_EQ(session().currentTimeZone, QStringLiteral("Europe/Berlin"));
    ASSERT_TRUE(services->dateTimeManager().timeZoneLocation().has_value());
    EXPECT_EQ(services->dateTimeManager().timeZoneLocation()->id(), QByteArray("Europe/Berlin"));
    EXPECT_EQ(await(preferences().getTimezone()), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(await(preferences().getLastTimezoneCheck()), clock->nowMs());
}

TEST_F(TimeZoneRefresh, AFailedAnswerChangesNothing)
{
    signIn();
    lastCheckHoursAgo(72);
    // Read back before the call, so the comparison below shows that a failed answer doesn't move
    // the check time. The next check is therefore still due.
    const qint64 before = *await(preferences().getLastTimezoneCheck());
    jira.route("GET", QStringLiteral("/rest/api/2/myself"),
               [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                   return fake_jira::FakeResponse::jiraError(503, QStringLiteral("maintenance"));
               });
    awaitDone(services->timezone().checkTimezone());
    EXPECT_EQ(serverAsked(), 1);
    EXPECT_EQ(await(preferences().getTimezone()), QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(await(preferences().getLastTimezoneCheck()), before);
    EXPECT_FALSE(session().currentTimeZone.has_value());
}

// The answer belongs to whoever was signed in when the question was asked. If the account changes
// in between, the zone must not be applied to the new one.
TEST_F(TimeZoneRefresh, AnAnswerForTheAccountSwitchedAwayFromChangesNothing)
{
    signIn();
    lastCheckHoursAgo(72);
    const qint64 before = *await(preferences().getLastTimezoneCheck());
    // Asked for the signed-in account; another one is active before the answer is read.
    auto pending = services->timezone().checkTimezoneAndUpdateValue();
    // A copy that differs in the user name alone. The user id passed on is the same, so comparing
    // ids would not tell these two accounts apart.
    User other = *session().currentUser;
    other.username = QStringLiteral("bob");
    services->accounts().setUser(other);
    ASSERT_TRUE(awaitDone(std::move(pending)));
    EXPECT_EQ(serverAsked(), 1);
    EXPECT_FALSE(session().currentTimeZone.has_value());
    EXPECT_EQ(await(preferences().getTimezone()), QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(await(preferences().getLastTimezoneCheck()), before);
    EXPECT_FALSE(services->dateTimeManager().timeZoneLocation().has_value());
}

// The stored check is long overdue at 72 hours, so the missing account is the one thing that can
// keep the server from being asked.
TEST_F(TimeZoneRefresh, NothingWithoutASignedInAccount)
{
    lastCheckHoursAgo(72);
    awaitDone(services->timezone().checkTimezone());
    EXPECT_EQ(serverAsked(), 0);
}

} // namespace

// Reading the stored account has to do more than set the state: the shared client must take over
// its site and header, or requests after a restart would go out without them.
TEST_F(AppBlocTest, ReadingTheStoredAccountBuildsItsSharedClient)
{
    const qint64 id = storeAccount(QStringLiteral("ann"));
    await(preferences().setIsFirstTime());
    await(preferences().setLastUserId(id));
    await(preferences().setIsLoggedIn(true));
    const auto owned = makeBloc();
    AppBloc &bloc = *owned;
    EXPECT_EQ(next(bloc, ReadUser{}), AppStateKind::LoggedIn);
    EXPECT_EQ(services->api().sharedClient()->options().baseUrl, jira.baseUrl());
    EXPECT_EQ(services->api().sharedClient()->options().defaultHeaders.value(QStringLiteral("authorization")),
              QStringLiteral("Basic x"));
}

// Builds a second scope beside the fixture's own, with its own database and a log folder, and
// makes one real request through it. The file name, the account in the record and the creation
// time must come from that scope.
TEST_F(AppBlocTest, TheScopesServiceLogsIntoTheGivenFolderUnderTheBrandsNameAtTheClocksTime)
{
    const QString folder = path(QStringLiteral("documents"));
    // Shares the fixture's key-value store and secrets, which is why the creation time can be read
    // from keyValues below. The folder is given as a callback, captured by value.
    AppServices logged(*clock, themeManager, path(QStringLiteral("logged.sqlite")),
                       AppServices::LocalStores{keyValues, secrets}, [folder] { return folder; });
    logged.session.brandConfig = ConfigManager().getConfig();
    User user;
    user.baseUrl = jira.baseUrl().toString();
    user.authentication = QStringLiteral("Basic x");
    user.authenticationType = QStringLiteral("Basic");
    logged.session.currentUser = user;
    // Comes after the session has its user, because the client is built from the account that is
    // current at this moment.
    logged.api().resetSharedClient();
    // Far from the system time: the record's time is the scope's clock.
    clock->advanceMs(3 * 24 * 3600 * 1000LL);

    CallOptions<int> options;
    options.className = QStringLiteral("ScopeLog");
    options.onErrorCallbackFunction = [](const ApiFailure &) { return 0; };
    const auto answered = testing_support::await(logged.api().get<int>(
        jira.baseUrl().toString() + QStringLiteral("/rest/api/2/serverInfo"), [](const ApiResponse &) { return 1; },
        std::move(options)));
    ASSERT_TRUE(answered && *answered);

    QFile file(QDir(folder).filePath(logged.session.brandConfig->appName + QStringLiteral("_logs.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("ScopeLog")));
    const QString site = jira.baseUrl().toString();
    // Either spelling of the host will do, plain text or JSON, so the test doesn't depend on how
    // the record is laid out.
    EXPECT_TRUE(text.contains(QStringLiteral("host: ") + site) || text.contains(QStringLiteral("\"host\": \"") + site))
        << "the record names the scope's account";
    EXPECT_EQ(keyValues->value(FileOutput::creationTimeKey()).value_or(QVariant()).toString(),
              FileOutput::creationTimeText(QDateTime::fromMSecsSinceEpoch(clock->nowMs())));

    // A scope without a folder writes no file.
    EXPECT_TRUE(services->api().logOutput().logFilePath().isEmpty());
}
