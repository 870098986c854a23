// The board list's component and screen adapter on the fake Jira of each deployment: the two
// sections, the type and search filters (also over a reload and a new screen), failed parts,
// and what a picked board opens and stores.
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/board_list_screen/bloc/board_list_bloc.h"
#include "screens/board_list_screen/board_list_services.h"
#include "screens/board_list_screen/view/boards_screen_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/fake_response.h"
#include "support/kind_watch.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/recording_analytics.h"
#include "support/state_recorder.h"

#include <QPointer>

#include <boost/json.hpp>

#include <optional>

using testing_support::await;
using testing_support::waitUntil;

namespace {

// Runs the real component and adapter against the fake site, with the app around them replaced by
// recorders: what a screen would store, record or open lands in viewed, homeRows, pages and
// homeSheets. The component is made once per test and outlives the screens, which open() builds
// anew, so a test can tell what is kept by the component from what ends with a screen.
class BoardsScreenTest : public IssueListSite
{
protected:
    // Goes into the user and into the services' user callback, so the recorded rows can be checked
    // against one id.
    static constexpr qint64 kUser = 7;

    void SetUp() override
    {
        // First, because the address and the api used below come from the base fixture.
        IssueListSite::SetUp();
        user.userId = kUser;
        user.baseUrl = jira->baseUrl().toString();
        user.isCloud = cloud();
        // The callback reads the user at each call, so it hands out the fields as they are then.
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        bloc = makeBloc<BoardListBloc>(*api);
        analytics.configure({&recorded});
        // Built after the component and the preferences, which it dereferences at once. The last
        // callback returns the English text, so headings can be compared as plain strings.
        services.emplace(BoardsScreenServices{
            *bloc, analytics, navigator, *preferences, clock, [] { return std::optional<qint64>(kUser); },
            [this](RecentlyViewed item) { viewed << item; },
            [this](HomePageItem item) -> QCoro::Task<> {
                // A QCoro task starts running when it is called and this one never suspends, so
                // the row is recorded by the time the call returns.
                homeRows << item;
                co_return;
            },
            [this](const HomePage &page) { pages << page; }, [this] { ++homeSheets; },
            [](const QString &, const QString &english) { return english; }});
    }

