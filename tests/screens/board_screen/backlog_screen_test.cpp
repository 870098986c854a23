// The backlog screen's adapter over the app-wide component on the fake Jira of each deployment:
// the home page it stores, the load, another board's lists never shown, the alert of the shown
// screen only, the search, chips, create sprint, menu, back and the sprint sections' sheet;
// and its layout rules.
#include "backlog_site.h"

#include "app_util/common_functions.h"
#include "screens/board_screen/backlog_boards/backlog_layout.h"
#include "screens/board_screen/board_screens.h"
#include "screens/board_screen/backlog_boards/view/backlog_screen_adapter.h"
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include "support/fake_jira/fault.h"

#include <QSignalSpy>

using testing_support::await;
using testing_support::waitUntil;

namespace {

// Runs BacklogScreenAdapter objects without a view against one shared backlog component, a fake
// site, a navigator and stored preferences, then reads back what each adapter shows. A test opens
// an adapter, calls load() where a view would after its first frame, and waits for the component
// to go idle before checking. Events go in either through the adapter's own methods or straight to
// the component, which is how a second screen's work is imitated. As the component outlives any
// single adapter, the tests also cover which adapter may show its lists. The layout arithmetic is
// tested at the end without the fixture.
class BacklogScreenTest : public BacklogSite
{
protected:
    // The adapters were started on the fixture's services, so they are destroyed before the base
    // class takes its part down. Left to the member's destructor, they would outlive
    // BacklogSite::TearDown().
    void TearDown() override
    {
        screens.clear();
        BacklogSite::TearDown();
    }

    // Properties are set before start(), so the adapter starts with its board and flags in place.
    // Nothing is pushed on the navigator and load() is not called: a test that needs lists calls
    // it itself.
    BacklogScreenAdapter &open(int boardId = 1, const QString &name = QStringLiteral("TRL board"), bool isFromLink = false,
                               bool isProjectTab = false)
    {
        auto adapter = std::make_unique<BacklogScreenAdapter>();
        adapter->setProperty("boardId", boardId);
        adapter->setProperty("name", name);
        adapter->setProperty("isFromLink", isFromLink);
        adapter->setProperty("isProjectTab", isProjectTab);
        adapter->start(*services);
        screens.push_back(std::move(adapter));
        // The reference stays good while further screens are opened, because the vector holds
        // pointers and growing it moves those, not the adapters. It ends with screens.clear().
        return *screens.back();
    }

    // The kind alone is not enough: the loaded state can still have its sprints on the way, and
    // the component may have handlers running. The running count asked for is the shared
    // component's, not the screen's.
    bool loaded(BacklogScreenAdapter &screen)
    {
        return waitUntil([&] {
            return screen.kind() == u"BacklogBoardLoaded" && !screen.data().value(QStringLiteral("isLoadingSprints")).toBool()
                   && backlog->runningCount() == 0;
        });
    }

    // Reads the map the adapter hands to its view, not the component's state, so it proves what
    // this screen shows. Without a "sprints" entry the result is an empty list.
    QStringList sprintNames(const BacklogScreenAdapter &screen) const
    {
        QStringList names;
        for (const QVariant &sprint : screen.data().value(QStringLiteral("sprints")).toList())
            names << sprint.toMap().value(QStringLiteral("name")).toString();
        return names;
    }

    std::vector<std::unique_ptr<BacklogScreenAdapter>> screens;
};

TEST_P(BacklogScreenTest, OpeningStoresTheHomePageAndLoadsTheBoardAfterItsFirstFrame)
{
    BacklogScreenAdapter &screen = open();
    EXPECT_EQ(screen.kind(), QStringLiteral("BacklogBoardLoading"));
    EXPECT_EQ(screen.data().value(QStringLiteral("title")), QStringLiteral("Backlog - TRL board"));
    EXPECT_EQ(recorded.names(), QStringList{"trelliq_board_view_page"});
    // This waits on the screen's own running work, which stores the home page. Reading the
    // preference earlier could miss it.
    ASSERT_TRUE(waitUntil([&] { return screen.runningCount() == 0; }));
    const auto stored = await(preferences->getHomePageSelection());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("homePageSelection"), "SingleBacklog");
    EXPECT_EQ(stored->at("title"), "TRL board");
    EXPECT_EQ(stored->at("boardId").to_number<qint64>(), 1);
    // Starting the adapter alone asks the site for no sprints; that is left to load().
    EXPECT_TRUE(sprintRequests().isEmpty());

