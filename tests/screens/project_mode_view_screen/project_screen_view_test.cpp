/*
 * Runs the project screen's QML in an engine against a fake Jira site, once as Cloud and once as
 * Data Center, and checks what is on show. The fixture starts the site, signs its user into the
 * session and attaches the app scope to the engine; each test then calls open() and finds items by
 * name in the window. Answers arrive asynchronously, so the tests poll with waitUntil, and they
 * hold an answer at the site when they need the moment before it comes. Bodies are looked up by
 * identity, which lets a test tell a body that was kept from one that was rebuilt.
 */
#include "app/localization/app_texts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "core/bloc/bloc_base.h"
#include "screens/issues_list_screen/issues/issues_bloc.h"
#include "screens/issues_list_screen/view/issue_list_screen_adapter.h"
#include "screens/project_mode_view_screen/bloc/project_bloc.h"
#include "screens/project_mode_view_screen/view/project_screen_adapter.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fault.h"
#include "support/qml_warnings.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::waitUntil;

namespace {

// The project screen offscreen in the app's window on the fake Jira of each
// deployment, its bodies the app's own: the issue list and the stand-ins.
class ProjectScreenView : public testing::TestWithParam<fake_jira::FakeJira::Deployment>
{
protected:
    // The order matters: the site has to be running before baseUrl() is read for the user, and the
    // user is in the session before the client is reset and the scope attached. Requests the
    // screen makes after open() then go to this site as this user.
    void SetUp() override
    {
        site.setDeployment(GetParam());
        ASSERT_TRUE(site.start());
        // The tests compare titles with English literals such as "Backlog", so the language is
        // fixed here rather than taken from the machine.
        scope.app->texts().setLanguage(QStringLiteral("en"), false);
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = site.login().username;
        me.isCloud = cloud();
        // Both deployments use the Basic scheme; only the credential differs, an API token on
        // Cloud and the site's basic login on Data Center.
        me.authentication = QString::fromLatin1(cloud() ? site.apiTokenAuthorization() : site.basicAuthorization());
        me.authenticationType = QStringLiteral("Basic");
        me.jiraVersion = QStringLiteral("9.4.0");
        scope.app->session.currentUser = me;
        scope.app->api().resetSharedClient();
        scope.app->navigator().setWindowSize(QSizeF(400, 800));
        scope.attach(engine);
    }

    // The view is destroyed before the warnings are read, so a warning raised while the QML is
    // torn down fails the test too. Resetting is harmless when a test has already closed the view
    // itself.
    void TearDown() override
    {
        view.reset();
        EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join(QLatin1Char('\n')).toStdString();
    }

    bool cloud() const { return GetParam() == fake_jira::FakeJira::Deployment::Cloud; }

    // Opens the screen with the arguments a project row would give it. A view that is still open
    // is destroyed first by emplace(). A failed ASSERT only returns from this method, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void open(const char *id, const char *key, const char *name, const char *type)
    {
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/ProjectModeViewScreen/qml/ProjectScreen.qml")),
                     QVariantMap{{QStringLiteral("projectId"), QString::fromLatin1(id)},
                                 {QStringLiteral("projectKey"), QString::fromLatin1(key)},
                                 {QStringLiteral("name"), QString::fromLatin1(name)},
                                 {QStringLiteral("projectTypeKey"), QString::fromLatin1(type)}},
                     LoadedView::Host::AppWindow);
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(400, 800);
        // The root gets the window's size before show(), so the screen is already 400 by 800 when
        // it first appears.
        qobject_cast<QQuickItem *>(view->root())->setSize(QSizeF(400, 800));
        ASSERT_TRUE(view->show());
    }

    // Recognises the adapter by its properties: the first descendant that has both "bodies" and
    // "kind". property() gives an invalid QVariant for a name an object lacks, so other objects
    // are passed over. Null when none matches.
    QObject *adapter() const
    {
        for (QObject *child : view->root()->findChildren<QObject *>())
            if (child->property("bodies").isValid() && child->property("kind").isValid())
                return child;
        return nullptr;
    }

    // False while there is no adapter, so it can be polled straight after open().
    bool loaded() const
    {
        QObject *project = adapter();
        return project && project->property("kind").toString() == QStringLiteral("ProjectLoaded");
    }

