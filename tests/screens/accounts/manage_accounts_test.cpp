/*
 * Runs the account list screen on stored logins, preferences and a fake Data Center site, and
 * checks what listing, switching and deleting leave behind. Fixture tests start with two accounts,
 * the second one active, and with the account list on top of home in the navigator. They open the
 * adapter, call it as the screen would, then read its rows, the navigator, the session, the stored
 * data and the requests the site received. Much of this changes through the event loop, so tests
 * wait for a state before they check what depends on it. Held answers stop a switch or a deletion
 * halfway, to check the order of its steps.
 */
#include "app/analytics/analytics_manager.h"
#include "app/app_manage_accounts.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/preference_keys.h"
#include "local_data/preferences/preference_store.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "screens/accounts/manage_accounts_adapter.h"
#include "screens/accounts/manage_accounts_bloc.h"
#include "screens/accounts/manage_accounts_services.h"

#include "screens/login/login_fixture.h"

#include "support/fake_jira/fault.h"

#include <QDateTime>
#include <QSignalSpy>

namespace {

using testing_support::await;
using testing_support::waitUntil;

// Sets only what the listing test varies: host, email and last use. The other fields keep their
// defaults.
User userAt(const QString &baseUrl, const QString &email, const QDateTime &lastUse)
{
    User user;
    user.baseUrl = baseUrl;
    user.emailAddress = email;
    user.timeDate = lastUse;
    return user;
}

// An account without an email gives an empty string instead of being skipped, so positions match
// those in `users`.
QStringList emailsOf(const QList<User> &users)
{
    QStringList emails;
    for (const User &user : users)
        emails << user.emailAddress.value_or(QString());
    return emails;
}

// The last uses are days 1, 2 and 3 for old@a, b@b and new@a, and the input is not in the expected
// order, so the sorting shows. "a.example" is only a part of the host a.example.com, so a partial
// match has to be enough.
TEST(ManageAccountsList, KeepsTheHostFiltersAccountsLastUsedFirst)
{
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    const QList<User> users{userAt(QStringLiteral("https://a.example.com"), QStringLiteral("old@a"), start),
                            userAt(QStringLiteral("https://b.example.com"), QStringLiteral("b@b"), start.addDays(1)),
                            userAt(QStringLiteral("https://a.example.com"), QStringLiteral("new@a"), start.addDays(2))};
    EXPECT_EQ(emailsOf(ManageAccountsAdapter::listed(users, {})),
              (QStringList{QStringLiteral("new@a"), QStringLiteral("b@b"), QStringLiteral("old@a")}));
    EXPECT_EQ(emailsOf(ManageAccountsAdapter::listed(users, QStringLiteral("a.example"))),
              (QStringList{QStringLiteral("new@a"), QStringLiteral("old@a")}));
    EXPECT_TRUE(ManageAccountsAdapter::listed(users, QStringLiteral("c.example")).isEmpty());
}

// Two accounts of one Data Center site stored through the real login path:
// "first" and then "second", which is the active one.
class ManageAccountsTest : public LoginFixture
{
protected:
    // The base fixture comes first, as the host and the screen's services are built from what it
    // makes. The accounts are stored after the site is started, because each goes through a login
    // there.
    void SetUp() override
    {
        LoginFixture::SetUp();
        startSite(Deployment::DataCenter);
        // Notes which screen is on top at the moment the home shell is emptied. A call made after
        // the navigator was reset would note "home" instead of "accountList".
        host = std::make_unique<AppManageAccounts>(*appBloc, *services, [this] {
            homeClearedFrom << services->navigator().currentName();
        });
        // The last entry stands in for the translations and returns the English text, so messages
        // do not depend on a language.
        screenServices = std::make_unique<ManageAccountsServices>(ManageAccountsServices{
            *host, services->appDatabase(), services->preferences(), *push, analytics, services->navigator(),
            services->dialogs(), [](const QString &, const QString &english) { return english; }});
        first = store(QStringLiteral("first"));
        // A minute between the logins gives the accounts different last uses, without which their
        // order in the list would not be settled.
        clock->advanceMs(60'000);
        second = store(QStringLiteral("second"));
        // Written while second is active, so this push mark is second's. Tests that need one for
        // first set it with setRegistrationToPushOf.
        ASSERT_TRUE(testing_support::awaitDone(services->preferences().setRegistrationToPush(true)));
        ASSERT_TRUE(testing_support::awaitDone(services->preferences().setHomePageSelections(QStringLiteral("boards"))));
        // Leaves a depth of 2, so a later depth of 1 shows that the stack was replaced and not
        // just added to.
        services->navigator().reset(QStringLiteral("home"));
        services->navigator().push(QStringLiteral("accountList"));
    }

    // Reverse order of the making: the adapter goes before the services it was given, and all of
    // them before the base fixture's objects.
    void TearDown() override
    {
        adapter.reset();
        screenServices.reset();
        host.reset();
        LoginFixture::TearDown();
    }

    // Logs in through the account code, which also makes the account the active one, then returns
    // its database row. The row is needed for its id, which updates, deletions and recent items go
    // by.
    User store(const QString &username)
    {
        NewLogin login;
        login.baseUrl = siteUrl();
        login.username = username;
        login.secret = username + QStringLiteral("-password");
        login.record.emailAddress = username + QStringLiteral("@example.com");
        // Flattens two levels: no result from await and an empty result of the login both fail
        // here.
        EXPECT_TRUE(await(accounts->addAccount(login)).value_or(std::nullopt).has_value());
        EXPECT_TRUE(waitUntil([&] { return services->session.currentUser && services->session.currentUser->username == username; }));
        // The row as the database keeps it, with its id.
        for (const User &user : storedUsers())
            if (user.username == username)
                return user;
        // Records the failure but lets the caller go on with an empty account, as a function that
        // returns a value cannot use ASSERT macros.
        ADD_FAILURE() << "no row for " << username.toStdString();
        return User{};
    }

    /// Opens the screen and waits for its list.
    void open(bool canGoBack, const QString &hostFilter = {})
    {
        // The new adapter is constructed before the assignment destroys an old one. Tests that
        // must not have two at once reset `adapter` first.
        adapter = std::make_unique<ManageAccountsAdapter>(*screenServices, canGoBack, hostFilter);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("UsersLoaded"); }));
    }

    // Missing rows read as an empty list, not as an error. An empty result therefore means
    // something only once the adapter is known to be in UsersLoaded, as it is after open().
    QStringList listedEmails() const
    {
        QStringList emails;
        for (const QVariant &row : adapter->data().value(QStringLiteral("rows")).toList())
            emails << row.toMap().value(QStringLiteral("email")).toString();
        return emails;
    }

    /// The account's own keys, as the home shell keeps its running trackers there.
    PreferenceStore trackersOf(const User &account) const
    {
        // The store asks its callback whose keys to use, and this one always names `account`,
        // whoever is active. The account is captured by copy, so the returned store does not
        // depend on the argument.
        return PreferenceStore(*keyValues, [account] { return std::optional<User>(account); });
    }

    bool showsBackButton() const { return adapter->data().value(QStringLiteral("showBackButton")).toBool(); }

    // If the setting is absent, the lookup gives a null JSON value and as_string() throws, so a
    // lost home page cannot pass for an empty one.
    QString homePage()
    {
        return QString::fromUtf8(await(services->preferences().getHomePageSelection())
                                     .value_or(boost::json::object{})["homePageSelection"]
                                     .as_string()
                                     .c_str());
    }

    AnalyticsManager analytics;
    /// The screens the home shell was emptied on, before each root view.
    QStringList homeClearedFrom;
    std::unique_ptr<AppManageAccounts> host;
    std::unique_ptr<ManageAccountsServices> screenServices;
    std::unique_ptr<ManageAccountsAdapter> adapter;
    User first;
    User second;
};

