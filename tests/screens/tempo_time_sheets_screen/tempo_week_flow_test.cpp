// A person signs in (Data Center, or Cloud with a Tempo token), picks "Tempo Timesheets"
// in the home sheet, switches to the board, drags Monday's first worklog onto Friday,
// goes back to the list, deletes Thursday's plan with a swipe, and submits the week to
// a reviewer: the fake holds the move, the delete and the approval.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/app_policy_prompts.h"
#include "app/app_services.h"
#include "core/injections/component_scope.h"
#include "core/navigation/toasts.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "support/fake_jira/fake_tempo_cloud.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/fake_jira/test_certificates.h"
#include "support/qml_warnings.h"
#include "support/scoped_env.h"

#include <QMap>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using fake_jira::FakeTempoCloud;
using testing_support::waitUntil;

// Plays whole walks through the running app with mouse events and checks the result in the fake's
// store, not only on the screen. The same helpers serve both deployments: cloud() decides which
// store and which requests are looked at. A fatal assertion leaves only the function it stands in,
// so calls to helpers that assert are wrapped in ASSERT_NO_FATAL_FAILURE.
class TempoWeekFlowTest : public testing_support::WithoutQmlWarnings<ProjectAppFlowTest>
{
protected:
    // The size matters to the gestures: the drag to Friday counts on a narrow row that has to
    // scroll, and the pull on the board needs 260 free pixels below its cards.
    TempoWeekFlowTest() { windowSize = QSize(400, 1400); }