    screen.load();
    ASSERT_TRUE(loaded(screen));
    EXPECT_EQ(sprintNames(screen), (QStringList{"Backlog", "TRL Sprint 1", "TRL Sprint 2"}));
    // The Backlog list comes first, so index 1 is TRL Sprint 1 and index 2 is TRL Sprint 2. Other
    // tests here rely on the same order.
    const QVariantMap active = screen.data().value(QStringLiteral("sprints")).toList().at(1).toMap();
    EXPECT_EQ(active.value(QStringLiteral("state")), QStringLiteral("active"));
    EXPECT_EQ(active.value(QStringLiteral("startDate")), QStringLiteral("2026-03-02T09:00:00.000Z"));
    EXPECT_EQ(screen.data().value(QStringLiteral("quickFilters")).toList().size(), 2);
    EXPECT_TRUE(screen.showsAppBar());
    EXPECT_TRUE(screen.showsHomeSheetBadge());
}

TEST_P(BacklogScreenTest, AProjectTabStoresNoHomePageAndShowsItsHeaderOnlyWithQuickFilters)
{
    BacklogScreenAdapter &tab = open(1, QStringLiteral("TRL board"), false, true);
    EXPECT_FALSE(tab.showsAppBar());
    ASSERT_TRUE(waitUntil([&] { return tab.runningCount() == 0; }));
    tab.load();
    ASSERT_TRUE(loaded(tab));
    EXPECT_TRUE(tab.showsProjectTabHeader());
    const auto stored = await(preferences->getHomePageSelection());
    // A selection is still found in the preferences, so the check is that the tab did not replace
    // it with its own kind, not that the store is empty.
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->at("homePageSelection"), "SingleBacklog");

    // Without quick filters there is no header, and so no create or search chip.
    jira->seed()->agile["quickFilters"] = boost::json::array{};
    // The seed was changed after the first load, so the header seen above came from the old
    // filters and only a new read of the site can make it go.
    tab.refresh();
    ASSERT_TRUE(waitUntil([&] { return !tab.showsProjectTabHeader() && backlog->runningCount() == 0; }));
}

