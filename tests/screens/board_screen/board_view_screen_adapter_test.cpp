// The active board screen and the quick-filter sheet over the app-wide board component on the
// fake Jira of each deployment: the title, chips, search and menu; the way back and to the
// backlog; the warning and the transition form, shown by the screen on the page in view only;
// a screen shown again for another board; the second pane by window size.
#include "board_view_site.h"

#include "app_util/common_functions.h"
#include "core/navigation/dialogs.h"
#include "screens/board_screen/active_boards/view/board_view_screen_adapter.h"
#include "screens/board_screen/board_screens.h"
#include "screens/board_screen/common/board_frame_adapter.h"
#include "screens/board_screen/dialogs/board_filter_sheet.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/transition_screen/transition_screens.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QMetaProperty>
#include <QSignalSpy>

using testing_support::waitUntil;

namespace {

// Each test builds adapters directly and calls what the QML view would call. The adapters share
// the fixture's services and so one board component: opening a second screen changes the board
// that board() returns for the first one too. Fake site, clock and navigator belong to the
// fixture, so a test has to undo a window size or a page it no longer wants.
class BoardViewScreenAdapterTest : public BoardViewSite
{
protected:
    // Sets the properties first, then starts the adapter, then waits for the board to arrive. The
    // caller owns the adapter, and destroying it takes that screen away while the component keeps
    // its board.
    std::unique_ptr<BoardViewScreenAdapter> openScreen(qint64 id, const char *name, const char *type, bool pushed = false,
                                                       bool projectTab = false)
    {
        auto screen = std::make_unique<BoardViewScreenAdapter>(*services);
        screen->setProperty("boardId", id);
        screen->setProperty("name", QString::fromLatin1(name));
        screen->setProperty("type", QString::fromLatin1(type));
        // Only marks the adapter as a pushed page; it puts nothing on the navigator. A test that
        // needs a real page to close calls navigator().push() before this.
        screen->setProperty("isFromLink", pushed);
        screen->setProperty("isProjectTab", projectTab);
        screen->start();
        // Both halves are needed. When the component already holds this board from an earlier
        // screen, the id matches at once and only runningCount() shows that the new adapter has
        // finished its own work. It is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value, so after a timeout the caller still gets a screen.
        EXPECT_TRUE(waitUntil([&] {
            const auto &shown = board().shownBoard();
            return shown && shown->id == id && screen->runningCount() == 0;
        }));
        settledBoard();
        return screen;
    }

    // Flattens each chip to "kind:text", with a plus sign at the end when it is selected, so that
    // a whole row compares as a string list. The sprint chip with the text "All sprints",
    // selected, becomes "sprint:All sprints+".
    QStringList chipTexts(const BoardViewScreenAdapter &screen) const
    {
        QStringList texts;
        for (const QVariant &chip : screen.chips())
            texts << chip.toMap().value("kind").toString() + QLatin1Char(':') + chip.toMap().value("text").toString()
                         + (chip.toMap().value("selected").toBool() ? QStringLiteral("+") : QString());
        return texts;
    }

