/*
 * Runs the project screen's adapter without QML: it loads a project's tabs and boards from a fake
 * Jira and checks what the adapter would hand to the view. The fixture builds preferences,
 * navigator and services first, then a test opens an adapter on them, waits until its load has
 * settled, and reads tab titles, tab bodies and board rows back as plain string lists. Actions
 * such as a tap or a board choice finish asynchronously, so tests wait for the visible change
 * before they compare the rest. Expected values branch on cloud(), because the two deployments
 * offer different tabs for the same project. The adapter must go before the objects it was built
 * on, and its component may outlive it briefly.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/project_mode_view_screen/bloc/project_bloc.h"
#include "screens/project_mode_view_screen/project_screen_services.h"
#include "screens/project_mode_view_screen/project_screens.h"
#include "screens/project_mode_view_screen/view/project_screen_adapter.h"
#include "screens/project_mode_view_screen/view/project_tab_bodies.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QPointer>
#include <QSignalSpy>

using testing_support::await;
using testing_support::awaitDone;
using testing_support::waitUntil;

namespace {

// The project screen's adapter over its own component on the fake Jira of each
// deployment, on a navigator of its own.
class ProjectScreenAdapterTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        user.userId = 1;
        user.baseUrl = jira->baseUrl().toString();
        user.username = QStringLiteral("demo");
        // The callback reads `user` each time it is called, so a test that changed the field would
        // change whose preferences are used. The object is built here rather than in its
        // declaration because it needs the filled-in user.
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        issue_list_screens::registerScreens(navigator);
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        // Each tab body gets a placeholder view named after it, with its own name as the default
        // property `screenName`. A test can therefore tell from a body's properties that the
        // navigator's defaults were merged in.
        for (const QString &body : project_screens::tabBodyScreens())
            navigator.registerScreen(body, QUrl(QStringLiteral("qrc:/") + body + QStringLiteral(".qml")),
                                     {{QStringLiteral("screenName"), body}});
        project_screens::registerScreens(navigator);
        // One entry on the stack is the state in which back() has nothing to pop.
        navigator.reset(QStringLiteral("home"));
        // 400 is narrow enough for the issue list to stand alone; the test of the two panes widens
        // it to 1200.
        navigator.setWindowSize(QSizeF(400, 800));
        services.emplace(ProjectScreenServices{navigator, *api, *preferences, [this] { ++projectsShown; },
                                               [this] { ++homeSheets; },
                                               [](const QString &key, const QString &english) {
                                                   // Only this key is changed, so "Tickets" in a tab
                                                   // title shows that the title went through the text
                                                   // function, while the other titles keep their
                                                   // English default.
                                                   return key == QLatin1String("issues") ? QStringLiteral("Tickets")
                                                                                         : english;
                                               }});
    }

    void TearDown() override
    {
        // The component is reachable only through the adapter, so the pointer is taken before the
        // reset. A QPointer turns null when its object is destroyed, which lets the wait below see
        // a deletion that comes later than the adapter's own. A test that already dropped its
        // adapter starts with null here and the wait ends at once.
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    // Replaces any adapter already open, then sets the properties before start(), as the load
    // depends on them. The returned reference is valid until the adapter is reset or opened again.
    ProjectScreenAdapter &open(const char *id, const char *key, const char *name, const char *type)
    {
        adapter.emplace(*services);
        adapter->setProperty("projectId", QString::fromLatin1(id));
        adapter->setProperty("projectKey", QString::fromLatin1(key));
        adapter->setProperty("name", QString::fromLatin1(name));
        adapter->setProperty("projectTypeKey", QString::fromLatin1(type));
        adapter->start();
        EXPECT_TRUE(settled());
        return *adapter;
    }

    ProjectScreenAdapter &openTrl() { return open("10000", "TRL", "Trelliq", "software"); }

    // Both conditions are needed: the state can already be ProjectLoaded while a handler still
    // runs. Right after an action it may still describe the state before it, so tests that choose
    // another board wait for the new rows first.
    bool settled()
    {
        return waitUntil([&] { return adapter->kind() == u"ProjectLoaded" && adapter->bloc()->runningCount() == 0; });
    }

    QStringList titles() const
    {
        QStringList shown;
        for (const QVariant &tab : adapter->tabTitles()) {
            const QVariantMap map = tab.toMap();
            QString title = map.value(QStringLiteral("title")).toString();
            if (map.value(QStringLiteral("arrow")).toBool() && title.endsWith(QStringLiteral(" \u25BE")))
                title = title.chopped(2) + QStringLiteral("+v");
            shown << title;
        }
        return shown;
    }

    QStringList bodyScreens() const
    {
        QStringList shown;
        const ProjectTabBodies &bodies = *adapter->bodies();
        for (int row = 0; row < bodies.rowCount(); ++row)
            shown << bodies.data(bodies.index(row), ProjectTabBodies::ScreenRole).toString();
        return shown;
    }

    // Marks the selected board with a star, so one comparison covers names, order and selection:
    // "TRL board*", "Support flow".
    QStringList boardRows() const
    {
        QStringList rows;
        for (const QVariant &row : adapter->boardRows())
            rows << row.toMap().value(QStringLiteral("name")).toString()
                        + (row.toMap().value(QStringLiteral("selected")).toBool() ? QStringLiteral("*") : QString());
        return rows;
    }

    // Reads the preference itself rather than the adapter, to show what was really stored. A read
    // without a value gives -2, which no tab index can equal.
    qint64 storedTab(const char *id, const char *key)
    {
        return await(preferences->getProjectViewModeInitialTab({QString::fromLatin1(id), QString::fromLatin1(key)})).value_or(-2);
    }

    User user;
    MemoryKeyValueStore store;
    ManualClock clock{5'000};
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    Navigator navigator{nullptr};
    int projectsShown = 0;
    int homeSheets = 0;
    // Optional because the services need `api` and `preferences`, which are ready only in SetUp.
    std::optional<ProjectScreenServices> services;
    // Declared last, so that C++ destroys it before the services, navigator and preferences it
    // works with, even if TearDown did not reset it.
    std::optional<ProjectScreenAdapter> adapter;
};

TEST_P(ProjectScreenAdapterTest, ShowsTheTabsOfTheProjectOnTheSite)
{
    // The steps of open() are spelled out here because open() waits for the load, and this test
    // has to look at the state before it.
    EXPECT_FALSE(adapter.has_value());
    adapter.emplace(*services);
    adapter->setProperty("projectId", QStringLiteral("10000"));
    adapter->setProperty("projectKey", QStringLiteral("TRL"));
    adapter->setProperty("name", QStringLiteral("Trelliq"));
    adapter->setProperty("projectTypeKey", QStringLiteral("software"));
    adapter->start();
    // Before the load: a spinner, neither strip nor bodies.
    EXPECT_EQ(adapter->kind(), QStringLiteral("ProjectInitial"));
    EXPECT_FALSE(adapter->showsStrip());
    EXPECT_EQ(adapter->bodies()->rowCount(), 0);
    ASSERT_TRUE(settled());

    if (cloud()) {
        EXPECT_EQ(titles(), (QStringList{"TRL board+v", "Backlog", "List", "Calendar", "Reports", "Tickets", "Components",
                                         "Releases"}));
        EXPECT_EQ(bodyScreens(), (QStringList{"boardView", "backlogView", "cloudIssueList", "projectCalendar",
                                              "projectReports", "issueList", "projectComponents", "projectReleases"}));
    } else {
        EXPECT_EQ(titles(), (QStringList{"TRL board+v", "Backlog", "Tickets"}));
        EXPECT_EQ(bodyScreens(), (QStringList{"boardView", "backlogView", "issueList"}));
    }
    EXPECT_TRUE(adapter->showsStrip());
    // The header is 100 high with the strip and 50 without it.
    EXPECT_EQ(adapter->headerHeight(), 100);
    EXPECT_EQ(adapter->currentIndex(), 0);
    EXPECT_EQ(boardRows(), (QStringList{"TRL board*", "Support flow"}));

    // A body's view and properties come from the navigator: the placeholder's defaults under the tab's arguments.
    const ProjectTabBodies &bodies = *adapter->bodies();
    EXPECT_EQ(bodies.data(bodies.index(0), ProjectTabBodies::SourceRole).toUrl(), QUrl(QStringLiteral("qrc:/boardView.qml")));
    const QVariantMap board = bodies.data(bodies.index(0), ProjectTabBodies::PropertiesRole).toMap();
    EXPECT_EQ(board.value(QStringLiteral("screenName")), QStringLiteral("boardView"));
    EXPECT_EQ(board.value(QStringLiteral("board")).toMap().value(QStringLiteral("id")), 1);
    EXPECT_EQ(board.value(QStringLiteral("isProjectTab")), true);
    // The issues tab is the sixth of eight on Cloud and the last of three on Data Center.
    const int issues = cloud() ? 5 : 2;
    EXPECT_EQ(bodies.data(bodies.index(issues), ProjectTabBodies::SourceRole).toUrl(), issue_list_screens::screenSource());
    EXPECT_EQ(bodies.data(bodies.index(issues), ProjectTabBodies::PropertiesRole).toMap().value(QStringLiteral("jql")),
              QStringLiteral(R"(project = "TRL")"));
    // In a narrow window the issue list scrolls the header away; the two panes of a wide window do
    // not.
    EXPECT_TRUE(bodies.data(bodies.index(issues), ProjectTabBodies::CollapsesHeaderRole).toBool());
    EXPECT_EQ(bodies.data(bodies.index(issues), ProjectTabBodies::IdentityRole).toString(), QStringLiteral("issues-10000"));
    // An invalid index must give an invalid QVariant, not the data of some row.
    EXPECT_FALSE(bodies.data(QModelIndex(), ProjectTabBodies::SourceRole).isValid());
}

TEST_P(ProjectScreenAdapterTest, AOneTabProjectHasAShortHeaderWithoutAStrip)
{
    open("10003", "BP", "Business Plans", "business");
    // The same business project has four tabs on Cloud and a single one on Data Center, so only
    // the latter loses its strip.
    if (cloud()) {
        EXPECT_EQ(titles(), (QStringList{"List", "Calendar", "Tickets", "Components"}));
        EXPECT_TRUE(adapter->showsStrip());
        EXPECT_EQ(adapter->headerHeight(), 100);
    } else {
        EXPECT_EQ(titles(), QStringList{"Tickets"});
        EXPECT_FALSE(adapter->showsStrip());
        EXPECT_EQ(adapter->headerHeight(), 50);
    }
    EXPECT_TRUE(adapter->boardRows().isEmpty());
}

TEST_P(ProjectScreenAdapterTest, AServiceDeskOpensOnItsQueuesAndAChosenBoardOnTheBoardTab)
{
    open("10002", "SD", "Service Desk", "service_desk");
    EXPECT_EQ(titles(), cloud() ? (QStringList{"Desk flow+v", "Reports", "Queues", "Components"})
                                : (QStringList{"Desk flow+v", "Queues"}));
    // Nothing is stored for this project yet, so the Queues tab is chosen: index 2 on Cloud, where
    // Reports stands before it, and 1 on Data Center.
    EXPECT_EQ(adapter->currentIndex(), cloud() ? 2 : 1);

    // The argument is a row of the chooser, not a board id: row 1 is "Desk triage", and the id
    // stored for it below is 6.
    adapter->chooseBoard(1);
    ASSERT_TRUE(waitUntil([&] { return boardRows() == QStringList{"Desk flow", "Desk triage*"}; }));
    ASSERT_TRUE(settled());
    // Choosing a board also leaves the queues for the board tab.
    EXPECT_EQ(adapter->currentIndex(), 0);
    EXPECT_EQ(titles().constFirst(), QStringLiteral("Desk triage+v"));
    EXPECT_EQ(await(preferences->getProjectViewModeInitialBoard({QStringLiteral("10002"), QStringLiteral("SD")})), 6);
}

TEST_P(ProjectScreenAdapterTest, TapsSwitchTabsStoreThemAndASecondTapOnTheBoardOpensTheChooser)
{
    openTrl();
    // Counts the change signals, so a tap that announced itself twice would fail.
    QSignalSpy tabs(&*adapter, &ProjectScreenAdapter::tabsChanged);
    const int last = int(adapter->tabTitles().size()) - 1;
    // tapTab() returns whether the view should open the board chooser. That takes a tap on the
    // board tab while it is already current, with more than one board to choose from.
    EXPECT_FALSE(adapter->tapTab(last));
    EXPECT_EQ(adapter->currentIndex(), last);
    EXPECT_EQ(tabs.size(), 1);
    // The index is written asynchronously, so the stored value is polled instead of read once.
    ASSERT_TRUE(waitUntil([&] { return storedTab("10000", "TRL") == last; }));

    EXPECT_FALSE(adapter->tapTab(0)) << "the first tap shows the board";
    EXPECT_EQ(adapter->currentIndex(), 0);
    ASSERT_TRUE(waitUntil([&] { return storedTab("10000", "TRL") == 0; }));
    EXPECT_TRUE(adapter->tapTab(0)) << "the second opens the chooser";

    // The selected row only closes the sheet; another one chooses its board.
    adapter->chooseBoard(0);
    ASSERT_TRUE(settled()) << "whatever the choice started has ended";
    EXPECT_EQ(boardRows(), (QStringList{"TRL board*", "Support flow"}));
    adapter->chooseBoard(1);
    ASSERT_TRUE(waitUntil([&] { return boardRows() == QStringList{"TRL board", "Support flow*"}; }));
    ASSERT_TRUE(settled());
    // A kanban board: no backlog.
    EXPECT_EQ(titles().mid(0, 2), cloud() ? (QStringList{"Support flow+v", "List"}) : (QStringList{"Support flow+v", "Tickets"}));
}

TEST_P(ProjectScreenAdapterTest, OneBoardNeverOpensTheChooser)
{
    open("10000", "TRL", "Trelliq", "software");
    // Only one board of a page: a project with the one scrum board.
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json(
                       R"({"maxResults":50,"startAt":0,"total":1,"isLast":true,"values":[{"id":1,"name":"TRL board","type":"scrum"}]})")));
    // The first load saw the site's usual boards; reopening loads again, now with the one-board
    // answer in place.
    adapter.reset();
    open("10000", "TRL", "Trelliq", "software");
    // No "+v": with one board the title carries no arrow.
    EXPECT_EQ(titles().constFirst(), QStringLiteral("TRL board"));
    EXPECT_FALSE(adapter->tapTab(0));
    // The second tap surely lands on the current board tab, the case that would open the chooser
    // if there were two boards.
    EXPECT_FALSE(adapter->tapTab(0));
}

TEST_P(ProjectScreenAdapterTest, TheStoredTabOpensAgain)
{
    // The write must have finished before the adapter starts and reads it. Index 2 exists on both
    // deployments: List on Cloud, Tickets on Data Center.
    ASSERT_TRUE(awaitDone(preferences->setProjectViewModeInitialTab({QStringLiteral("10000"), QStringLiteral("TRL")}, 2)));
    openTrl();
    EXPECT_EQ(adapter->currentIndex(), 2);
}

TEST_P(ProjectScreenAdapterTest, AWideWindowShowsTheTwoPanesAndTheirListCollapsesNothing)
{
    // Set before opening, so the bodies are built for the wide window from the start.
    navigator.setWindowSize(QSizeF(1200, 800));
    openTrl();
    const int issues = cloud() ? 5 : 2;
    const ProjectTabBodies &bodies = *adapter->bodies();
    EXPECT_EQ(bodies.data(bodies.index(issues), ProjectTabBodies::ScreenRole).toString(),
              issue_list_screens::listAndDetailsScreenName);
    EXPECT_FALSE(bodies.data(bodies.index(issues), ProjectTabBodies::CollapsesHeaderRole).toBool());
    EXPECT_EQ(bodies.data(bodies.index(issues), ProjectTabBodies::PropertiesRole).toMap().value(QStringLiteral("title")),
              QString());

    // A window made narrow swaps that body alone.
    QSignalSpy removed(adapter->bodies(), &QAbstractItemModel::rowsRemoved);
    // The checks follow without a wait, so the model has to swap the body within this call.
    navigator.setWindowSize(QSizeF(400, 800));
    EXPECT_EQ(bodies.data(bodies.index(issues), ProjectTabBodies::ScreenRole).toString(), issue_list_screens::screenName);
    EXPECT_EQ(removed.size(), 1);
}

TEST_P(ProjectScreenAdapterTest, AChosenBoardRebuildsOnlyTheBodiesKeyedByIt)
{
    openTrl();
    // Rows are recorded through the model's signals because the final list alone would not show
    // whether an unchanged body was rebuilt, which would cost it its view.
    QSignalSpy removed(adapter->bodies(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(adapter->bodies(), &QAbstractItemModel::rowsInserted);
    adapter->chooseBoard(1);
    ASSERT_TRUE(waitUntil([&] { return boardRows() == QStringList{"TRL board", "Support flow*"}; }));
    ASSERT_TRUE(settled());
    // Argument 1 of both signals is the first row affected. Removal runs from the end, so the
    // numbers are still positions in the old list: on Cloud 4 is Reports, 1 Backlog and 0 the
    // board.
    QStringList gone;
    for (const auto &signal : removed)
        gone << QString::number(signal.at(1).toInt());
    // Board and backlog (and on Cloud the reports) go; the new board's body comes in their place.
    EXPECT_EQ(gone, cloud() ? (QStringList{"4", "1", "0"}) : (QStringList{"1", "0"}));
    QStringList came;
    for (const auto &signal : inserted)
        came << QString::number(signal.at(1).toInt());
    // On Cloud the board comes back at 0, ahead of List and Calendar, which puts the new Reports
    // at 3. No backlog returns, as the chosen board is a kanban one.
    EXPECT_EQ(came, cloud() ? (QStringList{"0", "3"}) : (QStringList{"0"}));
}

TEST_P(ProjectScreenAdapterTest, BackPopsAPushedScreenAndTakesTheHomePageToTheProjects)
{
    openTrl();
    // Shown as the Home page: nothing to pop, the projects page takes its place.
    adapter->back();
    EXPECT_EQ(projectsShown, 1);
    EXPECT_EQ(navigator.depth(), 1);

    // With a second entry on the stack back() pops it, and the count of projects pages shown stays
    // at 1.
    navigator.push(project_screens::screenName, {});
    adapter->back();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    EXPECT_EQ(projectsShown, 1);

    adapter->openHomeSheet();
    EXPECT_EQ(homeSheets, 1);
}

TEST_P(ProjectScreenAdapterTest, ClosingWhileTheBoardsAreHeldEndsSafely)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/agile/1.0/board"), fake_jira::Fault::normal().heldBy(hold));
    adapter.emplace(*services);
    adapter->setProperty("projectKey", QStringLiteral("TRL"));
    adapter->start();
    // Waits until the request has reached the site and its answer is held, so the adapter is
    // really closed in the middle of a load.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    QPointer<QObject> component(adapter->bloc());
    adapter.reset();
    // Released only after the adapter is gone: the late answer meets a component without its
    // adapter, which must still end and be deleted.
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
}

// Parameterised tests run only once instantiated; this supplies the deployments that cloud() tells
// apart.
TRELLIQ_BOTH_DEPLOYMENTS(ProjectScreenAdapterTest);

} // namespace
