// The board and backlog as a project's tabs in the real app offscreen on the fake Data Center
// site, reached by taps from the projects page: the Board tab shows the project's chosen board
// (its columns, under the tab's own header instead of an app bar), the Backlog tab that board's
// backlog and sprints, and a board picked in the chooser takes the Board tab's place.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/injections/component_scope.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"

#include <QQuickItem>

using testing_support::waitUntil;

namespace {

class BoardProjectTabTest : public ProjectAppFlowTest
{
protected:
    BoardProjectTabTest() { windowSize = QSize(1280, 800); }

    BoardScreenBloc &board() { return scope->components->get<BoardScreenBloc>(); }
    BacklogBoardBloc &backlog() { return scope->components->get<BacklogBoardBloc>(); }

    /// The board component holds this board, loaded and idle.
    bool boardHolds(int id)
    {
        return waitUntil([&] {
            const auto *loaded = std::get_if<BoardScreenLoaded>(&board().state());
            return loaded && !loaded->isLoading && board().runningCount() == 0 && board().shownBoard()
                   && board().shownBoard()->id == id;
        });
    }

    /// The shown item of this name inside the tab's header (the hidden app bar holds chips too).
    QQuickItem *inHeader(const QString &name) const
    {
        QQuickItem *header = shownItem(QStringLiteral("boardProjectTabHeader"));
        if (!header)
            return nullptr;
        for (QQuickItem *item : findItems(header, name))
            if (item->isVisible())
                return item;
        return nullptr;
    }

    /// Shown cards of this board column.
    int cardsIn(const QString &column) const
    {
        QQuickItem *list = shownItem(QStringLiteral("boardCards_") + column);
        return list ? list->property("count").toInt() : -1;
    }
};

TEST_F(BoardProjectTabTest, TheBoardAndBacklogTabsShowTheChosenBoard)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().value(0) == QStringLiteral("TRL board \u25BE"); }))
        << titles().join(u'|').toStdString();

    // The Board tab: the scrum board's own columns, under the tab's header, with no bar of its own.
    ASSERT_TRUE(waitForItem(QStringLiteral("boardFrame")));
    ASSERT_TRUE(boardHolds(1));
    for (const char *column : {"To Do", "In Progress", "Done"})
        EXPECT_TRUE(waitForItem(QStringLiteral("boardList_") + QLatin1String(column))) << column;
    EXPECT_FALSE(shownItem(QStringLiteral("boardList_Selected"))) << "not the other board's columns";
    ASSERT_TRUE(waitForItem(QStringLiteral("boardProjectTabHeader")));
    EXPECT_TRUE(inHeader(QStringLiteral("sprintChip_All sprints")));
    EXPECT_TRUE(inHeader(QStringLiteral("filterChip_Only my issues")));
    EXPECT_EQ(findItems(view->window()->contentItem(), QStringLiteral("filterChip_Only my issues")).size(), 1)
        << "made once, in the tab's header";
    EXPECT_FALSE(shownItem(QStringLiteral("boardBack")));
    EXPECT_FALSE(shownItem(QStringLiteral("boardTitle")));

    // The header's search narrows the cards.
    int all = 0;
    for (const char *column : {"To Do", "In Progress", "Done"})
        all += std::max(0, cardsIn(QLatin1String(column)));
    ASSERT_GT(all, 1);
    type(QStringLiteral("boardTabSearch"), QStringLiteral("TRL-1"));
    ASSERT_TRUE(waitUntil([&] {
        int shown = 0;
        for (const char *column : {"To Do", "In Progress", "Done"})
            shown += std::max(0, cardsIn(QLatin1String(column)));
        return shown < all;
    }));

    // The Backlog tab: the same board's backlog and sprints.
    tap(QStringLiteral("tab1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_Backlog")));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_TRL Sprint 1")));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_TRL Sprint 2")));
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&backlog().state());
        return loaded && loaded->boardId == 1;
    }));
    EXPECT_TRUE(shownItem(QStringLiteral("backlogProjectTabHeader")));
    EXPECT_FALSE(shownItem(QStringLiteral("backlogBack")));
    // A sprint's actions act on that board too (a start or delete reloads it).
    QQuickItem *future = shownItem(QStringLiteral("backlogList_TRL Sprint 2"));
    QQuickItem *menu = nullptr;
    for (QQuickItem *item : findItems(future, QStringLiteral("sectionMenu")))
        menu = item->isVisible() ? item : menu;
    ASSERT_TRUE(menu);
    const int depth = scope->app->navigator().depth();
    tap(menu);
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintActionsSheet")));
    EXPECT_EQ(shownItem(QStringLiteral("sprintActionsSheet"))->property("boardId").toInt(), 1);
    EXPECT_EQ(shownItem(QStringLiteral("sprintActionsSheet"))->property("sprintId").toInt(), 38);
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == depth; }));

    // The other board from the chooser: the Board tab shows its columns; a kanban board has no backlog.
    tap(QStringLiteral("tab0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardFrame")));
    tap(QStringLiteral("tab0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectBoardRow_1")));
    tap(QStringLiteral("projectBoardRow_1"));
    ASSERT_TRUE(waitUntil([&] { return titles().value(0) == QStringLiteral("Support flow \u25BE"); }))
        << titles().join(u'|').toStdString();
    ASSERT_TRUE(boardHolds(2));
    for (const char *column : {"Selected", "Doing", "Done"})
        EXPECT_TRUE(waitForItem(QStringLiteral("boardList_") + QLatin1String(column))) << column;
    EXPECT_FALSE(shownItem(QStringLiteral("boardList_In Progress")));
    EXPECT_FALSE(inHeader(QStringLiteral("sprintChip_All sprints"))) << "a kanban board has no sprints";
    EXPECT_TRUE(shownItem(QStringLiteral("boardProjectTabHeader"))) << "its quick filters";
}

