// The board on the fake site and the fake Tempo Cloud: the seeded week in its
// columns, the week steps, a load overtaken by a newer one, the cards' forms and
// sheet, deletes, and a card dragged onto another day.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/board_view/tempo_board_columns.h"
#include "screens/tempo_time_sheets_screen/board_view/tempo_timesheets_board_controller.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_card_model.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"

#include <QJsonDocument>
#include <boost/json.hpp>

#include <memory>

// Lists read as text in a failure's message.
void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

using fake_jira::AnswerHold;
using fake_jira::FakeResponse;
using fake_jira::Fault;
using testing_support::waitUntil;

namespace {

// Runs the board controller headless, without its QML, against either deployment: cloud() tells
// which, and the helpers below hide where Tempo's data, routes and requests live. Tests address
// cards by column, 0 for Monday to 6 for Sunday, and by row within that column.
class TempoBoardTest : public TempoSite
{
protected:
    // The base class is set up first, because the lines below use its user, store, clock and
    // navigator. On Cloud the user and the clock stay as the base left them.
    void SetUp() override
    {
        TempoSite::SetUp();
        if (!cloud()) {
            user->key = QStringLiteral("JIRAUSER10000");
            const QDate monday = store().weekStart();
            // The clock moves to nine o'clock on the Monday the store is seeded for, so that
            // "today" falls in the seeded week. Otherwise the board would open on, and showToday()
            // would return to, a week without the expected cards.
            clock.setNowMs(QDateTime(monday, QTime(9, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch());
        }
        // The forms are registered by name with placeholder addresses: the tests read just the
        // name and the arguments of the entry the board opened.
        navigator.registerScreen(tempo_screens::logTime, QUrl(QStringLiteral("qrc:/log.qml")));
        navigator.registerScreen(tempo_screens::planTime, QUrl(QStringLiteral("qrc:/plan.qml")));
        navigator.registerScreen(tempo_screens::moveWorklog, QUrl(QStringLiteral("qrc:/move.qml")));
    }

    // On Server the Tempo routes are installed in the Jira fake and carry the store; on Cloud
    // Tempo is a host of its own. Both give the same kind of store, so most checks need no branch.
    fake_jira::TempoStore &store() { return cloud() ? tempo->store() : fake_jira::TempoRoutes::installation(*jira).store; }
    // Faults must be added to the host that answers the Tempo calls, which is the Jira fake itself
    // on Server.
    fake_jira::FakeJira &tempoHost() { return cloud() ? tempo->api() : *jira; }
    QString worklogPath() const
    {
        // A route pattern for addFault(), not a finished path: the placeholder stands for the id,
        // so a fault set on it isn't tied to one worklog.
        return cloud() ? QStringLiteral("/4/worklogs/{id}") : QStringLiteral("/rest/tempo-timesheets/4/worklogs/{id}");
    }
    QString planDeletePath() const
    {
        return cloud() ? QStringLiteral("/4/plans/{id}") : QStringLiteral("/rest/tempo-planning/1/allocation/{id}");
    }
    QString worklogsListPath() const
    {
        return cloud() ? QStringLiteral("/4/worklogs/user/{accountId}") : QStringLiteral("/rest/tempo-timesheets/3/worklogs");
    }
    // Returns copies in the order recorded. On Cloud it reads Tempo's requests alone, so the
    // lookups of issue and project details in Jira aren't counted; on Server it reads the one host
    // that serves both.
    QList<fake_jira::RecordedRequest> requests(const QByteArray &method) const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : cloud() ? tempo->requests() : jira->requests())
            if (request.method == method)
                found.append(request);
        return found;
    }