    void TearDown() override
    {
        // The screen goes before the component it works with.
        adapter.reset();
        // Taken before the reset, as it is the only way left to see the component go. The wait
        // lets a deletion that needs the event loop finish within the test.
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    /// A new screen, once its load has ended: completed as QML completes it, which starts it
    /// (without an engine it keeps the services it was given).
    BoardsScreenAdapter &open()
    {
        // emplace() destroys an earlier screen before it builds the new one.
        adapter.emplace(*services);
        // Counted before the screen is completed, so that the requests of its own load are the
        // ones awaited.
        const qsizetype before = jira->requests().size();
        adapter->classBegin();
        adapter->componentComplete();
        // Both conditions are needed. The component may still hold the lists of an earlier screen,
        // so being settled does not prove that this load began, and two requests sent do not prove
        // that they were answered.
        EXPECT_TRUE(waitUntil([&] { return loadsSince(before) >= 2 && settled(); }));
        return *adapter;
    }

    // The two list requests a load makes, counted from a point on.
    int loadsSince(qsizetype from) const
    {
        int count = 0;
        for (qsizetype i = from; i < jira->requests().size(); ++i) {
            const QString &path = jira->requests().at(i).path;
            // Each match adds one. A load asks once for the boards and once for the menu, so one
            // load gives 2 and two loads give 4.
            count += path.endsWith(QStringLiteral("/viewsData")) || path.endsWith(QStringLiteral("/greenhopper_menu"));
        }
        return count;
    }

    // Waits for the screen to leave its placeholders, then checks once that the component is in
    // the second alternative of its state.
    bool settled() { return waitUntil([&] { return adapter->kind() != u"BoardListInitial"; }) && bloc->state().index() == 1; }

    /// The lines as "#section" for a heading and "section:title" for a board.
    QStringList lines() const
    {
        QStringList shown;
        for (const QVariant &row : adapter->data().value(QStringLiteral("rows")).toList()) {
            const QVariantMap line = row.toMap();
            const QString section = line.value(QStringLiteral("section")).toString();
            // A heading is shown by its section and not by its text, so the titles need checks of
            // their own.
            shown << (line.value(QStringLiteral("kind")).toString() == u"heading"
                          ? QLatin1Char('#') + section
                          : section + QLatin1Char(':') + line.value(QStringLiteral("title")).toString());
        }
        return shown;
    }

    bool linesAre(const QStringList &expected)
    {
        // The kind is checked too, so lines seen during the placeholders do not count. It also
        // means that the empty view cannot be awaited with this; tests wait for its kind instead.
        return waitUntil([&] { return adapter->kind() == u"BoardListLoaded" && lines() == expected; });
    }

    // Four recent and seven listed boards with two headings, 13 lines. "Archived board" is in no
    // list of boards, and "Ops flow" is there twice: the first is kanban, the last one is scrum
    // with id 7.
    static inline const QStringList kAll{"#recent", "recent:TRL board", "recent:Ops flow", "recent:Archived board",
                                         "recent:Support flow", "#all", "all:TRL board", "all:Support flow",
                                         "all:Ops flow", "all:Ops releases", "all:Desk flow", "all:Desk triage",
                                         "all:Ops flow"};

    // A clock that moves only when told to, so the time of a pick can be checked exactly.
    ManualClock clock{1'000'000};
    MemoryKeyValueStore store;
    User user;
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    BlocPtr<BoardListBloc> bloc;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    // Filled by the callbacks in SetUp, one entry for each call, so their sizes tell how often a
    // screen called out.
    QList<RecentlyViewed> viewed;
    QList<HomePageItem> homeRows;
    QList<HomePage> pages;
    int homeSheets = 0;
    // Optional because it can only be built in SetUp, once the component exists.
    std::optional<BoardsScreenServices> services;
    // Optional so that a test can close the screen and open another while the component lives on.
    std::optional<BoardsScreenAdapter> adapter;
};

TEST_P(BoardsScreenTest, ListsTheRecentThenAllBoardsAndStoresTheBoardListAsTheHomePage)
{
    BoardsScreenAdapter &boards = open();
    ASSERT_EQ(boards.kind(), QStringLiteral("BoardListLoaded"));
    EXPECT_EQ(lines(), kAll);
    const QVariantList rows = boards.data().value(QStringLiteral("rows")).toList();
    EXPECT_EQ(rows.first().toMap().value(QStringLiteral("title")), QStringLiteral("Recently Viewed"));
    EXPECT_EQ(rows.at(5).toMap().value(QStringLiteral("title")), QStringLiteral("All Boards"));
    EXPECT_EQ(rows.at(8).toMap().value(QStringLiteral("row")), 2);
    // The order is fixed: setTypeChecked(0, ...) is kanban and setTypeChecked(1, ...) is scrum.
    const QVariantList types = boards.data().value(QStringLiteral("types")).toList();
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types.at(0).toMap(), (QVariantMap{{"name", "KANBAN"}, {"checked", true}}));
    EXPECT_EQ(types.at(1).toMap(), (QVariantMap{{"name", "SCRUM"}, {"checked", true}}));

    // Opening the screen is enough to store the board list as the home page; no board has been
    // picked yet.
    ASSERT_EQ(homeRows.size(), 1);
    EXPECT_EQ(homeRows.at(0).userId, kUser);
    EXPECT_EQ(homeRows.at(0).homePageId, QStringLiteral("boards"));
    EXPECT_EQ(homeRows.at(0).homePageTitle, QStringLiteral("boards"));

    // Each build of the screen is counted; the title opens the home sheet.
    boards.logShown();
    // Exactly one name, so loading the screen had logged nothing by itself.
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_board_list_page")});
    boards.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);
}

TEST_P(BoardsScreenTest, TheTypeFilterHidesBothSectionsAndARecentLabelWithoutABoardIsKanban)
{
    BoardsScreenAdapter &boards = open();
    // Kanban off: the recent "Ops flow" took the type of the first board of that name.
    boards.setTypeChecked(0, false);
    // What is left is scrum: board 1 in both sections and the second "Ops flow". The recent
    // "Archived board" matches no board and counts as kanban, so it goes too.
    ASSERT_TRUE(linesAre({"#recent", "recent:TRL board", "#all", "all:TRL board", "all:Ops flow"}))
        << lines().join(u'|').toStdString();
    EXPECT_FALSE(boards.data().value(QStringLiteral("types")).toList().at(0).toMap().value(QStringLiteral("checked")).toBool());
    // Both off: nothing, which is the empty view even with recent boards about.
    boards.setTypeChecked(1, false);
    // Awaited by kind, as linesAre() accepts only a loaded list.
    ASSERT_TRUE(waitUntil([&] { return boards.kind() == u"BoardListEmpty"; }));
    // There are two types, so -1 and 2 are out of range and have to change nothing. The list below
    // still lacks the scrum boards, which shows that neither call switched them on.
    boards.setTypeChecked(-1, true);
    boards.setTypeChecked(2, true);
    boards.setTypeChecked(0, true);
    ASSERT_TRUE(linesAre({"#recent", "recent:Ops flow", "recent:Archived board", "recent:Support flow", "#all",
                          "all:Support flow", "all:Ops flow", "all:Ops releases", "all:Desk flow", "all:Desk triage"}))
        << lines().join(u'|').toStdString();
    // The filter lives with the component: a new screen keeps it.
    adapter.reset();
    open();
    EXPECT_FALSE(adapter->data().value(QStringLiteral("types")).toList().at(1).toMap().value(QStringLiteral("checked")).toBool());
    // Switching scrum back on brings the full list, so it was the only thing the kept filter hid.
    adapter->setTypeChecked(1, true);
    ASSERT_TRUE(linesAre(kAll));
}