TEST_F(ManageAccountsTest, ListsTheStoredAccountsLastUsedFirstAndFollowsTheTable)
{
    open(true);
    EXPECT_EQ(listedEmails(), (QStringList{QStringLiteral("second@example.com"), QStringLiteral("first@example.com")}));
    EXPECT_TRUE(showsBackButton());

    // The third login needs a later last use than second's for its place at the top.
    clock->advanceMs(60'000);
    store(QStringLiteral("third"));
    EXPECT_TRUE(waitUntil([&] { return listedEmails().size() == 3; })) << "a login elsewhere shows without an event";
    EXPECT_EQ(listedEmails().first(), QStringLiteral("third@example.com"));
}

// open() has already waited for UsersLoaded, so no match is an ordinary loaded list with no rows,
// not an error or endless loading.
TEST_F(ManageAccountsTest, AHostFilterMatchingNoAccountListsNoRowsYetAddsAnAccount)
{
    open(true, QStringLiteral("other.example.com"));
    EXPECT_TRUE(listedEmails().isEmpty());
    adapter->addAccount();
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("url"));
    EXPECT_TRUE(services->navigator().entries().last().arguments.value(QStringLiteral("showBackButton")).toBool());
}

// Push follows the choice of the account switched to; the previous account's
// unregistration clears only its own mark, also when it is answered after the
// activation.
TEST_F(ManageAccountsTest, SwitchingMovesTheRegistrationAndShowsOnlyTheRootView)
{
    // Each pass starts with second active: the first from SetUp, the next because the end of the
    // loop switches back.
    for (const bool firstWantsPush : {false, true}) {
        SCOPED_TRACE(firstWantsPush ? "the account switched to wants push" : "it does not");
        // The two marks are set apart, so that in the false pass first's choice differs from that
        // of the account being left. A switch that carried second's true over would be seen.
        ASSERT_TRUE(testing_support::awaitDone(services->preferences().setRegistrationToPushOf(first, firstWantsPush)));
        ASSERT_TRUE(testing_support::awaitDone(services->preferences().setRegistrationToPush(true)));
        services->navigator().reset(QStringLiteral("home"));
        services->navigator().push(QStringLiteral("accountList"));
        open(true);
        // Later checks are relative to these counts, since the switch back at the end of a pass
        // can send requests of its own.
        const int unregistrationsBefore = unregistrationsSent();
        const int registrationsBefore = registrationsSent();
        auto logout = std::make_shared<fake_jira::AnswerHold>();
        // Held once only: the switch back to second, later in the pass, must get its answer
        // without a release.
        site->addFault("POST", QStringLiteral("/plugins/servlet/trelliq/devicesLogout"),
                       fake_jira::Fault::normal().heldBy(logout).times(1));
        // Makes first's new last use later than second's, which the order check after reopening
        // relies on.
        clock->advanceMs(60'000);
        QCoro::Task<> switching = adapter->switchAccountTo(first);
        // The session already names first while the logout is still held, so the activation does
        // not wait for the old account's unregistration. The screen stays in SwitchLoading until
        // that is answered too.
        ASSERT_TRUE(waitUntil([&] { return services->session.currentUser->username == QStringLiteral("first"); }));
        EXPECT_EQ(adapter->kind(), QStringLiteral("SwitchLoading"));
        logout->release();
        ASSERT_TRUE(testing_support::awaitDone(std::move(switching)));

        EXPECT_EQ(unregistrationsSent(), unregistrationsBefore + 1);
        const QByteArray body = site->requestsTo(QStringLiteral("/plugins/servlet/trelliq/devicesLogout")).last().body;
        EXPECT_TRUE(body.contains("second")) << "the previous account leaves its registration: " << body.toStdString();
        EXPECT_EQ(registrationsSent(), registrationsBefore + (firstWantsPush ? 1 : 0));
        // The late answer arrives when first is already active. Clearing the mark of whoever is
        // active then would turn the true pass into false.
        EXPECT_EQ(await(services->preferences().getRegistrationToPush()), std::optional<bool>(firstWantsPush))
            << "the unregistration cleared the previous account's mark, not this one's";
        EXPECT_EQ(adapter->kind(), QStringLiteral("UsersLoaded"));
        EXPECT_EQ(services->navigator().depth(), 1);
        EXPECT_EQ(services->navigator().currentName(), QStringLiteral("home"));
        // Exactly one entry: the shell was emptied once, while the account list was still on top.
        EXPECT_EQ(homeClearedFrom, QStringList{QStringLiteral("accountList")}) << "the old shell is emptied first";

        // Activation stamps the last use: the account switched to comes first next time.
        adapter.reset();
        open(true);
        EXPECT_EQ(listedEmails().first(), QStringLiteral("first@example.com"));
        ASSERT_TRUE(testing_support::awaitDone(adapter->switchAccountTo(second)));
        adapter.reset();
        // The switch back emptied the shell too; without this the next pass would find more than
        // one entry.
        homeClearedFrom.clear();
    }
}

// The push servlet refuses both the unregistration and the registration: the
// switch still ends on the account switched to, in the list and the root view,
// and the screen takes taps again.
TEST_F(ManageAccountsTest, ASwitchWhosePushStepsFailStillEndsInTheListAndTheRootView)
{
    // With first wanting push, the switch tries the registration as well, so both refusals are
    // met.
    ASSERT_TRUE(testing_support::awaitDone(services->preferences().setRegistrationToPushOf(first, true)));
    open(true);
    for (const char *servlet : {"/plugins/servlet/trelliq/devicesLogout", "/plugins/servlet/trelliq/devices"})
        site->addFault("POST", QString::fromLatin1(servlet),
                       fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    const int unregistrationsBefore = unregistrationsSent();
    const int registrationsBefore = registrationsSent();

    ASSERT_TRUE(testing_support::awaitDone(adapter->switchAccountTo(first)));
    // Each servlet is asked once: a refusal is neither repeated nor does it keep the registration
    // from being tried.
    EXPECT_EQ(unregistrationsSent(), unregistrationsBefore + 1);
    EXPECT_EQ(registrationsSent(), registrationsBefore + 1);
    ASSERT_TRUE(services->session.currentUser.has_value());
    EXPECT_EQ(services->session.currentUser->username, QStringLiteral("first"));
    EXPECT_EQ(adapter->kind(), QStringLiteral("UsersLoaded"));
    EXPECT_EQ(services->navigator().depth(), 1);
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("home"));
    // A screen still busy with the switch would not open the question. It is cancelled, so nothing
    // is deleted.
    adapter->deleteRow(0);
    EXPECT_TRUE(services->dialogs().isOpen()) << "the screen takes a deletion again";
    services->dialogs().cancel();
}

// With no account active (the active one was deleted), a switch has no push
// choice to read before the activation; it still ends, and the screen takes
// taps and deletions again.
TEST_F(ManageAccountsTest, ASwitchWithNoAccountActiveEndsInTheListAndTheRootView)
{
    open(true);
    ASSERT_TRUE(testing_support::awaitDone(adapter->deleteAccount(second)));
    ASSERT_TRUE(waitUntil([&] { return listedEmails() == QStringList{QStringLiteral("first@example.com")}; }));
    // Makes sure of the starting point of this test, whatever the deletion left in the session.
    services->session.currentUser.reset();

    ASSERT_TRUE(testing_support::awaitDone(adapter->switchAccountTo(first)));
    // Only "no longer switching" is certain at this point, as the list may still be loading; the
    // wait further down covers UsersLoaded.
    EXPECT_NE(adapter->kind(), QStringLiteral("SwitchLoading"));
    ASSERT_TRUE(services->session.currentUser.has_value());
    EXPECT_EQ(services->session.currentUser->username, QStringLiteral("first"));
    EXPECT_EQ(services->navigator().depth(), 1);
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("UsersLoaded"); }));
    adapter->deleteRow(0);
    EXPECT_TRUE(services->dialogs().isOpen()) << "a deletion is asked for again";
    services->dialogs().cancel();
}