TEST_P(BacklogScreenTest, AScreenForAnotherBoardWaitsForItsOwnListsAndLoadsThemWhenShownAgain)
{
    BacklogScreenAdapter &first = open();
    first.load();
    ASSERT_TRUE(loaded(first));
    // A page pushed over it loads another board: this one shows none of its lists, nor their sheets.
    first.setProperty("shown", false);
    model::Board ops;
    ops.id = 4;
    ops.name = QStringLiteral("Ops releases");
    backlog->add(GetBacklogBoardData{ops});
    ASSERT_TRUE(waitUntil([&] {
        const auto *shown = std::get_if<BacklogBoardLoaded>(&backlog->state());
        return shown && shown->boardId == 4 && backlog->runningCount() == 0;
    }));
    // The component is in its loaded state, but for board 4. An adapter for board 1 reports that
    // as still loading, and its section index 1 opens no sheet even though the component holds
    // lists.
    EXPECT_EQ(first.kind(), QStringLiteral("BacklogBoardLoading"));
    first.openSprintActions(1);
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    // Shown again, it loads its own board.
    first.setProperty("shown", true);
    ASSERT_TRUE(loaded(first));
    EXPECT_EQ(sprintNames(first), (QStringList{"Backlog", "TRL Sprint 1", "TRL Sprint 2"}));
    // Hidden and shown while the component holds its board: nothing is asked again.
    jira->clearRequests();
    first.setProperty("shown", false);
    first.setProperty("shown", true);
    EXPECT_TRUE(waitUntil([&] { return backlog->runningCount() == 0; }));
    // The requests were cleared just before the toggle, so an empty list means that showing the
    // screen again with its own board in the component sent no sprint request.
    EXPECT_TRUE(sprintRequests().isEmpty());

    // The first adapter goes before board 4 is loaded, so that the next screen is the only one
    // that could change the component's board.
    screens.clear();
    backlog->add(GetBacklogBoardData{ops});
    ASSERT_TRUE(waitUntil([&] { return backlog->shownBoard() && backlog->shownBoard()->id == 4 && backlog->runningCount() == 0; }));
    BacklogScreenAdapter &again = open();
    // The component holds board 4: not this screen's until it loads its own after its first frame.
    EXPECT_EQ(again.kind(), QStringLiteral("BacklogBoardLoading"));
    // The same toggle that reloaded the first screen does nothing before load() has been called
    // once: the component keeps board 4.
    again.setProperty("shown", false);
    again.setProperty("shown", true);
    EXPECT_EQ(backlog->shownBoard()->id, 4);
    again.load();
    ASSERT_TRUE(loaded(again));
    EXPECT_EQ(sprintNames(again), (QStringList{"Backlog", "TRL Sprint 1", "TRL Sprint 2"}));
    // Hidden, it leaves the component to the board another screen loads.
    backlog->add(GetBacklogBoardData{ops});
    ASSERT_TRUE(waitUntil([&] { return backlog->shownBoard()->id == 4 && backlog->runningCount() == 0; }));
    again.setProperty("shown", false);
    // Lets queued work run first, so a load wrongly started by hiding the screen would have its
    // chance to show before the board is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([&] { return backlog->runningCount() == 0; }));
    EXPECT_EQ(backlog->shownBoard()->id, 4);
}

TEST_P(BacklogScreenTest, OnlyTheShownScreenAlertsAFailedMove)
{
    BacklogScreenAdapter &screen = open();
    screen.load();
    ASSERT_TRUE(loaded(screen));
    // No times() limit is set on this fault, and the test counts on it for both drags: the one
    // made while hidden and the one made while shown.
    jira->addFault("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/rank"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Not allowed"))));
    const auto &state = std::get<BacklogBoardLoaded>(backlog->state());
    const model::IssuePtr card = state.sprints.at(1).issues->first();
    screen.setProperty("shown", false);
    backlog->add(ApplyBacklogDrag{card, state.sprints.at(2)});
    // The component must have finished the refused move before the dialog is checked; an earlier
    // look would find none open whatever the screen did.
    ASSERT_TRUE(waitUntil([&] { return backlog->runningCount() == 0 && screen.kind() == u"BacklogBoardLoaded"; }));
    EXPECT_FALSE(dialogs.isOpen());

    screen.setProperty("shown", true);
    // The lists are read from the component again, since the first drag has been handled since the
    // state was taken above. This time the target is index 0, the Backlog list.
    backlog->add(ApplyBacklogDrag{card, std::get<BacklogBoardLoaded>(backlog->state()).sprints.at(0)});
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
    EXPECT_FALSE(dialogs.message().isEmpty());
    EXPECT_TRUE(dialogs.cancelLabel().isEmpty());
    dialogs.submit();
}

TEST_P(BacklogScreenTest, SearchChipsAndTheirEvents)
{
    BacklogScreenAdapter &screen = open();
    screen.load();
    ASSERT_TRUE(loaded(screen));
    // This counts the cards at index 1, TRL Sprint 1. The search must empty that list and closing
    // the field must bring the same number back.
    const int backlogCards = std::get<BacklogBoardLoaded>(backlog->state()).sprints.at(1).issues->size();
    screen.searchOpened();
    EXPECT_TRUE(screen.searchOpen());
    // Only the last two recorded events are compared, as opening the screen has recorded others
    // before them.
    EXPECT_EQ(recorded.names().mid(recorded.names().size() - 2),
              (QStringList{"trelliq_top_navigation_search_button", "trelliq_board_view_page"}));
    screen.searchChanged(QStringLiteral("no such card anywhere"));
    ASSERT_TRUE(waitUntil([&] {
        const auto *shown = std::get_if<BacklogBoardLoaded>(&backlog->state());
        return shown && !shown->isLoading && shown->sprints.at(1).issues->isEmpty();
    }));
    // Closing the field after typing shows every card again.
    screen.searchClosed();
    EXPECT_FALSE(screen.searchOpen());
    ASSERT_TRUE(waitUntil([&] {
        const auto *shown = std::get_if<BacklogBoardLoaded>(&backlog->state());
        return shown && shown->sprints.at(1).issues->size() == backlogCards;
    }));

    screen.selectFilter(0);
    ASSERT_TRUE(waitUntil([&] {
        const QVariantList filters = screen.data().value(QStringLiteral("quickFilters")).toList();
        return backlog->runningCount() == 0 && !filters.isEmpty() && filters.at(0).toMap().value(QStringLiteral("selected")).toBool();
    }));
    // The chosen filter is also stored, under the board's id as text.
    EXPECT_FALSE(await(preferences->getBacklogRecentSelectedFilters(QStringLiteral("1")))->isEmpty());
    // The board has two quick filters, so index 7 is past the end. Nothing is checked afterwards:
    // the call only has to return.
    screen.selectFilter(7);
}

TEST_P(BacklogScreenTest, CreateSprintOpensTheFormForTheBoardAndReloadsWhenItCloses)
{
    BacklogScreenAdapter &screen = open();
    screen.load();
    ASSERT_TRUE(loaded(screen));
    // Taken before the form opens, so the later comparison sees only loads that follow. It asks
    // for more loads than before, not exactly one more.
    const int loadsBefore = backlogLoads;
    screen.createSprint();
    EXPECT_EQ(stack(), (QStringList{"backlogView", "createSprint"}));
    // The form gets the board id as text, not as a number.
    EXPECT_EQ(navigator.entries().constLast().arguments, (QVariantMap{{"boardId", QStringLiteral("1")}}));
    // Closed without saving, the backlog still reloads.
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return backlogLoads > loadsBefore; }));
    ASSERT_TRUE(loaded(screen));
}