TEST_P(BoardsScreenTest, TheSearchIgnoresCaseAndAReloadOrANewScreenKeepsNoHiddenText)
{
    BoardsScreenAdapter &boards = open();
    boards.search(QStringLiteral("FLOW"));
    // Labels and names are searched alike. "Ops releases" and "Desk triage" do not contain the
    // text and drop out.
    ASSERT_TRUE(linesAre({"#recent", "recent:Ops flow", "recent:Support flow", "#all", "all:Support flow", "all:Ops flow",
                          "all:Desk flow", "all:Ops flow"}))
        << lines().join(u'|').toStdString();
    // A pull to refresh lists what the field still shows.
    boards.search(QStringLiteral("ops f"));
    // Taken after the first load, so only the requests of the reload are counted.
    const qsizetype before = jira->requests().size();
    // Watches from before the reload, since the placeholders may come and go between two polls of
    // waitUntil.
    testing_support::KindWatch placeholders(boards, QStringLiteral("BoardListInitial"));
    boards.reload();
    // Requests sent are not answers handled, so the wait also asks that the component has no work
    // running.
    ASSERT_TRUE(waitUntil([&] { return loadsSince(before) >= 2 && bloc->runningCount() == 0; }));
    EXPECT_TRUE(placeholders.seen());
    // The search was not awaited before the reload, so the reload has to use the newest text. "ops
    // f" keeps both boards "Ops flow" and drops "Ops releases".
    ASSERT_TRUE(linesAre({"#recent", "recent:Ops flow", "#all", "all:Ops flow", "all:Ops flow"}))
        << lines().join(u'|').toStdString();
    // A new screen starts with an empty field, and so does the component: a type change later
    // filters by no text.
    adapter.reset();
    open();
    // The component is still the one that was filtering by "ops f", so the full list shows that
    // opening a screen resets its text.
    EXPECT_EQ(lines(), kAll);
    adapter->setTypeChecked(1, false);
    // Only the type filter is at work: the two scrum boards, "TRL board" and the last "Ops flow",
    // are gone, and boards without "ops f" in their name are back.
    ASSERT_TRUE(linesAre({"#recent", "recent:Ops flow", "recent:Archived board", "recent:Support flow", "#all",
                          "all:Support flow", "all:Ops flow", "all:Ops releases", "all:Desk flow", "all:Desk triage"}))
        << lines().join(u'|').toStdString();
}

// A pull loads the lists again only once it goes further than the pull distance: the pulls
// up to it and the one past it make one load between them.
TEST_P(BoardsScreenTest, APullPastTheDistanceLoadsAgain)
{
    BoardsScreenAdapter &boards = open();
    const qsizetype before = jira->requests().size();
    // Pulls are negative. Nothing and exactly the distance start no load; one more does.
    boards.pulled(0);
    boards.pulled(-BoardsScreenAdapter::kPullDistance);
    boards.pulled(-BoardsScreenAdapter::kPullDistance - 1);
    ASSERT_TRUE(waitUntil([&] { return loadsSince(before) >= 2 && settled(); }));
    // Two requests are one load. A load at exactly the distance would have made it four.
    EXPECT_EQ(loadsSince(before), 2);
    // The first load has ended by now, so a further pull starts another and the count goes on to
    // 4.
    boards.pulled(-300);
    ASSERT_TRUE(waitUntil([&] { return loadsSince(before) >= 4 && settled(); }));
}