// The screen closes while the active account's deletion waits for the push
// servlet: the deletion still ends, and nothing of the screen is touched.
TEST_F(ManageAccountsTest, LeavingWhileTheActiveAccountsDeletionWaitsForItsLogoutFinishesTheDeletion)
{
    open(true);
    auto logout = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("POST", QStringLiteral("/plugins/servlet/trelliq/devicesLogout"),
                   fake_jira::Fault::normal().heldBy(logout));
    QCoro::Task<> deletion = adapter->deleteAccount(second);
    // The site has the logout request and keeps its answer, so the deletion is suspended halfway
    // when the screen is closed.
    ASSERT_TRUE(waitUntil([&] { return logout->heldCount() == 1; }));

    // The test holds the task, so the deletion outlives the adapter that started it. Whatever runs
    // after the release has to do without the adapter.
    adapter.reset();
    logout->release();
    ASSERT_TRUE(testing_support::awaitDone(std::move(deletion)));
    ASSERT_TRUE(waitUntil([&] { return storedUsers().size() == 1; }));
    EXPECT_EQ(storedUsers().first().username, QStringLiteral("first"));
    EXPECT_FALSE(services->session.currentUser.has_value()) << "signed out: no account's settings are in use";
    // The fallback is a state other than the expected one, so a read that gives nothing fails the
    // check.
    EXPECT_EQ(await(services->preferences().getUserState()).value_or(LocalUserState::IsLoggedIn),
              LocalUserState::MultiAccount);
}