// At phone width a tab's header holds more chips than fit: they and the search field scroll in
// their own strip, which ends where the menu button begins, so that nothing is drawn under the
// button however far the strip is pushed, and the button still opens the menu.
class BoardProjectTabPhoneTest : public BoardProjectTabTest
{
protected:
    BoardProjectTabPhoneTest() { windowSize = QSize(375, 812); }

    static QRectF sceneBox(QQuickItem *item) { return item->mapRectToScene(QRectF(QPointF(), item->size())); }

    /// The scrolling strip that holds this header's search field.
    QQuickItem *stripOf(const QString &search) const
    {
        QQuickItem *item = shownItem(search);
        while (item && !item->inherits("QQuickFlickable"))
            item = item->parentItem();
        return item;
    }

    /// A finger pushing the strip towards its end, from a chip (a press on the search field
    /// would select its text), resting before it lifts so the strip stays where it was pushed.
    void push(QQuickItem *strip, QQuickItem *field)
    {
        const QRectF box = sceneBox(strip);
        const qreal startX = std::min(box.right() - 10, sceneBox(field).left() - 10);
        ASSERT_GT(startX - box.left(), 60) << "room for a push";
        const QPoint from(int(startX), int(box.center().y()));
        const int dx = -int(startX - box.left() - 5);
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(dx * step / 10, 0));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(dx, 0), 500);
    }

    /// The header's strip, at its start and pushed to its end, stays left of the menu button
    /// and draws nothing past its own edge; the search field comes wholly into view.
    void expectStripBesideMenu(const QString &search, const QString &menu)
    {
        QQuickItem *strip = stripOf(search);
        ASSERT_TRUE(strip) << search.toStdString();
        ASSERT_TRUE(waitForItem(menu));
        const QRectF button = sceneBox(shownItem(menu));
        ASSERT_TRUE(waitUntil([&] { return strip->property("contentWidth").toReal() > strip->width(); }))
            << "at phone width the chips and the search field do not fit";
        EXPECT_TRUE(strip->clip()) << "a chip pushed past the strip's edge is not drawn";
        EXPECT_LE(sceneBox(strip).right(), button.left() + 0.5);
        // What the strip draws of the field, at its start: nothing under the button.
        QQuickItem *field = shownItem(search);
        EXPECT_FALSE(sceneBox(field).intersected(sceneBox(strip)).intersects(button)) << "at its start";
        const qreal end = strip->property("contentWidth").toReal() - strip->width();
        for (int pushes = 0; pushes < 6 && strip->property("contentX").toReal() < end - 1; ++pushes) {
            ASSERT_NO_FATAL_FAILURE(push(strip, field));
            ASSERT_TRUE(waitUntil([&] { return !strip->property("moving").toBool(); }));
        }
        ASSERT_TRUE(waitUntil([&] {
            return !strip->property("moving").toBool() && strip->property("contentX").toReal() >= end - 1;
        })) << strip->property("contentX").toReal() << " of " << end;
        const QRectF atEnd = sceneBox(field);
        EXPECT_LE(atEnd.right(), button.left() + 0.5) << "pushed to its end";
        EXPECT_GE(atEnd.left(), sceneBox(strip).left() - 0.5);
    }
};

TEST_F(BoardProjectTabPhoneTest, TheBoardAndBacklogHeadersChipsEndBeforeTheMenuButton)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardProjectTabHeader")));
    ASSERT_TRUE(boardHolds(1));
    ASSERT_TRUE(waitUntil([&] { return inHeader(QStringLiteral("sprintChip_All sprints")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(expectStripBesideMenu(QStringLiteral("boardTabSearch"), QStringLiteral("boardTabMenu")));
    // The button takes the tap: the board's menu, as the phone's action sheet.
    tap(QStringLiteral("boardTabMenu"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    EXPECT_FALSE(shownItem(QStringLiteral("boardMenuPanel")));
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("issueActionsSheet")); }));

    tap(QStringLiteral("tab1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogProjectTabHeader")));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogTabCreateSprint")));
    ASSERT_NO_FATAL_FAILURE(expectStripBesideMenu(QStringLiteral("backlogTabSearch"), QStringLiteral("backlogTabMenu")));
    const int depth = scope->app->navigator().depth();
    tap(QStringLiteral("backlogTabMenu"));
    EXPECT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == depth + 1; })) << "the backlog's menu opens";
}

} // namespace
