// The active board in the real app offscreen on the fake Data Center site, with a mouse and with
// a finger: a held press starts a drag, a tap and a swipe do not; drags onto a transition target,
// a rank slot and outside every target; the targets' highlight; the frame's and the column's
// scrolling while dragging; the second pane at 600 and 601; a step with a screen; the three-dots
// menu on a tablet and a phone.
#include "board_app_flow.h"

#include "screens/board_screen/board_screens.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/transition_screen/transition_screens.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

#include <boost/json.hpp>

#include <algorithm>

using testing_support::waitUntil;

namespace {

class BoardViewFlow : public BoardAppFlow, public testing::WithParamInterface<bool>
{
protected:
    // Wide enough for the board's three columns, yet a phone: its shorter side is under 600.
    BoardViewFlow()
    {
        touch = GetParam();
        windowSize = QSize(1000, 560);
    }

    /// Whether a pane's background draws through a layer (the raised pane's shadow).
    static bool shadowed(QQuickItem *pane)
    {
        auto *background = pane->property("background").value<QQuickItem *>();
        QObject *layer = background ? background->property("layer").value<QObject *>() : nullptr;
        return layer && layer->property("enabled").toBool();
    }

    QQuickItem *target(const char *name) const { return shownItem(QStringLiteral("transitionTarget_") + QLatin1String(name)); }
};

TEST_P(BoardViewFlow, EachChipIsMadeOnceInTheAppBar)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(1, "TRL board", "scrum"));
    ASSERT_FALSE(loaded().quickFilters.isEmpty());
    QStringList names{QStringLiteral("sprintChip_All sprints")};
    for (const model::BoardQuickFilter &filter : loaded().quickFilters)
        names << QStringLiteral("filterChip_") + filter.name.value_or(QString());
    for (const QString &name : names) {
        ASSERT_TRUE(waitForItem(name)) << name.toStdString();
        EXPECT_EQ(findItems(view->window()->contentItem(), name).size(), 1) << name.toStdString();
    }
    EXPECT_FALSE(shownItem(QStringLiteral("boardProjectTabHeader"))) << "a page has no tab header";
}

// Scrolled sideways, a column that passes the board's start edge is cut there,
// not drawn over what lies beside the board.
TEST_P(BoardViewFlow, ColumnsScrolledSidewaysStayInsideTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    QQuickItem *lanes = shownItem(QStringLiteral("boardLanes"));
    ASSERT_TRUE(lanes);
    view->window()->resize(QSize(600, 560));
    ASSERT_TRUE(waitUntil([&] { return lanes->property("contentWidth").toReal() > lanes->width() + 150; }))
        << lanes->property("contentWidth").toReal() << " in " << lanes->width();
    lanes->setProperty("contentX", 150);
    QQuickItem *first = shownItem(QStringLiteral("boardCards_") + loaded().columns.at(0).name.value_or(QString()));
    ASSERT_TRUE(first);
    ASSERT_LT(first->mapToScene(QPointF(0, 0)).x(), lanes->mapToScene(QPointF(0, 0)).x()) << "the column passes the edge";
    EXPECT_TRUE(lanes->clip());
}

TEST_P(BoardViewFlow, AFlaggedCardIsTintedAndAnotherIsNot)
{
    for (boost::json::value &issue : site.seed()->issues)
        if (issue.at("key") == "TRL-9")
            issue.at("fields").as_object()["flagged"] = true;
    ASSERT_NO_FATAL_FAILURE(openBoard(1, "TRL board", "scrum"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardCard_TRL-9")));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardCard_TRL-23")));
    const auto boxOf = [&](const char *key) {
        return findItem(shownItem(QString::fromLatin1(key)), QStringLiteral("boardCardBox"));
    };
    ASSERT_TRUE(boxOf("boardCard_TRL-9") && boxOf("boardCard_TRL-23"));
    EXPECT_EQ(boxOf("boardCard_TRL-9")->property("color").value<QColor>(), QColor::fromRgba(0x47F08686));
    EXPECT_EQ(boxOf("boardCard_TRL-23")->property("color").value<QColor>(), scope->theme().colors().Background);
}