    void prepare() override
    {
        // The fake is started first, since its addresses are read right after and go both into the
        // environment and into the API service's list of token hosts.
        ASSERT_TRUE(tempo.start());
        apiHost.emplace("TRELLIQ_TEMPO_CLOUD_API_URL", tempo.apiUrl().toString().toUtf8());
        appHost.emplace("TRELLIQ_TEMPO_CLOUD_APP_URL", tempo.appUrl().toString().toUtf8());
        AppServices &app = *scope->app;
        app.api().setTrust({{}, {fake_jira::TestCertificates::ca()}});
        app.api().setTokenHosts({tempo.apiUrl(), tempo.appUrl()});
        prompts.emplace(app.texts(), app.certificatePrompt(), app.toastBars(), app.navigator(), app.toasts(),
                        [] {}, [](const QString &) { return QString(); });
        // The policy keeps a bare pointer to the fixture's `prompts`, which TearDown() takes back.
        app.api().policy().setPrompts(&*prompts);
        // Monday of the seeded week, in the morning.
        scope->clock.setNowMs(QDateTime(store().weekStart(), QTime(9, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch());
    }

    void TearDown() override
    {
        // The pointer is withdrawn while the app still exists, ahead of the base tear-down.
        // Without a scope there is no app to withdraw it from.
        if (scope)
            scope->app->api().policy().setPrompts(nullptr);
        testing_support::WithoutQmlWarnings<ProjectAppFlowTest>::TearDown();
    }

    bool cloud() const { return bool(cloudHosts); }
    // On Cloud the Tempo data lives in a service of its own, on Data Center in the Jira site
    // itself. The store is returned by reference, so each call sees its present content.
    fake_jira::TempoStore &store() { return cloud() ? tempo.store() : fake_jira::TempoRoutes::installation(site).store; }
    // On Data Center this holds all requests to the site, Jira's own among them, so callers have
    // to filter by path and method.
    QList<fake_jira::RecordedRequest> tempoRequests() const { return cloud() ? tempo.requests() : site.requests(); }
    QString top() const { return scope->app->navigator().currentName(); }
    // Lists the open screens from first to last as name/presentation number, joined by commas, for
    // use in failure messages.
    QString stack() const
    {
        QStringList names;
        for (const auto &entry : scope->app->navigator().entries())
            names << entry.name + QLatin1Char('/') + QString::number(int(entry.presentation));
        return names.join(u',');
    }

    void tapChoice(const QString &kind)
    {
        // The place of a choice in the sheet is not taken for granted: up to 40 places are looked
        // through for one whose model has the wanted kind. If none matches, the failure is not
        // fatal and the caller goes on to its next wait.
        for (int i = 0; i < 40; ++i) {
            QQuickItem *choice = shownItem(QStringLiteral("homeChoice%1").arg(i));
            if (choice && choice->property("modelData").toMap().value(QStringLiteral("kind")) == kind)
                return tap(QStringLiteral("homeChoice%1").arg(i));
        }
        ADD_FAILURE() << "no home sheet choice " << kind.toStdString();
    }

    /// The leftmost of the topmost shown items of this name, once it stands still.
    QQuickItem *firstOf(const QString &name)
    {
        // Kept outside the lambda, so the best item survives from one poll to the next. Stays null
        // when the wait runs out, so callers must check it.
        QQuickItem *first = nullptr;
        waitUntil([&] {
            for (QQuickItem *item : findItems(view->window()->contentItem(), name)) {
                const QPointF at = item->mapToScene(QPointF());
                if (!item->isVisible() || item->width() <= 0)
                    continue;
                // The smaller x wins, and y decides only between equal x. Of items at (10, 300),
                // (10, 120) and (200, 50), the one at (10, 120) is chosen: the top card of the
                // leftmost column, though another column has a higher one.
                if (!first || at.x() < first->mapToScene(QPointF()).x()
                    || (at.x() == first->mapToScene(QPointF()).x() && at.y() < first->mapToScene(QPointF()).y()))
                    first = item;
            }
            return first != nullptr;
        });
        return first;
    }

    QPoint centreOf(QQuickItem *item) const
    {
        // Mouse events are sent in window coordinates, so the item's own centre is mapped to the
        // scene first.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    /// Holds Monday's first card, then carries it to the row's right edge until Friday's
    /// column has scrolled in, and lets it go there.
    void dragFirstCardToFriday()
    {
        QQuickItem *card = firstOf(QStringLiteral("tempoBoardCard"));
        ASSERT_TRUE(card);
        QPoint finger = centreOf(card);
        QTest::mousePress(view->window(), Qt::LeftButton, {}, finger, 1000);
        // The app's clock is moved by hand, so the time of the hold passes through this call and
        // not by waiting. The moves start only once the copy is shown, when the press has become a
        // drag.
        scope->clock.advanceMs(500);
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoDragCopy"))) << "the held card follows the finger";
        // In a window 400 wide the edge is at x = 380. The finger gets there in ten steps, so the
        // app sees a path and not one jump.
        const int edge = view->window()->width() - 20;
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), finger + (QPoint(edge, finger.y()) - finger) * step / 10);
        // The row scrolls while the finger stays near its edge: Friday comes in.
        QQuickItem *friday = nullptr;
        // Columns count from Monday as 0, so Friday is 4. It counts as arrived when its centre is
        // left of edge - 150, which is x = 230 in a window 400 wide. Stopping at its first visible
        // pixels would leave the drop point in the scrolling zone.
        for (int moves = 0; moves < 800; ++moves) {
            friday = shownItem(QStringLiteral("tempoDropArea_4"));
            if (friday && centreOf(friday).x() < edge - 150)
                break;
            // The x alternates between edge and edge - 1, so every event is a real movement even
            // though the finger practically rests.
            QTest::mouseMove(view->window(), QPoint(edge - moves % 2, finger.y()));
        }
        ASSERT_TRUE(friday);
        // The drop lands at the column's centre, 40 pixels below the line of the drag, again
        // reached in small steps before the button is let go.
        const QPoint target(centreOf(friday).x(), finger.y() + 40);
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(view->window(), QPoint(edge, finger.y()) + (target - QPoint(edge, finger.y())) * step / 5);
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, target);
    }

