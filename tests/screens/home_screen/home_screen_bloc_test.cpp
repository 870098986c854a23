/*
 * Drives HomeScreenBloc with events and checks the states it emits, then connects it to push
 * messages and a navigator. Events go in through the bloc's queue, which reads the stored choice
 * and the notification count, asks the servlet when no count is stored, and emits a loaded state
 * with page, badge and tracker. A recorder keeps each state in order, so tests wait for a number
 * of new states instead of for time. Preferences, servlet and clock are shared through the
 * fixture, and a test must set them up before sending the event that reads them. The push tests
 * tie subscriptions to a shell object and destroy it to see what remains.
 */
#include "screens/home_screen/home_screen_bloc.h"

#include "core/navigation/navigator.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "platform/crash_reporter.h"
#include "screens/home_screen/home_context.h"
#include "screens/home_screen/home_push.h"

#include "support/rest/push_fixture.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <coroutine>

namespace {

using testing_support::await;
using testing_support::StateRecorder;

// The page expected for an account that has stored no choice.
const HomePage kAssignedToMe = HomePages::issueList(QStringLiteral("assignedToMe"), HomePages::assignedToMeJql,
                                                    HomePages::assignedToMeJql);

// The app-wide component against the add-on's servlet on the fake site, with
// the account's preferences in memory and time on a manual clock.
/// The failures handed to the crash reporter.
struct RecordingCrashes final : CrashReporter
{
    // Keeps reasons in the order they were reported, so a test can check both the first text and
    // that no second report followed.
    void recordError(const QString &reason) override { reasons << reason; }
    QStringList reasons;
};

class HomeScreenBlocTest : public PushFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the base fixture and the sign-in come first, the notification calls
        // must exist before the services dereference them, and the recorder needs a finished bloc
        // to listen to. The two closing false values leave the extra home page kinds switched off.
        PushFixture::SetUp();
        signIn();
        clock.setNowMs(1'765'000'000'000);
        notifications.emplace(api, preferences, [this] { return user; }, brand, NotificationsApiCalls::Device{});
        bloc = makeBloc<HomeScreenBloc>(HomeScreenServices{crashes, preferences, *notifications, [this] { return user; }, clock,
                                                           [this] { ++sheetsShown; }, false, false});
        recorder.emplace(*bloc);
    }

    void TearDown() override
    {
        // Reverse of the set-up: the recorder goes before the bloc it listens to, and the bloc
        // before the fixture parts it uses.
        recorder.reset();
        bloc.reset();
        PushFixture::TearDown();
    }

    /// The servlet's list holds this many notifications.
    void holdNotifications(int count)
    {
        // Clearing first makes a second call replace the list instead of adding to it.
        servlet->notificationIds.clear();
        for (int i = 0; i < count; ++i)
            servlet->notificationIds << QStringLiteral("n-%1").arg(i);
    }

    // Waits until the write is done, so an event sent next reads the new count.
    void storeCount(const QString &count) { testing_support::awaitDone(preferences.setNotificationCount(count)); }
    // "?" stands for no value at all, which keeps that result apart from an empty stored text.
    QString storedCount() { return await(preferences.getNotificationCount()).value_or(QStringLiteral("?")); }
    int countRequests() const { return int(site->requestsTo(QStringLiteral("/plugins/servlet/trelliq/notificationlist")).size()); }

    /// Sends the event and waits for `states` more states.
    void send(HomeScreenEvent event, std::size_t states)
    {
        // The count is taken before the event is added, so a state emitted at once still counts as
        // new. With `states` at 0 there is nothing further to wait for: the event is queued, and
        // the call does not prove that no state follows. A failed assertion leaves this helper
        // only, not the calling test.
        const std::size_t before = recorder->states().size();
        bloc->add(std::move(event));
        ASSERT_TRUE(recorder->waitForCount(before + states)) << "states so far: " << recorder->states().size();
    }

    const HomeScreenLoadedState &lastLoaded() const
    {
        // Throws when the newest state is not a loaded one, so call it only after waiting for that
        // state.
        return std::get<HomeScreenLoadedState>(recorder->states().back());
    }

    // Declared before the bloc, which uses it, so that it is also destroyed after the bloc.
    std::optional<NotificationsApiCalls> notifications;
    RecordingCrashes crashes;
    BlocPtr<HomeScreenBloc> bloc;
    std::optional<StateRecorder<HomeScreenBloc>> recorder;
    int sheetsShown = 0;
};