TEST_P(BacklogScreenTest, TheMenuShowsTheBacklogsQrCodeOrTheQuickFilters)
{
    // The filter sheet needs a registered view for the hasScreen() check further down.
    board_screens::registerScreens(navigator);
    BacklogScreenAdapter &screen = open(1, QStringLiteral("TRL\nboard"));
    screen.openMenu(QPointF(360, 40));
    ASSERT_EQ(navigator.currentName(), CommonFunctions::issueActionsSheet);
    // Popping with a result is how the sheet reports the chosen row. The adapter acts on it later,
    // hence the wait for the next screen.
    navigator.pop(QVariantMap{{"result", QStringLiteral("qrCode")}});
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == u"shakeFeedback"; }));
    // The link carries the board id and the planning view, and the name keeps the line break that
    // the title flattens.
    EXPECT_EQ(navigator.entries().constLast().arguments,
              (QVariantMap{{"link", jira->baseUrl().toString() + QStringLiteral("/jira/secure/RapidBoard.jspa?rapidView=1&view=planning")},
                           {"name", QStringLiteral("Backlog - TRL\nboard")}}));
    navigator.pop();
    screen.openMenu(QPointF(360, 40));
    navigator.pop(QVariantMap{{"result", QStringLiteral("filter")}});
    // The boards' own quick-filter sheet, the one with a view.
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == board_screens::filterSheet; }));
    EXPECT_TRUE(navigator.hasScreen(navigator.currentName()));
    EXPECT_EQ(navigator.entries().constLast().arguments, (QVariantMap{{"isBacklog", true}}));
    navigator.pop();
    // Dismissed: nothing.
    screen.openMenu(QPointF(360, 40));
    navigator.pop();
    EXPECT_EQ(stack(), QStringList{"backlogView"});

    // On a tablet the menu is a popup at its button.
    navigator.setWindowSize(QSizeF(1024, 768));
    screen.openMenu(QPointF(1000, 40));
    ASSERT_EQ(navigator.currentName(), CommonFunctions::boardMenuPopup);
    EXPECT_EQ(navigator.entries().constLast().arguments.value("tapX").toReal(), 1000);
    navigator.pop(QVariantMap{{"result", QStringLiteral("qrCode")}});
    ASSERT_TRUE(waitUntil([&] { return navigator.currentName() == u"shakeFeedback"; }));
}