// A sub-task's card: tinted without its border when flagged, and its three dots open the
// actions of that sub-task (here the flag comes off it).
TEST_P(BoardViewFlow, AFlaggedSubTaskIsTintedWithoutABorderAndItsMenuActsOnIt)
{
    for (boost::json::value &issue : site.seed()->issues)
        if (issue.at("key") == "TRL-13")
            issue.at("fields").as_object()["flagged"] = true;
    ASSERT_NO_FATAL_FAILURE(openBoard(1, "TRL board", "scrum"));
    ASSERT_TRUE(waitForItem(QStringLiteral("subTaskCard_TRL-13")));
    ASSERT_TRUE(waitForItem(QStringLiteral("subTaskCard_TRL-15")));
    const auto boxOf = [&](const char *key) {
        return findItem(shownItem(QStringLiteral("subTaskCard_") + QLatin1String(key)), QStringLiteral("subTaskBox"));
    };
    ASSERT_TRUE(boxOf("TRL-13") && boxOf("TRL-15"));
    EXPECT_EQ(boxOf("TRL-13")->property("color").value<QColor>(), QColor::fromRgba(0x47F08686));
    EXPECT_EQ(boxOf("TRL-13")->property("border").value<QObject *>()->property("width").toReal(), 0);
    EXPECT_EQ(boxOf("TRL-15")->property("color").value<QColor>(), scope->theme().colors().SubtaskBg);
    EXPECT_EQ(boxOf("TRL-15")->property("border").value<QObject *>()->property("width").toReal(), 1);

    site.clearRequests();
    tap(findItem(shownItem(QStringLiteral("subTaskCard_TRL-13")), QStringLiteral("boardCardMenu")));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_removeFlag")));
    tap(QStringLiteral("issueAction_removeFlag"));
    ASSERT_TRUE(waitUntil([&] {
        for (const fake_jira::RecordedRequest &request : site.requests())
            if (request.path.endsWith(QLatin1String("/issue/flag/flag.json")))
                return true;
        return false;
    }));
    for (const fake_jira::RecordedRequest &request : site.requests())
        if (request.path.endsWith(QLatin1String("/issue/flag/flag.json")))
            EXPECT_EQ(boost::json::parse(request.body.toStdString()).at("issueKeys").at(0), "TRL-13");
}

TEST_P(BoardViewFlow, AHeldPressStartsADragATapAndASwipeDoNot)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const QString key = keyAt(0, 0);
    ASSERT_TRUE(waitUntil([&] { return card(key) != nullptr; }));

    // A tap opens the card's details and starts no drag.
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    press(centre(card(key)));
    scope->clock.advanceMs(200);
    release();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == issueDetailsScreen; }));
    EXPECT_FALSE(loaded().isDragging);
    site.clearRequests();
    scope->app->navigator().pop();
    // Closed, the details refresh the card.
    ASSERT_TRUE(waitUntil([&] {
        for (const fake_jira::RecordedRequest &request : site.requests())
            if (request.queryValue(QStringLiteral("jql")).contains(key) || request.body.contains(key.toUtf8()))
                return true;
        return false;
    }));
    ASSERT_TRUE(settled());

    // A swipe up the column scrolls it and drags nothing.
    QQuickItem *cards = shownItem(QStringLiteral("boardCards_Selected"));
    ASSERT_TRUE(cards);
    const qreal before = cards->property("contentY").toReal();
    press(centre(card(key)));
    glide(centre(card(key)) - QPoint(0, 200));
    release();
    ASSERT_TRUE(waitUntil([&] { return cards->property("contentY").toReal() > before; })) << "the swipe scrolls";
    scope->clock.advanceMs(1000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(loaded().isDragging);
    EXPECT_FALSE(shownItem(QStringLiteral("boardDragFeedback")));
    cards->setProperty("contentY", before);

    // No card's copy has its shadow layer before the card is held.
    const QList<QQuickItem *> copies = findItems(view->window()->contentItem(), QStringLiteral("boardDragFeedback"));
    ASSERT_FALSE(copies.isEmpty());
    for (QQuickItem *unheld : copies)
        EXPECT_FALSE(shadowed(unheld));

    // Held for 500 ms: the drag starts, the copy follows the pointer.
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return loaded().isDragging; }));
    ASSERT_TRUE(settled());
    QQuickItem *copy = shownItem(QStringLiteral("boardDragFeedback"));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(shadowed(copy)) << "the held copy is raised";
    const QPointF copyAt = copy->position();
    glide(last + QPoint(30, 40), 4);
    // Offscreen, a finger's first small moves after the hold stay below the touch drag distance.
    if (!touch)
        EXPECT_EQ(copy->position(), copyAt + QPointF(30, 40));
    ASSERT_TRUE(waitForItem(QStringLiteral("transitionTarget_Start progress")));
    release();
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging; }));
}