    /// Drags the first card of the first column onto the Done column's transition (it has a screen).
    void dragToDone()
    {
        // A board frame of its own plays the part of the view. It talks to the same component as
        // the screen under test, so the drop made here is what makes that screen open the form.
        BoardFrameAdapter frame(*services);
        // The board is fixed to 2, so the caller must have opened board 2 before dragging.
        frame.setProperty("board", QVariantMap{{"id", 2}});
        frame.start();
        frame.press(0, 0, 10, 10);
        // The hold is measured on the test clock. Moving it on by exactly kHoldMs turns the press
        // into a drag without any real waiting.
        scope.clock.advanceMs(BoardFrameAdapter::kHoldMs);
        ASSERT_TRUE(waitUntil([&] { return frame.isDragging(); }));
        // The work set off by the start of the drag has to end before the drop, since the drop
        // names a target by its place: column 2, target 0.
        settledBoard();
        frame.dropOnTarget(2, 0);
        // Waits for the end of the drag only. The form opens on its own time, so callers still
        // wait for the navigator. A failed ASSERT leaves just this helper, which is why they wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitUntil([&] { return !frame.isDragging(); }));
    }
};

TEST_P(BoardViewScreenAdapterTest, TitleChipsBacklogIconSearchAndPageEvents)
{
    auto screen = openScreen(1, "TRL board", "scrum");
    EXPECT_EQ(screen->kind(), QStringLiteral("Loaded"));
    // The title joins its words with a no-break space, while the name passed in has a plain one.
    EXPECT_EQ(screen->title(), QStringLiteral("TRL\u00A0board"));
    // mid(0, 1) gives an empty list when there are no chips, so the comparison fails cleanly where
    // at(0) would stop the whole program.
    EXPECT_EQ(chipTexts(*screen).mid(0, 1), QStringList{"sprint:All sprints+"});
    const QStringList chips = chipTexts(*screen);
    ASSERT_GE(chips.size(), 2);
    EXPECT_TRUE(chips.at(1).startsWith(QStringLiteral("filter:"))) << chips.join(u'|').toStdString();
    EXPECT_FALSE(chips.at(1).endsWith(u'+'));

    screen->tapChip(0);
    EXPECT_EQ(sprintSheets, 1);
    // The chips are read again by the view on each new state, though the kind stays "Loaded".
    const QMetaProperty chipsProperty = screen->metaObject()->property(screen->metaObject()->indexOfProperty("chips"));
    // The spy listens to the notify signal declared for the property, which is the one QML
    // bindings follow, so a property declared without a working signal fails here.
    QSignalSpy chipsChanged(screen.get(), chipsProperty.notifySignal());
    screen->tapChip(1);
    ASSERT_TRUE(waitUntil([&] { return chipTexts(*screen).at(1).endsWith(u'+'); }));
    EXPECT_GE(chipsChanged.count(), 1);

    EXPECT_TRUE(screen->showsBacklogIcon());
    screen->built();
    screen->openSearch();
    EXPECT_TRUE(screen->searchOpen());
    EXPECT_FALSE(screen->showsBacklogIcon()) << "hidden while the search is open";
    // The full list is compared: built() logs the page view, openSearch() logs the button, and the
    // start and the chip taps before them log nothing.
    EXPECT_EQ(analytics.names(), (QStringList{"trelliq_board_view_page", "trelliq_top_navigation_search_button"}));

    settledBoard();
    // Counts the cards over all columns; a column without an issue list counts as none. std::get
    // throws unless the state is BoardScreenLoaded, so polling this also requires the board to
    // stay loaded while a search runs.
    const auto count = [&] {
        int cards = 0;
        for (const model::BoardColumn &column : std::get<BoardScreenLoaded>(board().state()).columns)
            cards += int(column.issues.value_or(QList<model::IssuePtr>{}).size());
        return cards;
    };
    const int all = count();
    screen->search(QStringLiteral("TRL-1"));
    // The lower bound matters: a board that is empty for a moment would also have fewer cards than
    // before.
    ASSERT_TRUE(waitUntil([&] { return count() < all && count() > 0; }));
    screen->closeSearch();
    ASSERT_TRUE(waitUntil([&] { return count() == all; }));
    EXPECT_FALSE(screen->searchOpen());

    auto kanban = openScreen(2, "Support flow", "kanban");
    EXPECT_FALSE(kanban->showsBacklogIcon());
    // The view reads the icon again when the type arrives after it first looked.
    const QMetaProperty icon = kanban->metaObject()->property(kanban->metaObject()->indexOfProperty("showsBacklogIcon"));
    QSignalSpy iconChanged(kanban.get(), icon.notifySignal());
    kanban->setProperty("type", QStringLiteral("scrum"));
    // Exactly one signal for one change of type. The icon follows the property set on the adapter,
    // since the board in the component is still the kanban one.
    EXPECT_EQ(iconChanged.count(), 1);
    EXPECT_TRUE(kanban->showsBacklogIcon());
}

TEST_P(BoardViewScreenAdapterTest, BackClosesAPushedPageOrShowsTheBoardListAndTheIconShowsTheBacklog)
{
    auto home = openScreen(1, "TRL board", "scrum");
    home->back();
    ASSERT_EQ(homePages.size(), 1u);
    EXPECT_EQ(homePages.back().first, board_screens::boardsScreen);
    home->openBacklog();
    ASSERT_EQ(homePages.size(), 2u);
    EXPECT_EQ(homePages.back().first, board_screens::backlogScreen);
    // The backlog gets the name with its plain space, not the title with the no-break one.
    EXPECT_EQ(homePages.back().second,
              (QVariantMap{{"boardId", 1}, {"name", "TRL board"}, {"type", "scrum"}}));
    home->openHomeSheet();
    EXPECT_EQ(homeSheets, 1);
    // On the small window the home screen keeps 60 free at the bottom. A pushed page keeps 0, and
    // so does the home screen once the window is 1024 by 768.
    EXPECT_EQ(home->bottomInset(), 60);

    // Puts a real entry on the stack, depth 2, for the first back() to close. That back() must
    // leave the count of home pages at 2, and the second one, with nothing left to pop, raises it
    // to 3.
    navigator().push(board_screens::boardScreen, {{"boardId", 1}});
    auto pushed = openScreen(1, "TRL board", "scrum", true);
    EXPECT_EQ(pushed->bottomInset(), 0);
    pushed->back();
    EXPECT_EQ(navigator().depth(), 1) << "the page closed";
    EXPECT_EQ(homePages.size(), 2u);
    // Nothing to close: the board list.
    pushed->back();
    EXPECT_EQ(homePages.size(), 3u);
    navigator().setWindowSize(QSizeF(1024, 768));
    EXPECT_EQ(home->bottomInset(), 0);
}

TEST_P(BoardViewScreenAdapterTest, AFailedDeleteWarnsOnceAndOnlyOnTheShownScreen)
{
    auto screen = openScreen(2, "Support flow", "kanban");
    const model::IssuePtr card = std::get<BoardScreenLoaded>(board().state()).columns.at(0).issues->constFirst();
    // The same card is deleted twice in this test, so the fault is set without a count. A second
    // delete that succeeded would open no warning either, and the last check would prove nothing.
    site.addFault("DELETE", QStringLiteral("/rest/api/2/issue/%1").arg(*card->key),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No permission"))));
    board().add(board::DeleteIssue{card});
    ASSERT_TRUE(waitUntil([&] { return scope.app->dialogs().isOpen(); }));
    EXPECT_EQ(scope.app->dialogs().title(), QStringLiteral("Warning"));
    EXPECT_EQ(scope.app->dialogs().message(), QStringLiteral("No permission"));
    scope.app->dialogs().dismiss();

    // Behind another page it stays quiet.
    navigator().push(issueDetailsScreen, {{"issueKey", "TRL-1"}});
    board().add(board::DeleteIssue{card});
    // That something does not happen cannot be waited for. The component settles first, then the
    // queued events run, so a late warning would be open by the time of the check.
    settledBoard();
    QCoreApplication::processEvents();
    EXPECT_FALSE(scope.app->dialogs().isOpen());
}

TEST_P(BoardViewScreenAdapterTest, ATransitionWithAScreenOpensItsFormAndOnlyA204MovesTheCard)
{
    auto screen = openScreen(2, "Support flow", "kanban");
    const QString key = *std::get<BoardScreenLoaded>(board().state()).columns.at(0).issues->constFirst()->key;
    ASSERT_NO_FATAL_FAILURE(dragToDone());
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == transition_screens::screenName; }));
    // A copy, because the pop further down takes the entry off the stack.
    const QVariantMap arguments = navigator().entries().constLast().arguments;
    EXPECT_EQ(arguments.value("issueKey"), key);
    EXPECT_FALSE(arguments.value("transitionName").toString().isEmpty());
    EXPECT_FALSE(arguments.value("transitionId").toString().isEmpty());
    // Gone back without the transition: the card stays.
    ASSERT_TRUE(navigator().pop());
    settledBoard();
    QCoreApplication::processEvents();
    EXPECT_NE(std::get<BoardScreenLoaded>(board().state()).columns.at(2).issues->value(0)->key, key);

    ASSERT_NO_FATAL_FAILURE(dragToDone());
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == transition_screens::screenName; }));
    // The board is at depth 1 and the form at 2. A second form, left by the first drag or opened
    // twice by this one, would make it 3.
    EXPECT_EQ(navigator().depth(), 2) << "one form";
    // 204 is the HTTP status "No Content", with which Jira answers a transition that was carried
    // out. The form hands it back as its result, and only then may the card move.
    ASSERT_TRUE(navigator().pop(QVariantMap{{"result", 204}}));
    ASSERT_TRUE(waitUntil([&] {
        const auto &done = std::get<BoardScreenLoaded>(board().state()).columns.at(2);
        return !done.issues->isEmpty() && done.issues->constFirst()->key == key;
    }));
}

