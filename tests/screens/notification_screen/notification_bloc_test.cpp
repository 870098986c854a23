/*
 * Drives the notification list's component with events and checks the states it emits and the
 * requests the fake site records. The fixture builds the component, its API calls and a state
 * recorder, and tests add events through send, which waits for the states an event must bring.
 * Some tests open the page over the component instead, or hold the site's answers back, to see
 * what happens while requests are on their way. Entries are grouped by calendar day, so the
 * fixture fixes the clock before the first request.
 */
#include "screens/notification_screen/notification_bloc.h"

#include "core/navigation/navigator.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/notification_screen/notification_adapter.h"
#include "screens/notification_screen/notification_screen_services.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/notification_history_routes.h"
#include "support/rest/push_fixture.h"
#include "support/state_recorder.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using testing_support::StateRecorder;

// The component against the add-on's servlet (Data Center) and the brand's
// cloud backend (Cloud), with the issue searches on the account's site.
class NotificationBlocTest : public PushFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: the clock, the user and the api used below come from it.
        PushFixture::SetUp();
        signIn();
        // Noon on the day the servlet's entries are dated.
        clock.setNowMs(QDateTime(QDate(2026, 3, 2), QTime(12, 0)).toMSecsSinceEpoch());
        makeBloc();
    }

    void TearDown() override
    {
        // The recorder watches the component, and the component works with the base fixture's api
        // and clock, so they go in this order and before the base is torn down.
        recorder.reset();
        bloc.reset();
        PushFixture::TearDown();
    }

    // Also called in the middle of a test, once the account has changed, to go on with a fresh
    // component and a fresh recording.
    void makeBloc()
    {
        // The old component was given *notifications, so it has to be gone before emplace destroys
        // that object and builds a new one in its place. The recorder goes ahead of the component
        // it observes.
        recorder.reset();
        bloc.reset();
        notifications.emplace(api, preferences, [this] { return user; }, brand, NotificationsApiCalls::Device{});
        // The leading :: is needed because this member function hides the template of the same
        // name. The last service is a callback, so the deployment is read from the user when it is
        // asked for; without a user it is false.
        bloc = ::makeBloc<NotificationBloc>(
            NotificationBloc::Services{*notifications, api, clock, [this] { return user && user->isCloud; }});
        recorder.emplace(*bloc);
    }

    // The number is of new states, not a total: a first page takes 2 (loading, then loaded or
    // failed), a further page or a chosen pane takes 1.
    void send(NotificationEvent event, std::size_t states)
    {
        // Counted before the event is added, so that a state emitted straight away is not missed.
        const std::size_t before = recorder->states().size();
        bloc->add(std::move(event));
        ASSERT_TRUE(recorder->waitForCount(before + states)) << "states so far: " << recorder->states().size();
    }

    // std::get throws std::bad_variant_access in any other state, so wait for the loaded state
    // before calling this.
    const NotificationLoaded &loaded() const { return std::get<NotificationLoaded>(bloc->state()); }

    /// The shell's page over the component, on a phone.
    std::unique_ptr<NotificationAdapter> openPage()
    {
        // Kept in the fixture so that the services outlive a page held as a test's local. They
        // refer to the current component, so a page has to be opened after makeBloc and not kept
        // across another call of it. The text callback drops its first argument and returns the
        // English wording.
        pageServices.emplace(NotificationScreenServices{*bloc, navigator, clock, [this] { return user; },
                                                        [](const QString &, const QString &english) { return english; }});
        return std::make_unique<NotificationAdapter>(*pageServices, false);
    }

    // Declared before the component that refers to it, so it is also destroyed after it.
    std::optional<NotificationsApiCalls> notifications;
    BlocPtr<NotificationBloc> bloc;
    std::optional<StateRecorder<NotificationBloc>> recorder;
    Navigator navigator{nullptr};
    std::optional<NotificationScreenServices> pageServices;
};