TEST_F(HomeScreenBlocTest, AFreshAccountShowsItsAssignedIssuesAndAsksTheServletEachStart)
{
    holdNotifications(3);
    send(GetHomePageSelection{}, 1);
    ASSERT_EQ(recorder->states().size(), 1u) << "Initial is the state already; only the loaded one is new";
    EXPECT_EQ(lastLoaded(), (HomeScreenLoadedState{kAssignedToMe, QStringLiteral("3")}));
    // The servlet's 3 reaches the badge only; the preference stays empty, and this is what makes
    // the next load ask again.
    EXPECT_EQ(storedCount(), QString()) << "the server's answer is not stored";
    EXPECT_EQ(countRequests(), 1);

    // Going back to loading first makes the second load visible: it gives the same page and badge,
    // and a state equal to the current one is not a new state.
    send(SetHomeScreenLoading{}, 1);
    send(GetHomePageSelection{}, 1);
    EXPECT_EQ(countRequests(), 2) << "asked again until a count event stores one";
}

TEST_F(HomeScreenBlocTest, TheBadgeFollowsTheStoredCount)
{
    struct Case
    {
        QString stored;
        QString badge;
    };
    // 10 is the first count shown shortened, as "9+", while 0 is shown as it is and not hidden.
    for (const Case &c : {Case{QStringLiteral("9"), QStringLiteral("9")}, Case{QStringLiteral("10"), QStringLiteral("9+")},
                          Case{QStringLiteral("0"), QStringLiteral("0")}}) {
        SCOPED_TRACE(c.stored.toStdString());
        storeCount(c.stored);
        // In the first round the bloc is still in its initial state, so loading changes nothing
        // and no state may be waited for. Later rounds start from a loaded state and do produce
        // one.
        send(SetHomeScreenLoading{}, std::holds_alternative<HomeScreenInitial>(bloc->state()) ? 0 : 1);
        send(GetHomePageSelection{}, 1);
        EXPECT_EQ(lastLoaded().notificationBadge, c.badge);
    }
    EXPECT_EQ(countRequests(), 0) << "a stored count is not asked for";
}

// A count that cannot be read reaches the crash reporter, not only the log, and leaves
// the count as it was.
TEST_F(HomeScreenBlocTest, AFailedCountReadIsReportedAndKeepsTheCount)
{
    storeCount(QStringLiteral("4"));
    send(GetHomePageSelection{}, 1);
    ASSERT_EQ(lastLoaded().notificationBadge, QStringLiteral("4"));
    EXPECT_TRUE(crashes.reasons.isEmpty());
    // From here reads of the key-value store fail. The event is added directly and not through
    // send, because the test waits for the report and not for a number of states.
    keyValues.failReads = true;
    bloc->add(GetHomePageSelection{});
    ASSERT_TRUE(testing_support::waitUntil([&] { return !crashes.reasons.isEmpty(); }));
    EXPECT_TRUE(crashes.reasons.first().startsWith(QStringLiteral("reading the notification count failed")))
        << crashes.reasons.first().toStdString();
    keyValues.failReads = false;
    // Adding one is a way to look at the count the bloc holds: 4 becomes 5 only if the failed read
    // neither cleared nor replaced it.
    send(AddNotificationCountByOne{}, 1);
    EXPECT_EQ(lastLoaded().notificationBadge, QStringLiteral("5")) << "the count stayed as it was";
    EXPECT_EQ(crashes.reasons.size(), 1);
}

TEST_F(HomeScreenBlocTest, CountEventsStoreTheCountAndKeepTheHomePage)
{
    storeCount(QStringLiteral("8"));
    send(GetHomePageSelection{}, 1);
    send(AddNotificationCountByOne{}, 1);
    EXPECT_EQ(lastLoaded(), (HomeScreenLoadedState{kAssignedToMe, QStringLiteral("9")}));
    // 9 becomes 10: the badge turns to "9+", but the store must keep the exact "10", or later
    // additions would have no number to count from.
    send(AddNotificationCountByOne{}, 1);
    EXPECT_EQ(lastLoaded().notificationBadge, QStringLiteral("9+"));
    EXPECT_EQ(storedCount(), QStringLiteral("10"));

    send(MakeNotificationCountZero{}, 1);
    // Comparing the whole state also proves that the home page was left alone when the count
    // changed.
    EXPECT_EQ(lastLoaded(), (HomeScreenLoadedState{kAssignedToMe, QStringLiteral("0")}));
    EXPECT_EQ(storedCount(), QStringLiteral("0"));
}

