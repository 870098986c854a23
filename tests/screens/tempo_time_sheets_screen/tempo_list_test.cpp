// The list on the fake site and the fake Tempo Cloud: the strip of the week, the
// chosen day's cards and time, the steps and jumps, swipes, the hint and the forms.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/cards/tempo_card_model.h"
#include "screens/tempo_time_sheets_screen/list_view/tempo_timesheets_list_controller.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"

using fake_jira::AnswerHold;
using fake_jira::FakeResponse;
using fake_jira::Fault;
using testing_support::waitUntil;

namespace {

// Drives the list's controller without its QML against a fake Tempo store, once for Cloud and once
// for Data Center. The helpers pick the fake server, store and path that fit the deployment, so a
// test body reads the same for both. A test opens a list, waits for it to settle, calls what a
// gesture would call, then checks the selected day, the cards and the number of requests. Faults
// that hold or refuse an answer must be set before the call that sends the request. The clock
// stands on the seeded Monday, so today and the store's week start are the same day.
class TempoListTest : public TempoSite
{
protected:
    void SetUp() override
    {
        // Must come first: the lines below use the user, clock, store and navigator that the base
        // sets up.
        TempoSite::SetUp();
        if (!cloud())
            user->key = QStringLiteral("JIRAUSER10000");
        // Monday of the seeded week.
        clock.setNowMs(QDateTime(store().weekStart(), QTime(9, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch());
        navigator.registerScreen(tempo_screens::logTime, QUrl(QStringLiteral("qrc:/log.qml")));
        navigator.registerScreen(tempo_screens::planTime, QUrl(QStringLiteral("qrc:/plan.qml")));
    }

    // Takes the same branch as tempoHost(), so the store a test reads belongs to the server that
    // its faults are set on.
    fake_jira::TempoStore &store() { return cloud() ? tempo->store() : fake_jira::TempoRoutes::installation(*jira).store; }
    fake_jira::FakeJira &tempoHost() { return cloud() ? tempo->api() : *jira; }
    // A route pattern for addFault(), with the account id left as a placeholder, not a path to
    // request.
    QString worklogsListPath() const
    {
        return cloud() ? QStringLiteral("/4/worklogs/user/{accountId}") : QStringLiteral("/rest/tempo-timesheets/3/worklogs");
    }
    // Counts requests of every kind on the host that serves Tempo. On Cloud the requests to the
    // Jira fake are left out.
    int requestCount() const { return int(cloud() ? tempo->requests().size() : jira->requests().size()); }
    QVariantMap arguments() const { return navigator.entries().last().arguments; }

    // Returns as soon as the first load is started, so callers wait with settled(). The caller
    // owns the list and may destroy it while a request is still running.
    std::unique_ptr<TempoTimesheetsListController> openList()
    {
        auto list = std::make_unique<TempoTimesheetsListController>(*services);
        list->start();
        return list;
    }
    // Both conditions are needed: a week step shows as reloading(), while the first load and a
    // failure show in status(). The result is false on a timeout, so it has to be asserted.
    static bool settled(const TempoTimesheetsListController &list)
    {
        return waitUntil([&] { return list.status() == QLatin1String("loaded") && !list.reloading(); });
    }
    // Index 0 is Monday and 6 is Sunday. The index must be within the strip, so check its size
    // first.
    static QVariantMap cell(const TempoTimesheetsListController &list, int index)
    {
        return list.strip().at(index).toMap();
    }
};

TEST_P(TempoListTest, TodaysDayShowsItsCardsAndItsTime)
{
    auto list = openList();
    // Read before the event loop runs again, so the first answer cannot have arrived yet.
    EXPECT_EQ(list->status(), QStringLiteral("loading"));
    EXPECT_EQ(events, QList<AnalyticsEventKey>{AnalyticsEventKey::tempoListMode});
    ASSERT_TRUE(settled(*list));
    EXPECT_EQ(list->selectedDay(), store().weekStart());
    ASSERT_EQ(list->strip().size(), 7);
    EXPECT_TRUE(cell(*list, 0).value("selected").toBool());
    EXPECT_TRUE(cell(*list, 0).value("today").toBool());
    EXPECT_FALSE(cell(*list, 1).value("selected").toBool());
    EXPECT_EQ(cell(*list, 0).value("name").toString(), QStringLiteral("Mon"));
    EXPECT_EQ(cell(*list, 0).value("number").toInt(), store().weekStart().day());
    // The month's first three letters and the year: a week starting in March 2024 gives "Mar
    // 2024".
    EXPECT_EQ(list->title(), QLocale(QStringLiteral("en_US")).monthName(store().weekStart().month()).left(3) + " "
                                 + QString::number(store().weekStart().year()));
    EXPECT_EQ(list->cards()->worklogCount(), 2);
    EXPECT_EQ(list->loggedText(), QStringLiteral("3h 30m"));
    EXPECT_EQ(list->requiredText(), QStringLiteral("/ 8h"));
    // 3h 30m is 12600 seconds and 8h is 28800, so the bar stands at 0.4375.
    EXPECT_DOUBLE_EQ(list->progress(), 12600.0 / 28800.0);
    EXPECT_FALSE(list->emptyDay());

    // Another day: no call, its own cards; the same day again changes nothing.
    const int before = requestCount();
    list->selectDay(1);
    EXPECT_EQ(list->cards()->worklogCount(), 1);
    EXPECT_EQ(list->cards()->planCount(), 1) << "worklogs first, then plans";
    list->selectDay(1);
    // Saturday has neither cards nor required time, so both texts fall to zero hours.
    list->selectDay(5);
    EXPECT_TRUE(list->emptyDay());
    EXPECT_EQ(list->loggedText(), QStringLiteral("0h"));
    EXPECT_EQ(list->requiredText(), QStringLiteral("/ 0h"));
    EXPECT_EQ(requestCount(), before);
}

TEST_P(TempoListTest, SwipesStepAWeekAndTodayComesBack)
{
    auto list = openList();
    ASSERT_TRUE(settled(*list));
    list->selectDay(2);
    // Wednesday is two days after the week's start, so one week on is 2 + 7 = 9 days after it.
    list->swipeWeek(1);
    EXPECT_TRUE(list->reloading());
    ASSERT_TRUE(settled(*list));
    EXPECT_EQ(list->selectedDay(), store().weekStart().addDays(9)) << "the same weekday of the next week";
    EXPECT_TRUE(list->emptyDay());
    list->swipeWeek(-1);
    ASSERT_TRUE(settled(*list));
    EXPECT_EQ(list->selectedDay(), store().weekStart().addDays(2));
    EXPECT_EQ(list->cards()->worklogCount(), 1);
    // Ten days before a Monday is a Friday two weeks back, so this jump changes both the week and
    // the weekday.
    list->pickDay(store().weekStart().addDays(-10));
    ASSERT_TRUE(settled(*list));
    EXPECT_EQ(list->selectedDay(), store().weekStart().addDays(-10));
    list->showToday();
    ASSERT_TRUE(settled(*list));
    EXPECT_EQ(list->selectedDay(), store().weekStart());
    EXPECT_EQ(list->cards()->worklogCount(), 2);
}

// The strip's calendar runs from 16 October 2010 to 14 March 2030: a week holding either end
// is shown, a swipe past it loads nothing.
TEST_P(TempoListTest, SwipesStopAtTheEndsOfTheStripsCalendar)
{
    // One end of the calendar: the day to jump to, the direction that leads out, and the day
    // selected after the last step that is allowed.
    struct Case
    {
        const char *name;
        QDate picked;
        int step;
        QDate selected;
    };
    // The limit goes by weeks, not days. 13 October 2010 is before the first day, but its week, 11
    // to 17 October, holds the 16th. One more step back, to 4 to 10 October, holds no day of the
    // calendar. At the other end, 11 to 17 March 2030 holds the 14th and the week after it is
    // outside.
    const Case cases[] = {
        {"the week of the first day", QDate(2010, 10, 20), -1, QDate(2010, 10, 13)},
        {"the week of the last day", QDate(2030, 3, 6), 1, QDate(2030, 3, 13)},
    };
    auto list = openList();
    ASSERT_TRUE(settled(*list));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list->pickDay(c.picked);
        ASSERT_TRUE(settled(*list));
        list->swipeWeek(c.step);
        ASSERT_TRUE(settled(*list));
        EXPECT_EQ(list->selectedDay(), c.selected);
        const int before = requestCount();
        list->swipeWeek(c.step);
        // Needs no wait: an accepted swipe sets reloading() before it returns, as the test above
        // checks.
        EXPECT_FALSE(list->reloading());
        EXPECT_EQ(requestCount(), before) << "a week past the calendar loads nothing";
        EXPECT_EQ(list->selectedDay(), c.selected);
    }
}

TEST_P(TempoListTest, ASwipeWhileTodayLoadsStartsNothingAndTheNewestWeekWins)
{
    auto list = openList();
    ASSERT_TRUE(settled(*list));
    // Leaves today's week first, so that the jump back has a week to load.
    list->swipeWeek(1);
    ASSERT_TRUE(settled(*list));
    auto hold = std::make_shared<AnswerHold>();
    // Holds one answer only. The next request for worklogs is answered at once, which the second
    // half needs for its newer step.
    tempoHost().addFault("GET", worklogsListPath(), Fault::normal().heldBy(hold).times(1));
    list->showToday();
    // Waits until the server has the request, so the swipe surely falls within the jump's load.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    list->swipeWeek(1);
    EXPECT_EQ(list->selectedDay(), store().weekStart()) << "the jump's week is on its way: the swipe moves nothing";
    hold->release();
    ASSERT_TRUE(settled(*list));
    EXPECT_EQ(list->selectedDay(), store().weekStart());
    // A step overtaken by a newer one: the newer week stays.
    auto again = std::make_shared<AnswerHold>();
    tempoHost().addFault("GET", worklogsListPath(), Fault::normal().heldBy(again).times(1));
    list->swipeWeek(1);
    ASSERT_TRUE(waitUntil([&] { return again->heldCount() == 1; }));
    // Unlike a jump to today, a step can be overtaken. The selection has already moved a week
    // ahead, so this step leads back to the seeded week, and its answer comes while the older one
    // is held.
    list->swipeWeek(-1);
    ASSERT_TRUE(settled(*list));
    again->release();
    ASSERT_TRUE(waitUntil([&] { return again->heldCount() == 0; }));
    // Gives the late answer its chance to reach the list. Without this the checks below could pass
    // before it was handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->selectedDay(), store().weekStart());
    EXPECT_EQ(list->cards()->worklogCount(), 2);
}

TEST_P(TempoListTest, TheErrorViewReloadsTheShownWeek)
{
    auto list = openList();
    ASSERT_TRUE(settled(*list));
    // Moves off today's week, so that reloading the shown week and falling back to today give
    // different days.
    list->swipeWeek(-1);
    ASSERT_TRUE(settled(*list));
    // Used up by the first refresh; the second gets the normal answer.
    tempoHost().addFault("GET", worklogsListPath(), Fault::answer(FakeResponse::jiraError(500, "down")).times(1));
    list->refresh();
    ASSERT_TRUE(waitUntil([&] { return list->status() == QLatin1String("error"); }));
    list->refresh();
    ASSERT_TRUE(settled(*list));
    EXPECT_EQ(list->selectedDay(), store().weekStart().addDays(-7)) << "the week shown, not today's";
}

TEST_P(TempoListTest, SwipedCardsDeleteOrOpenTheirForms)
{
    auto list = openList();
    ASSERT_TRUE(settled(*list));
    list->swipeToDelete(0);
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete Logwork"));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return list->cards()->worklogCount() == 1; }));
    // The deleted worklog took 1h 30m of the day's 3h 30m.
    EXPECT_EQ(list->loggedText(), QStringLiteral("2h")) << "the day's time drops without a load";
    EXPECT_EQ(toasts.text(), QStringLiteral("Worklog has been deleted successfully"));

    list->swipeToEdit(0);
    ASSERT_EQ(navigator.currentName(), tempo_screens::logTime);
    EXPECT_TRUE(arguments().contains(QStringLiteral("worklog")));
    // Taken before the pop, since closing the form is what starts the load, even though nothing
    // was saved.
    const int before = requestCount();
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return requestCount() > before; })) << "the week loads again";
    ASSERT_TRUE(settled(*list));

    // Thursday holds a single plan and no worklog, so card 0 is the plan here.
    list->selectDay(3);
    list->tapCard(0);
    ASSERT_EQ(navigator.currentName(), tempo_screens::logTime) << "a plan's card logs its time";
    EXPECT_TRUE(arguments().contains(QStringLiteral("plan")));
    navigator.pop();
    list->swipeToEdit(0);
    ASSERT_EQ(navigator.currentName(), tempo_screens::planTime);
    navigator.pop();
    // The reload starts from the event loop after the pop, so it is waited for. Calling settled()
    // at once could pass on the old week.
    ASSERT_TRUE(waitUntil([&] { return list->reloading(); })) << "the week loads again";
    ASSERT_TRUE(settled(*list));
    list->swipeToDelete(0);
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete Plan"));
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return list->emptyDay(); }));
    list->selectDay(1);
    EXPECT_EQ(list->cards()->planCount(), 1) << "only the deleted plan goes";
    list->selectDay(3);

    // The empty day's links open the forms; no load follows them.
    list->logTime();
    EXPECT_EQ(navigator.currentName(), tempo_screens::logTime);
    navigator.pop();
    list->planTime();
    EXPECT_EQ(navigator.currentName(), tempo_screens::planTime);
    navigator.pop();
    // A reload after a closed form would start only once events run, so they are run before
    // checking that none did.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->reloading());
    list->selectDay(0);
    list->tapCard(0);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "a worklog's tap does nothing";
}