TEST_F(NotificationBlocTest, TheFirstPageIsGroupedAndAWidePageSelectsItsFirstEntry)
{
    // The true asks as a wide page does: the first entry is selected and its issue put beside the
    // list without a tap.
    send(RequestNotification{QStringLiteral("demo"), true}, 2);
    EXPECT_TRUE(std::holds_alternative<LoadingNotification>(recorder->states().front()));
    EXPECT_EQ(loaded().groups.today.size(), 3);
    EXPECT_EQ(loaded().selectedText, QStringLiteral("Demo changed the status to Done"));
    // 1772442000000 ms is 09:00 UTC on 2 March 2026, the day the fixture's clock is set to.
    EXPECT_EQ(loaded().selectedTimestamp, 1772442000000);
    ASSERT_TRUE(loaded().secondPane);
    EXPECT_EQ(loaded().secondPane->issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(loaded().secondPane->tab, 0);
}

// Each issue put beside the list is a pane of its own, the same issue again too, so that
// it is read afresh; a row without an issue takes the pane away.
TEST_F(NotificationBlocTest, EachChosenPaneIsANewOneAndNoneTakesItAway)
{
    send(RequestNotification{QStringLiteral("demo"), true}, 2);
    ASSERT_TRUE(loaded().secondPane);
    const quint64 first = loaded().secondPane->identity;
    // This one value is sent twice below, so the differing identities come from the component and
    // not from the event.
    const NotificationPane pane{QStringLiteral("TRL-2"), 1, 0};
    send(SetSecondPane{pane, QStringLiteral("Ann commented"), 1}, 1);
    ASSERT_TRUE(loaded().secondPane);
    const quint64 chosen = loaded().secondPane->identity;
    EXPECT_NE(chosen, first);
    EXPECT_EQ(loaded().secondPane->issueKey, QStringLiteral("TRL-2"));
    send(SetSecondPane{pane, QStringLiteral("Ann commented"), 1}, 1);
    ASSERT_TRUE(loaded().secondPane);
    EXPECT_NE(loaded().secondPane->identity, chosen) << "the same issue again";
    // The event still moves the selection: its text is taken over while the pane goes.
    send(SetSecondPane{std::nullopt, QStringLiteral("Release is out"), 2}, 1);
    EXPECT_FALSE(loaded().secondPane);
    EXPECT_EQ(loaded().selectedText, QStringLiteral("Release is out"));
}

TEST_F(NotificationBlocTest, AFailedPageIsAnErrorAndAFailedFurtherPageIsAskedAgain)
{
    // times(1) spends the fault on a single request, so the same event succeeds when it is sent
    // again below.
    site->addFault("POST", QStringLiteral("/plugins/servlet/{servlet}/notificationlist"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("servlet down"))).times(1));
    send(RequestNotification{QStringLiteral("demo"), false}, 2);
    EXPECT_TRUE(std::holds_alternative<NotificationError>(bloc->state()));

    send(RequestNotification{QStringLiteral("demo"), false}, 2);
    ASSERT_TRUE(std::holds_alternative<NotificationLoaded>(bloc->state()));
    EXPECT_FALSE(loaded().secondPane) << "a narrow page has no pane";

    site->addFault("POST", QStringLiteral("/plugins/servlet/{servlet}/notificationlist"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("busy"))).times(1));
    // Drops the first-page requests, which end in the same path and would be counted too.
    site->clearRequests();
    // Both events ask from 20. The servlet starts with three entries, so the offset goes by the
    // page size and not by the entries received, and it does not move on to 40 for the second
    // event.
    bloc->add(RequestMoreNotifications{});
    bloc->add(RequestMoreNotifications{});
    ASSERT_TRUE(testing_support::waitUntil([&] { return site->requests().size() >= 2; }));
    QStringList asked;
    for (const fake_jira::RecordedRequest &request : site->requests())
        if (request.path.endsWith(QLatin1String("notificationlist")))
            asked << request.queryValue(QStringLiteral("startAt"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("20"), QStringLiteral("20")})) << "a failed page is asked for again";
}