// A press held right after a swipe that began at the same place is, to Qt, the second press of
// a double tap: its lift still ends the drag (with a finger it once reached no one).
TEST_P(BoardViewFlow, AHoldRightAfterASwipeFromTheSamePlaceEndsOnTheLift)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const QString key = keyAt(0, 0);
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    QQuickItem *cards = shownItem(QStringLiteral("boardCards_Selected"));
    ASSERT_TRUE(cards);
    const qreal before = cards->property("contentY").toReal();
    const QPoint at = centre(card(key));
    press(at);
    glide(at - QPoint(0, 200));
    release();
    // The list is put back at once, so the hold lands on the same card at the same place.
    QMetaObject::invokeMethod(cards, "cancelFlick");
    cards->setProperty("contentY", before);
    QMetaObject::invokeMethod(cards, "forceLayout");
    ASSERT_TRUE(card(key));
    ASSERT_EQ(centre(card(key)), at);

    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return loaded().isDragging; }));
    ASSERT_TRUE(settled());
    glide(last + QPoint(0, 30), 4);
    release();
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging; })) << "the lift ends the drag";
    EXPECT_FALSE(shownItem(QStringLiteral("boardDragFeedback")));
}

TEST_P(BoardViewFlow, ADragOntoATransitionTargetLightsItsColumnAndMovesTheCardOnTheSite)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const QString key = keyAt(0, 0);
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return target("Start progress") != nullptr; }));
    QQuickItem *start = target("Start progress");
    EXPECT_EQ(start->property("border").value<QObject *>()->property("color").value<QColor>(), QColor::fromRgba(0xFF2196F3));
    glide(centre(start));
    ASSERT_TRUE(waitUntil([&] {
        return start->property("border").value<QObject *>()->property("color").value<QColor>() == QColor::fromRgba(0xFF4CAF50);
    })) << "held over it, green";
    release();
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging && settled(); }));
    EXPECT_EQ(keyAt(1, 0), key);
    EXPECT_EQ(site.seed()->issue(key)->at("fields").at("status").at("id"), "3");
    ASSERT_TRUE(waitUntil([&] { return card(key) != nullptr; })) << "shown in its new column";
}

// The site refuses the transition: the card shows in its own column again and
// the site's message shows.
TEST_P(BoardViewFlow, ARefusedDropPutsTheCardBackInItsColumnAndShowsTheSitesMessage)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const QString key = keyAt(0, 0);
    const QString column = loaded().columns.at(0).name.value_or(QString());
    site.addFault("POST", QStringLiteral("/rest/api/{version}/issue/{key}/transitions"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Transition is not valid"))));
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return target("Start progress") != nullptr; }));
    glide(centre(target("Start progress")));
    release();
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging && settled(); }));
    EXPECT_EQ(keyAt(0, 0), key);
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    EXPECT_EQ(scope->app->dialogs().message(), QStringLiteral("Transition is not valid"));
    scope->app->dialogs().submit();
    QQuickItem *own = shownItem(QStringLiteral("boardCards_") + column);
    ASSERT_TRUE(own);
    ASSERT_TRUE(waitUntil([&] { return card(key) && own->isAncestorOf(card(key)); }))
        << "shown in its own column";
    EXPECT_FALSE(shownItem(QStringLiteral("boardDragFeedback")));
}