TEST_P(BoardViewScreenAdapterTest, OfTwoScreensOnlyTheShownOneOpensTheFormAndTheOtherReloadsItsBoardWhenShownAgain)
{
    auto home = openScreen(2, "Support flow", "kanban");
    navigator().push(board_screens::boardScreen, {{"boardId", 1}});
    // Both adapters are alive from here on, and the component now holds board 1, not the one the
    // home screen was opened for.
    auto pushed = openScreen(1, "TRL board", "scrum", true);
    EXPECT_FALSE(home->isShown());
    EXPECT_TRUE(pushed->isShown());
    ASSERT_TRUE(navigator().pop());
    pushed.reset();
    // Nothing calls the home adapter here. Being the shown page again after the pop is enough to
    // make it ask for board 2.
    ASSERT_TRUE(waitUntil([&] {
        const auto &shown = board().shownBoard();
        return shown && shown->id == 2;
    })) << "the home screen loads its own board again";
    settledBoard();

    // Pushed again for board 2: a drag onto a step with a screen opens one form, for the shown page.
    navigator().push(board_screens::boardScreen, {{"boardId", 2}});
    auto second = openScreen(2, "Support flow", "kanban", true);
    ASSERT_NO_FATAL_FAILURE(dragToDone());
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == transition_screens::screenName; }));
    QCoreApplication::processEvents();
    // Home, board page and form make 3. Both screens are on board 2 and see the same drop, so if
    // the hidden one answered as well the depth would be 4.
    EXPECT_EQ(navigator().depth(), 3) << "the board page and one form";
}