TEST_P(TempoListTest, TheHintPlaysOnceWhileThePreferenceHoldsIt)
{
    auto list = openList();
    ASSERT_TRUE(settled(*list));
    // The hint depends on a stored preference, so it may come later than the cards.
    ASSERT_TRUE(waitUntil([&] { return list->hintShown(); }));
    list->selectDay(5);
    EXPECT_FALSE(list->hintShown()) << "a day without worklogs has no card to move";
    list->selectDay(0);
    // Hides the hint at once and also stores that it was played, which the second list then reads.
    list->hintPlayed();
    EXPECT_FALSE(list->hintShown());
    auto reopened = openList();
    ASSERT_TRUE(settled(*reopened));
    QCoreApplication::processEvents();
    // A preference that cannot be read counts as true, so it fails the check and does not pass
    // unnoticed.
    EXPECT_FALSE(testing_support::await(preferences->getShowTempoListViewOnboardingTips()).value_or(true));
    EXPECT_FALSE(reopened->hintShown());
}

TEST_P(TempoListTest, TheListClosedWhileTheFakeHoldsItsAnswer)
{
    auto hold = std::make_shared<AnswerHold>();
    // Has no limit on its uses, so any request for worklogs would be held, not just the first.
    tempoHost().addFault("GET", worklogsListPath(), Fault::normal().heldBy(hold));
    {
        // The block destroys the list while its request is still open. The answer released later
        // must find no list to call and start no further request.
        auto list = openList();
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    }
    const int before = requestCount();
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return hold->heldCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(requestCount(), before);
}

// Every test above runs for both deployments, so a new expectation has to hold for both or branch
// on cloud().
TRELLIQ_BOTH_DEPLOYMENTS(TempoListTest);

} // namespace