TEST_F(ManageAccountsTest, DeletingAnotherAccountKeepsTheWayBackAndTheHomePage)
{
    open(true);
    testing_support::awaitDone(adapter->deleteAccount(first));
    ASSERT_TRUE(waitUntil([&] { return listedEmails() == QStringList{QStringLiteral("second@example.com")}; }));
    EXPECT_TRUE(showsBackButton());
    EXPECT_EQ(homePage(), QStringLiteral("boards"));
    // There were two secrets, one for each login, so one is left.
    EXPECT_EQ(secrets->entries().size(), 1) << "the deleted account's secret left the secure store";
    EXPECT_EQ(services->session.currentUser->username, QStringLiteral("second"));
}

// Gives both accounts the same data on the same site, so that a deletion going by the site or the
// issue, and not by the account, would also take second's.
TEST_F(ManageAccountsTest, DeletingAnAccountTakesItsRecentItemsAndSettingsAndLeavesTheOthersTheirs)
{
    AppDatabase &database = services->appDatabase();
    // Both accounts viewed the same issue and picked a project; first is made active to write its keys.
    for (const User &account : {first, second}) {
        // The preferences write under the active account, so the session is set by hand before
        // each write. The loop ends on second, which makes the later deletion of first that of an
        // inactive account.
        services->session.currentUser = account;
        RecentlyViewed item;
        item.itemURL = siteUrl() + QStringLiteral("/browse/K-1");
        item.itemType = QStringLiteral("issue");
        item.userID = account.userId;
        ASSERT_TRUE(await(database.insertRecentItems(item)));
        ASSERT_TRUE(await(database.insertHomePageItem({account.userId, QStringLiteral("boards"), {}, {}})));
        ASSERT_TRUE(testing_support::awaitDone(services->preferences().setRecentSelectedSprint(
            QStringLiteral("42"), {7, true})));
        trackersOf(account).set(preference_keys::runningTrackers, QStringLiteral(R"([{"key":"K-1","startedAtMs":1}])"));
    }
    // The database gives a watched query, not a plain result, so this waits for its first rows.
    // The optional tells "no answer yet" from zero rows, and -1 means that none came.
    const auto recentOf = [&database](const User &account) {
        auto watched = database.getAllRecentIssues(*account.userId);
        std::optional<qsizetype> count;
        watched->listen([&count](const QList<RecentlyViewed> &rows) { count = rows.size(); }, [](const QString &) {});
        EXPECT_TRUE(waitUntil([&count] { return count.has_value(); }));
        return count.value_or(-1);
    };
    // Changes the active account and leaves it changed. Its own fallbacks are -2 for a sprint
    // without an id and -3 for no sprint read, so the -1 expected after the deletion has to come
    // from the preferences.
    const auto sprintOf = [this](const User &account) {
        services->session.currentUser = account;
        const auto sprint = await(services->preferences().getRecentSelectedSprint(QStringLiteral("42")));
        return sprint ? sprint->id.value_or(-2) : -3;
    };
    // Shows that the row was there, so the 0 after the deletion is the deletion's doing.
    ASSERT_EQ(recentOf(first), 1);
    open(true);

    testing_support::awaitDone(adapter->deleteAccount(first));
    ASSERT_TRUE(waitUntil([&] { return listedEmails() == QStringList{QStringLiteral("second@example.com")}; }));
    ASSERT_TRUE(waitUntil([&] { return storedUsers().size() == 1; }));

    EXPECT_EQ(recentOf(first), 0);
    EXPECT_EQ(recentOf(second), 1);
    EXPECT_EQ(sprintOf(first), -1) << "the deleted account's settings are gone";
    EXPECT_EQ(sprintOf(second), 7);
    EXPECT_FALSE(trackersOf(first).find(preference_keys::runningTrackers)) << "its running trackers went too";
    EXPECT_TRUE(trackersOf(second).find(preference_keys::runningTrackers));
    // Both accounts share the site URL, so the username in the prefix tells their keys apart.
    // Looking by prefix also finds leftover settings that the checks above do not name.
    EXPECT_TRUE(keyValues->keysStartingWith(siteUrl() + QStringLiteral("_first_")).isEmpty());
    EXPECT_FALSE(keyValues->keysStartingWith(siteUrl() + QStringLiteral("_second_")).isEmpty());
}