TEST_P(BoardViewFlow, ADragOntoARankSlotRanksTheCardAndOneOutsideCancelsOnce)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const QString key = keyAt(0, 0);
    const QString second = keyAt(0, 1);
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return loaded().isDragging && shownItem(QStringLiteral("rankSlotArea_1")); }));
    // Just below the second card: its slot opens.
    QQuickItem *secondCard = card(second);
    ASSERT_TRUE(secondCard);
    glide(secondCard->mapToScene(QPointF(150, secondCard->height() - 4)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("rankSlot_1")) && shownItem(QStringLiteral("rankSlot_1"))->height() == 120; }));
    release();
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging && settled(); }));
    EXPECT_EQ(keyAt(0, 1), key) << "after the second card";

    // Let go over the bar: one cancel.
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    std::size_t states = 0;
    QObject::connect(&board(), &BlocBase::stateChanged, [&] { ++states; });
    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return loaded().isDragging && settled(); }));
    states = 0;
    glide(QPoint(view->window()->width() / 2, 20));
    release();
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(states, 1u) << "one CancelDrag";
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/agile/1.0/issue/rank")).size(), 1);
}

// A phone's window, narrower than the board.
class NarrowBoardViewFlow : public BoardViewFlow
{
protected:
    NarrowBoardViewFlow() { windowSize = QSize(375, 812); }
};

/// The column lists under `item` (their names start with "boardList_").
void columnLists(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (item->objectName().startsWith(QLatin1String("boardList_")))
        out << item;
    for (QQuickItem *child : item->childItems())
        columnLists(child, out);
}

// The frame that first draws the columns makes only the columns it shows, and no cards past the
// window; the lists' caches (the next column, the cards below) are made after that frame.
TEST_P(NarrowBoardViewFlow, TheColumnsFirstFrameMakesOnlyWhatItShows)
{
    if (touch)
        GTEST_SKIP() << "no pointer takes part";
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(waitForHome());
    QQuickWindow *window = view->window();
    const QRectF shown(QPointF(), window->size());
    struct Frame
    {
        bool seen = false;
        int laneCache = -1;
        QList<int> cardCaches;
        int listsPastTheWindow = 0;
    } first;
    const auto listsPast = [&] {
        QList<QQuickItem *> lists;
        columnLists(window->contentItem(), lists);
        return int(std::count_if(lists.begin(), lists.end(), [&](QQuickItem *list) {
            return !list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).intersects(shown);
        }));
    };
    const QMetaObject::Connection watch = QObject::connect(window, &QQuickWindow::afterRendering, window, [&] {
        QQuickItem *lanes = findItem(window->contentItem(), QStringLiteral("boardLanes"));
        if (first.seen || !lanes || lanes->property("count").toInt() == 0)
            return;
        first.seen = true;
        first.laneCache = lanes->property("cacheBuffer").toInt();
        for (const char *column : {"To Do", "In Progress"})
            if (QQuickItem *cards = findItem(window->contentItem(), QStringLiteral("boardCards_") + QLatin1String(column)))
                first.cardCaches << cards->property("cacheBuffer").toInt();
        first.listsPastTheWindow = listsPast();
    });
    scope->components->get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(
        QStringLiteral("boardView"), {{QStringLiteral("boardId"), 1}, {QStringLiteral("name"), QStringLiteral("TRL board")},
                                      {QStringLiteral("type"), QStringLiteral("scrum")}})});
    ASSERT_TRUE(waitUntil([&] { return first.seen; }));
    QObject::disconnect(watch);
    EXPECT_EQ(first.laneCache, 0);
    EXPECT_EQ(first.cardCaches, QList<int>({0, 0})) << "both shown columns' cards";
    EXPECT_EQ(first.listsPastTheWindow, 0);

    // The third column, past the window's edge, is made for the sideways scroll after that frame.
    QQuickItem *lanes = shownItem(QStringLiteral("boardLanes"));
    ASSERT_TRUE(lanes);
    EXPECT_TRUE(waitUntil([&] { return listsPast() == 1; }));
    EXPECT_EQ(lanes->property("cacheBuffer").toInt(), 320);
    QQuickItem *cards = shownItem(QStringLiteral("boardCards_To Do"));
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->property("cacheBuffer").toInt(), 320);
}