    // Returns as soon as the load has begun, with the status still "loading". Wait with loaded()
    // before reading columns or totals.
    std::unique_ptr<TempoTimesheetsBoardController> openBoard()
    {
        auto board = std::make_unique<TempoTimesheetsBoardController>(*services);
        board->start();
        return board;
    }
    static bool loaded(const TempoTimesheetsBoardController &board)
    {
        // This looks at the present status, so after a call that reloads it is meaningful only if
        // that call has already moved the status away from "loaded". Where the reload may begin
        // later, wait for a new request first.
        return waitUntil([&] { return board.status() == QLatin1String("loaded"); });
    }
    static QStringList titles(const TempoTimesheetsBoardController &board, int column)
    {
        QStringList found;
        for (const TempoCard &card : board.columns()->cardsAt(column)->cards())
            found << card.title;
        return found;
    }
    /// The id the worklog calls take for Monday's first worklog (on Server its Jira worklog id).
    static qint64 firstWorklogId(const TempoTimesheetsBoardController &board)
    {
        // Needs a finished load with a worklog on Monday, since at(0) on an empty list is out of
        // bounds. A worklog without an id reads as 0.
        return board.days().at(0).issues.at(0).tempoWorklogId.value_or(0);
    }
    static QStringList tints(const TempoTimesheetsBoardController &board)
    {
        QStringList found;
        for (const TempoBoardColumn &column : board.columns()->columns())
            found << column.tint;
        return found;
    }
    // The arguments of the entry on top of the navigator, so read them before pop() takes that
    // entry away.
    QVariantMap arguments() const { return navigator.entries().last().arguments; }
    /// Waits for the toast of this text.
    void expectToast(const QString &expected)
    {
        // Compares the whole text, and the failure message reads the toast again after the wait,
        // so it shows what stood there when time ran out.
        EXPECT_TRUE(waitUntil([&] { return toasts.text() == expected; }))
            << "shown: " << toasts.text().toStdString() << ", not " << expected.toStdString();
    }
};

TEST_P(TempoBoardTest, TheSeededWeekFillsItsColumns)
{
    auto board = openBoard();
    EXPECT_EQ(board->status(), QStringLiteral("loading"));
    // Comparing the whole list also proves that opening the board sends this event once and no
    // other.
    EXPECT_EQ(events, QList<AnalyticsEventKey>{AnalyticsEventKey::tempoBoardMode});
    ASSERT_TRUE(loaded(*board));
    ASSERT_EQ(board->columns()->rowCount(), 7);
    const TempoBoardColumn monday = board->columns()->columns().at(0);
    EXPECT_EQ(monday.totals, QStringLiteral("3h 30m of 8h"));
    // 3h 30m is 12600 seconds and 8h is 28800, so the bar stands at 0.4375.
    EXPECT_DOUBLE_EQ(monday.progress, 12600.0 / 28800.0);
    EXPECT_EQ(board->columns()->cardsAt(0)->worklogCount(), 2);
    EXPECT_EQ(board->columns()->cardsAt(1)->planCount(), 1) << "the project's plan on its first day";
    EXPECT_EQ(board->columns()->cardsAt(3)->planCount(), 1);
    EXPECT_TRUE(board->columns()->columns().at(4).holiday);
    EXPECT_EQ(tints(*board), (QStringList{"normal", "normal", "normal", "normal", "holiday", "normal", "normal"}));
    // The holiday on Friday asks for no hours, which leaves four days of eight: 32h rather than
    // 40h.
    EXPECT_EQ(board->totals(), QStringLiteral("15h 30m / 32h"));
    // The expected range is worked out from the store's Monday, and the fixed en_US locale keeps
    // the month names independent of the machine's language.
    const QDate monday0 = store().weekStart();
    EXPECT_EQ(board->weekRange(), QLocale(QStringLiteral("en_US")).toString(monday0, QStringLiteral("MMM d - ")) + " "
                                      + QLocale(QStringLiteral("en_US")).toString(monday0.addDays(6), QStringLiteral("MMM d, yyyy")));
    // Cloud names the issues and projects by id only: their details come from Jira.
    if (cloud()) {
        EXPECT_EQ(titles(*board, 0), (QStringList{"Login fails when the password contains an ampersand",
                                                  "Show the sprint goal on the board"}));
        // Worklogs come before plans within a column, so the project's plan is row 1 on Tuesday.
        // The tests that tap or drag card (1, 1) depend on this order.
        EXPECT_EQ(titles(*board, 1), (QStringList{"Show the sprint goal on the board", "Trelliq Demo"}));
        EXPECT_EQ(titles(*board, 3), (QStringList{"Update the release notes for 1.2"}));
    } else {
        EXPECT_EQ(titles(*board, 0), (QStringList{"Review the timesheet export", "Prepare the release notes"}));
        EXPECT_EQ(titles(*board, 1), (QStringList{"Prepare the release notes", "Tempo Demo"}));
        EXPECT_EQ(titles(*board, 3), (QStringList{"Fix the login time-out"}));
    }
    // The project's plan covers Tuesday and Wednesday, yet Wednesday's single row is its worklog.
    EXPECT_EQ(board->columns()->cardsAt(2)->rowCount(), 1) << "a plan of two days shows on its first day only";
}

TEST_P(TempoBoardTest, TheWeekStepsAndComesBackToToday)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    const QString thisWeek = board->weekRange();
    // Each step is followed by its own wait, because the range and totals are checked against the
    // week that has finished loading.
    board->nextWeek();
    ASSERT_TRUE(loaded(*board));
    EXPECT_NE(board->weekRange(), thisWeek);
    EXPECT_EQ(board->totals(), QStringLiteral("0h / 40h")) << "an empty week ahead: five days of eight hours";
    board->previousWeek();
    ASSERT_TRUE(loaded(*board));
    EXPECT_EQ(board->weekRange(), thisWeek);
    // Three days before Monday is the Friday of the week before, so picking it must change the
    // range.
    board->pickDay(store().weekStart().addDays(-3));
    ASSERT_TRUE(loaded(*board));
    EXPECT_NE(board->weekRange(), thisWeek) << "the week holding the picked day";
    board->showToday();
    ASSERT_TRUE(loaded(*board));
    EXPECT_EQ(board->weekRange(), thisWeek);
}