TEST_F(NotificationBlocTest, SetSecondPaneWhileLoadingIsIgnored)
{
    // No list has been loaded yet to select in. The event must not be kept for later either: the
    // load that follows still has timestamp 0, and only the same event sent after it gives 5.
    bloc->add(SetSecondPane{NotificationPane{QStringLiteral("TRL-2"), 1}, QStringLiteral("x"), 5});
    send(RequestNotification{QStringLiteral("demo"), false}, 2);
    EXPECT_EQ(loaded().selectedTimestamp, 0);
    send(SetSecondPane{NotificationPane{QStringLiteral("TRL-2"), 1}, QStringLiteral("x"), 5}, 1);
    EXPECT_EQ(loaded().selectedTimestamp, 5);
    ASSERT_TRUE(loaded().secondPane);
    EXPECT_EQ(loaded().secondPane->issueKey, QStringLiteral("TRL-2"));
}

TEST_F(NotificationBlocTest, ACloudHistoryOf25IssuesGetsEachItsIssue)
{
    // A seeded Cloud site for the searches, the backend's history naming 25 issues.
    site = std::make_unique<fake_jira::FakeJira>(fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::Cloud});
    ASSERT_TRUE(site->start());
    // The account still points at the replaced site, so its address, credentials and deployment
    // all have to follow before the component is made again.
    user->baseUrl = base(*site);
    signIn(QStringLiteral("Basic"), QString::fromLatin1(site->basicAuthorization()));
    setCloud(true);
    QStringList keys;
    // 25 is more than the servlet's page of 20; here all of them come with the first request, and
    // each must still be matched with its own issue.
    for (int i = 1; i <= 25; ++i)
        keys << QStringLiteral("TRL-%1").arg(i);
    // One day before the fixture's clock, so every entry lands in the yesterday group.
    fake_jira::NotificationHistoryRoutes::installCloudHistory(*backend, keys, QStringLiteral("2026-03-01"));
    makeBloc();

    send(RequestNotification{QStringLiteral("demo"), false}, 2);
    ASSERT_TRUE(std::holds_alternative<NotificationLoaded>(bloc->state()));
    const QList<model::SingleNotification> &yesterday = loaded().groups.yesterday;
    ASSERT_EQ(yesterday.size(), 25);
    for (const model::SingleNotification &entry : yesterday) {
        SCOPED_TRACE(entry.issueKey->toStdString());
        ASSERT_TRUE(entry.issue);
        EXPECT_EQ(entry.issue->key, entry.issueKey);
    }
}

TEST_F(NotificationBlocTest, AFurtherPageJoinsTheDayGroups)
{
    // 25 on the servlet: a first page of 20 and five more.
    for (int i = 4; i <= 25; ++i)
        servlet->notificationIds << QStringLiteral("n-%1").arg(i);
    send(RequestNotification{QStringLiteral("demo"), false}, 2);
    // Sums the three groups, so the counts hold whatever day an entry falls on.
    const auto listed = [&] {
        return loaded().groups.today.size() + loaded().groups.yesterday.size() + loaded().groups.earlier.size();
    };
    EXPECT_EQ(listed(), 20);
    // One state is enough: a further page brings no loading state, so the list already shown stays
    // in place.
    send(RequestMoreNotifications{}, 1);
    EXPECT_EQ(listed(), 25);
}

