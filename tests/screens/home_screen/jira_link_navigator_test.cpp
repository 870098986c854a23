/*
 * Drives a JiraLinkNavigator, built from API clients, a home bloc and navigation objects, against
 * a seeded fake Data Center site, and checks what following a link leaves behind: a pushed screen,
 * a toast, a dialog or a new home page. Many tests await the whole coroutine through follow() and
 * then read the top navigation entry. Tests that must act halfway keep the task, wait for an
 * outside sign such as an open dialog or a held request, act, and only then await the task. SetUp
 * leaves one home entry on the navigator, so depth 1 means that nothing has been opened.
 */
#include "screens/home_screen/jira_link_navigator.h"

#include "platform/crash_reporter.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/boards/boards_api_calls.h"
#include "network/extensions/filters/dashboards_api_calls.h"
#include "network/extensions/filters/filters_api_calls.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/home_screen/home_context.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/home_screen/jira_link_services.h"
#include "screens/qr_scanner/qr_scanner_screens.h"

#include "support/fake_jira/fault.h"
#include "support/rest/family_test_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;

// Links followed against the seeded fake site: its boards, dashboards,
// saved filters and issues.
class JiraLinkNavigatorTest : public FamilyTestFixture
{
protected:
    // The base setup runs first because the lines below replace its site and edit its user. Base
    // URL and credentials must both be taken from the new site after it has started; those of the
    // replaced site would send the requests elsewhere.
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        // The seeded site in place of the fixture's empty one.
        site = std::make_unique<fake_jira::FakeJira>(
            fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter});
        ASSERT_TRUE(site->start());
        user->baseUrl = base(*site);
        signIn(QStringLiteral("Basic"), QString::fromLatin1(site->basicAuthorization()));
        user->userId = 1;
        navigator.reset(QStringLiteral("home"));
    }

    // The home bloc is released before the base teardown because it was built on the fixture's
    // preferences, user and clock. The services were built from the bloc as well, so no link may
    // be followed after this point.
    void TearDown() override
    {
        home.reset();
        FamilyTestFixture::TearDown();
    }

    // ASSERT_TRUE in a helper ends only the helper: a link that does not finish is recorded as a
    // failure, but the calling test still runs its next lines.
    void follow(const QString &path) { ASSERT_TRUE(awaitDone(links.navigateToShareText(siteUrl(path)))); }
    // Needs at least one entry on the stack, which the reset in SetUp provides.
    ScreenEntry top() const { return navigator.entries().constLast(); }

    // Declaration order matters from here on: members are initialised top to bottom, services is
    // built from the ones above it, and links from services. Destruction runs the other way, so
    // links goes first.
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    BoardsApiCalls boards{api};
    DashboardsApiCalls dashboards{api};
    FiltersApiCalls filters{api};
    // The lambda reads the user at the time of the call, so it sees what SetUp puts there although
    // this member is constructed earlier.
    NotificationsApiCalls notifications{api, preferences, [this] { return user; }, ConfigModel{}, {}};
    LoggingCrashReporter crashes;
    BlocPtr<HomeScreenBloc> home = makeBloc<HomeScreenBloc>(
        HomeScreenServices{crashes, preferences, notifications, [this] { return user; }, clock, {}, false, false});
    HomeContext context;
    // The last callback returns its English argument unchanged, which lets a test compare toast
    // text literally.
    JiraLinkServices services{api,       boards,     dashboards, filters, *home, context, navigator, toasts, dialogs,
                              [this] { return user; }, [](const QString &, const QString &english) { return english; }};
    JiraLinkNavigator links{services};
};

// In the first link view=planning turns board 1 into its backlog. The expected name and type
// appear in neither link; they come from the site's board list, so an id missing there has nothing
// to open.
TEST_F(JiraLinkNavigatorTest, BoardLinksOpenTheListedBoardOrItsBacklog)
{
    follow(QStringLiteral("/secure/RapidBoard.jspa?rapidView=1&view=planning"));
    EXPECT_EQ(top().name, QStringLiteral("backlogView"));
    EXPECT_EQ(top().arguments.value(QStringLiteral("name")).toString(), QStringLiteral("TRL board"));
    follow(QStringLiteral("/jira/software/projects/TRL/boards/2"));
    EXPECT_EQ(top().name, QStringLiteral("boardView"));
    EXPECT_EQ(top().arguments.value(QStringLiteral("type")).toString(), QStringLiteral("kanban"));
    const int depth = navigator.depth();
    follow(QStringLiteral("/secure/RapidBoard.jspa?rapidView=99"));
    EXPECT_EQ(navigator.depth(), depth) << "a board the list does not hold opens nothing";
}

// Both ids are positive and therefore need a lookup on the site. The found filter supplies the
// title and query of the list; the failed lookup ends in a toast.
TEST_F(JiraLinkNavigatorTest, FilterLinksOpenTheSavedFilterOrToastItsError)
{
    follow(QStringLiteral("/issues/?filter=10000"));
    EXPECT_EQ(top().name, QStringLiteral("issueList"));
    EXPECT_EQ(top().arguments.value(QStringLiteral("title")).toString(), QStringLiteral("My open issues"));
    EXPECT_EQ(top().arguments.value(QStringLiteral("jql")).toString(),
              QStringLiteral("assignee = currentUser() AND resolution = Unresolved"));
    follow(QStringLiteral("/issues/?filter=999999"));
    EXPECT_TRUE(toasts.isVisible());
}