TEST_F(HomeScreenBlocTest, AStoredChoiceOpensItsViewAndABadSchemaLeavesThePageLoading)
{
    testing_support::awaitDone(preferences.setHomePageSelections(QStringLiteral("boards")));
    send(GetHomePageSelection{}, 1);
    EXPECT_EQ(lastLoaded().page.screen, QStringLiteral("boards"));

    HomePageSelectionValues values;
    // Text that is not JSON makes building the page fail. The one new state is then the initial
    // one, which replaces the boards page shown before.
    values.schema = QStringLiteral("{not json");
    testing_support::awaitDone(preferences.setHomePageSelections(QStringLiteral("SingleSchema"), values));
    send(GetHomePageSelection{}, 1);
    EXPECT_TRUE(std::holds_alternative<HomeScreenInitial>(bloc->state()));
    EXPECT_TRUE(bloc->currentPage().isEmpty());

    // The bloc is already in its initial state, so clearing gives no new state to wait for.
    send(GetHomePageSelection{true}, 0);
    // A failed choice does not block the bloc: a page set directly is shown as usual.
    send(SetHomeScreen{kAssignedToMe}, 1);
    EXPECT_EQ(lastLoaded().page, kAssignedToMe);
}

// A read of the stored choice still waiting for the badge's count when a page is set (the
// shell's start, then a choice) shows nothing when it ends: it would undo that choice.
TEST_F(HomeScreenBlocTest, AReadOvertakenByAChosenPageLeavesThatPage)
{
    // No count is stored, so the read has to ask the servlet, which gives the test a point to stop
    // it at. The stored choice is a filter, unlike the boards page set later, so a late result
    // would show in the states.
    holdNotifications(3);
    testing_support::awaitDone(preferences.setHomePageSelections(QStringLiteral("SingleFilter")));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("POST", QStringLiteral("/plugins/servlet/{servlet}/notificationlist"),
                   fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->add(GetHomePageSelection{});
    // Waiting for the held request ensures that the read is really under way before the page is
    // set; otherwise the two would not overlap.
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 1; }));
    // One value is reused for every later event and comparison, so repeated settings of the page
    // can be compared with it.
    const HomePage boards = HomePages::fresh(QStringLiteral("boards"));
    send(SetHomeScreen{boards}, 1);
    // Index of the state that shows the chosen page; the check at the end starts here and ignores
    // what came before.
    const std::size_t chosen = recorder->states().size() - 1;

    hold->release();
    // The read ends as it takes the servlet's count, which a page set again shows.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        // The overtaken read emits nothing that could be waited for. Setting the same page again
        // makes the bloc show its current count, and "3" can appear only once the servlet's answer
        // has arrived.
        bloc->add(SetHomeScreen{boards});
        const auto *loaded = std::get_if<HomeScreenLoadedState>(&recorder->states().back());
        return loaded && loaded->notificationBadge == QStringLiteral("3");
    }));
    // One more preference read gives a state emitted late the chance to be recorded before the
    // list is checked.
    await(preferences.getHomePageSelection());
    const auto &states = recorder->states();
    for (std::size_t i = chosen; i < states.size(); ++i) {
        const auto *loaded = std::get_if<HomeScreenLoadedState>(&states[i]);
        ASSERT_TRUE(loaded) << "state " << i << " blanked the chosen page";
        EXPECT_EQ(loaded->page, boards) << "state " << i;
    }
}

TEST_F(HomeScreenBlocTest, ClearOnlyGoesBackToLoading)
{
    storeCount(QStringLiteral("4"));
    send(GetHomePageSelection{}, 1);
    // The flag asks for clearing alone: the stored choice is not loaded again, so the initial
    // state stays the last one.
    send(GetHomePageSelection{true}, 1);
    EXPECT_TRUE(std::holds_alternative<HomeScreenInitial>(recorder->states().back()));
}