    /// Swipes the shown list card of this place toward the end side, past half its width.
    void swipeRight(QQuickItem *card)
    {
        // Starts 20 pixels inside the card and travels 60 percent of its width. On a card 360 wide
        // that is 216 pixels, beyond the half at 180.
        const QPoint from = card->mapToScene(QPointF(20, card->height() / 2)).toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(int(card->width() * 0.6) * step / 10, 0));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(int(card->width() * 0.6), 0));
    }

    // The steps build on one another: the board's checks expect the moved worklog on Friday, and
    // the submission comes last, after the week has been changed. Each tap is followed by a wait
    // for what it should bring, since the next step needs that item on screen.
    void walkTheWeek()
    {
        tap(QStringLiteral("issueListTitleTap"));
        ASSERT_TRUE(waitForItem(QStringLiteral("homeChoice0")));
        tapChoice(QStringLiteral("tempoTimesheets"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoTimesheets")));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoWeekStrip"))) << top().toStdString();
        // The swipe hint plays once on a first visit, on the first card alone.
        const auto shifts = [&] {
            // Maps each card's list index to the offset of its box inside the row. An offset of 0
            // is a card at rest. A card that does not exist also reads as 0 through value(), so
            // only a value other than 0 proves that the first card is there and moving.
            QMap<int, qreal> byIndex;
            for (QQuickItem *box : findItems(view->window()->contentItem(), QStringLiteral("tempoListCard")))
                if (QQuickItem *card = box->parentItem(); card && card->property("index").isValid())
                    byIndex.insert(card->property("index").toInt(), box->x());
            return byIndex;
        };
        ASSERT_TRUE(waitUntil([&] { return shifts().value(0) != 0; })) << "the first card moves";
        // One snapshot is used for all cards, so they are compared at the same moment. It must
        // hold more than one card, or the loop below would have nothing to check.
        const QMap<int, qreal> moving = shifts();
        ASSERT_GT(moving.size(), 1);
        // The map is ordered by index, so starting one past the beginning leaves out card 0, the
        // one that is meant to move.
        for (auto it = std::next(moving.begin()); it != moving.end(); ++it)
            EXPECT_EQ(it.value(), 0) << "card " << it.key() << " moved with the hint";
        // The scene is taken once it has played.
        ASSERT_TRUE(waitUntil([&] {
            // Three outcomes are possible: no value read, a hint still due, and a hint already
            // played. Only a value that is present and false ends the wait.
            const auto shows = testing_support::await(scope->app->preferences().getShowTempoListViewOnboardingTips());
            return shows && !*shows;
        }));
        // The first card eases back into place.
        ASSERT_TRUE(waitUntil([&] { return shifts().value(0) == 0 && !shownItem(QStringLiteral("tempoSwipeEdit")); }));
        ASSERT_TRUE(topStillItem(QStringLiteral("tempoListCard")));
        expectScene("list");
        // Pulled down, the day's cards and an empty day both read the week again.
        const auto worklogReads = [&] {
            qsizetype reads = 0;
            for (const auto &request : tempoRequests())
                reads += request.method == "GET" && request.path.contains(QLatin1String("worklogs")) ? 1 : 0;
            return reads;
        };
        for (const char *view : {"tempoListCards", "tempoEmptyDay"}) {
            if (QLatin1String(view) == QLatin1String("tempoEmptyDay")) {
                // Strip days count from Monday as 0, so this is Saturday, the day without entries
                // here.
                tap(QStringLiteral("tempoStripDay_5"));
                ASSERT_TRUE(waitForItem(QStringLiteral("tempoEmptyDay")));
            }
            // The count is taken right before the pull, so that reads made by opening the view or
            // changing the day are not mistaken for its effect.
            const qsizetype reads = worklogReads();
            ASSERT_NO_FATAL_FAILURE(dragBy(QLatin1String(view), 250, 300));
            ASSERT_TRUE(waitUntil([&] { return worklogReads() > reads; })) << view;
            ASSERT_TRUE(waitUntil([&] { return shownItem(QLatin1String(view)) != nullptr; })) << view;
        }
        // Returns from the empty Saturday to Monday and waits for a card to stand still before the
        // view is switched.
        tap(QStringLiteral("tempoStripDay_0"));
        ASSERT_TRUE(topStillItem(QStringLiteral("tempoListCard")));

        tap(QStringLiteral("tempoBoardMode"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardRow")));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardCard")));
        // A worklog's three dots: Move only on Server, Delete on both; the dimmed board closes it.
        QQuickItem *more = firstOf(QStringLiteral("tempoCardMore"));
        ASSERT_TRUE(more);
        tap(more);
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoSheetDelete")));
        EXPECT_EQ(shownItem(QStringLiteral("tempoSheetMove")) != nullptr, !cloud());
        EXPECT_FALSE(shownItem(QStringLiteral("tempoSheetEdit"))) << "a worklog has no Edit";
        expectScene("card sheet");
        QQuickItem *dim = shownItem(QStringLiteral("tempoCardSheetDim"));
        ASSERT_TRUE(dim);
        // Clicks 40 pixels below the top of the dimmed area and not at its centre, to hit the
        // backdrop itself and not the sheet over it.
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, dim->mapToScene(QPointF(dim->width() / 2, 40)).toPoint());
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("tempoSheetDelete")); }));

        // A copy, taken before the drag: the store's own entry changes its date with the move, and
        // the duration has to be compared with what it was.
        const auto moved = store().worklogs().first();
        ASSERT_NO_FATAL_FAILURE(dragFirstCardToFriday());
        const QDate friday = store().weekStart().addDays(4);
        ASSERT_TRUE(waitUntil([&] { return store().worklogs().first().date == friday; })) << "the fake holds it on Friday";
        EXPECT_EQ(store().worklogs().first().seconds, moved.seconds);
        // The store has the move by now, but the screen may not show it yet, so the column's text
        // is waited for separately.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *totals = shownItem(QStringLiteral("tempoColumnTotals_4"));
            return totals && totals->property("text").toString() == QStringLiteral("1h 30m of 0h");
        }));
        EXPECT_EQ(shownItem(QStringLiteral("tempoBoardTotals"))->property("text").toString(), QStringLiteral("15h 30m / 32h"))
            << "the week's time is the sum of its days";
        expectScene("board after the move");
        // Unlike worklogReads, this counts every method but PUT on a worklogs path. An update of a
        // worklog therefore cannot pass for a new read of the week.
        const auto weekReads = [&] {
            qsizetype reads = 0;
            for (const auto &request : tempoRequests())
                reads += request.method != "PUT" && request.path.contains(QLatin1String("worklogs")) ? 1 : 0;
            return reads;
        };
        const qsizetype reads = weekReads();
        // Friday's column, in view since the move: pulled down from below its cards.
        QQuickItem *cards = topStillItem(QStringLiteral("tempoBoardCards_4"));
        ASSERT_TRUE(cards);
        const QRectF box = cards->mapRectToScene(QRectF(0, 0, cards->width(), cards->height()));
        // The press has to land on free space, since a press on a card could pick it up. With the
        // list's top at 200 and 300 pixels of content, it lands at y = 540.
        const QPoint from(int(box.center().x()), int(box.top() + cards->property("contentHeight").toReal() + 40));
        // The pull travels 250 pixels, in ten steps of 25. The check makes sure that it ends
        // inside the window, with a little to spare.
        ASSERT_LT(from.y() + 260, view->window()->height());
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(0, 25 * step));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(0, 250));
        ASSERT_TRUE(waitUntil([&] { return weekReads() > reads; })) << "pulled down, the board reads the week again";
        // The week read again must still have the worklog on Friday, and the cards must be back
        // before the view is switched.
        ASSERT_TRUE(waitUntil([&] { return store().worklogs().first().date == friday && shownItem(QStringLiteral("tempoBoardCard")); }));

        tap(QStringLiteral("tempoListMode"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoWeekStrip")));
        // Day 3 is Thursday, where the card on top is the plan.
        tap(QStringLiteral("tempoStripDay_3"));
        QQuickItem *plan = topStillItem(QStringLiteral("tempoListCard"));
        ASSERT_TRUE(plan);
        // The number of plans is noted before the swipe. The swipe alone deletes nothing: it opens
        // a dialog, and the plan goes once that is confirmed.
        const auto plans = store().plans().size();
        swipeRight(plan);
        ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
        tap(QStringLiteral("dialogSubmit"));
        ASSERT_TRUE(waitForDialogGone());
        ASSERT_TRUE(waitUntil([&] { return store().plans().size() == plans - 1; })) << "the fake deleted the plan";
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoEmptyLogTime"))) << "Thursday is empty now";

        tap(QStringLiteral("tempoSubmit"));
        ASSERT_TRUE(waitForItem(QStringLiteral("submitRing"))) << stack().toStdString();
        expectScene("submission overview");
        tap(QStringLiteral("submitRing"));
        ASSERT_TRUE(waitForItem(QStringLiteral("reviewerPickerField")));
        tap(QStringLiteral("reviewerPickerField"));
        ASSERT_TRUE(waitForItem(QStringLiteral("reviewerPickerRow_1")));
        tap(QStringLiteral("reviewerPickerRow_1"));
        // The sheet has gone: its dimmed backdrop no longer takes the taps.
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("reviewerPickerRow_1")); }));
        expectScene("submit form");
        tap(QStringLiteral("submitTimesheetSend"));
        // The two deployments send the approval to different paths, so either ending counts. Only
        // a POST is accepted, because reading the approval's state must not be taken for
        // submitting it.
        ASSERT_TRUE(waitUntil([&] {
            for (const auto &request : tempoRequests())
                if (request.method == "POST"
                    && (request.path.endsWith(QLatin1String("/submit")) || request.path.endsWith(QLatin1String("timesheet-approval"))))
                    return true;
            return false;
        })) << "the fake has the approval";
    }

    /// On Data Center, a board card's Move: the form's load fails and the error view, pulled
    /// down, loads it again; an issue found by the picker's search is the target; saved, the
    /// fake holds the worklog on that issue.
    void moveAWorklog()
    {
        tap(QStringLiteral("issueListTitleTap"));
        ASSERT_TRUE(waitForItem(QStringLiteral("homeChoice0")));
        tapChoice(QStringLiteral("tempoTimesheets"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardMode")));
        tap(QStringLiteral("tempoBoardMode"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardCard")));
        QQuickItem *more = firstOf(QStringLiteral("tempoCardMore"));
        ASSERT_TRUE(more);
        // A copy with the worklog's id and issue before the move. Both are needed at the end, when
        // the store's entry has already changed.
        const fake_jira::TempoStore::Worklog first = store().worklogs().first();
        // The fault is in place before the form is opened and answers once only: the first load
        // gets the 500, and the load after the pull gets the real worklog.
        site.addFault("GET", QStringLiteral("/rest/tempo-timesheets/4/worklogs/{id}"),
                      fake_jira::Fault::answer(fake_jira::FakeResponse::json("{}", 500)).times(1));
        tap(more);
        tap(QStringLiteral("tempoSheetMove"));
        ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("tempoMoveWorklog"); }));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoMoveError")));
        EXPECT_FALSE(shownItem(QStringLiteral("tempoMoveSave")));
        ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("tempoMoveError"), 250, 300));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoMoveSave"))) << "pulled down, the form loads again";
        // Only the end of the text is compared, so the field may show something ahead of the
        // worklog's description.
        EXPECT_TRUE(shownItem(QStringLiteral("tempoMoveDescription"))->property("text").toString().endsWith(first.description));

        // The target is found by the picker's search.
        tap(topStillItem(QStringLiteral("tempoIssuePicker")));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoIssuePickerSearch")));
        const QString target = QStringLiteral("TRL-2");
        type(QStringLiteral("tempoIssuePickerSearch"), target);
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoIssueRow_") + target));
        tap(topStillItem(QStringLiteral("tempoIssueRow_") + target));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("tempoIssuePickerSearch")); }));
        const auto *issue = site.seed()->issue(target);
        ASSERT_TRUE(issue) << target.toStdString();
        // The seed keeps issue ids as JSON strings and the Tempo store keeps them as numbers, so
        // the id is converted before comparing.
        const qint64 targetId = QString::fromUtf8(issue->at("id").as_string().c_str()).toLongLong();
        // If the worklog were on the target issue already, the final check would hold without any
        // move.
        ASSERT_NE(targetId, first.issueId);
        tap(QStringLiteral("tempoMoveSave"));
        ASSERT_TRUE(waitUntil([&] {
            // The worklog is looked up by its id, so its place in the store's list does not
            // matter.
            for (const auto &worklog : store().worklogs())
                if (worklog.id == first.id)
                    return worklog.issueId == targetId;
            return false;
        })) << "the fake holds the worklog on " << target.toStdString();
        EXPECT_TRUE(waitUntil([&] { return top() != QStringLiteral("tempoMoveWorklog"); })) << "the form closed";
        EXPECT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QLatin1String("Worklog moved successfully."); }));
    }

    /// From the list's add sheet, Plan Time for a project: its tab, the first project of
    /// the sheet, two hours; the fake holds the plan, and the week shows it once back.
    void planAProject()
    {
        tap(QStringLiteral("issueListTitleTap"));
        ASSERT_TRUE(waitForItem(QStringLiteral("homeChoice0")));
        tapChoice(QStringLiteral("tempoTimesheets"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoWeekStrip"))) << top().toStdString();
        tap(QStringLiteral("tempoAdd"));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoPlanTime")));
        tap(QStringLiteral("tempoPlanTime"));
        ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("planTempoTimeScreen"); }));
        ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeSave")));
        // Pulled down, the form loads the pickers' lists again and comes back.
        const qsizetype asked = site.requests().size() + tempo.requests().size();
        ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("planIssueFields"), 250, 300));
        ASSERT_TRUE(waitUntil([&] { return site.requests().size() + tempo.requests().size() > asked; }));
        ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeSave")));
        tap(QStringLiteral("planTempoTimeProjectTab"));
        tap(topStillItem(QStringLiteral("tempoProjectPicker")));
        ASSERT_TRUE(waitForItem(QStringLiteral("tempoProjectPickerRows")));
        QQuickItem *first = nullptr;
        // A list view creates its rows on demand, and itemAtIndex gives null until the row exists,
        // so it is asked again until it returns an item.
        ASSERT_TRUE(waitUntil([&] {
            QMetaObject::invokeMethod(shownItem(QStringLiteral("tempoProjectPickerRows")), "itemAtIndex",
                                      Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
            return first != nullptr;
        }));
        // The key is read before the tap: choosing closes the sheet, and the row may go with it.
        const QString key = first->property("modelData").toMap().value(QStringLiteral("key")).toString();
        tap(first);
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("tempoProjectPickerSearch")); })) << "the sheet has gone";
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *shown = topStillItem(QStringLiteral("tempoProjectPickerKey"));
            return shown && shown->property("text").toString() == key;
        }));
        expectScene("plan time for a project");
        type(QStringLiteral("planProjectDescriptionInput"), QStringLiteral("Upkeep"));
        tap(topStillItem(QStringLiteral("planProjectPeriod")));
        tap(topStillItem(QStringLiteral("planProjectNonWorkingDays")));
        tap(topStillItem(QStringLiteral("planProjectModeBox")));
        tap(QStringLiteral("planProjectMode_1"));
        // The option must be gone before the box is looked at, so that later taps reach the form
        // and not the open choice.
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("planProjectMode_1")); }));
        // The choice's cross goes back to "Per day"; the total is chosen again.
        const auto modeShown = [&](const char *mode) {
            // Looks only at the direct children of the topmost box for a visible text equal to the
            // mode. With no box on screen the list is empty and the answer is false, so a wait
            // simply tries again.
            QQuickItem *box = topShownItem(QStringLiteral("planProjectModeBox"));
            for (QQuickItem *child : box ? box->childItems() : QList<QQuickItem *>())
                if (child->isVisible() && child->property("text").toString() == QLatin1String(mode))
                    return true;
            return false;
        };
        ASSERT_TRUE(waitUntil([&] { return modeShown("Total"); }));
        tap(topStillItem(QStringLiteral("logTimeFieldBoxClear")));
        ASSERT_TRUE(waitUntil([&] { return modeShown("Per day"); }));
        tap(topStillItem(QStringLiteral("planProjectModeBox")));
        tap(QStringLiteral("planProjectMode_1"));
        ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("planProjectMode_1")); }));
        type(QStringLiteral("planProjectPlannedTimeInput"), QStringLiteral("2"));
        // Taken right before saving, so that exactly one more plan is expected and the new one is
        // the last in the store.
        const qsizetype plans = store().plans().size();
        tap(QStringLiteral("planTempoTimeSave"));
        ASSERT_TRUE(waitUntil([&] { return store().plans().size() == plans + 1; })) << "the fake holds the plan";
        const fake_jira::TempoStore::Plan made = store().plans().last();
        EXPECT_EQ(made.itemType, QStringLiteral("PROJECT"));
        EXPECT_EQ(made.description, QStringLiteral("Upkeep"));
        // Two hours are 7200 seconds. The plan starts and ends on the same day, so the whole total
        // falls on that day; spread over two days it would be 3600 each.
        EXPECT_EQ(made.secondsPerDay, 7200) << "a total over one day";
        EXPECT_EQ(made.start, store().weekStart()) << "today";
        EXPECT_EQ(made.end, store().weekStart()) << "no end date chosen";
        // The store's plan is not asked about non-working days, so the flag is looked for in the
        // request itself. The path of the new plan differs between the deployments.
        for (const auto &request : tempoRequests())
            if (request.method == "POST" && request.path.endsWith(cloud() ? QLatin1String("/4/plans") : QLatin1String("/plan")))
                EXPECT_TRUE(request.body.contains("\"includeNonWorkingDays\":true")) << request.body.toStdString();
        EXPECT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QLatin1String("Plan added successfully."); }));
        // The week's own title bar has a back arrow too, hidden under the form.
        tap(topStillItem(QStringLiteral("tempoBack")));
        ASSERT_TRUE(waitUntil([&] { return top() == QStringLiteral("home"); }));
    }

    // Declared first among these members and so destroyed last: the environment values and the
    // prompts go before the fake does.
    FakeTempoCloud tempo{QDate(2024, 3, 11)};
    // Optional, since the value to set is known only after the fake has started. As members, the
    // settings last through the test and not just through prepare().
    std::optional<testing_support::ScopedEnv> apiHost;
    std::optional<testing_support::ScopedEnv> appHost;
    std::optional<AppPolicyPrompts> prompts;
};