// Two loads are made to finish in the wrong order: the answer for next week is kept back until
// this week has loaded again, and must then have no effect.
TEST_P(TempoBoardTest, ALoadOvertakenByANewerOneChangesNothing)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    const QString thisWeek = board->weekRange();
    auto hold = std::make_shared<AnswerHold>();
    // The hold is added after the first load and for one request, so it catches the load of next
    // week. With no limit it would also stop the newer load, and the wait for "loaded" would never
    // end.
    tempoHost().addFault("GET", worklogsListPath(), Fault::normal().heldBy(hold).times(1));
    board->nextWeek();
    // Makes sure the older request has reached the fake before the newer one is sent; otherwise
    // the newer request could be the one held.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    board->showToday();
    ASSERT_TRUE(loaded(*board));
    hold->release();
    // The older answer lands and is dropped: the newer week stays.
    ASSERT_TRUE(waitUntil([&] { return requests("GET").size() > 0 && hold->heldCount() == 0; }));
    // Gives the board a turn of the event loop to handle the late answer, without which the checks
    // below could pass before it was even looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(board->weekRange(), thisWeek);
    // Had the older answer been applied, this would read "0h / 40h", the totals of the empty week
    // ahead.
    EXPECT_EQ(board->totals(), QStringLiteral("15h 30m / 32h"));
}

