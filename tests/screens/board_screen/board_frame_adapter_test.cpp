// The board frame over the app-wide components on the fake Jira of each deployment: a press held
// 500 ms on the app's clock starts a drag and one released or moved earlier does not; drops on a
// transition target, a rank slot and outside; the targets' highlight; the lists' scroll turns;
// taps by window size and card kind; and the backlog's sections.
#include "board_view_site.h"

#include "screens/board_screen/common/board_frame_adapter.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

// Drives the board frame through its press, move, drop and tap calls and checks the outcome in the
// frame's list models, in the states of the board or backlog component, and in the requests the
// fake site recorded. open() loads a board into one of the two components and then builds the
// frame over it; holdCard() brings a card into the dragging state that the drop tests start from.
// Hold and scroll times pass by advancing the scope's clock by hand, while site answers are
// awaited. Both helpers use fatal assertions, which return from the helper alone, so tests call
// them inside ASSERT_NO_FATAL_FAILURE.
class BoardFrameAdapterTest : public BoardViewSite
{
protected:
    // The component is loaded and settled before the frame exists, and the frame gets its mode and
    // board before start(). The id given to the frame must match the loaded board: 1 for the
    // backlog, 2 for the board.
    void open(bool backlogMode = false)
    {
        if (backlogMode) {
            backlog().add(GetBacklogBoardData{boardOf(1, "TRL board", "scrum")});
            ASSERT_TRUE(settledBacklog());
        } else {
            board().add(board::GetBoardData{boardOf(2, "Support flow", "kanban")});
            ASSERT_TRUE(settledBoard());
        }
        // emplace() destroys an earlier frame first, so a test may call open() again for another
        // round.
        frame.emplace(*services);
        frame->setProperty("backlogMode", backlogMode);
        frame->setProperty("board", QVariantMap{{"id", backlogMode ? 1 : 2}, {"name", "Board"}, {"type", "kanban"}});
        frame->start();
    }

    BoardListsModel &lists() { return *frame->lists(); }
    // Finds the role's number by its name in roleNames(), then reads the value as text, so a
    // number such as a count is compared as a string. A misspelt name gives role 0 and no error.
    QString role(int row, const char *name) const
    {
        BoardListsModel &model = *frame->lists();
        return model.data(model.index(row), model.roleNames().key(name)).toString();
    }
    // A null card model gives an empty string. The card index has no such guard: the card must
    // exist, because issueAt()'s result is dereferenced.
    QString keyAt(int list, int card) const
    {
        BoardCardsModel *cards = frame->lists()->cardsAt(list);
        return cards ? cards->issueAt(card)->key.value_or(QString()) : QString();
    }

    /// Holds the card down for the hold's time and waits for the drag's state.
    void holdCard(int list, int card)
    {
        frame->press(list, card, 100, 100);
        scope.clock.advanceMs(BoardFrameAdapter::kHoldMs);
        // The hold is checked straight after the clock moves, since the frame sets it itself; the
        // dragging flag is awaited.
        ASSERT_EQ(frame->heldList(), list);
        ASSERT_EQ(frame->heldCard(), card);
        ASSERT_TRUE(frame->held());
        ASSERT_TRUE(waitUntil([&] { return frame->isDragging(); }));
        // The mode set in open() tells which component carries the drag, and so which one has to
        // settle before the test goes on.
        if (frame->property("backlogMode").toBool())
            ASSERT_TRUE(settledBacklog());
        else
            ASSERT_TRUE(settledBoard());
    }

    // Taken before an action and compared after it, this count shows whether the action made the
    // board emit a state.
    int statesSoFar() const { return int(boardRecorder->states().size()); }

    // Empty until open() builds it, because the component's board has to be loaded first.
    std::optional<BoardFrameAdapter> frame;
};