TEST_P(BoardViewScreenAdapterTest, TheSecondPaneShowsOnWindowsWiderThan600AndTheMenuOpensTheQrCodeAndTheFilters)
{
    auto screen = openScreen(2, "Support flow", "kanban");
    const QString key = *std::get<BoardScreenLoaded>(board().state()).columns.at(0).issues->constFirst()->key;
    board().add(board::SetSecondPane{key});
    // The component knows of the pane whatever the window is; the size decides only whether the
    // screen shows it.
    ASSERT_TRUE(waitUntil([&] { return std::get<BoardScreenLoaded>(board().state()).hasSecondPane; }));
    // The limit itself is excluded: 600 by 900 shows no pane and 601 by 900 does. Height stays the
    // same, so the width alone makes the difference.
    navigator().setWindowSize(QSizeF(600, 900));
    EXPECT_FALSE(screen->showsSecondPane());
    navigator().setWindowSize(QSizeF(601, 900));
    EXPECT_TRUE(screen->showsSecondPane());
    // The pane is the issue page's own QML source with its properties, to be loaded beside the
    // board instead of pushed on the navigator.
    EXPECT_EQ(screen->secondPane().value("source").toUrl(), navigator().screenSource(issueDetailsScreen));
    EXPECT_EQ(screen->secondPane().value("properties").toMap().value("issueKey"), key);
    navigator().setWindowSize(QSizeF(400, 800));

    // On a phone the menu is the action sheet.
    screen->openMenu(QPointF(380, 30));
    ASSERT_EQ(navigator().currentName(), CommonFunctions::issueActionsSheet);
    EXPECT_EQ(navigator().entries().constLast().presentation, ScreenPresentation::Sheet);
    // The menu closes with its choice under "result", and the screen then opens the matching page.
    // That happens after the pop returns, hence the wait on the next line.
    ASSERT_TRUE(navigator().pop(QVariantMap{{"result", "qrCode"}}));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == QStringLiteral("qrCode"); }));
    EXPECT_EQ(navigator().entries().constLast().arguments.value("name"), QStringLiteral("Support flow"));
    EXPECT_EQ(navigator().entries().constLast().arguments.value("link"), screen->selfUrl());
    ASSERT_TRUE(navigator().pop());

    screen->openMenu(QPointF(380, 30));
    ASSERT_TRUE(navigator().pop(QVariantMap{{"result", "filter"}}));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == board_screens::filterSheet; }));
    EXPECT_EQ(navigator().entries().constLast().arguments.value("isBacklog"), false);
    ASSERT_TRUE(navigator().pop());
    // Closed with no result, as by a swipe or the back button.
    screen->openMenu(QPointF(380, 30));
    ASSERT_TRUE(navigator().pop());
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator().depth(), 1) << "no choice, nothing opened";

    // On a tablet it is a popup at the tap, with tablet-size text; its choices do the same.
    navigator().setWindowSize(QSizeF(1024, 768));
    screen->openMenu(QPointF(990, 30));
    ASSERT_EQ(navigator().currentName(), CommonFunctions::boardMenuPopup);
    const ScreenEntry &popup = navigator().entries().constLast();
    EXPECT_EQ(popup.presentation, ScreenPresentation::Overlay);
    EXPECT_EQ(popup.arguments.value("tapX").toReal(), 990);
    EXPECT_EQ(popup.arguments.value("tapY").toReal(), 30);
    EXPECT_TRUE(popup.arguments.value("largeText").toBool());
    QStringList results;
    for (const QVariant &action : popup.arguments.value("actions").toList())
        results << action.toMap().value("result").toString();
    // Compares the order as well as the content, so a new menu entry has to be added here.
    EXPECT_EQ(results, (QStringList{"qrCode", "filter"}));
    ASSERT_TRUE(navigator().pop(QVariantMap{{"result", "filter"}}));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == board_screens::filterSheet; }));
    ASSERT_TRUE(navigator().pop());
    screen->openMenu(QPointF(990, 30));
    ASSERT_TRUE(navigator().pop());
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator().depth(), 1) << "dismissed, nothing opened";
}