TEST_F(ManageAccountsTest, TheCancelIconAsksBeforeDeleting)
{
    open(true);
    // Looked up by email, so the test does not depend on where the list puts the account.
    const int row = int(listedEmails().indexOf(QStringLiteral("first@example.com")));
    adapter->deleteRow(row);
    ASSERT_TRUE(services->dialogs().isOpen());
    EXPECT_TRUE(services->dialogs().message().contains(QStringLiteral("first@example.com")))
        << "the question names the account: " << services->dialogs().message().toStdString();
    EXPECT_TRUE(services->dialogs().message().contains(siteUrl())) << services->dialogs().message().toStdString();
    // Ends the first question without a deletion; the same row can then be asked about again.
    services->dialogs().cancel();
    adapter->deleteRow(row);
    ASSERT_TRUE(services->dialogs().isOpen());
    services->dialogs().submit();
    ASSERT_TRUE(waitUntil([&] { return listedEmails() == QStringList{QStringLiteral("second@example.com")}; }));
    EXPECT_EQ(storedUsers().size(), 1) << "only the confirmed deletion ran";
}

TEST_F(ManageAccountsTest, DeletingTheActiveAccountSignsOutAndHidesTheWayBack)
{
    open(true);
    const int unregistrationsBefore = unregistrationsSent();
    testing_support::awaitDone(adapter->deleteAccount(second));
    ASSERT_TRUE(waitUntil([&] { return listedEmails() == QStringList{QStringLiteral("first@example.com")}; }));
    // Waited for apart from the rows, as the way back may go in a later update than the deleted
    // row.
    EXPECT_TRUE(waitUntil([&] { return !showsBackButton(); }));
    EXPECT_EQ(unregistrationsSent(), unregistrationsBefore + 1) << "its push registration went with it";
    EXPECT_FALSE(services->session.currentUser.has_value()) << "signed out: no account's settings are in use";
    EXPECT_EQ(await(services->preferences().getUserState()).value_or(LocalUserState::IsLoggedIn),
              LocalUserState::MultiAccount);
    EXPECT_TRUE(waitUntil([&] { return appBloc->state().kind == AppStateKind::MultiAccount; }));
    EXPECT_FALSE(adapter->systemBack()) << "with no way back the system back closes the app";
}