    QQuickItem *item(const QString &name) const { return findItem(view->window()->contentItem(), name); }
    // Stricter than item(), which also returns hidden items. isVisible() is the effective
    // visibility, so an item inside a hidden parent counts as not shown.
    QQuickItem *shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible() ? found : nullptr;
    }

    /// The strip's titles as they read.
    QStringList titles() const
    {
        QStringList read;
        // Stops at the first missing index, so the tabs have to be named tab0, tab1 and so on
        // without a gap. Visibility is not asked, so a tab scrolled out of sight is still read.
        for (int i = 0; QQuickItem *tab = item(QStringLiteral("tab%1").arg(i)); ++i)
            read << tab->property("title").toString();
        return read;
    }

    /// Taps a tab of the strip (its own click: it may lie beyond the strip's scrolled edge).
    void tapTab(int index)
    {
        QQuickItem *tab = item(QStringLiteral("tab%1").arg(index));
        ASSERT_TRUE(tab) << index;
        ASSERT_TRUE(QMetaObject::invokeMethod(tab, "clicked"));
    }

    /// The shown body: the view its tab's loader made.
    QQuickItem *body(const QString &identity) const { return item(QStringLiteral("projectBody_") + identity); }

    // Place of the Issues tab for project 10000 while its scrum board is selected. On Cloud,
    // Board, Backlog, List, Calendar and Reports come before it, which gives 5; on Data Center
    // only Board and Backlog do, which gives 2. On a board without a backlog it would be one less.
    int issuesIndex() const { return cloud() ? 5 : 2; }

    // Members are destroyed from the last to the first: the view before its engine, the engine
    // before the scope attached to it, and the site after all of them.
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{}};
    testing_support::QmlWarnings warnings;
    AppScope scope{QStringLiteral("Trelliq")};
    QQmlEngine engine;
    // Empty until open(); optional so that a test can close the screen and open it again on the
    // same engine.
    std::optional<LoadedView> view;
};

TEST_P(ProjectScreenView, ASpinnerUntilLoadedThenTheTabsAndTheBoardsBody)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Added before open(), or the request could be answered before the hold exists. A held count
    // of 1 then shows that the screen has asked for its boards and is waiting.
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board"), fake_jira::Fault::normal().heldBy(hold));
    ASSERT_NO_FATAL_FAILURE(open("10000", "TRL", "Trelliq", "software"));
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_TRUE(shown(QStringLiteral("projectLoading")));
    EXPECT_FALSE(shown(QStringLiteral("projectBodies")));
    EXPECT_FALSE(shown(QStringLiteral("projectTabStrip")));
    // The title comes from the name passed to open(), so it reads correctly while the boards are
    // still awaited.
    EXPECT_EQ(shown(QStringLiteral("projectTitle"))->property("text").toString(), QStringLiteral("Trelliq"));
    hold->release();

    ASSERT_TRUE(waitUntil([&] { return loaded() && shown(QStringLiteral("projectBodies")); }));
    EXPECT_FALSE(shown(QStringLiteral("projectLoading")));
    EXPECT_TRUE(shown(QStringLiteral("projectTabStrip")));
    // The triangle follows the board's name because the project has two boards to choose from.
    EXPECT_EQ(titles(), cloud() ? (QStringList{"TRL board \u25BE", "Backlog", "List", "Calendar", "Reports", "Issues",
                                               "Components", "Releases"})
                                : (QStringList{"TRL board \u25BE", "Backlog", "Issues"}));
    ASSERT_TRUE(waitUntil([&] { return body(QStringLiteral("board-1")) && body(QStringLiteral("board-1"))->isVisible(); }));
    EXPECT_TRUE(findItem(body(QStringLiteral("board-1")), QStringLiteral("boardView")));
    EXPECT_FALSE(body(QStringLiteral("backlog-1"))->isVisible()) << "made, not shown";
    // The header is 100 high with the strip; without it, as for a project with one tab, it is 50.
    EXPECT_EQ(item(QStringLiteral("projectHeader"))->height(), 100);
}

