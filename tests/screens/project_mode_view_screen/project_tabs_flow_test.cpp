#include "project_app_flow_test.h"

#include "support/await.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

// The road by taps: signed in on the projects page, a project opens on its tabs.
class ProjectTabsFlowTest : public ProjectAppFlowTest
{
protected:
    ProjectTabsFlowTest() { windowSize = QSize(400, 800); }

    /// The JQL of the last search the site received.
    QString lastJql(const QString &path = QStringLiteral("/rest/api/2/search")) const
    {
        const auto sent = site.requestsTo(path);
        if (sent.isEmpty())
            return {};
        const QByteArray body = sent.last().body;
        const boost::json::value json = boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
        return QString::fromStdString(std::string(json.at("jql").as_string()));
    }

    /// The tab stored for the project's next visit.
    qint64 storedTab(const char *id, const char *key)
    {
        return testing_support::await(scope->app->preferences().getProjectViewModeInitialTab(
                                          {QString::fromLatin1(id), QString::fromLatin1(key)}))
            .value_or(-1);
    }

    /// The tab of this index is the selected one.
    bool selected(int index) const
    {
        QQuickItem *tab = shownItem(QStringLiteral("tab%1").arg(index));
        return tab && tab->property("selected").toBool();
    }
};

// The same road on the fake Cloud site, signed in with a token.
class CloudProjectTabsFlowTest : public ProjectTabsFlowTest
{
protected:
    // Wide enough for eight tabs side by side: each is tapped where it shows.
    CloudProjectTabsFlowTest()
    {
        useCloud();
        windowSize = QSize(1280, 800);
    }

    QString lastCloudJql() const { return lastJql(QStringLiteral("/rest/api/3/search/jql")); }

    /// Whether any Cloud search asked this JQL.
    bool askedCloudJql(const QString &jql) const
    {
        for (const auto &sent : site.requestsTo(QStringLiteral("/rest/api/3/search/jql"))) {
            const boost::json::value body =
                boost::json::parse(std::string_view(sent.body.constData(), size_t(sent.body.size())));
            if (QString::fromStdString(std::string(body.at("jql").as_string())) == jql)
                return true;
        }
        return false;
    }
};

TEST_F(ProjectTabsFlowTest, FromTheProjectsPageTrelliqOpensOnItsBoardBacklogAndIssues)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));

    ASSERT_TRUE(waitForItem(QStringLiteral("projectTabStrip")));
    EXPECT_EQ(shownItem(QStringLiteral("projectTitle"))->property("text").toString(), QStringLiteral("Trelliq Demo"));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("TRL board \u25BE"), QStringLiteral("Backlog"), QStringLiteral("Issues")}));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));

    // A tap on the title opens the home sheet; a tap beside the sheet closes it.
    const int depth = scope->app->navigator().depth();
    tap(QStringLiteral("projectTitleTap"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("homeSheet"));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, QPoint(view->window()->width() / 2, 20));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == depth; }));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("homeSheetPanel")); }));

    // The Issues tab: the project's own list, its key quoted.
    tap(QStringLiteral("tab2"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
    ASSERT_TRUE(waitUntil([&] { return lastJql() == QStringLiteral(R"(project = "TRL")"); })) << lastJql().toStdString();
    EXPECT_FALSE(shownItem(QStringLiteral("boardView")));
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/api/2/project/TRL")).size(), 1) << "the project is read once, for its tabs";

    // The board again, and a second tap on it: the chooser; the kanban board has no backlog.
    tap(QStringLiteral("tab0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    tap(QStringLiteral("tab0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectBoardRow_1")));
    tap(QStringLiteral("projectBoardRow_1"));
    ASSERT_TRUE(waitUntil([&] { return titles() == QStringList{QStringLiteral("Support flow \u25BE"), QStringLiteral("Issues")}; }))
        << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));

    // Back on the projects page.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("projectBoardRows")); }));
    tap(QStringLiteral("projectBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_recent_TRL")));
    EXPECT_FALSE(shownItem(QStringLiteral("projectTabStrip")));
}

TEST_F(CloudProjectTabsFlowTest, TrelliqOpensOnEightTabsAndReopensOnTheChosenBoardAndTab)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));

    const QStringList eight{"TRL board \u25BE", "Backlog", "List", "Calendar", "Reports", "Issues", "Components", "Releases"};
    ASSERT_TRUE(waitUntil([&] { return titles() == eight; })) << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    EXPECT_TRUE(selected(0));

    // Each tap shows that tab's own body and hides the one before.
    const QStringList bodies{"boardView",      "backlogView",   "cloudIssueList",    "projectCalendar",
                             "projectReports", "issueListView", "projectComponents", "projectReleases"};
    for (int i = 1; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        tap(QStringLiteral("tab%1").arg(i));
        ASSERT_TRUE(waitForItem(bodies.at(i)));
        EXPECT_FALSE(shownItem(bodies.at(i - 1)));
        EXPECT_TRUE(selected(i));
    }
    // The Issues tab asked the project's issues (the Components tab asks its first component's beside it).
    ASSERT_TRUE(waitUntil([&] { return askedCloudJql(QStringLiteral(R"(project = "TRL")")); }))
        << lastCloudJql().toStdString();

    // The board tab, then a second tap on it: the chooser; the kanban board has no backlog.
    tap(QStringLiteral("tab0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    EXPECT_FALSE(shownItem(QStringLiteral("projectBoardRows"))) << "the first tap only shows the board";
    tap(QStringLiteral("tab0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectBoardRow_1")));
    tap(QStringLiteral("projectBoardRow_1"));
    const QStringList seven{"Support flow \u25BE", "List", "Calendar", "Reports", "Issues", "Components", "Releases"};
    ASSERT_TRUE(waitUntil([&] { return titles() == seven; })) << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("projectBoardRows")); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    EXPECT_TRUE(selected(0));

    // On the kanban board's Issues tab, the screen is left and the project opened again.
    tap(QStringLiteral("tab4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
    ASSERT_TRUE(waitUntil([&] { return storedTab("10000", "TRL") == 4; }));
    tap(QStringLiteral("projectBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_recent_TRL")));
    EXPECT_FALSE(shownItem(QStringLiteral("projectTabStrip")));
    tap(QStringLiteral("projectRow_recent_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles() == seven; })) << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitUntil([&] { return selected(4); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
    EXPECT_FALSE(shownItem(QStringLiteral("boardView")));
}

TEST_F(CloudProjectTabsFlowTest, BusinessPlansHasNoBoardTabsAndReopensOnItsFirstTab)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    tap(QStringLiteral("projectRow_others_BP"));

    const QStringList four{"List", "Calendar", "Issues", "Components"};
    ASSERT_TRUE(waitUntil([&] { return titles() == four; })) << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
    tap(QStringLiteral("tab1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectCalendar")));
    tap(QStringLiteral("tab2"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
    // The calendar tab, built before, may search its month after the issues tab asked.
    ASSERT_TRUE(waitUntil([&] { return askedCloudJql(QStringLiteral(R"(project = "BP")")); }))
        << lastCloudJql().toStdString();
    ASSERT_TRUE(waitUntil([&] { return storedTab("10003", "BP") == 2; }));

    // A project without boards opens on its first tab, whatever tab was left.
    tap(QStringLiteral("projectBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_recent_BP")));
    tap(QStringLiteral("projectRow_recent_BP"));
    ASSERT_TRUE(waitUntil([&] { return titles() == four; })) << titles().join(u'|').toStdString();
    ASSERT_TRUE(waitForItem(QStringLiteral("cloudIssueList")));
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(shownItem(QStringLiteral("issueListView")));
}

} // namespace