TEST_P(BoardViewScreenAdapterTest, AsAProjectTabItHasNoAppBarAndItsOwnHeaderOnlyOnABoardWithChips)
{
    auto page = openScreen(2, "Support flow", "kanban");
    EXPECT_TRUE(page->showsAppBar());
    EXPECT_FALSE(page->showsProjectTabHeader()) << "a page has its chips in the app bar";
    // The page goes before the tab is opened, so that one adapter at a time follows the shared
    // component.
    page.reset();

    auto tab = openScreen(2, "Support flow", "kanban", false, true);
    EXPECT_FALSE(tab->showsAppBar());
    EXPECT_TRUE(tab->showsProjectTabHeader()) << "quick filters alone";
    tab.reset();

    // A kanban board whose quick filters fail has no chips: no header, and with it no search or menu.
    // (Data Center reads every board's quick filters from one resource.)
    const auto failQuickFilters = [&](int id) {
        site.addFault("GET",
                      cloud() ? QStringLiteral("/rest/agile/1.0/board/%1/quickfilter").arg(id)
                              : QStringLiteral("/rest/greenhopper/1.0/xboard/config.json"),
                      fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    };
    // The fault has to be in place before the screen opens, because the quick filters are read
    // while the board loads.
    failQuickFilters(3);
    auto bare = openScreen(3, "Ops flow", "kanban", false, true);
    EXPECT_TRUE(bare->chips().isEmpty());
    EXPECT_FALSE(bare->showsProjectTabHeader());
    EXPECT_FALSE(bare->showsAppBar());

    // Sprints alone are chips too.
    failQuickFilters(1);
    auto scrum = openScreen(1, "TRL board", "scrum", false, true);
    // The whole row is compared this time: a single sprint chip shows that the filters did fail
    // and that the header rests on the sprint alone.
    EXPECT_EQ(chipTexts(*scrum), QStringList{"sprint:All sprints+"});
    EXPECT_TRUE(scrum->showsProjectTabHeader());
}

TEST_P(BoardViewScreenAdapterTest, TheChipsAreToldOnlyWhenTheyChange)
{
    auto screen = openScreen(1, "TRL board", "scrum");
    const QStringList before = chipTexts(*screen);
    ASSERT_GE(before.size(), 2);
    // Attached after the screen has opened, so the signals sent while loading are not counted.
    QSignalSpy chipsChanged(screen.get(), &BoardViewScreenAdapter::chipsChanged);
    // A search and a second pane are new states with the same chips: the views keep theirs.
    screen->search(QStringLiteral("TRL-1"));
    board().add(board::SetSecondPane{QStringLiteral("TRL-1")});
    ASSERT_TRUE(waitUntil([&] { return std::get<BoardScreenLoaded>(board().state()).hasSecondPane; }));
    // The pane's flag may be set while the search is still running. Settling lets both finish
    // before the count is checked for zero.
    settledBoard();
    EXPECT_EQ(chipsChanged.count(), 0);
    EXPECT_EQ(chipTexts(*screen), before);
    // A filter chosen changes its chip.
    screen->tapChip(1);
    ASSERT_TRUE(waitUntil([&] { return chipTexts(*screen).at(1).endsWith(u'+'); }));
    settledBoard();
    // At least one, not exactly one: choosing a filter may pass through more than one state in
    // which the chips differ.
    EXPECT_GE(chipsChanged.count(), 1);
}

TEST_P(BoardViewScreenAdapterTest, TheScreenTellsADragFromItsHoldToItsCancel)
{
    // The move cursor over the board follows this flag.
    auto screen = openScreen(2, "Support flow", "kanban");
    EXPECT_FALSE(screen->isDragging()) << "a loaded board at rest";
    BoardFrameAdapter frame(*services);
    frame.setProperty("board", QVariantMap{{"id", 2}});
    frame.start();
    frame.press(0, 0, 10, 10);
    scope.clock.advanceMs(BoardFrameAdapter::kHoldMs);
    // The press went to the frame, yet the screen reports the drag: it learns of it from the
    // component they share.
    ASSERT_TRUE(waitUntil([&] { return screen->isDragging(); }));
    settledBoard();
    frame.cancelDrag();
    ASSERT_TRUE(waitUntil([&] { return !frame.isDragging(); }));
    settledBoard();
    EXPECT_FALSE(screen->isDragging());
}

TEST_P(BoardViewScreenAdapterTest, TheQrLinkIsEmptyWhenTheBoardsOwnRecordFails)
{
    // Only the board's own record fails. Its configuration has a longer path and still answers, so
    // the board opens and just the link is missing.
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board/2"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(404, QStringLiteral("gone"))));
    auto screen = openScreen(2, "Support flow", "kanban");
    EXPECT_TRUE(screen->selfUrl().isEmpty());
    // One request in all: the failed record is not asked for again.
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/agile/1.0/board/2")).size(), 1);
}

TEST_P(BoardViewScreenAdapterTest, TheFilterSheetListsTheComponentsFiltersAndTogglesThem)
{
    BoardFilterSheetAdapter early(*services);
    // Started before any board is loaded. The same adapter is kept to show that its rows fill in
    // by themselves when another screen loads the board.
    early.start();
    EXPECT_TRUE(early.rows().isEmpty()) << "not loaded yet";
    auto screen = openScreen(2, "Support flow", "kanban");
    ASSERT_EQ(early.rows().size(), 3) << "fills in once loaded";
    EXPECT_FALSE(early.rows().at(0).toMap().value("selected").toBool());
    early.toggle(0);
    ASSERT_TRUE(waitUntil([&] { return early.rows().at(0).toMap().value("selected").toBool(); }));
    // The first toggle has to run its course before the next one, or the two could overlap.
    settledBoard();
    early.toggle(0);
    ASSERT_TRUE(waitUntil([&] { return !early.rows().at(0).toMap().value("selected").toBool(); }));
    // There are three rows, so 9 is out of range; the call must simply be ignored.
    early.toggle(9);

    // The backlog has a component of its own with its own filters, so it needs its own board
    // loaded before the sheet can list anything.
    backlog().add(GetBacklogBoardData{boardOf(1, "TRL board", "scrum")});
    ASSERT_TRUE(settledBacklog());
    BoardFilterSheetAdapter backlogSheet(*services);
    // Set before start(), as it decides which of the two components the sheet reads and toggles.
    backlogSheet.setProperty("isBacklog", true);
    backlogSheet.start();
    ASSERT_FALSE(backlogSheet.rows().isEmpty());
    backlogSheet.toggle(0);
    ASSERT_TRUE(waitUntil([&] {
        // get_if, since the state may be something other than BacklogBoardLoaded while the toggle
        // is at work; the wait then simply goes on.
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&backlog().state());
        return loaded && loaded->quickFilters.at(0).isSelected;
    }));
}

// Gives the suite its deployments as parameters. TEST_P cases do not run until the suite is
// instantiated.
TRELLIQ_BOARD_DEPLOYMENTS(BoardViewScreenAdapterTest);

} // namespace