TEST_P(BoardFrameAdapterTest, AHeldPressStartsADragAndATapOrASwipeDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(role(0, "name"), QStringLiteral("Selected"));
    EXPECT_EQ(role(0, "listLayout"), QStringLiteral("normal"));
    const int before = statesSoFar();

    // A tap: up before the hold.
    frame->press(0, 0, 100, 100);
    // One millisecond short of the hold: with 500 ms the finger lifts at 499 ms.
    scope.clock.advanceMs(BoardFrameAdapter::kHoldMs - 1);
    EXPECT_TRUE(frame->release()) << "a tap";
    // Runs well past the hold, so a timer that release() had left armed would fire here.
    scope.clock.advanceMs(1000);
    // A swipe: moved past the drag distance first.
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    frame->press(0, 0, 100, 100);
    // The first move stays within the drag distance and the second passes it. With a distance of
    // 10 they are 5 and 11 pixels from the press.
    frame->move(100, 100 + distance / 2);
    frame->move(100, 100 + distance + 1);
    scope.clock.advanceMs(1000);
    QCoreApplication::processEvents();
    // -1 stands for no held list.
    EXPECT_EQ(frame->heldList(), -1);
    EXPECT_FALSE(frame->isDragging());
    EXPECT_EQ(statesSoFar(), before) << "no drag started";
    EXPECT_FALSE(frame->release()) << "a swipe is no tap";

    // A short wobble is no swipe: the hold still starts the drag.
    frame->press(0, 0, 100, 100);
    frame->move(101, 101);
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    const auto *dragging = std::get_if<BoardScreenLoaded>(&board().state());
    ASSERT_TRUE(dragging->draggedIssue);
    EXPECT_EQ(dragging->draggedIssue->key, keyAt(0, 0));
    // The card's own column offers rank slots, while the other columns offer the transitions that
    // lead to them.
    EXPECT_EQ(role(0, "listLayout"), QStringLiteral("ranking"));
    EXPECT_EQ(role(1, "listLayout"), QStringLiteral("transitions"));
    EXPECT_EQ(lists().data(lists().index(1), BoardListsModel::TargetsRole).toStringList(), QStringList{"Start progress"});
    EXPECT_EQ(role(2, "listLayout"), QStringLiteral("transitions"));
    BoardCardsModel &held = *lists().cardsAt(0);
    EXPECT_TRUE(held.data(held.index(0), BoardCardsModel::DraggedRole).toBool());
    // The dragged card's own row offers no slot, but its neighbour does.
    EXPECT_FALSE(held.data(held.index(0), BoardCardsModel::SlotRole).toBool());
    EXPECT_TRUE(held.data(held.index(1), BoardCardsModel::SlotRole).toBool());
    // Cards of a ranking list are not dragged again, nor tapped.
    EXPECT_FALSE(frame->release()) << "a held card's lift is no tap";
    EXPECT_FALSE(frame->held());
    // The release above ended the hold but not the drag, so list 0 is still in its ranking layout
    // and this press must not arm a new hold.
    frame->press(0, 1, 100, 100);
    scope.clock.advanceMs(BoardFrameAdapter::kHoldMs);
    EXPECT_EQ(frame->heldList(), -1);
    EXPECT_FALSE(frame->release());
}

TEST_P(BoardFrameAdapterTest, ADropOnATransitionTargetMovesTheCardOnTheSiteAndNoCancelFollows)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Read before the drag, because after the drop the first row of list 0 holds another card.
    const QString key = keyAt(0, 0);
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    frame->enterTarget(1);
    EXPECT_EQ(lists().borderAt(1), QColor::fromRgba(0xFF4CAF50));
    EXPECT_EQ(lists().borderAt(2), QColor::fromRgba(0xFF2196F3)) << "each list has its own colours";
    // Target 0 of list 1, the column's one transition, "Start progress".
    frame->dropOnTarget(1, 0);
    ASSERT_TRUE(waitUntil([&] { return !frame->isDragging(); }));
    const BoardScreenLoaded *moved = settledBoard();
    EXPECT_EQ(moved->columns.at(1).issues->constFirst()->key, key);
    EXPECT_EQ(site.seed()->issue(key)->at("fields").at("status").at("id"), "3") << "the site holds the status";
    EXPECT_EQ(lists().borderAt(1), QColor::fromRgba(0xFF4CAF50)) << "a drop leaves the colours";
    // The view's release after an accepted drop cancels nothing.
    const int before = statesSoFar();
    frame->cancelDrag();
    frame->release();
    // Delivers what is already queued, so an equal count means that no cancel was sent, not that
    // one is still waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(statesSoFar(), before);
    EXPECT_EQ(role(0, "listLayout"), QStringLiteral("normal"));
}