TEST_P(NarrowBoardViewFlow, DraggingNearTheEdgesScrollsTheFrameAndTheColumnHoldingTheCard)
{
    // Each step here is a move of one point, which a test's finger does not deliver offscreen.
    if (touch)
        GTEST_SKIP() << "one-point moves are the mouse's";
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    QQuickItem *lanes = nullptr;
    QQuickItem *cards = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        lanes = shownItem(QStringLiteral("boardLanes"));
        cards = shownItem(QStringLiteral("boardCards_Selected"));
        return lanes && cards;
    }));
    const QString key = keyAt(0, 0);
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return loaded().isDragging && settled(); }));

    // Near the right edge: 7 per move.
    const int right = int(lanes->mapToScene(QPointF(lanes->width() - 40, 0)).x());
    const int middleY = int(lanes->mapToScene(QPointF(0, lanes->height() / 2)).y());
    moveTo(QPoint(right, middleY));
    const qreal x0 = lanes->property("contentX").toReal();
    moveTo(QPoint(right + 1, middleY));
    moveTo(QPoint(right + 2, middleY));
    EXPECT_EQ(lanes->property("contentX").toReal(), x0 + 14);

    // Back over the holding column, near its bottom: 20 per 50 ms at most.
    const QPointF columnAt = cards->mapToScene(QPointF(150, cards->height() - 20));
    moveTo(columnAt.toPoint());
    scope->clock.advanceMs(50);
    const qreal y0 = cards->property("contentY").toReal();
    moveTo(columnAt.toPoint() + QPoint(0, 1));
    moveTo(columnAt.toPoint() + QPoint(0, 2));
    EXPECT_EQ(cards->property("contentY").toReal(), y0 + 20) << "one step in the turn";
    scope->clock.advanceMs(50);
    moveTo(columnAt.toPoint() + QPoint(0, 3));
    EXPECT_EQ(cards->property("contentY").toReal(), y0 + 40);
    release();
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging; }));
}

TEST_P(BoardViewFlow, ADropOnAStepWithAScreenOpensItsFormAndItsSubmitMovesTheCard)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const QString key = keyAt(0, 0);
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return loaded().isDragging && settled(); }));
    QQuickItem *done = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *item : findItems(view->window()->contentItem(), QStringLiteral("boardTargets_Done")))
            if (item->isVisible() && !item->childItems().isEmpty())
                done = item->childItems().constFirst();
        return done != nullptr;
    }));
    glide(centre(done));
    release();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == transition_screens::screenName; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("transitionApply")));
    tap(QStringLiteral("transitionApply"));
    ASSERT_TRUE(waitUntil([&] { return settled() && !loaded().columns.at(2).issues->isEmpty() && keyAt(2, 0) == key; }));
    EXPECT_EQ(site.seed()->issue(key)->at("fields").at("status").at("id"), "10001");
}

class SquareBoardViewFlow : public BoardViewFlow
{
protected:
    SquareBoardViewFlow() { windowSize = QSize(600, 900); }
};