// The page asks for one further page at a time: again only once the last one has come.
TEST_F(NotificationBlocTest, ThePageAsksForTheNextPageOnceEachPageHasCome)
{
    // With the three entries already there this makes 45, that is pages of 20, 20 and 5, leaving
    // two to ask for after the first.
    for (int i = 4; i <= 45; ++i)
        servlet->notificationIds << QStringLiteral("n-%1").arg(i);
    // The test sends no event itself: opening the page asks for the first page.
    auto page = openPage();
    ASSERT_TRUE(testing_support::waitUntil([&] { return std::holds_alternative<NotificationLoaded>(bloc->state()); }));
    const auto asked = [&] {
        QStringList starts;
        for (const fake_jira::RecordedRequest &request : site->requests())
            if (request.path.endsWith(QLatin1String("notificationlist")) && request.hasQueryItem(QStringLiteral("startAt")))
                starts << request.queryValue(QStringLiteral("startAt"));
        return starts;
    };
    site->clearRequests();
    page->loadMoreNotifications();
    page->loadMoreNotifications();
    // 40 entries mean that the second page has come, which lets the page ask again; a call made
    // earlier would be dropped like the second one above.
    ASSERT_TRUE(testing_support::waitUntil([&] { return loaded().groups.earlier.size() + loaded().groups.yesterday.size()
                                                         + loaded().groups.today.size() == 40; }));
    EXPECT_EQ(asked(), QStringList{QStringLiteral("20")}) << "one request while the page is on its way";
    page->loadMoreNotifications();
    ASSERT_TRUE(testing_support::waitUntil([&] { return asked().size() == 2; }));
    EXPECT_EQ(asked().last(), QStringLiteral("40"));
    // The last page comes before the test's services go.
    ASSERT_TRUE(testing_support::waitUntil([&] { return bloc->runningCount() == 0; }));
}

// A pull asks for the first page again only once it goes further than the pull distance.
TEST_F(NotificationBlocTest, APullPastTheDistanceAsksForTheFirstPageAgain)
{
    auto page = openPage();
    ASSERT_TRUE(testing_support::waitUntil([&] { return std::holds_alternative<NotificationLoaded>(bloc->state()); }));
    const auto asked = [&] {
        return std::count_if(site->requests().begin(), site->requests().end(), [](const fake_jira::RecordedRequest &r) {
            return r.path.endsWith(QLatin1String("notificationlist"));
        });
    };
    const auto before = asked();
    page->pulled(0);
    // Pulling gives negative offsets. Exactly -kPullDistance is not enough and one further is, so
    // the three calls make one request.
    page->pulled(-NotificationAdapter::kPullDistance);
    page->pulled(-NotificationAdapter::kPullDistance - 1);
    // Waiting for the component to be idle as well lets a surplus request from the earlier calls
    // show up in the count.
    ASSERT_TRUE(testing_support::waitUntil([&] { return asked() > before && bloc->runningCount() == 0; }));
    EXPECT_EQ(asked(), before + 1);
}

TEST_F(NotificationBlocTest, TwoFirstPagesInFlightListEachNotificationOnce)
{
    // The shell asks as its page is made and again when it is shown: both answers come.
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("POST", QStringLiteral("/plugins/servlet/{servlet}/notificationlist"),
                   fake_jira::Fault::normal().heldBy(hold));
    bloc->add(RequestNotification{QStringLiteral("demo"), false});
    bloc->add(RequestNotification{QStringLiteral("demo"), false});
    // Two held answers prove that both requests were out before either was answered; releasing
    // sooner could let them run one after the other.
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 2; }));
    hold->release();
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return bloc->runningCount() == 0 && std::holds_alternative<NotificationLoaded>(bloc->state()); }));
    // 3 and not 6: the later first page replaces the earlier one instead of being added to it.
    EXPECT_EQ(loaded().groups.today.size(), 3);
}

TEST_F(NotificationBlocTest, ThePageClosedWhileItsRequestIsHeldLeavesTheAnswerToTheComponent)
{
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("POST", QStringLiteral("/plugins/servlet/{servlet}/notificationlist"),
                   fake_jira::Fault::normal().heldBy(hold));
    auto page = openPage();
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));
    // The request belongs to the component, which the fixture owns, so closing the page does not
    // cancel it.
    page.reset();
    hold->release();
    ASSERT_TRUE(testing_support::waitUntil([&] { return std::holds_alternative<NotificationLoaded>(bloc->state()); }));
    EXPECT_EQ(loaded().groups.today.size(), 3);
}

} // namespace