TEST_P(ProjectScreenView, TapsSwitchBodiesWithoutRebuildingTheOthersAndTheChooserChangesTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(open("10000", "TRL", "Trelliq", "software"));
    ASSERT_TRUE(waitUntil([&] { return loaded() && body(QStringLiteral("issues-10000")); }));
    // A QPointer turns null when its object is destroyed, so the checks below can tell a body that
    // was only hidden from one that was deleted.
    QPointer<QQuickItem> board(body(QStringLiteral("board-1")));
    QPointer<QQuickItem> backlog(body(QStringLiteral("backlog-1")));
    QPointer<QQuickItem> issues(body(QStringLiteral("issues-10000")));
    QPointer<QQuickItem> list(findItem(issues, QStringLiteral("issueList")));
    // All four must exist at this point, or the isNull() checks further down would pass without
    // proving anything.
    ASSERT_TRUE(board && backlog && issues && list);

    tapTab(issuesIndex());
    ASSERT_TRUE(waitUntil([&] { return issues->isVisible(); }));
    EXPECT_FALSE(board->isVisible());
    EXPECT_TRUE(board) << "the board's body stays made";
    EXPECT_EQ(item(QStringLiteral("tab%1").arg(issuesIndex()))->property("selected"), true);

    // Back on the board, then again on it: the chooser opens on both boards.
    tapTab(0);
    ASSERT_TRUE(waitUntil([&] { return board->isVisible(); }));
    QObject *sheet = view->root()->findChild<QObject *>(QStringLiteral("projectBoards"));
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->property("visible").toBool());
    tapTab(0);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QQuickItem *first = nullptr;
    QQuickItem *second = nullptr;
    // The rows are assigned inside the predicate, so once the wait succeeds both pointers are set
    // for the checks that follow.
    ASSERT_TRUE(waitUntil([&] {
        first = item(QStringLiteral("projectBoardRow_0"));
        second = item(QStringLiteral("projectBoardRow_1"));
        return first && second;
    }));
    EXPECT_TRUE(findItem(first, QStringLiteral("projectBoardCheck"))->isVisible());
    EXPECT_FALSE(findItem(second, QStringLiteral("projectBoardCheck"))->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(second, "clicked"));
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));

    // The kanban board: its body is new, the backlog's gone, the list the same.
    ASSERT_TRUE(waitUntil([&] { return body(QStringLiteral("board-2")) && board.isNull(); }));
    // The backlog body belonged to board 1, and the kanban board has no backlog tab to replace it.
    EXPECT_TRUE(backlog.isNull());
    // This identity is made from the project id, not the board id, so the choice of a board leaves
    // the very same view and list in place.
    EXPECT_EQ(body(QStringLiteral("issues-10000")), issues.data());
    EXPECT_EQ(findItem(issues, QStringLiteral("issueList")), list.data());
    EXPECT_TRUE(body(QStringLiteral("board-2"))->isVisible());
    EXPECT_EQ(titles().constFirst(), QStringLiteral("Support flow \u25BE"));
    // What is stored is the board's id, 2, and not the index of its row, which is 1.
    EXPECT_EQ(testing_support::await(scope.app->preferences().getProjectViewModeInitialBoard(
                  {QStringLiteral("10000"), QStringLiteral("TRL")})),
              2);
}

TEST_P(ProjectScreenView, ThePhoneListCollapsesTheHeaderWhileItScrolls)
{
    ASSERT_NO_FATAL_FAILURE(open("10000", "TRL", "Trelliq", "software"));
    ASSERT_TRUE(waitUntil([&] { return loaded() && body(QStringLiteral("issues-10000")); }));
    tapTab(issuesIndex());
    QQuickItem *issues = body(QStringLiteral("issues-10000"));
    ASSERT_TRUE(waitUntil([&] { return issues->isVisible(); }));
    auto *list = findItem(issues, QStringLiteral("issueList"))->findChild<IssueListScreenAdapter *>();
    ASSERT_TRUE(list);
    QQuickItem *header = item(QStringLiteral("projectHeader"));
    // The offset is reported to the adapter directly, without a gesture. Moving on to 40 collapses
    // the header, and going back from 40 to 20 brings it back although the list is not at its top.
    list->scrolled(40, 1000);
    ASSERT_TRUE(waitUntil([&] { return header->height() == 0; }));
    EXPECT_FALSE(shown(QStringLiteral("projectTabStrip")));
    list->scrolled(20, 1000);
    ASSERT_TRUE(waitUntil([&] { return header->height() == 100; }));
    EXPECT_TRUE(shown(QStringLiteral("projectTabStrip")));
}