TEST_P(TempoBoardTest, AFailedLoadShowsTheErrorViewUntilALoadSucceeds)
{
    // Set before the board opens, since start() sends the request at once. It fails one request,
    // so the load begun by showToday() goes through.
    tempoHost().addFault("GET", worklogsListPath(), Fault::answer(FakeResponse::jiraError(500, "down")).times(1));
    auto board = openBoard();
    ASSERT_TRUE(waitUntil([&] { return board->status() == QLatin1String("error"); }));
    board->showToday();
    // Checked straight after the call, before the answer can be handled: the status goes from
    // "error" to "loaded" without passing through "loading".
    EXPECT_EQ(board->status(), QStringLiteral("error")) << "the error view stays while the next load runs";
    ASSERT_TRUE(loaded(*board));
    board->installTempo();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("webView"));
    const QString url = arguments().value(QStringLiteral("url")).toString();
    // Cloud and Server have different marketplace pages. Only the end of the address is compared,
    // which leaves the site in front of it free.
    EXPECT_TRUE(url.endsWith(cloud() ? QStringLiteral("/jira/marketplace/discover/app/is.origo.jira.tempo-plugin")
                                     : QStringLiteral("/plugins/servlet/upm/marketplace/search?q=tempo")))
        << url.toStdString();
    // Counted before pop(), because leaving the web view is what starts the reload.
    const auto before = requests("GET").size();
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return requests("GET").size() > before; })) << "the board loads again";
}

TEST_P(TempoBoardTest, ACardsTapAndSheetOpenItsForms)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    board->tapCard(0, 0);
    ASSERT_EQ(navigator.currentName(), tempo_screens::logTime);
    // The form receives the worklog as JSON text, not as a map, so it is parsed before its id is
    // compared.
    const QVariantMap worklog = QJsonDocument::fromJson(arguments().value(QStringLiteral("worklog")).toString().toUtf8()).toVariant().toMap();
    EXPECT_EQ(worklog.value(QStringLiteral("tempoWorklogId")).toLongLong(), firstWorklogId(*board));
    const auto before = requests("GET").size();
    navigator.pop();
    // The status may still be "loaded" from the earlier load, so a new request is awaited first
    // and the status after it.
    ASSERT_TRUE(waitUntil([&] { return requests("GET").size() > before; })) << "the shown week loads again";
    ASSERT_TRUE(loaded(*board));

    // The issue's plan logs time on its issue; no load follows.
    board->tapCard(3, 0);
    ASSERT_EQ(navigator.currentName(), tempo_screens::logTime);
    EXPECT_TRUE(arguments().contains(QStringLiteral("plan")));
    navigator.pop();
    board->tapCard(1, 1);
    ASSERT_EQ(navigator.currentName(), tempo_screens::logTime);
    EXPECT_FALSE(arguments().contains(QStringLiteral("plan"))) << "a project's plan names no issue";
    navigator.pop();

    board->openSheet(0, 0);
    EXPECT_TRUE(board->sheetOpen());
    EXPECT_EQ(board->sheetCanMove(), !cloud());
    EXPECT_FALSE(board->sheetCanEdit());
    // Called on both deployments on purpose: on Cloud the call must do nothing, even though the
    // sheet is open on a worklog. There the sheet stays up and has to be closed by hand before the
    // next one.
    board->sheetMove();
    if (!cloud()) {
        EXPECT_FALSE(board->sheetOpen());
        ASSERT_EQ(navigator.currentName(), tempo_screens::moveWorklog);
        // The move form takes its ids as text, so the number is converted before it is compared.
        EXPECT_EQ(arguments().value(QStringLiteral("worklogId")).toString(), QString::number(firstWorklogId(*board)));
        EXPECT_EQ(arguments().value(QStringLiteral("issueKey")).toString(), QStringLiteral("TEMPO-1"));
        navigator.pop();
    } else {
        EXPECT_TRUE(board->sheetOpen()) << "Cloud offers no move";
        board->closeSheet();
    }
    board->openSheet(3, 0);
    // Edit and move exclude each other here: on Server a plan can be edited and a worklog moved,
    // while on Cloud neither is offered.
    EXPECT_EQ(board->sheetCanEdit(), !cloud());
    EXPECT_FALSE(board->sheetCanMove());
    board->sheetEdit();
    if (!cloud()) {
        ASSERT_EQ(navigator.currentName(), tempo_screens::planTime);
        EXPECT_TRUE(arguments().contains(QStringLiteral("plan")));
    } else {
        EXPECT_NE(navigator.currentName(), tempo_screens::planTime);
    }
}