// The two lists fail apart from each other. Without the boards the screen is empty even though the
// menu still answers; without the menu the boards are listed and only the recent section is gone.
TEST_P(BoardsScreenTest, AFailedPartIsOnlyMissing)
{
    // The last case puts a good entry into the second section and still expects no recent boards:
    // only the first section is read.
    const struct
    {
        const char *what;
        QString path;
        fake_jira::Fault fault;
        const char *kind;
        bool recent;
    } cases[] = {
        {"boards refused", QStringLiteral("/rest/greenhopper/1.0/rapidviews/viewsData"),
         fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))), "BoardListEmpty", false},
        {"boards unreadable", QStringLiteral("/rest/greenhopper/1.0/rapidviews/viewsData"),
         fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"views":["a board"],"total":1})")), "BoardListEmpty", false},
        {"menu refused", QStringLiteral("/rest/api/1.0/menus/greenhopper_menu"),
         fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(404, QStringLiteral("gone"))), "BoardListLoaded", false},
        {"menu without sections", QStringLiteral("/rest/api/1.0/menus/greenhopper_menu"),
         fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"sections":[]})")), "BoardListLoaded", false},
        {"menu with an empty first section", QStringLiteral("/rest/api/1.0/menus/greenhopper_menu"),
         fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"sections":[{"items":[]},{"items":[{"id":"1","label":"TRL board"}]}]})")),
         "BoardListLoaded", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the case's fault that answers once. open() uses it up, so the next case meets
        // a working site again.
        jira->addFault("GET", c.path, fake_jira::Fault(c.fault).times(1));
        adapter.reset();
        // Returns only when the load has ended, so a failed part still has to bring the component
        // to its loaded state.
        BoardsScreenAdapter &boards = open();
        EXPECT_EQ(boards.kind(), QLatin1String(c.kind));
        if (boards.kind() == u"BoardListLoaded") {
            EXPECT_EQ(lines().contains(QStringLiteral("#recent")), c.recent);
            // The heading goes together with its section, so "#all" comes first when there are no
            // recent boards.
            EXPECT_EQ(lines().first(), QStringLiteral("#all"));
        }
    }
}

TEST_P(BoardsScreenTest, APickedBoardIsRecordedStoredAndShownAndTheSearchStartsAgain)
{
    BoardsScreenAdapter &boards = open();
    int cleared = 0;
    // Plays the part of the search field: emptying it reports the change back through search().
    // The counts below show that this does not set off another clearing.
    QObject::connect(&boards, &BoardsScreenAdapter::searchCleared, [&] {
        ++cleared;
        boards.search(QString()); // the field's own change when it is emptied
    });
    boards.search(QStringLiteral("ops"));
    ASSERT_TRUE(linesAre({"#recent", "recent:Ops flow", "#all", "all:Ops flow", "all:Ops releases", "all:Ops flow"}));

    // All Boards, the second "Ops flow": a scrum board.
    clock.advanceMs(500);
    // The row counts in the filtered list: "Ops flow", "Ops releases", "Ops flow", so 2 is the
    // last one, board 7. In the full list row 2 is the kanban board of the same name, so the id
    // and the type below tell the two apart.
    boards.open(QStringLiteral("all"), 2);
    EXPECT_EQ(cleared, 1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.at(0).screen, QStringLiteral("boardView"));
    EXPECT_EQ(pages.at(0).arguments.value(QStringLiteral("boardId")).toLongLong(), 7);
    EXPECT_EQ(pages.at(0).arguments.value(QStringLiteral("name")), QStringLiteral("Ops flow"));
    EXPECT_EQ(pages.at(0).arguments.value(QStringLiteral("type")), QStringLiteral("scrum"));
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed.at(0).itemURL, QStringLiteral("7"));
    EXPECT_EQ(viewed.at(0).itemType, QStringLiteral("board"));
    EXPECT_EQ(viewed.at(0).userID, kUser);
    // The clock's start of 1'000'000 plus the 500 it was advanced by.
    EXPECT_EQ(viewed.at(0).currentClickTimesStamp, 1'000'500);
    EXPECT_EQ(viewed.at(0).sprintSupportEnabled, true);
    // The selection is stored in the background, so it is polled. Until it is there, an empty
    // object takes its place and the check simply fails.
    ASSERT_TRUE(waitUntil([&] {
        const boost::json::object stored = await(preferences->getHomePageSelection()).value_or(boost::json::object());
        return stored.contains("homePageSelection") && stored.at("homePageSelection") == "SingleBoard";
    }));
    // Read without a check, as the wait above has already found it.
    const boost::json::object stored = *await(preferences->getHomePageSelection());
    EXPECT_EQ(stored.at("boardId"), 7);
    EXPECT_EQ(stored.at("title"), "Ops flow");
    EXPECT_EQ(stored.at("sprintSupportEnabled"), true);

    // The pick cleared the component's text: the next change filters by none.
    boards.setTypeChecked(1, true);
    ASSERT_TRUE(linesAre(kAll)) << lines().join(u'|').toStdString();

    // The recent "TRL board" opens as a scrum board; a recent entry whose id is no number opens nothing.
    boards.open(QStringLiteral("recent"), 0);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(1).arguments.value(QStringLiteral("boardId")).toLongLong(), 1);
    EXPECT_EQ(pages.at(1).arguments.value(QStringLiteral("type")), QStringLiteral("scrum"));
    // There are four recent boards, so row 3 is the last one, with the id that is no number, and
    // row 4 is past the end. An unknown section and a negative row follow.
    boards.open(QStringLiteral("recent"), 3);
    boards.open(QStringLiteral("recent"), 4);
    boards.open(QStringLiteral("elsewhere"), 0);
    boards.open(QStringLiteral("all"), -1);
    // The two good picks are all that was opened and recorded, and the field was cleared for those
    // two alone.
    EXPECT_EQ(pages.size(), 2);
    EXPECT_EQ(viewed.size(), 2);
    EXPECT_EQ(cleared, 2);
}