TEST_P(BacklogScreenTest, BackClosesAPushedPageAndTurnsHomeContentToTheActiveView)
{
    // The fixture's stack already holds one backlogView, so this makes two and back() has one to
    // pop. open() itself adds no entry.
    navigator.push(QStringLiteral("backlogView"));
    BacklogScreenAdapter &pushed = open(1, QStringLiteral("TRL board"), true);
    EXPECT_FALSE(pushed.showsHomeSheetBadge());
    pushed.openHomeSheet();
    EXPECT_EQ(homeSheets, 0);
    pushed.back();
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    EXPECT_TRUE(boardViews.isEmpty());

    BacklogScreenAdapter &home = open();
    home.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);
    // Without the link flag there is no page to close: back() reports board 1 for the active view
    // and leaves the stack as it was.
    home.back();
    EXPECT_EQ(boardViews, QList<qint64>{1});
    EXPECT_EQ(stack(), QStringList{"backlogView"});
}

TEST_P(BacklogScreenTest, ASprintSectionOpensItsActionsSheet)
{
    BacklogScreenAdapter &screen = open();
    screen.load();
    ASSERT_TRUE(loaded(screen));
    // The Backlog entry has no sheet.
    screen.openSprintActions(0);
    // Past the end of the three lists, so it is ignored like the Backlog entry.
    screen.openSprintActions(9);
    EXPECT_EQ(stack(), QStringList{"backlogView"});
    screen.openSprintActions(2);
    EXPECT_EQ(stack(), (QStringList{"backlogView", "sprintActions"}));
    const QVariantMap arguments = navigator.entries().constLast().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("sprintId")).toInt(), 38);
    EXPECT_EQ(arguments.value(QStringLiteral("sprintName")), QStringLiteral("TRL Sprint 2"));
    EXPECT_EQ(arguments.value(QStringLiteral("boardId")).toInt(), 1);
    navigator.pop();
}

TEST_P(BacklogScreenTest, PanesStartAtTheirProportionAndShowBothOnlyOverSixHundred)
{
    BacklogScreenAdapter &screen = open();
    EXPECT_DOUBLE_EQ(screen.paneProportion(), 0.6);
    screen.setPaneProportion(0.3);
    EXPECT_DOUBLE_EQ(screen.paneProportion(), 0.3);
    // Kept out of the screens list; as a local it is destroyed when the test body ends, before
    // TearDown(). The direction is set before start(), and the proportion becomes 1 - 0.6 = 0.4.
    auto rtl = std::make_unique<BacklogScreenAdapter>();
    rtl->setProperty("rightToLeft", true);
    rtl->start(*services);
    EXPECT_DOUBLE_EQ(rtl->paneProportion(), 0.4);
    // 900 is over the limit, but no card has been opened, and size alone does not bring up the
    // second pane.
    EXPECT_FALSE(screen.showsBothPanes(900));
}