TEST_F(ManageAccountsTest, NoRequestAfterDeletingTheActiveAccountCarriesItsCredential)
{
    // Taken before the deletion, to compare with the headers later. It must not be empty, or a
    // request with no header at all would equal it.
    const QByteArray deleted = second.authentication.value_or(QString()).toLatin1();
    ASSERT_FALSE(deleted.isEmpty());
    open(true);
    testing_support::awaitDone(adapter->deleteAccount(second));
    ASSERT_TRUE(waitUntil([&] { return appBloc->state().kind == AppStateKind::MultiAccount; }));
    EXPECT_FALSE(services->session.currentUser.has_value());
    // The credential could survive in two places, the account source and the shared client's
    // default headers, so both are checked before anything is sent.
    EXPECT_FALSE(services->api().currentAccount().has_value()) << "the account source forgot it";
    EXPECT_FALSE(services->api().sharedClient()->options().defaultHeaders.value(QStringLiteral("authorization")));

    // Both call styles, through the shared client the deletion left.
    site->clearRequests();
    const QString myself = siteUrl() + QStringLiteral("/rest/api/2/myself");
    CallOptions<int> options;
    // Failure gives a value too: whether the site accepts the call does not matter, only the
    // header it carried.
    options.onErrorCallbackFunction = [](const ApiFailure &) { return 0; };
    await(services->api().get<int>(myself, [](const ApiResponse &) { return 1; }, std::move(options)));
    await(services->api().getFileRequest(myself));
    const auto sent = site->requestsTo(QStringLiteral("/rest/api/2/myself"));
    // Both requests must have arrived; with none, the loop below would pass without checking
    // anything.
    ASSERT_EQ(sent.size(), 2);
    for (const auto &request : sent)
        EXPECT_NE(request.header("Authorization"), deleted);
}