// The site refuses the transition: the card is back in its own column, and the
// board's state carries the site's message for the screen's alert.
TEST_P(BoardFrameAdapterTest, ARefusedTransitionPutsTheCardBackAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QString key = keyAt(0, 0);
    const int ownCount = lists().cardsAt(0)->rowCount();
    const int targetCount = lists().cardsAt(1)->rowCount();
    // The fault covers POST alone. A GET of the same path, which is how Jira lists an issue's
    // transitions, still answers, so the drag can offer its targets.
    site.addFault("POST", QStringLiteral("/rest/api/{version}/issue/{key}/transitions"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Transition is not valid"))));
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    frame->dropOnTarget(1, 0);
    ASSERT_TRUE(waitUntil([&] { return !frame->isDragging(); }));
    const BoardScreenLoaded *refused = settledBoard();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, std::optional<QString>(QStringLiteral("Transition is not valid")));
    // The card must return to its old place at the top, not just to its column; the row counts
    // below rule out a copy left in either list.
    EXPECT_EQ(refused->columns.at(0).issues->constFirst()->key, key);
    EXPECT_EQ(keyAt(0, 0), key);
    EXPECT_EQ(lists().cardsAt(0)->rowCount(), ownCount);
    EXPECT_EQ(lists().cardsAt(1)->rowCount(), targetCount);
    EXPECT_EQ(role(1, "listLayout"), QStringLiteral("normal")) << "the targets are gone";
    // "3" is the status id that an accepted drop on this target gives the issue.
    EXPECT_NE(site.seed()->issue(key)->at("fields").at("status").at("id"), "3");
}

TEST_P(BoardFrameAdapterTest, ADropOnARankSlotRanksAfterTheCardAboveIt)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Slot 2 needs at least three cards. With A, B, C in the list, dropping A on slot 2 gives B,
    // C, A: the request must name C as the card to rank after, and A ends at index 2.
    ASSERT_GE(lists().cardsAt(0)->rowCount(), 3);
    const QString key = keyAt(0, 0);
    const QString above = keyAt(0, 2);
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    frame->dropOnSlot(0, 2);
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).isEmpty(); }));
    const BoardScreenLoaded *ranked = settledBoard();
    const boost::json::value body = boost::json::parse(site.requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).constLast().body.toStdString());
    EXPECT_EQ(body.at("rankAfterIssue"), boost::json::value(above.toStdString()));
    EXPECT_EQ(body.at("issues").at(0), boost::json::value(key.toStdString()));
    EXPECT_EQ(ranked->columns.at(0).issues->at(2)->key, key);
    EXPECT_FALSE(ranked->isDragging);
}

TEST_P(BoardFrameAdapterTest, TheReleaseAfterASlotDropCancelsNothingWhileTheRankIsSent)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Shared between the test and the fault, so the test can let the answer go after the request
    // has arrived.
    auto held = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("PUT", QStringLiteral("/rest/agile/1.0/issue/rank"), fake_jira::Fault::normal().heldBy(held));
    const QString key = keyAt(0, 0);
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    frame->dropOnSlot(0, 2);
    // The view lets go of the pointer right after the drop it accepted.
    frame->cancelDrag();
    frame->release();
    // One held answer proves that the rank request reached the site and that the cancel before it
    // did not stop it.
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    QCoreApplication::processEvents();
    const auto *ranking = std::get_if<BoardScreenLoaded>(&board().state());
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(ranking->isLoading) << "the board stays busy until the rank is answered";
    // Has to come before the wait for a settled board, because the board stays loading until the
    // rank is answered.
    held->release();
    const BoardScreenLoaded *ranked = settledBoard();
    EXPECT_EQ(ranked->columns.at(0).issues->at(2)->key, key);
}