TEST_P(ProjectScreenView, AOneTabProjectShowsNoStrip)
{
    ASSERT_NO_FATAL_FAILURE(open("10003", "BP", "Business Plans", "business"));
    ASSERT_TRUE(waitUntil([&] { return loaded() && shown(QStringLiteral("projectBodies")); }));
    // This project has no boards. Cloud still gives it four tabs, while Data Center leaves only
    // Issues, so the strip is hidden there and the header shrinks to 50.
    if (cloud()) {
        EXPECT_TRUE(shown(QStringLiteral("projectTabStrip")));
        EXPECT_EQ(titles(), (QStringList{"List", "Calendar", "Issues", "Components"}));
    } else {
        EXPECT_FALSE(shown(QStringLiteral("projectTabStrip")));
        EXPECT_EQ(item(QStringLiteral("projectHeader"))->height(), 50);
        EXPECT_TRUE(waitUntil([&] { return body(QStringLiteral("issues-10003")) && body(QStringLiteral("issues-10003"))->isVisible(); }));
    }
}

TEST_P(ProjectScreenView, ClosedWhileAnAnswerIsHeldItEndsWithEveryTabsComponentOnceTheAnswerComes)
{
    // Closed while its boards are held: the screen's component ends once they come.
    auto boards = std::make_shared<fake_jira::AnswerHold>();
    // Only the first boards request is held, so the second open() below gets its boards without
    // waiting.
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board"), fake_jira::Fault::normal().heldBy(boards).times(1));
    ASSERT_NO_FATAL_FAILURE(open("10000", "TRL", "Trelliq", "software"));
    ASSERT_TRUE(waitUntil([&] { return boards->heldCount() == 1; }));
    auto *screen = qobject_cast<ProjectScreenAdapter *>(adapter());
    ASSERT_TRUE(screen);
    // Taken before the view is closed, since the adapter that hands out the component can't be
    // reached afterwards. The QPointer doesn't keep it alive; it only shows when it has gone.
    QPointer<ProjectBloc> component(screen->bloc());
    ASSERT_TRUE(component);
    view.reset();
    boards->release();
    EXPECT_TRUE(waitUntil([&] { return component.isNull() && BlocBase::endingCount() == 0; }));

    // Loaded, and closed while its Issues tab's first page is held: that tab's own list ends too.
    const QString search = cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search");
    auto page = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("POST", search, fake_jira::Fault::normal().heldBy(page).times(1));
    ASSERT_NO_FATAL_FAILURE(open("10000", "TRL", "Trelliq", "software"));
    // No tab has been tapped: bodies are made hidden and send their searches before they are first
    // shown.
    ASSERT_TRUE(waitUntil([&] { return loaded() && page->heldCount() == 1; }));
    auto *list = findItem(body(QStringLiteral("issues-10000")), QStringLiteral("issueList"))
                     ->findChild<IssueListScreenAdapter *>();
    ASSERT_TRUE(list);
    // The list has a component of its own beside the project's, so both are watched and both have
    // to end.
    QPointer<IssuesBloc> issues(list->bloc());
    component = qobject_cast<ProjectScreenAdapter *>(adapter())->bloc();
    ASSERT_TRUE(issues && component);
    view.reset();
    page->release();
    EXPECT_TRUE(waitUntil([&] { return issues.isNull() && component.isNull() && BlocBase::endingCount() == 0; }));
    // The other tabs (the calendar, the List tab) search their own queries beside it.
    const auto searches = site.requestsTo(search);
    // Counts the searches whose JQL is exactly the project's own. Bodies that are not objects or
    // have no "jql" are ruled out first, because at() would throw on them. The view is built with
    // an explicit length, so it doesn't depend on a terminating zero.
    const auto issuesTabSearches = std::count_if(searches.begin(), searches.end(), [](const auto &sent) {
        const boost::json::value body = boost::json::parse(std::string_view(sent.body.constData(), size_t(sent.body.size())));
        return body.is_object() && body.as_object().contains("jql") && body.at("jql").as_string() == R"(project = "TRL")";
    });
    EXPECT_EQ(issuesTabSearches, 1) << "the held page was the only one the Issues tab asked for";
}

INSTANTIATE_TEST_SUITE_P(BothDeployments, ProjectScreenView,
                         ::testing::Values(fake_jira::FakeJira::Deployment::Cloud,
                                           fake_jira::FakeJira::Deployment::DataCenter),
                         [](const auto &info) {
                             // Becomes the last part of each test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return info.param == fake_jira::FakeJira::Deployment::Cloud ? "Cloud" : "DataCenter";
                         });

} // namespace
