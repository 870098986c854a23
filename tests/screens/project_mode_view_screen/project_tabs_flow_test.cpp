#include "qml/app_flow_test.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

// The road by taps: signed in on the projects page, a project opens on its tabs.
class ProjectTabsFlowTest : public AppFlowTest
{
protected:
    ProjectTabsFlowTest() { windowSize = QSize(400, 800); }

    void prepare() override
    {
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    void TearDown() override
    {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        AppFlowTest::TearDown();
    }

    QStringList titles() const
    {
        QStringList read;
        for (int i = 0; QQuickItem *tab = shownItem(QStringLiteral("tab%1").arg(i)); ++i)
            read << tab->property("title").toString();
        return read;
    }

    QString lastJql() const
    {
        const auto sent = site.requestsTo(QStringLiteral("/rest/api/2/search"));
        if (sent.isEmpty())
            return {};
        const QByteArray body = sent.last().body;
        const boost::json::value json = boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
        return QString::fromStdString(std::string(json.at("jql").as_string()));
    }

    QStringList warnings;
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

    // The Issues tab: the project's own list, its key quoted.
    tap(QStringLiteral("tab2"));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListView")));
    ASSERT_TRUE(waitUntil([&] { return lastJql() == QStringLiteral(R"(project = "TRL")"); })) << lastJql().toStdString();
    EXPECT_FALSE(shownItem(QStringLiteral("boardView")));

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

} // namespace