TEST_P(BoardFrameAdapterTest, ReleasedOutsideEveryTargetTheDragIsCancelledOnce)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    // Entering and leaving must put the border back to the colour of a target that was not
    // entered.
    frame->enterTarget(2);
    frame->leaveTarget(2);
    EXPECT_EQ(lists().borderAt(2), QColor::fromRgba(0xFF2196F3));
    const int before = statesSoFar();
    frame->cancelDrag();
    // The second cancel and the release find no drag left to end, so the state count may grow by
    // one, not by two or three.
    frame->cancelDrag();
    frame->release();
    ASSERT_TRUE(waitUntil([&] { return !frame->isDragging(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(statesSoFar(), before + 1) << "one CancelDrag";
    EXPECT_EQ(role(1, "listLayout"), QStringLiteral("normal"));
    // After the cancel, a drop target of a late view sends nothing.
    frame->dropOnTarget(1, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(statesSoFar(), before + 1);
}

TEST_P(BoardFrameAdapterTest, ABacklogCardLetGoOutsideEveryTargetEndsItsDrag)
{
    ASSERT_NO_FATAL_FAILURE(open(true));
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    // In backlog mode the second list is a sprint, which takes the card as a whole instead of
    // offering transitions.
    EXPECT_EQ(role(1, "listLayout"), QStringLiteral("addToSprint"));
    frame->cancelDrag();
    frame->release();
    ASSERT_TRUE(waitUntil([&] { return !frame->isDragging(); }));
    const BacklogBoardLoaded *cancelled = settledBacklog();
    EXPECT_FALSE(cancelled->isDragging);
    EXPECT_FALSE(cancelled->draggedIssue);
    EXPECT_EQ(role(1, "listLayout"), QStringLiteral("normal"));
}

TEST_P(BoardFrameAdapterTest, ANewPressEndsAHoldTheViewNeverLifted)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    // A second press while the card is held (its lift was lost): the lists scroll again.
    QSignalSpy holds(&*frame, &BoardFrameAdapter::holdChanged);
    frame->press(1, 0, 300, 100);
    EXPECT_FALSE(frame->held());
    EXPECT_EQ(frame->heldList(), -1);
    EXPECT_EQ(holds.size(), 1);
}

TEST_P(BoardFrameAdapterTest, TheHoldingListScrollsOneStepEachFiftyMillisecondsWhileDragging)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(frame->verticalStep(0, 110, 100, 700), 0) << "only while dragging";
    EXPECT_EQ(frame->sidewaysOffset(10, 0, 400, 50, false), 50);
    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    // The arguments are the list, the pointer's position, and the view's top and height. Position
    // 110 is 10 below the top at 100 and scrolls back by 20; 790 is 10 above the bottom at 800 and
    // scrolls on by 20.
    EXPECT_EQ(frame->verticalStep(0, 110, 100, 700), -20);
    EXPECT_EQ(frame->verticalStep(0, 110, 100, 700), 0) << "within its turn";
    EXPECT_EQ(frame->verticalStep(1, 790, 100, 700), 20) << "each list has its own turn";
    // With a 50 ms turn the call at 49 ms still gives 0, and one more millisecond opens the next
    // turn.
    scope.clock.advanceMs(BoardFrameAdapter::kScrollTurnMs - 1);
    EXPECT_EQ(frame->verticalStep(0, 790, 100, 700), 0);
    scope.clock.advanceMs(1);
    EXPECT_EQ(frame->verticalStep(0, 790, 100, 700), 20);
    scope.clock.advanceMs(BoardFrameAdapter::kScrollTurnMs);
    EXPECT_EQ(frame->verticalStep(0, 400, 100, 700), 0) << "the middle";
    EXPECT_EQ(frame->verticalStep(0, 110, 100, 700), 0) << "the middle's move took the turn";
    // Sideways scrolling has no turn: two calls in a row both move the offset from 50 to 43. The
    // last argument mirrors the direction, so 390 in a width of 400 acts like 10 does without it.
    EXPECT_EQ(frame->sidewaysOffset(10, 0, 400, 50, false), 43);
    EXPECT_EQ(frame->sidewaysOffset(390, 0, 400, 50, true), 43);
}

TEST_P(BoardFrameAdapterTest, APhoneTapPushesTheDetailsAndRefreshesTheCardWhenTheyClose)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QString key = keyAt(0, 1);
    frame->tapCard(0, 1);
    EXPECT_EQ(navigator().currentName(), issueDetailsScreen);
    EXPECT_EQ(navigator().entries().constLast().arguments.value(QStringLiteral("issueKey")), key);
    // Cleared before the pop, so that a request found below can come only from the refresh.
    site.clearRequests();
    ASSERT_TRUE(navigator().pop());
    ASSERT_TRUE(waitUntil([&] {
        // The key may travel in the jql query or in the request's body, so both are searched.
        for (const fake_jira::RecordedRequest &request : site.requests())
            if (request.queryValue(QStringLiteral("jql")).contains(key) || request.body.contains(key.toUtf8()))
                return true;
        return false;
    })) << "the card read again";
    // The refresh must be finished before the epic part, which expects no running work and no
    // requests.
    settledBoard();

    // The epic opens its own issue and refreshes nothing when it closes.
    // The card's epic, as the board's data gives it.
    const int list = 0;
    const int withEpic = 1;
    model::Epic epic;
    epic.id = 10077;
    epic.key = QStringLiteral("TRL-77");
    // Written straight into the issue that the list model holds, which is where tapEpic() finds
    // the key.
    lists().cardsAt(list)->issueAt(withEpic)->fields->epic = epic;
    frame->tapEpic(list, withEpic);
    const QString epicKey = navigator().entries().constLast().arguments.value(QStringLiteral("issueKey")).toString();
    EXPECT_EQ(epicKey, QStringLiteral("TRL-77"));
    site.clearRequests();
    ASSERT_TRUE(navigator().pop());
    QCoreApplication::processEvents();
    EXPECT_EQ(board().runningCount(), 0) << "nothing refreshed";
    EXPECT_TRUE(site.requests().isEmpty());

    // A card without an epic, or one gone from the list under the tap, opens nothing.
    const int depth = navigator().depth();
    lists().cardsAt(list)->issueAt(withEpic)->fields->epic.reset();
    frame->tapEpic(list, withEpic);
    // rowCount() is one past the last card, and below it one past the last list, so neither index
    // has anything to open.
    frame->tapEpic(list, lists().cardsAt(list)->rowCount());
    frame->tapEpic(lists().rowCount(), 0);
    EXPECT_EQ(navigator().depth(), depth);
}

TEST_P(BoardFrameAdapterTest, ATabletTapShowsTheSecondPaneAndTheActionsGoToTheCardsSheet)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Set after the frame has started: the choice between a pushed screen and the second pane
    // follows the size at the time of the tap.
    navigator().setWindowSize(QSizeF(1280, 800));
    const QString key = keyAt(1, 0);
    frame->tapCard(1, 0);
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<BoardScreenLoaded>(&board().state());
        return loaded && loaded->hasSecondPane && loaded->secondPaneIssueKey == key;
    }));
    EXPECT_EQ(navigator().depth(), 1) << "nothing pushed";
    frame->openActions(1, 0);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front().board.id, 2);
    EXPECT_FALSE(actions.front().isBacklog);
    EXPECT_EQ(actions.front().key, key);
    frame->openSprintActions(0);
    EXPECT_TRUE(sprintActions.isEmpty()) << "a board column has no sprint menu";
}