TEST_P(BacklogScreenTest, ATappedCardsIssueShowsInTheSecondPaneOnlyOverSixHundred)
{
    // This address is only compared with the pane's source; nothing loads it here. The screen is
    // registered so that the adapter can find a source for the pane.
    const QUrl details(QStringLiteral("qrc:/stand_in/IssueDetails.qml"));
    navigator.registerScreen(issueDetailsScreen, details);
    BacklogScreenAdapter &screen = open();
    screen.load();
    ASSERT_TRUE(loaded(screen));
    screen.setProperty("shortestSide", 900);
    EXPECT_FALSE(screen.showsSecondPane()) << "no card opened";
    EXPECT_TRUE(screen.secondPane().isEmpty());

    const model::IssuePtr card = std::get<BacklogBoardLoaded>(backlog->state()).sprints.at(0).issues->constFirst();
    // The event goes straight to the component, as no view is there to tap. The adapter learns of
    // the card from the next state.
    backlog->add(SetBacklogSecondPane{card});
    ASSERT_TRUE(waitUntil([&] { return screen.showsSecondPane(); }));
    const QVariantMap pane = screen.secondPane();
    EXPECT_EQ(pane.value(QStringLiteral("source")).toUrl(), details);
    EXPECT_EQ(pane.value(QStringLiteral("properties")).toMap().value(QStringLiteral("issueKey")), *card->key);
    EXPECT_EQ(pane.value(QStringLiteral("identity")), *card->key);

    // The window's size as the view hands it in: at 600 the lists alone.
    QSignalSpy changed(&screen, &BlocAdapter::changed);
    screen.setProperty("shortestSide", 600);
    EXPECT_GE(changed.count(), 1) << "the view reads the panes again";
    EXPECT_FALSE(screen.showsSecondPane());
    EXPECT_TRUE(screen.secondPane().isEmpty());
    // The limit itself is excluded: 600 hides the pane and 601 shows it. The card was kept
    // meanwhile, so no new event is needed.
    screen.setProperty("shortestSide", 601);
    EXPECT_TRUE(screen.showsSecondPane());
    // A screen beneath a pushed page loads no details.
    screen.setProperty("shown", false);
    EXPECT_FALSE(screen.showsSecondPane());
    EXPECT_TRUE(screen.secondPane().isEmpty());
    screen.setProperty("shown", true);
    EXPECT_TRUE(screen.showsSecondPane());

    // The next state of another event closes it.
    screen.searchChanged(QString());
    ASSERT_TRUE(waitUntil([&] { return !screen.showsSecondPane() && backlog->runningCount() == 0; }));
    EXPECT_TRUE(screen.secondPane().isEmpty());
}

TEST(BacklogLayoutTest, TitleHeightAndPanes)
{
    // A lone line feed and a carriage return with line feed each become one space in the title,
    // while the tooltip keeps the name as it is.
    EXPECT_EQ(backlog_layout::title(QStringLiteral("TRL\nboard\r\nnext")), QStringLiteral("Backlog - TRL board next"));
    EXPECT_EQ(backlog_layout::tooltip(QStringLiteral("TRL\nboard")), QStringLiteral("Backlog - TRL\nboard"));
    using backlog_layout::Frame;
    struct Case
    {
        const char *what;
        Frame frame;
        qreal height;
    };
    // Frames are filled by position, so a change in the order of Frame's fields must be followed
    // here. Heights are left as subtractions to show what each case takes off: the phone at home
    // gives 800 - 60 - 40 - 20 - 56 = 624. The 60 is dropped for a pushed page and for a tablet
    // wider than 600, but at exactly 600 it stays.
    const Case cases[] = {
        {"phone home content", {800, 40, 20, 390, false, false, false, false}, 800 - 60 - 40 - 20 - 56},
        {"phone, pushed for a link", {800, 40, 20, 390, true, false, false, false}, 800 - 40 - 20 - 56},
        {"wide tablet", {800, 0, 0, 768, false, true, true, false}, 800 - 56 - 62},
        {"tablet flag on a narrow screen", {800, 0, 0, 600, false, true, false, false}, 800 - 60 - 56},
        {"project tab with filters", {800, 0, 0, 390, false, false, true, true}, 800 - 60 - 56 - 62 - 45},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(backlog_layout::boardHeight(c.frame), c.height) << c.what;
    EXPECT_FALSE(backlog_layout::showsBothPanes(true, 600));
    EXPECT_TRUE(backlog_layout::showsBothPanes(true, 601));
    EXPECT_FALSE(backlog_layout::showsBothPanes(false, 1000));
    EXPECT_DOUBLE_EQ(backlog_layout::firstPaneProportion(false), 0.6);
    EXPECT_DOUBLE_EQ(backlog_layout::firstPaneProportion(true), 0.4);
}

// The TEST_P bodies above run through this instantiation, once for each deployment; the layout
// test is a plain TEST and runs once.
TRELLIQ_BOTH_DEPLOYMENTS(BacklogScreenTest);

} // namespace