TEST_P(SquareBoardViewFlow, TheSecondPaneShowsOnlyOnWindowsWiderThan600)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const QString key = keyAt(0, 0);
    board().add(board::SetSecondPane{key});
    ASSERT_TRUE(waitUntil([&] { return loaded().hasSecondPane; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownItem(QStringLiteral("boardSecondPane")));
    view->window()->resize(601, 900);
    ASSERT_TRUE(waitForItem(QStringLiteral("boardSecondPane")));
}

// The three-dots menu, tapped with the mouse: a popup at the tap on a tablet, the action sheet on a phone.
class BoardMenuFlow : public BoardViewFlow
{
protected:
    QRectF sceneRect(QQuickItem *item) const
    {
        return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
    }
};

TEST_P(BoardMenuFlow, OnATabletTheMenuOpensAtTheTapAndATapBesideItClosesIt)
{
    windowSize = QSize(1024, 768);
    view->window()->resize(windowSize);
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    Navigator &navigator = scope->app->navigator();
    // The tap lands where the button stands once the page has come to rest.
    tap(QStringLiteral("boardMenu"));
    const QPointF tapAt = centre(shownItem(QStringLiteral("boardMenu")));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardMenuPanel")));
    QQuickItem *panel = shownItem(QStringLiteral("boardMenuPanel"));
    const QRectF shown = sceneRect(panel);
    // The button sits at the right edge: the menu's top is at the tap, and it turns inward to stay in the window.
    EXPECT_NEAR(shown.top(), tapAt.y(), 1);
    EXPECT_LE(shown.right(), windowSize.width());
    EXPECT_LE(shown.left(), tapAt.x());
    EXPECT_EQ(panel->property("radius").toReal(), 10);
    ASSERT_TRUE(waitForItem(QStringLiteral("boardMenuEntry_qrCode")));
    EXPECT_EQ(shownItem(QStringLiteral("boardMenuEntry_filter"))->height(), 48);

    // A tap beside the menu closes it and opens nothing.
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, QPoint(40, 700));
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 1; }));
    EXPECT_FALSE(shownItem(QStringLiteral("boardMenuPanel")));

    tap(QStringLiteral("boardMenu"));
    tap(QStringLiteral("boardMenuEntry_filter"));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == board_screens::filterSheet; }));
}

TEST_P(BoardMenuFlow, OnAPhoneTheMenuIsTheActionSheet)
{
    windowSize = QSize(375, 812);
    view->window()->resize(windowSize);
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    tap(QStringLiteral("boardMenu"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    EXPECT_FALSE(shownItem(QStringLiteral("boardMenuPanel")));
    EXPECT_FALSE(shownItem(QStringLiteral("issueActionsSearch"))) << "the board's menu has no search";
    tap(QStringLiteral("issueAction_qrCode"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("qrCode"); }));
}

// A quick filter's chip, tapped on and off: every card still shows its priority line.
TEST_P(BoardMenuFlow, CardsKeepTheirPriorityLineThroughQuickFilterTaps)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(2, "Support flow", "kanban"));
    const auto expectLines = [&](const char *when) {
        int cards = 0;
        for (const model::BoardColumn &column : loaded().columns)
            for (const model::IssuePtr &issue : *column.issues) {
                QQuickItem *shown = card(*issue->key);
                if (!shown)
                    continue;
                QQuickItem *line = findItem(shown, QStringLiteral("boardCardLine"));
                ASSERT_TRUE(line && line->isVisible()) << when << " " << issue->key->toStdString();
                EXPECT_EQ(line->property("text").toString(), issue->fields->priority->name.value_or(QString()));
                ++cards;
            }
        EXPECT_GT(cards, 0) << when;
    };
    ASSERT_TRUE(waitForItem(QStringLiteral("boardCardLine")));
    expectLines("loaded");
    const auto mineChosen = [&] {
        for (const model::BoardQuickFilter &filter : loaded().quickFilters)
            if (filter.name == QStringLiteral("Mine"))
                return filter.isSelected;
        return false;
    };
    for (const bool chosen : {true, false}) {
        const char *when = chosen ? "filtered" : "unfiltered";
        tap(QStringLiteral("filterChip_Mine"));
        ASSERT_TRUE(waitUntil([&] { return mineChosen() == chosen; })) << when;
        ASSERT_TRUE(settled());
        QCoreApplication::processEvents();
        expectLines(when);
    }
}

const auto pointers = testing::Values(false, true);
const auto pointerName = [](const auto &info) { return std::string(info.param ? "Touch" : "Mouse"); };
INSTANTIATE_TEST_SUITE_P(Pointers, BoardViewFlow, pointers, pointerName);
INSTANTIATE_TEST_SUITE_P(Pointers, NarrowBoardViewFlow, pointers, pointerName);
INSTANTIATE_TEST_SUITE_P(Pointers, SquareBoardViewFlow, pointers, pointerName);
INSTANTIATE_TEST_SUITE_P(Mouse, BoardMenuFlow, testing::Values(false), pointerName);

} // namespace