// A section whose issues could not be read, the backlog's own or a sprint's, shows
// the site's message and no count; its Retry reads the backlog again.
TEST_P(BoardFrameAdapterTest, AListThatCouldNotBeReadSaysSoAndRetries)
{
    struct Case
    {
        const char *path;
        // The row whose read fails in this round.
        int failedRow;
        // A row that must still load normally in the same round, showing that one failure does not
        // spread.
        int readRow;
    };
    for (const Case &listCase : {Case{"/rest/agile/1.0/board/1/backlog", 0, 1}, Case{"/rest/agile/1.0/board/1/sprint/38/issue", 2, 1}}) {
        SCOPED_TRACE(listCase.path);
        const QString path = QString::fromLatin1(listCase.path);
        // Limited to one answer, so the first read fails and the retry below gets the real one.
        site.addFault("GET", path, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
        site.clearRequests();
        ASSERT_NO_FATAL_FAILURE(open(true));
        // A second round starts from the last one's loaded lists: this load's answers are awaited.
        ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(path).isEmpty(); }));
        ASSERT_TRUE(settledBacklog());
        ASSERT_TRUE(waitUntil([&] { return !role(listCase.failedRow, "failure").isEmpty(); }));
        ASSERT_EQ(lists().rowCount(), 3);
        EXPECT_EQ(role(0, "name"), QStringLiteral("Backlog"));
        // No count at all, since a 0 would claim that the section was read and is empty.
        EXPECT_EQ(role(listCase.failedRow, "count"), QString());
        EXPECT_EQ(lists().cardsAt(listCase.failedRow)->rowCount(), 0);
        EXPECT_EQ(role(listCase.readRow, "failure"), QString());
        EXPECT_NE(role(listCase.readRow, "count"), QString());
        // Without this, the wait after the retry would be met at once by the first load's request.
        site.clearRequests();
        frame->retryBacklog();
        ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(path).isEmpty(); }));
        ASSERT_TRUE(settledBacklog());
        ASSERT_TRUE(waitUntil([&] { return role(listCase.failedRow, "failure").isEmpty() && !role(listCase.failedRow, "count").isEmpty(); }));
        EXPECT_GT(lists().cardsAt(listCase.failedRow)->rowCount(), 0);
    }
}