TEST_P(TempoBoardTest, ADeleteConfirmedRemovesTheWorklogAndItsTime)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    // Remembered before the delete, to look for this very worklog in the store afterwards.
    const qint64 id = store().worklogs().first().id;
    board->openSheet(0, 0);
    board->sheetDelete();
    EXPECT_FALSE(board->sheetOpen());
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete Logwork"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Are you sure you want to delete this logwork?"));
    dialogs.cancel();
    // A request sent by mistake after the cancel might be waiting in the event loop, so the loop
    // runs once before the list is found empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(requests("DELETE").isEmpty()) << "cancelled: nothing is sent";

    board->openSheet(0, 0);
    board->sheetDelete();
    dialogs.submit();
    // A second submit, as from a double tap, must not send a second request.
    dialogs.submit();
    expectToast(QStringLiteral("Worklog has been deleted successfully"));
    EXPECT_EQ(requests("DELETE").size(), 1) << "one request per dialog";
    EXPECT_TRUE(std::none_of(store().worklogs().cbegin(), store().worklogs().cend(),
                             [&](const auto &worklog) { return worklog.id == id; }));
    // The first worklog holds 1h 30m, so Monday falls from 3h 30m to 2h and the week from 15h 30m
    // to 14h, while the hours asked for stay as they were.
    EXPECT_EQ(board->columns()->cardsAt(0)->worklogCount(), 1);
    EXPECT_EQ(board->columns()->columns().at(0).totals, QStringLiteral("2h of 8h"));
    EXPECT_EQ(board->totals(), QStringLiteral("14h / 32h")) << "the week's time is the sum of its days";
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "the spinner has closed";
}

TEST_P(TempoBoardTest, AFailedDeleteSaysSoAndKeepsTheCard)
{
    // Neither fault has a limit, so each matching delete fails. The two statuses differ, 500 and
    // 404, and the user sees the same kind of plain toast for both.
    tempoHost().addFault("DELETE", worklogPath(), Fault::answer(FakeResponse::jiraError(500, "locked")));
    tempoHost().addFault("DELETE", planDeletePath(), Fault::answer(FakeResponse::jiraError(404, "gone")));
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    board->openSheet(0, 0);
    board->sheetDelete();
    dialogs.submit();
    expectToast(QStringLiteral("Failed to delete worklog."));
    // The card count is unchanged, so the card must not leave the column until the delete has
    // succeeded.
    EXPECT_EQ(board->columns()->cardsAt(0)->worklogCount(), 2);
    board->openSheet(3, 0);
    board->sheetDelete();
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete Plan"));
    dialogs.submit();
    expectToast(QStringLiteral("Failed to delete plan."));
    EXPECT_EQ(board->columns()->cardsAt(3)->planCount(), 1);
}

TEST_P(TempoBoardTest, APlanDeletedLeavesItsDay)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    board->openSheet(3, 0);
    board->sheetDelete();
    dialogs.submit();
    expectToast(QStringLiteral("Plan deleted succesfully."));
    EXPECT_EQ(board->columns()->cardsAt(3)->rowCount(), 0);
    // The week is seeded with two plans, and the project's is the one left.
    EXPECT_EQ(store().plans().size(), 1);
}