TEST_F(HomeScreenBlocTest, StopwatchesCountOnTheClockAndTheStripSurvivesCountChanges)
{
    storeCount(QStringLiteral("1"));
    send(GetHomePageSelection{}, 1);
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(clock.nowMs());
    // Starting gives two states, first the initial one and then the loaded one with the Tempo
    // menu, hence the wait for 2 and the look at the last but one.
    send(StartIssueTracking{QStringLiteral("TRL-1"), QStringLiteral("Review"), start}, 2);
    ASSERT_TRUE(std::holds_alternative<HomeScreenInitial>(recorder->states().at(recorder->states().size() - 2)));
    // A copy, because more states are recorded before the test is done with this one.
    const HomeScreenLoadedState started = lastLoaded();
    EXPECT_EQ(started.page.screen, QStringLiteral("tempoMenu"));
    ASSERT_TRUE(started.tracker && started.tracker->stopwatch);
    EXPECT_TRUE(started.tracker->isTrackerRunning);
    EXPECT_EQ(started.tracker->issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(bloc->currentPage(), kAssignedToMe) << "the Tempo menu is shown, not kept";

    clock.advanceMs(3'723'456);
    EXPECT_EQ(IssueStopwatch::format(started.tracker->stopwatch->elapsedMs()), QStringLiteral("01:02:03.45"));

    // A second start of the same key changes nothing.
    const std::size_t before = recorder->states().size();
    // Its own lack of effect is shown through the event after it: both together may add one state,
    // and that one belongs to the count.
    bloc->add(StartIssueTracking{QStringLiteral("TRL-1"), QString(), start});
    send(AddNotificationCountByOne{}, 1);
    EXPECT_EQ(recorder->states().size(), before + 1);
    EXPECT_EQ(lastLoaded().page, kAssignedToMe) << "the previous home page again";
    ASSERT_TRUE(lastLoaded().tracker) << "a count change keeps the strip";
    EXPECT_EQ(lastLoaded().tracker->issueKey, QStringLiteral("TRL-1"));

    // Pausing also goes through two states, and the second shows the page for logging the time
    // while the tracker stays in the strip.
    send(PauseIssueTracking{QStringLiteral("TRL-1"), QStringLiteral("Review"), start}, 2);
    EXPECT_EQ(lastLoaded().page.screen, QStringLiteral("logTempoTime"));
    ASSERT_TRUE(lastLoaded().tracker);
    EXPECT_FALSE(lastLoaded().tracker->isTrackerRunning);
    // 100 hours after the pause the time must still be the one reached when it was paused.
    clock.advanceMs(360'000'000);
    EXPECT_EQ(IssueStopwatch::format(lastLoaded().tracker->stopwatch->elapsedMs()), QStringLiteral("01:02:03.45"));
    EXPECT_EQ(clock.pendingCount(), 0u) << "no timer ticks for the stopwatch";
}

TEST_F(HomeScreenBlocTest, ARunningTrackerSurvivesTheEndOfTheProcess)
{
    QString kept;
    // Builds a bloc whose last two services read and write `kept`. That text is all the two blocs
    // share about trackers, as a file would be between two runs. It is declared first because both
    // blocs refer to it.
    const auto withStore = [&] {
        return makeBloc<HomeScreenBloc>(HomeScreenServices{crashes, preferences, *notifications, [this] { return user; }, clock,
                                                           {}, false, false, [&kept] { return kept; },
                                                           [&kept](const QString &trackers) { kept = trackers; }});
    };
    auto before = withStore();
    // The events carry a null start time; the time expected at the end equals the clock's advance,
    // so counting begins at the clock's time when the tracker starts.
    before->add(StartIssueTracking{QStringLiteral("TRL-7"), QStringLiteral("Review"), QDateTime()});
    before->add(StartIssueTracking{QStringLiteral("TRL-8"), QString(), QDateTime()});
    before->add(PauseIssueTracking{QStringLiteral("TRL-8"), QString(), QDateTime()});
    // Only running trackers are kept: TRL-8 was started and then paused, so its key must be gone
    // from the text again.
    ASSERT_TRUE(testing_support::waitUntil([&] { return kept.contains(QLatin1String("TRL-7")) && !kept.contains(QLatin1String("TRL-8")); }))
        << kept.toStdString();
    // The first bloc ends before the clock moves, so the hour passes while no bloc holds this
    // tracker.
    before.reset();

    // The next process, an hour, two minutes and three seconds later.
    clock.advanceMs(3'723'000);
    auto after = withStore();
    StateRecorder<HomeScreenBloc> states(*after);
    storeCount(QStringLiteral("0"));
    after->add(GetHomePageSelection{});
    ASSERT_TRUE(states.waitForCount(1));
    const auto &loaded = std::get<HomeScreenLoadedState>(states.states().back());
    ASSERT_TRUE(loaded.tracker);
    EXPECT_EQ(loaded.tracker->issueKey, QStringLiteral("TRL-7"));
    EXPECT_EQ(loaded.tracker->trackerDescription, QStringLiteral("Review"));
    EXPECT_TRUE(loaded.tracker->isTrackerRunning);
    // 3,723,000 ms is 1 h, 2 min and 3 s. The full span counts, so what is kept must tell when the
    // tracker started and not merely how long it had run.
    EXPECT_EQ(IssueStopwatch::format(loaded.tracker->stopwatch->elapsedMs()), QStringLiteral("01:02:03.00"));
}

TEST_F(HomeScreenBlocTest, TheSheetOpensAndTheBrandSwitchesAddChoices)
{
    // Opening the sheet is a callback and not a state, so nothing is waited for here and the
    // counter is polled instead.
    send(ShowHomeBottomSheet{}, 0);
    EXPECT_TRUE(testing_support::waitUntil([&] { return sheetsShown == 1; }));
    EXPECT_EQ(bloc->homePageKinds(), (QList<HomePageSelection>{HomePageSelection::Dashboards, HomePageSelection::Boards,
                                                               HomePageSelection::Projects, HomePageSelection::Filters}));
    auto full = makeBloc<HomeScreenBloc>(HomeScreenServices{crashes, preferences, *notifications, [this] { return user; }, clock,
                                                            {}, true, true});
    // The first four are the kinds offered without the switches; the two extra ones follow them,
    // so the order is checked as well.
    EXPECT_EQ(full->homePageKinds().mid(4),
              (QList<HomePageSelection>{HomePageSelection::AssetManagement, HomePageSelection::Tempo}));
}

TEST_F(HomeScreenBlocTest, PushMessagesRaiseTheBadgeAndOpenTheirIssueWhileTheShellLives)
{
    storeCount(QStringLiteral("2"));
    send(GetHomePageSelection{}, 1);
    DesktopPushMessages push;
    HomeContext context;
    Navigator navigator(nullptr);
    navigator.reset(QStringLiteral("home"));
    std::vector<boost::json::object> logged;
    HomePush::Services services{push, *bloc, context, navigator,
                                [&logged](boost::json::object payload) { logged.push_back(std::move(payload)); }};
    // The shell is a bare QObject because only its lifetime matters here: the subscriptions end
    // with it. It is held by pointer so that the test can destroy it midway.
    auto shell = std::make_unique<QObject>();
    context.set(shell.get());
    ASSERT_TRUE(testing_support::awaitDone(HomePush::initNotifications(*shell, services)));
    ASSERT_EQ(logged.size(), 1u) << "the permission's answer goes to the log file";
    EXPECT_TRUE(logged[0].contains("data"));

    PushMessage message;
    message.hasNotification = true;
    message.title = QStringLiteral("Ann commented on TRL-1");
    message.body = QStringLiteral("Looks good to me");
    message.data.insert(QStringLiteral("issueKey"), QStringLiteral("TRL-1"));
    // Counted before the signal is emitted, since the bloc may answer at once.
    const std::size_t before = recorder->states().size();
    Q_EMIT push.foregroundMessage(message);
    ASSERT_TRUE(recorder->waitForCount(before + 1));
    ASSERT_EQ(logged.size(), 2u);
    // The title and body are logged, but the data with the issue key is not, so the whole object
    // is compared.
    EXPECT_EQ(logged[1], (boost::json::object{{"title", "Ann commented on TRL-1"}, {"body", "Looks good to me"}}));
    EXPECT_EQ(lastLoaded().notificationBadge, QStringLiteral("3"));
    EXPECT_EQ(navigator.depth(), 1) << "a message in front opens nothing";

    Q_EMIT push.openedMessage(message);
    // Opening a message adds a page on top of home, which makes the depth 2.
    EXPECT_EQ(navigator.currentName(), QStringLiteral("issueDetails"));
    EXPECT_EQ(navigator.entries().constLast().arguments.value(QStringLiteral("initialTab")).toInt(), 1);

    // The shell gone, its subscriptions are too.
    shell.reset();
    Q_EMIT push.openedMessage(message);
    // The depth stays at 2; a subscription that outlived the shell could have opened the issue
    // once more.
    EXPECT_EQ(navigator.depth(), 2);
}

// A tapped local notification opens its issue while a shell is shown; with no shell, or
// without a payload, it opens nothing.
TEST_F(HomeScreenBlocTest, ATappedLocalNotificationOpensItsIssueOnlyWhileAShellIsShown)
{
    DesktopPushMessages push;
    HomeContext context;
    Navigator navigator(nullptr);
    navigator.reset(QStringLiteral("home"));
    HomePush::Services services{push, *bloc, context, navigator, {}};
    // The payload is nested three deep: the outer "data" is text holding JSON, whose own "data" is
    // again text holding JSON, and only that innermost object has the issue key. Each layer must
    // be parsed separately to reach ABC-3.
    const QString payload = QStringLiteral(
        R"j({"data":"{\"data\":\"{\\\"big_text_summary\\\":\\\"Ann commented on ABC-3\\\",\\\"issueKey\\\":\\\"ABC-3\\\"}\"}"})j");
    HomePush::handleLocalTap(payload, services);
    EXPECT_EQ(navigator.depth(), 1) << "no shell is shown";
    QObject shell;
    context.set(&shell);
    // A shell is shown by now, so it is the missing payload alone that keeps the navigator at
    // home.
    HomePush::handleLocalTap(QString(), services);
    EXPECT_EQ(navigator.depth(), 1);
    HomePush::handleLocalTap(payload, services);
    ASSERT_EQ(navigator.currentName(), QStringLiteral("issueDetails"));
    EXPECT_EQ(navigator.entries().constLast().arguments.value(QStringLiteral("issueKey")).toString(), QStringLiteral("ABC-3"));
}

// The push service of a test: the permission is asked until the test answers it.
class HeldPushMessages final : public PushMessages
{
public:
    // An awaitable that completes when the test decides: it is not ready at first, so the
    // coroutine suspends and leaves its handle in `asking`, and the test's resume() lets it go on.
    struct Answer
    {
        HeldPushMessages &push;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> waiting) { push.asking = waiting; }
        void await_resume() const {}
    };

    QCoro::Task<QString> token() override { co_return QString(); }
    QCoro::Task<Permission> requestPermission() override
    {
        co_await Answer{*this};
        co_return Permission::Authorised;
    }
    QCoro::Task<std::optional<PushMessage>> initialMessage() override
    {
        // Counted because the result is empty either way; without the counter a launch message
        // that was read could not be told from one that was not.
        ++launchReads;
        co_return std::nullopt;
    }

    // Null until a permission request suspends, and replaced by the next request. Resume it once
    // for each request, as a handle stays here after its use.
    std::coroutine_handle<> asking;
    int launchReads = 0;
};