TEST_P(BoardFrameAdapterTest, BacklogSectionsDragIntoASprintAndRouteToTheBacklogComponent)
{
    ASSERT_NO_FATAL_FAILURE(open(true));
    ASSERT_GE(lists().rowCount(), 2);
    EXPECT_EQ(role(0, "name"), QStringLiteral("Backlog"));
    EXPECT_EQ(lists().data(lists().index(0), BoardListsModel::MenuRole).toBool(), false);
    EXPECT_EQ(lists().data(lists().index(1), BoardListsModel::MenuRole).toBool(), true);
    frame->openSprintActions(1);
    EXPECT_EQ(sprintActions.size(), 1);

    navigator().setWindowSize(QSizeF(1280, 800));
    const QString key = keyAt(0, 0);
    frame->tapCard(0, 0);
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&backlog().state());
        return loaded && loaded->hasSecondPane && loaded->secondPaneIssue && loaded->secondPaneIssue->key == key;
    }));
    // A sub-task's pane goes to the backlog component too, where the backlog screen shows it.
    frame->tapSubTask(0, 1);
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&backlog().state());
        return loaded && loaded->secondPaneIssue && loaded->secondPaneIssue->key == keyAt(0, 1);
    }));
    frame->openActions(0, 0);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(actions.front().isBacklog);
    navigator().setWindowSize(QSizeF(400, 800));

    ASSERT_NO_FATAL_FAILURE(holdCard(0, 0));
    EXPECT_EQ(role(0, "listLayout"), QStringLiteral("ranking"));
    EXPECT_EQ(role(1, "listLayout"), QStringLiteral("addToSprint"));
    frame->dropOnTarget(1, 0);
    // A drop into a sprint goes to a different endpoint from the one used for ranking within a
    // board column.
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/greenhopper/1.0/sprint/rank")).isEmpty(); }));
    const BacklogBoardLoaded *moved = settledBacklog();
    EXPECT_FALSE(moved->isDragging);
    // The sections are indexed like the lists, so index 1 is the sprint the card was dropped on,
    // and the card lands at its top.
    EXPECT_EQ(moved->sprints.at(1).issues->constFirst()->key, key);
}

// Gives the parameterised suite its deployments; without an instantiation the TEST_P bodies would
// not run.
TRELLIQ_BOARD_DEPLOYMENTS(BoardFrameAdapterTest);

} // namespace