TEST_P(TempoBoardTest, AHeldPressStartsTheDragAndTintsTheColumns)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    board->pressCard(0, 0);
    // One millisecond short of the hold time of 500.
    clock.advanceMs(499);
    EXPECT_FALSE(board->dragging());
    board->releasePress();
    // The clock now stands 509 ms after the press, so a timer that outlived the release would have
    // started a drag.
    clock.advanceMs(10);
    EXPECT_FALSE(board->dragging()) << "lifted before the hold: no drag";
    board->pressCard(0, 1);
    clock.advanceMs(500);
    ASSERT_TRUE(board->dragging());
    EXPECT_EQ(board->dragColumn(), 0);
    EXPECT_EQ(board->dragRow(), 1);
    // The column the card came from is tinted "other" like the rest, and the holiday keeps its own
    // tint throughout the drag.
    EXPECT_EQ(tints(*board), (QStringList{"other", "other", "other", "other", "holiday", "other", "other"}));
    board->hover(2);
    EXPECT_EQ(board->hoveredColumn(), 2);
    EXPECT_EQ(tints(*board), (QStringList{"other", "other", "hovered", "other", "holiday", "other", "other"}));
    // During a drag, position 50 in a range from 0 to 1000 gives a step of -7. The same call after
    // the cancel gives 0.
    EXPECT_EQ(board->edgeScroll(50, 0, 1000), -7);
    board->cancelDrag();
    EXPECT_FALSE(board->dragging());
    // -1 means that no column is hovered.
    EXPECT_EQ(board->hoveredColumn(), -1);
    EXPECT_EQ(board->edgeScroll(50, 0, 1000), 0) << "no drag, no scrolling";
    EXPECT_TRUE(requests("PUT").isEmpty());
}

TEST_P(TempoBoardTest, AWorklogDroppedOnFridayMovesThere)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    // A copy, not a reference: the store's own entry changes with the move, and the summary is
    // compared at the end.
    const auto moved = store().worklogs().first();
    // Starts the drag directly, without the press and the hold, which have a test of their own.
    board->startDrag(0, 0);
    board->hover(4);
    board->drop(4);
    // The request and the store are read right after this wait, so it relies on the drag lasting
    // until the move has been answered.
    ASSERT_TRUE(waitUntil([&] { return !board->dragging(); }));
    ASSERT_EQ(requests("PUT").size(), 1);
    const boost::json::value body = bodyOf(requests("PUT").first());
    const QDate friday = store().weekStart().addDays(4);
    if (cloud()) {
        EXPECT_EQ(body.at("startDate"), boost::json::value(friday.toString(Qt::ISODate).toStdString()));
        // at() throws on a missing field, so the estimate must be sent as an explicit null and not
        // left out.
        EXPECT_TRUE(body.at("remainingEstimateSeconds").is_null());
    } else {
        // Server takes a date and time in one field, so the day changes and the nine o'clock start
        // is kept; Cloud's body has the date by itself.
        EXPECT_EQ(body.at("started"), boost::json::value((friday.toString(Qt::ISODate) + "T09:00:00.000").toStdString()))
            << "the worklog keeps its time of day";
    }
    EXPECT_EQ(store().worklogs().first().date, friday) << "the fake holds it there";
    EXPECT_EQ(board->columns()->cardsAt(0)->worklogCount(), 1);
    EXPECT_EQ(board->columns()->cardsAt(4)->worklogCount(), 1);
    EXPECT_EQ(board->columns()->columns().at(0).totals, QStringLiteral("2h of 8h"));
    // Friday is the holiday, so the moved 1h 30m stands against 0h, and the 32h of the week don't
    // change.
    EXPECT_EQ(board->columns()->columns().at(4).totals, QStringLiteral("1h 30m of 0h"));
    EXPECT_EQ(board->totals(), QStringLiteral("15h 30m / 32h")) << "the time only changed its day";
    EXPECT_EQ(tints(*board).at(0), QStringLiteral("normal"));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    EXPECT_EQ(titles(*board, 4), QStringList{cloud() ? QStringLiteral("Login fails when the password contains an ampersand")
                                                     : moved.summary})
        << "the moved worklog keeps its issue";
}

