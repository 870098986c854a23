/*
 * Runs the component behind a project's screen against the fake Jira and checks what it loads,
 * emits and stores: the project, its boards with the selected one, the starting tab and the home
 * page. A test first stores preferences or adds faults where it needs them, then loads a project,
 * waits until the component is idle and reads the state, the recorded requests or the preferences.
 * The preferences work on an in-memory store that lasts for the test, so a choice made after one
 * load can be looked for in the next. A plain test at the end covers the equality of loaded
 * states.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/project_mode_view_screen/bloc/project_bloc.h"

#include "support/await.h"
#include "support/fake_jira/board_routes.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/state_recorder.h"

#include <QPointer>

#include <functional>

#include <boost/json.hpp>

using testing_support::await;
using testing_support::awaitDone;
using testing_support::waitUntil;

namespace {

// One project screen's component on the fake Jira of each deployment, with the
// preferences of the signed-in demo user.
class ProjectBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // The site has to be there first, as the user's base URL is taken from it.
        IssueListSite::SetUp();
        user.userId = 1;
        user.baseUrl = jira->baseUrl().toString();
        user.username = QStringLiteral("demo");
        user.isCloud = cloud();
        // The source hands out a copy of the fixture's user on each call, so the preferences see
        // the values the user has at that moment.
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        bloc = makeBloc<ProjectBloc>(ProjectBloc::Services{*api, *preferences});
        recorder = std::make_unique<testing_support::StateRecorder<ProjectBloc>>(*bloc);
    }

    void TearDown() override
    {
        recorder.reset();
        // A component with a load still running outlives its owning pointer. Waiting for the
        // QPointer to clear keeps the api and the preferences alive until it is gone. After a test
        // that has closed the component itself, the pointer starts out null and the wait ends at
        // once.
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    // An empty id or type leaves the field absent instead of setting an empty string, for records
    // opened by key alone or without a type.
    static model::Project opening(const char *id, const char *key, const char *name, const char *type)
    {
        model::Project project;
        if (*id)
            project.id = QString::fromLatin1(id);
        project.key = QString::fromLatin1(key);
        project.name = QString::fromLatin1(name);
        if (*type)
            project.projectTypeKey = QString::fromLatin1(type);
        return project;
    }

    /// Loads the project and waits for the loaded state.
    ProjectLoaded load(const model::Project &project)
    {
        const std::size_t before = recorder->states().size();
        bloc->add(LoadProject{project});
        // All three conditions are needed: after an earlier load the state is already
        // ProjectLoaded, so only a grown count shows that this load has emitted something, and an
        // idle component means that what it stores can be read.
        EXPECT_TRUE(waitUntil([&] {
            return recorder->states().size() > before && std::holds_alternative<ProjectLoaded>(bloc->state())
                   && bloc->runningCount() == 0;
        }));
        const auto *loaded = std::get_if<ProjectLoaded>(&bloc->state());
        // Returned as a copy, so it stays as it was when later states come. ASSERT needs a void
        // function, so a load that did not finish gives an empty state for the caller's checks to
        // fail on.
        return loaded ? *loaded : ProjectLoaded{};
    }

    ProjectLoaded loadTrl() { return load(opening("10000", "TRL", "Trelliq", "software")); }

    /// The boards as "id:type", the selected one marked with "*".
    static QStringList boardsOf(const ProjectLoaded &state)
    {
        QStringList shown;
        // "1:scrum*" is the selected board 1. A board without an id shows as -1, and one without a
        // type has nothing after the colon.
        for (const model::Board &board : state.boards)
            shown << QString::number(board.id.value_or(-1)) + u':' + board.type.value_or(QString())
                         + (board.isSelected ? QStringLiteral("*") : QString());
        return shown;
    }

    static int selectedCount(const ProjectLoaded &state)
    {
        return int(std::count_if(state.boards.begin(), state.boards.end(), [](const auto &b) { return b.isSelected; }));
    }

    // The same id and key as in loadTrl, so what a test stores under them is what that load looks
    // up.
    stored::Project storedTrl() const { return {QStringLiteral("10000"), QStringLiteral("TRL")}; }

    // User, store and clock come before the preferences that use them, and those before the
    // component, so that destruction runs the other way round.
    User user;
    MemoryKeyValueStore store;
    ManualClock clock{5'000};
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    BlocPtr<ProjectBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<ProjectBloc>> recorder;
};

TEST_P(ProjectBlocTest, LoadsTheProjectItsBoardsWithTheScrumCheckAndStoresTheHomePage)
{
    const ProjectLoaded loaded = loadTrl();
    // Nothing has been stored for the project, so the first board is the selected one.
    EXPECT_EQ(boardsOf(loaded), (QStringList{"1:scrum*", "2:kanban"}));
    EXPECT_FALSE(loaded.isBoardChanging);
    EXPECT_TRUE(loaded.isFirstLoad);
    EXPECT_EQ(loaded.initialTab, 0);
    EXPECT_EQ(loaded.project.name, QStringLiteral("Trelliq Demo")) << "the fetched project";
    EXPECT_EQ(loaded.project.projectTypeKey, QStringLiteral("software"));

    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board")).size(), 1);
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board")).constFirst().queryValue(QStringLiteral("projectKeyOrId")),
              QStringLiteral("TRL"));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint")).size(), 1);
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/2/sprint")).isEmpty()) << "kanban boards are not asked";
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/project/TRL")).size(), 1);

    const auto home = await(preferences->getHomePageSelection());
    ASSERT_TRUE(home);
    EXPECT_EQ(home->at("homePageSelection").as_string(), "SingleProject");
    // The title is the name the screen was opened with, not the fetched "Trelliq Demo".
    EXPECT_EQ(home->at("title").as_string(), "Trelliq");
    EXPECT_EQ(home->at("projectKey").as_string(), "TRL");
    // Stored as a number, although the project record holds its id as text.
    EXPECT_EQ(home->at("projectId").to_number<qint64>(), 10000);
    EXPECT_EQ(home->at("projectTypeKey").as_string(), "software");

    // A later load of the same screen shows the spinner again and is no first load.
    const std::size_t before = recorder->states().size();
    EXPECT_FALSE(loadTrl().isFirstLoad);
    ASSERT_EQ(recorder->states().size(), before + 2);
    EXPECT_TRUE(std::holds_alternative<ProjectInitial>(recorder->states().at(before)));
}

TEST_P(ProjectBlocTest, ReadsEveryPageOfManyBoardsAndKeepsAStoredBoardOnALaterPage)
{
    ASSERT_TRUE(awaitDone(preferences->setProjectViewModeInitialBoard({QStringLiteral("10001"), QStringLiteral("OPS")},
                                                                      stored::Board{150, QStringLiteral("kanban")})));
    const ProjectLoaded loaded = load(opening("10001", "OPS", "Operations", "software"));
    ASSERT_EQ(loaded.boards.size(), fake_jira::BoardRoutes::kManyBoards);
    const auto pages = jira->requestsTo(QStringLiteral("/rest/agile/1.0/board"));
    ASSERT_EQ(pages.size(), 2);
    // The first request carries no startAt; the second asks from 50, where the first page ended.
    EXPECT_EQ(pages.at(0).queryValue(QStringLiteral("startAt")), QString());
    EXPECT_EQ(pages.at(1).queryValue(QStringLiteral("startAt")), QStringLiteral("50"));
    EXPECT_EQ(selectedCount(loaded), 1);
    const auto selected = std::find_if(loaded.boards.begin(), loaded.boards.end(), [](const auto &b) { return b.isSelected; });
    ASSERT_NE(selected, loaded.boards.end());
    EXPECT_EQ(selected->id, 150);
    // A "simple" board with sprints is a scrum board; the kanban ones are not asked.
    EXPECT_EQ(boardsOf(loaded).mid(0, 2), (QStringList{"3:kanban", "4:scrum"}));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/4/sprint")).size(), 1);
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/150/sprint")).isEmpty());
}

TEST_P(ProjectBlocTest, AStoredBoardTheProjectNoLongerHasGivesTheFirst)
{
    // The project has boards 1 and 2 only, so the stored 99 matches nothing; the screen must still
    // have a selected board.
    ASSERT_TRUE(awaitDone(preferences->setProjectViewModeInitialBoard(storedTrl(), stored::Board{99, {}})));
    EXPECT_EQ(boardsOf(loadTrl()), (QStringList{"1:scrum*", "2:kanban"}));
    // A board stored without an id (-1) gives the first as well.
    ASSERT_TRUE(awaitDone(preferences->setProjectViewModeInitialBoard(storedTrl(), stored::Board{std::nullopt, {}})));
    // A board stored without an id reads back as -1, which differs from the 0 read when nothing
    // has been stored.
    EXPECT_EQ(await(preferences->getProjectViewModeInitialBoard(storedTrl())), -1);
    EXPECT_EQ(boardsOf(loadTrl()), (QStringList{"1:scrum*", "2:kanban"}));
}

TEST_P(ProjectBlocTest, TheStoredTabComesWithTheLoad)
{
    ASSERT_TRUE(awaitDone(preferences->setProjectViewModeInitialTab(storedTrl(), 3)));
    EXPECT_EQ(loadTrl().initialTab, 3);
}

TEST_P(ProjectBlocTest, ServiceDeskBoardsWithoutSprintsKeepTheirTypeAndABusinessProjectHasNone)
{
    const ProjectLoaded desk = load(opening("10002", "SD", "Service Desk", "service_desk"));
    // Board 6 is asked for sprints, has none and so stays simple. Board 5 is selected merely for
    // being first.
    EXPECT_EQ(boardsOf(desk), (QStringList{"5:kanban*", "6:simple"}));
    EXPECT_EQ(desk.project.projectTypeKey, QStringLiteral("service_desk"));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/6/sprint")).size(), 1);

    // Loaded on the same component: the desk's two boards give way to an empty list, whereas a
    // failed board request would have kept them.
    const ProjectLoaded business = load(opening("10003", "BP", "Business Plans", "business"));
    EXPECT_TRUE(business.boards.isEmpty());
    EXPECT_EQ(business.project.key, QStringLiteral("BP"));
}

TEST_P(ProjectBlocTest, FailedRequestsFallBackToTheOpeningRecordNoBoardsAndTheBoardsOwnType)
{
    jira->addFault("GET", QStringLiteral("/rest/api/2/project/OPS"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board/4/sprint"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    // Opened with a name of its own and without a type, so the checks can tell that the opening
    // record is used in place of the failed fetch.
    const ProjectLoaded loaded = load(opening("10001", "OPS", "Ops as opened", ""));
    EXPECT_EQ(loaded.project.name, QStringLiteral("Ops as opened"));
    EXPECT_FALSE(loaded.project.projectTypeKey);
    // Board 4 turns into a scrum board when its sprints are found. With that request failing it
    // stays simple and is still listed.
    EXPECT_EQ(boardsOf(loaded).mid(0, 2), (QStringList{"3:kanban*", "4:simple"}));

    jira->clearFaults();
    // A failed later page fails the boards: the component keeps the boards it had.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board"),
                   fake_jira::Fault::normal().times(1));
    // Faults on one path are used up in the order they were added: the normal one lets the first
    // page through, and this one fails the second.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    // The full count remains; taking over just what had arrived would leave the first page's 50.
    EXPECT_EQ(load(opening("10001", "OPS", "Operations", "software")).boards.size(), loaded.boards.size());
}

// A board without an id has no sprints to ask for: it keeps its type.
TEST_P(ProjectBlocTest, ABoardWithoutAnIdIsNotCheckedForSprints)
{
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"startAt":0,"maxResults":50,"total":3,"isLast":true,
                       "values":[{"name":"No id, simple","type":"simple"},{"name":"No id, scrum","type":"scrum"},
                                 {"id":1,"name":"TRL board","type":"scrum"}]})")));
    const ProjectLoaded loaded = loadTrl();
    // The selection goes by place here: the second board shows -1 as well, yet only the first is
    // marked.
    EXPECT_EQ(boardsOf(loaded), (QStringList{"-1:simple*", "-1:scrum", "1:scrum"}));
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/-1/sprint")).isEmpty());
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/agile/1.0/board/1/sprint")).size(), 1);
}

TEST_P(ProjectBlocTest, AFailedBoardListOnTheFirstLoadShowsNoBoards)
{
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    // Unlike a reload, a first load has no earlier boards to keep, so the list is empty; it still
    // ends in the loaded state with the project.
    const ProjectLoaded loaded = loadTrl();
    EXPECT_TRUE(loaded.boards.isEmpty());
    EXPECT_EQ(loaded.project.key, QStringLiteral("TRL"));
}

TEST_P(ProjectBlocTest, ChoosingABoardEmitsTheChangeThenTheNewSelectionAndStoresIt)
{
    loadTrl();
    // The stored 4 gives the tab checks below their point: both states of the board change must
    // have tab 0 all the same.
    ASSERT_TRUE(awaitDone(preferences->setProjectViewModeInitialTab(storedTrl(), 4)));
    const std::size_t before = recorder->states().size();
    // Index 1 is board 2, the kanban board that is not selected yet.
    model::Board chosen = loadTrl().boards.at(1).copyWith(std::nullopt, true);
    const std::size_t afterLoad = recorder->states().size();
    ASSERT_GT(afterLoad, before);
    bloc->add(SelectBoard{chosen});
    ASSERT_TRUE(recorder->waitForCount(afterLoad + 2));
    // Two states satisfy the wait above; letting the component go idle first means the exact count
    // below would catch a third.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    const auto &states = recorder->states();
    ASSERT_EQ(states.size(), afterLoad + 2);
    // The first state keeps the old selection and only raises isBoardChanging; the second brings
    // the new selection and lowers it.
    const auto &changing = std::get<ProjectLoaded>(states.at(afterLoad));
    EXPECT_TRUE(changing.isBoardChanging);
    EXPECT_EQ(changing.initialTab, 0);
    EXPECT_FALSE(changing.isFirstLoad);
    EXPECT_EQ(boardsOf(changing), (QStringList{"1:scrum*", "2:kanban"}));
    const auto &changed = std::get<ProjectLoaded>(states.at(afterLoad + 1));
    EXPECT_FALSE(changed.isBoardChanging);
    EXPECT_EQ(changed.initialTab, 0);
    EXPECT_EQ(boardsOf(changed), (QStringList{"1:scrum", "2:kanban*"}));
    EXPECT_EQ(changed.project.name, QStringLiteral("Trelliq Demo"));
    EXPECT_EQ(await(preferences->getProjectViewModeInitialBoard(storedTrl())), 2);

    // The next screen on the project starts on the chosen board.
    EXPECT_EQ(boardsOf(loadTrl()), (QStringList{"1:scrum", "2:kanban*"}));
}

TEST_P(ProjectBlocTest, ABoardChosenOnARecordWithoutAnIdIsKeptForTheNextVisit)
{
    // Both visits open with the key alone, so the place the choice is stored under and the place
    // the next load looks in must agree without an id from the opening record.
    const model::Project byKey = opening("", "TRL", "Trelliq", "software");
    model::Board chosen = load(byKey).boards.at(1).copyWith(std::nullopt, true);
    bloc->add(SelectBoard{chosen});
    ASSERT_TRUE(waitUntil([&] { return boardsOf(std::get<ProjectLoaded>(bloc->state())) == QStringList{"1:scrum", "2:kanban*"}; }));
    // The next load must not race with the storing of the choice, so the component has to be idle
    // first.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(boardsOf(load(byKey)), (QStringList{"1:scrum", "2:kanban*"}));
}

TEST_P(ProjectBlocTest, AChoiceThatCannotBeStoredStillShowsTheBoard)
{
    loadTrl();
    // Switched on after the load, so that the load's own writes succeed and the choice is what
    // cannot be stored.
    store.failWrites = true;
    bloc->add(SelectBoard{std::get<ProjectLoaded>(bloc->state()).boards.at(1).copyWith(std::nullopt, true)});
    ASSERT_TRUE(waitUntil([&] {
        const auto &state = std::get<ProjectLoaded>(bloc->state());
        // The flag has to come down too: a failed write must not leave the screen in the middle of
        // a change.
        return !state.isBoardChanging && boardsOf(state) == QStringList{"1:scrum", "2:kanban*"};
    }));
    store.failWrites = false;
    // 0 is what is read when no board has been stored, so the choice lasted for this visit only.
    EXPECT_EQ(await(preferences->getProjectViewModeInitialBoard(storedTrl())), 0);
}

TEST_P(ProjectBlocTest, ABoardTheListDoesNotHoldLeavesTheSelectionAsItIs)
{
    loadTrl();
    // Marked as selected, but with an id that the list lacks: board 1 must not lose its mark to
    // it.
    model::Board stranger;
    stranger.id = 77;
    stranger.isSelected = true;
    const std::size_t before = recorder->states().size();
    bloc->add(SelectBoard{stranger});
    // The change still goes through its two states, so isBoardChanging is not left raised when
    // nothing matches.
    ASSERT_TRUE(recorder->waitForCount(before + 2));
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(boardsOf(std::get<ProjectLoaded>(bloc->state())), (QStringList{"1:scrum*", "2:kanban"}));
}

TEST_P(ProjectBlocTest, ClosingWhileTheBoardsAreHeldEndsSafelyOnceTheyCome)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(LoadProject{opening("10000", "TRL", "Trelliq", "software")});
    // A held answer proves that the load is under way, so the component is closed in the middle of
    // it.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    recorder.reset();
    // Taken before the reset, since bloc.get() is null afterwards and could no longer show whether
    // the component lives on.
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    EXPECT_FALSE(closing.isNull()) << "the load still runs";
    // The load can end only now, and the component goes with it; with the answer still held the
    // wait below would run out.
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

// The TEST_P tests above run only through this instantiation, once for each deployment; the plain
// TEST below stays outside it.
TRELLIQ_BOTH_DEPLOYMENTS(ProjectBlocTest);

// A state equal to the current one is not shown again: every field takes part.
TEST(ProjectLoadedEquality, EveryFieldCounts)
{
    model::Board board;
    board.id = 1;
    board.name = QStringLiteral("TRL board");
    board.type = QStringLiteral("scrum");
    model::Project project;
    project.id = QStringLiteral("10000");
    project.key = QStringLiteral("TRL");
    project.name = QStringLiteral("Trelliq");
    project.projectTypeKey = QStringLiteral("software");
    // The values stand for isBoardChanging, boards, initialTab, project and isFirstLoad. Each
    // differs from what its change below sets, as a change to the same value would prove nothing.
    const ProjectLoaded base{false, {board}, 0, project, true};
    EXPECT_EQ(base, base);
    const std::function<void(ProjectLoaded &)> changes[] = {
        [](ProjectLoaded &s) { s.isBoardChanging = true; },
        [](ProjectLoaded &s) { s.boards.clear(); },
        [](ProjectLoaded &s) { s.boards[0].isSelected = true; },
        [](ProjectLoaded &s) { s.boards[0].type = QStringLiteral("kanban"); },
        [](ProjectLoaded &s) { s.boards[0].name = QStringLiteral("Other"); },
        [](ProjectLoaded &s) { s.boards[0].id = 2; },
        [](ProjectLoaded &s) { s.initialTab = 3; },
        [](ProjectLoaded &s) { s.project.id = QStringLiteral("10001"); },
        [](ProjectLoaded &s) { s.project.key = QStringLiteral("OPS"); },
        [](ProjectLoaded &s) { s.project.name = QStringLiteral("Operations"); },
        [](ProjectLoaded &s) { s.project.projectTypeKey = QStringLiteral("business"); },
        [](ProjectLoaded &s) { s.isFirstLoad = false; },
    };
    int n = 0;
    for (const auto &change : changes) {
        // A fresh copy for each change means that exactly one field differs, and that boards[0]
        // exists again after the change that clears the list.
        ProjectLoaded other = base;
        change(other);
        EXPECT_FALSE(other == base) << "change " << n++;
    }
}

} // namespace