TEST_P(BoardsScreenTest, ASearchDuringALoadFiltersTheHeldListsAndTheLoadAppliesIt)
{
    BoardsScreenAdapter &boards = open();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/greenhopper/1.0/rapidviews/viewsData"), fake_jira::Fault::normal().heldBy(hold).times(1));
    // Attached before the reload, so it sees the states from the start of the load on.
    testing_support::StateRecorder<BoardListBloc> states(*bloc);
    boards.reload();
    // The request has reached the site and is waiting there, so the load is surely under way when
    // the search comes.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    boards.search(QStringLiteral("desk"));
    // The answer is still held, so these lines come from the lists of the earlier load. No recent
    // label contains "desk", hence no recent heading.
    ASSERT_TRUE(linesAre({"#all", "all:Desk flow", "all:Desk triage"})) << lines().join(u'|').toStdString();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The new answer would bring the full lists; the text typed in the meantime has to be applied
    // to them as well.
    EXPECT_EQ(lines(), (QStringList{"#all", "all:Desk flow", "all:Desk triage"}));
    EXPECT_TRUE(std::holds_alternative<BoardListLoaded>(states.states().back()));

    // The screen closed while the lists load: the component's answer reaches no screen.
    auto again = std::make_shared<fake_jira::AnswerHold>();
    // This time the menu is held, so the load stops at the other of its two requests.
    jira->addFault("GET", QStringLiteral("/rest/api/1.0/menus/greenhopper_menu"), fake_jira::Fault::normal().heldBy(again).times(1));
    boards.reload();
    ASSERT_TRUE(waitUntil([&] { return again->heldCount() == 1; }));
    // Closed with the load still waiting. The component has to finish it and reach its loaded
    // state with no screen to tell.
    adapter.reset();
    again->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0 && std::holds_alternative<BoardListLoaded>(bloc->state()); }));
}

TEST_P(BoardsScreenTest, AFilterOrSearchShowsThePlaceholdersFirstEvenWhenNothingChanges)
{
    // Both events below work on loaded lists, so a load has to come first.
    open();
    // Turns recorded states into words, so a failure prints the order in which they came.
    const auto kinds = [](const std::vector<BoardListState> &states) {
        QStringList names;
        for (const BoardListState &state : states)
            names << (std::holds_alternative<BoardListInitial>(state) ? QStringLiteral("Initial") : QStringLiteral("Loaded"));
        return names;
    };
    const QStringList placeholdersThenLists{QStringLiteral("Initial"), QStringLiteral("Loaded")};

    // Kanban checked again, and the same (empty) search: each passes through the placeholders.
    {
        // Each event gets a recorder of its own, so the two states counted belong to that event.
        testing_support::StateRecorder<BoardListBloc> states(*bloc);
        // Sent straight to the component, past the screen, to see its states in full.
        bloc->add(board_list::FilterBoardsList{model::BoardType::kanban, true});
        ASSERT_TRUE(states.waitForCount(2));
        EXPECT_EQ(kinds(states.states()), placeholdersThenLists);
    }
    {
        testing_support::StateRecorder<BoardListBloc> states(*bloc);
        bloc->add(board_list::SearchBoardList{QString()});
        ASSERT_TRUE(states.waitForCount(2));
        EXPECT_EQ(kinds(states.states()), placeholdersThenLists);
    }
    // After both passes the screen shows the same full list as before.
    EXPECT_EQ(lines(), kAll);
}

// Runs the tests above for each deployment; SetUp passes the difference on through cloud().
TRELLIQ_BOTH_DEPLOYMENTS(BoardsScreenTest);

} // namespace