TEST_P(TempoBoardTest, APlanDroppedOnAnotherDayRunsThereAlone)
{
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    // The project's plan of Tuesday and Wednesday.
    board->startDrag(1, 1);
    // Dropped without a hover() before it: the target is the column given to drop().
    board->drop(5);
    ASSERT_TRUE(waitUntil([&] { return !board->dragging(); }));
    ASSERT_EQ(requests("PUT").size(), 1);
    const boost::json::value body = bodyOf(requests("PUT").first());
    const std::string saturday = store().weekStart().addDays(5).toString(Qt::ISODate).toStdString();
    // Start and end are both Saturday, so a plan of two days shrinks to the one day it was dropped
    // on. The deployments differ in the field names alone.
    EXPECT_EQ(body.at(cloud() ? "startDate" : "start"), boost::json::value(saturday));
    EXPECT_EQ(body.at(cloud() ? "endDate" : "end"), boost::json::value(saturday));
    EXPECT_EQ(board->columns()->cardsAt(1)->planCount(), 0);
    EXPECT_EQ(board->columns()->cardsAt(5)->planCount(), 1);
    EXPECT_EQ(titles(*board, 5), QStringList{cloud() ? QStringLiteral("Trelliq Demo") : QStringLiteral("Tempo Demo")})
        << "the moved plan keeps its details";
}

// One refused move: the status and body the fake answers with, and the text the error dialog must
// then show.
struct Refusal
{
    int status;
    const char *body;
    const char *alert;
};

TEST_P(TempoBoardTest, ARefusedMoveSaysWhyAndKeepsTheDays)
{
    // Text in "errors" is shown as it is, and an object there as its JSON. Without "errors" the
    // status picks the wording: one sentence for 400, another for 404. A "message" field is not
    // used.
    const QList<Refusal> refusals{
        {400, R"({"errors":"The period is locked"})", "The period is locked"},
        {400, R"({"message":"no"})", "Worklog cannot be updated for some reasons"},
        {404, R"({"errors":{"id":"unknown"}})", R"({"id":"unknown"})"},
        {404, R"({})", "Worklog cannot be found in the system"},
    };
    auto board = openBoard();
    ASSERT_TRUE(loaded(*board));
    for (const Refusal &refusal : refusals) {
        // Each refusal is used up by one request, so the next round meets its own answer.
        tempoHost().addFault("PUT", worklogPath(), Fault::answer(FakeResponse::json(refusal.body, refusal.status)).times(1));
        board->startDrag(0, 0);
        board->drop(2);
        ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); })) << refusal.body;
        EXPECT_EQ(dialogs.title(), QStringLiteral("Error"));
        EXPECT_EQ(dialogs.message(), QString::fromUtf8(refusal.alert));
        EXPECT_FALSE(board->dragging());
        // Monday keeps both worklogs and Wednesday its one, so a refused card is back where it
        // was.
        EXPECT_EQ(board->columns()->cardsAt(0)->worklogCount(), 2);
        EXPECT_EQ(board->columns()->cardsAt(2)->worklogCount(), 1);
        // Closes the dialog; left open, it would satisfy the next round's wait before that round's
        // answer came.
        dialogs.submit();
    }
    // On Server a plan is updated at a path without an id, unlike the one it is deleted at.
    tempoHost().addFault("PUT", cloud() ? QStringLiteral("/4/plans/{id}") : QStringLiteral("/rest/tempo-planning/1/plan"),
                         Fault::answer(FakeResponse::json("{}", 400)).times(1));
    board->startDrag(3, 0);
    board->drop(2);
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Plan cannot be updated"));
    EXPECT_EQ(board->columns()->cardsAt(3)->planCount(), 1);
}

TEST_P(TempoBoardTest, TheBoardClosedWhileTheFakeHoldsItsAnswer)
{
    auto hold = std::make_shared<AnswerHold>();
    tempoHost().addFault("GET", worklogsListPath(), Fault::normal().heldBy(hold));
    {
        auto board = openBoard();
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    }
    hold->release();
    // Counted before the event loop handles the released answer, so a follow-up request set off by
    // it would show as a difference.
    const auto before = requests("GET").size();
    EXPECT_TRUE(waitUntil([&] { return hold->heldCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests("GET").size(), before) << "the closed board asks for nothing more";
}

// The tests above are parameterized and need this to run; each one runs on Cloud and on Server,
// and cloud() picks the branch.
TRELLIQ_BOTH_DEPLOYMENTS(TempoBoardTest);

} // namespace