TEST_F(TempoWeekFlowTest, DataCenterFromTheHomeSheetToTheApproval)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(walkTheWeek());
}

TEST_F(TempoWeekFlowTest, DataCenterMovesAWorklogToAnotherIssue)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(moveAWorklog());
}

TEST_F(TempoWeekFlowTest, DataCenterPlansTimeForAProject)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(planAProject());
}

class TempoCloudWeekFlowTest : public TempoWeekFlowTest
{
protected:
    // Chosen in the constructor, which GoogleTest runs before SetUp(), so cloud() already gives
    // the right answer when the app is prepared.
    TempoCloudWeekFlowTest() { useCloud(); }

    void signInWithTempo()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
        // The account's Tempo token, as the token screen stores it.
        User withToken = *scope->app->session.currentUser;
        withToken.tempoCloudAuthenticationToken = FakeTempoCloud::demoToken;
        scope->services.get<TempoServices>()->updateUser(withToken);
        // The walk may start only when the session has the token, because the Tempo screens on
        // Cloud send their requests with it.
        ASSERT_TRUE(waitUntil([&] { return scope->app->session.currentUser->tempoCloudAuthenticationToken.has_value(); }));
    }
};

TEST_F(TempoCloudWeekFlowTest, CloudWithATokenFromTheHomeSheetToTheApproval)
{
    ASSERT_NO_FATAL_FAILURE(signInWithTempo());
    ASSERT_NO_FATAL_FAILURE(walkTheWeek());
}

TEST_F(TempoCloudWeekFlowTest, CloudPlansTimeForAProject)
{
    ASSERT_NO_FATAL_FAILURE(signInWithTempo());
    ASSERT_NO_FATAL_FAILURE(planAProject());
}

} // namespace