// The shell closed while the permission is asked: the answer is still logged,
// but no launch message is read and no message opens anything.
TEST_F(HomeScreenBlocTest, AShellClosedWhileThePermissionIsAskedSubscribesToNothing)
{
    HeldPushMessages push;
    HomeContext context;
    Navigator navigator(nullptr);
    navigator.reset(QStringLiteral("home"));
    std::vector<boost::json::object> logged;
    HomePush::Services services{push, *bloc, context, navigator,
                                [&logged](boost::json::object payload) { logged.push_back(std::move(payload)); }};
    auto shell = std::make_unique<QObject>();
    // The task runs up to the permission request at once, so the handle is already set when the
    // next line checks it.
    QCoro::Task<> setUp = HomePush::initNotifications(*shell, services);
    ASSERT_TRUE(push.asking);
    // The shell goes while the coroutine is suspended, so what runs after the resume must find out
    // that it is gone before using it.
    shell.reset();
    push.asking.resume();
    ASSERT_TRUE(testing_support::awaitDone(std::move(setUp)));
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(push.launchReads, 0);

    PushMessage message;
    message.data.insert(QStringLiteral("issueKey"), QStringLiteral("TRL-1"));
    Q_EMIT push.openedMessage(message);
    // Emitted after the set-up has ended, so a subscription made in spite of the closed shell
    // would show as a second page.
    EXPECT_EQ(navigator.depth(), 1);

    // A shell that stays reads it and subscribes.
    auto kept = std::make_unique<QObject>();
    // The second set-up suspends again and stores a new handle, so the resume below continues this
    // one. The context holds no shell in this test, so opening the message rests on the
    // subscription alone.
    QCoro::Task<> keptSetUp = HomePush::initNotifications(*kept, services);
    push.asking.resume();
    ASSERT_TRUE(testing_support::awaitDone(std::move(keptSetUp)));
    EXPECT_EQ(push.launchReads, 1);
    Q_EMIT push.openedMessage(message);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("issueDetails"));
}

} // namespace