TEST_F(JiraLinkNavigatorTest, AnIssueLinkIsCheckedAgainstTheSiteAndShownInUpperCase)
{
    follow(QStringLiteral("/browse/TRL-1/"));
    EXPECT_EQ(top().name, QStringLiteral("issueDetails"));
    EXPECT_EQ(top().arguments.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-1"));
    // The last recorded request must be the lookup itself, with the link's trailing slash gone
    // from the key.
    EXPECT_EQ(site->requests().constLast().path, QStringLiteral("/rest/api/2/issue/TRL-1"));

    const int depth = navigator.depth();
    follow(QStringLiteral("/browse/NOPE-404"));
    EXPECT_EQ(navigator.depth(), depth);
    EXPECT_EQ(toasts.text(), QStringLiteral("No valid QR code Detected"));
}

TEST_F(JiraLinkNavigatorTest, ADashboardLinkBecomesTheHomePage)
{
    follow(QStringLiteral("/jira/dashboards/10001"));
    // The end of the link's task is not taken as proof that the bloc has published its page, so
    // the page is waited for before its fields are read.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !home->currentPage().isEmpty(); }));
    EXPECT_EQ(home->currentPage().screen, QStringLiteral("dashboardWebView"));
    // The dashboard of the link, not the first one listed.
    EXPECT_TRUE(home->currentPage().arguments.value(QStringLiteral("viewUrl")).toString().endsWith(u"10001"));
}

TEST_F(JiraLinkNavigatorTest, AnotherSitesLinkOffersTheSwitchAndRunsAgainAfterIt)
{
    // The task is kept and not awaited yet: it stays suspended until the dialog is answered, so
    // awaiting it here would wait for a submit() that comes later.
    auto run = links.navigateToShareText(QStringLiteral("https://other.example.net/browse/ABC-1"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); }));
    dialogs.submit();
    ASSERT_TRUE(awaitDone(std::move(run)));
    EXPECT_EQ(top().name, QStringLiteral("accountList"));
    EXPECT_EQ(top().arguments.value(QStringLiteral("hostFilter")).toString(), QStringLiteral("other.example.net"));
    EXPECT_TRUE(top().arguments.value(QStringLiteral("canGoBack")).toBool());

    // The same account again: the action does nothing; it runs once only.
    std::function<void()> onSwitched = context.takeOnSwitched();
    ASSERT_TRUE(onSwitched);
    // Taking the action empties its place in the context, hence the empty function on the second
    // take.
    EXPECT_FALSE(context.takeOnSwitched());
    const int depth = navigator.depth();
    onSwitched();
    // Gives work queued by the action a chance to run; otherwise the checks below could pass
    // merely by being early.
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator.depth(), depth);
    EXPECT_FALSE(dialogs.isOpen()) << "the link is not followed again";
}

// The navigator gone while a filter link's lookup is held by the site: the
// late answer opens nothing and says nothing.
TEST_F(JiraLinkNavigatorTest, ANavigatorGoneWhileItsLookupIsHeldOpensNothing)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", QStringLiteral("/rest/api/2/filter/{id}"), fake_jira::Fault::normal().heldBy(hold));
    auto gone = std::make_unique<JiraLinkNavigator>(services);
    QCoro::Task<> run = gone->navigateToShareText(siteUrl(QStringLiteral("/issues/?filter=10000")));
    // The request must have reached the site before the navigator goes, or the test would not
    // cover an answer that arrives late.
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));
    gone.reset();
    hold->release();
    // The coroutine outlives its navigator and must still run to its end once the answer is
    // released.
    ASSERT_TRUE(awaitDone(std::move(run)));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_FALSE(toasts.isVisible());
}

// The home sheet's scan row: what the scanner reads is followed; a scanner
// left without a code opens nothing.
TEST_F(JiraLinkNavigatorTest, AScannedLinkIsFollowedAndAScannerLeftEmptyOpensNothing)
{
    QCoro::Task<> scanned = links.followScannedCode();
    // No wait is needed: the scanner is pushed before the coroutine first suspends.
    ASSERT_EQ(navigator.currentName(), qr_scanner_screens::scanner);
    // The value given to pop() is the scan result that resumes the coroutine; the plain pop()
    // further down stands for leaving without a code.
    navigator.pop(siteUrl(QStringLiteral("/browse/TRL-1")));
    ASSERT_TRUE(awaitDone(std::move(scanned)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return top().name == QLatin1String("issueDetails"); }));
    EXPECT_EQ(top().arguments.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-1"));
    navigator.pop();

    QCoro::Task<> left = links.followScannedCode();
    navigator.pop();
    ASSERT_TRUE(awaitDone(std::move(left)));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
}

} // namespace