// Takes the inactive account first, so the active one is also the last. The depth of 1 shows that
// the URL screen replaced the stack, which leaves nothing to go back to.
TEST_F(ManageAccountsTest, DeletingTheLastAccountStartsOverAtTheUrlScreen)
{
    open(false);
    testing_support::awaitDone(adapter->deleteAccount(first));
    testing_support::awaitDone(adapter->deleteAccount(second));
    ASSERT_TRUE(waitUntil([&] { return services->navigator().currentName() == QStringLiteral("url"); }));
    EXPECT_EQ(services->navigator().depth(), 1);
}

TEST_F(ManageAccountsTest, ASignedOutAccountOpensTheLoginInsteadOfSwitching)
{
    // A copy of the stored row, so it keeps the id by which the update finds it.
    User signedOut = first;
    signedOut.isLoggedIn = false;
    ASSERT_TRUE(await(services->appDatabase().updateUser(signedOut)).value_or(false));
    open(true);
    const int row = int(listedEmails().indexOf(QStringLiteral("first@example.com")));
    adapter->tapRow(row);
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("url"));
    EXPECT_EQ(services->navigator().entries().last().arguments.value(QStringLiteral("baseUrl")).toString(), siteUrl());
    // The tap only opened a login for that site; the active account stays as it was.
    EXPECT_EQ(services->session.currentUser->username, QStringLiteral("second"));
}

TEST_F(ManageAccountsTest, ACustomDomainIsTheSiteOfItsRowAndTheBackArrowLeadsToSettings)
{
    User custom = second;
    custom.cloudCustomDomainUrl = QStringLiteral("https://jira.example.org");
    ASSERT_TRUE(await(services->appDatabase().updateUser(custom)).value_or(false));
    open(true);
    // The copy kept second's last use, so its row is still the first one.
    const QVariantMap top = adapter->data().value(QStringLiteral("rows")).toList().first().toMap();
    EXPECT_EQ(top.value(QStringLiteral("site")).toString(), QStringLiteral("https://jira.example.org"));

    // True means that the screen handled the system back itself, here by going to home on its
    // Settings page.
    EXPECT_TRUE(adapter->systemBack());
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("home"));
    EXPECT_EQ(services->navigator().entries().last().arguments.value(QStringLiteral("page")).toString(),
              QStringLiteral("Settings"));
}

TEST_F(ManageAccountsTest, WithoutCanGoBackTheRootPageOffersNoWayBack)
{
    open(false);
    EXPECT_FALSE(showsBackButton());
    EXPECT_FALSE(adapter->systemBack());
}

// The screen's owner may allow the way back after it opened; the same value again changes nothing.
TEST_F(ManageAccountsTest, AllowingTheWayBackLaterOffersIt)
{
    open(false);
    // The spy is made after open(), so it counts only what the two calls below cause.
    QSignalSpy changed(adapter.get(), &ManageAccountsAdapter::optionsChanged);
    adapter->setCanGoBack(false);
    EXPECT_EQ(changed.count(), 0);
    adapter->setCanGoBack(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(adapter->canGoBack());
    EXPECT_TRUE(adapter->systemBack());
    EXPECT_EQ(services->navigator().currentName(), QStringLiteral("home"));
}

} // namespace
