#include "screens/issues_list_screen/view/issue_cards_model.h"

#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <QQuickItem>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in to the fake Data Center site, opens the projects page
// from the home sheet and the service desk from it, and picks a queue.
class ProjectQueuesFlowTest : public AppFlowTest
{
protected:
    ProjectQueuesFlowTest() { windowSize = QSize(400, 800); }

    QString lastJql() const
    {
        const QByteArray body = site.requestsTo(QStringLiteral("/rest/api/2/search")).last().body;
        const boost::json::value json = boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
        return QString::fromStdString(std::string(json.at("jql").as_string()));
    }

    /// The keys of the list's cards, in their order.
    QStringList listedKeys() const
    {
        QQuickItem *list = shownItem(QStringLiteral("issueListView"));
        const auto *cards = list ? list->property("model").value<IssueCardsModel *>() : nullptr;
        QStringList keys;
        for (int row = 0; cards && row < cards->rowCount(); ++row) {
            const QModelIndex at = cards->index(row);
            if (!cards->data(at, IssueCardsModel::IsLoaderRole).toBool())
                keys << cards->data(at, IssueCardsModel::CardRole).toMap().value(QStringLiteral("key")).toString();
        }
        return keys;
    }

    /// The first page the store gives for a query.
    QStringList storedKeys(const QString &jql)
    {
        const auto found = fake_jira::StoreSearch::run(*site.seed(), jql, {site.login().username, false, site.now()});
        QStringList keys;
        for (const fake_jira::StoreSubject &issue : std::get<std::vector<fake_jira::StoreSubject>>(found))
            if (keys.size() < 20)
                keys << QString::fromStdString(std::string(issue.issue().at("key").as_string()));
        return keys;
    }

    QString chip() const
    {
        QQuickItem *queue = shownItem(QStringLiteral("issueListQueue"));
        return queue ? queue->property("text").toString() : QString();
    }
};

TEST_F(ProjectQueuesFlowTest, FromTheHomeSheetThroughTheProjectsToAServiceDesksQueue)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));

    // Home again opens the sheet; its Projects row makes the projects page the Home page.
    tap(QStringLiteral("barItem0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeChoice0")));
    QQuickItem *projects = nullptr;
    for (int row = 0; QQuickItem *choice = shownItem(QStringLiteral("homeChoice%1").arg(row)); ++row)
        if (choice->property("text").toString() == QStringLiteral("Projects"))
            projects = choice;
    ASSERT_TRUE(projects) << "the sheet offers the projects page";
    // The row's own click: the sheet may still be sliding up under a mouse.
    ASSERT_TRUE(QMetaObject::invokeMethod(projects, "clicked"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_SD")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));

    // The service desk opens with its whole project listed and the all-tickets queue chosen.
    tap(QStringLiteral("projectRow_others_SD"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectTitle")));
    EXPECT_EQ(shownItem(QStringLiteral("projectTitle"))->property("text").toString(), QStringLiteral("Service Desk"));
    ASSERT_TRUE(waitUntil([&] { return chip().startsWith(QStringLiteral("All tickets")); })) << chip().toStdString();
    EXPECT_EQ(lastJql(), QStringLiteral(R"(project = "SD")"));
    ASSERT_TRUE(waitUntil([&] { return listedKeys() == storedKeys(QStringLiteral("project = SD")); }))
        << listedKeys().join(QStringLiteral(" ")).toStdString();

    // The chip opens the queues; a picked one loads its query and names it.
    tap(QStringLiteral("issueListQueue"));
    const QString queueJql = QStringLiteral("project = SD AND resolution = Unresolved");
    const QStringList inQueue = storedKeys(queueJql);
    ASSERT_FALSE(inQueue.isEmpty());
    ASSERT_NE(inQueue, storedKeys(QStringLiteral("project = SD"))) << "the queue shows other issues than the project";
    // Tapped once it is open; the tap reaches the sheet alone, no card under it.
    QQuickItem *list = shownItem(QStringLiteral("issueList"));
    QObject *sheet = list ? list->findChild<QObject *>(QStringLiteral("queuesSheet")) : nullptr;
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    tap(QStringLiteral("queuesRow_2"));
    ASSERT_TRUE(waitUntil([&] { return chip().startsWith(QStringLiteral("All open")); })) << chip().toStdString();
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
    ASSERT_TRUE(waitUntil([&] { return listedKeys() == inQueue; })) << listedKeys().join(QStringLiteral(" ")).toStdString();
    EXPECT_EQ(lastJql(), queueJql);

    // Back on the projects page, once the sheet has gone: a tap while it closes meets its backdrop.
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
    tap(QStringLiteral("projectBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_SD")));
    EXPECT_FALSE(shownItem(QStringLiteral("projectTitle")));
}

TEST_F(ProjectQueuesFlowTest, ASearchedProjectOpensAndComesBackAsRecent)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    EXPECT_FALSE(shownItem(QStringLiteral("projectsHeading_recent")));

    // Typed with real keys: only the projects whose name or key holds "tr" stay.
    tap(QStringLiteral("projectsSearch"));
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("projectsSearch"), QStringLiteral("tr")));
    // "t" alone keeps Operations; "tr" does not.
    ASSERT_TRUE(waitUntil([&] {
        return !shownItem(QStringLiteral("projectRow_others_SD")) && !shownItem(QStringLiteral("projectRow_others_OPS"));
    }));
    EXPECT_TRUE(shownItem(QStringLiteral("projectRow_others_TRL")));
    EXPECT_TRUE(shownItem(QStringLiteral("projectsHeading_others")));

    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectTitle")));
    EXPECT_EQ(shownItem(QStringLiteral("projectTitle"))->property("text").toString(), QStringLiteral("Trelliq Demo"));

    // Back on a new projects page: an empty search, and the project among the recent ones.
    tap(QStringLiteral("projectBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_recent_TRL")));
    EXPECT_TRUE(shownItem(QStringLiteral("projectsHeading_recent")));
    EXPECT_TRUE(shownItem(QStringLiteral("projectRow_others_SD")));
    EXPECT_EQ(shownItem(QStringLiteral("projectsSearch"))->property("text").toString(), QString());

    // The other projects refused on a pull: the recent one stays, the reason and a retry under it.
    site.addFault("GET", QStringLiteral("/rest/api/{version}/project"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No"))).times(1));
    dragBy(QStringLiteral("projectsList"), 300);
    ASSERT_TRUE(waitForItem(QStringLiteral("projectsOthersFailed")));
    EXPECT_TRUE(shownItem(QStringLiteral("projectRow_recent_TRL")));
    // The list drops the other projects' rows once it has laid out the new lines.
    EXPECT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("projectRow_others_SD")); }));
    expectScene(QStringLiteral("others-failed"));
    tap(topStillItem(QStringLiteral("projectsRetry")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_SD")));
    EXPECT_FALSE(shownItem(QStringLiteral("projectsOthersFailed")));
}

TEST_F(ProjectQueuesFlowTest, TheGreetingsProjectsChoiceMakesTheProjectsTheHomePage)
{
    ASSERT_NO_FATAL_FAILURE(signIn(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_SD")));
    for (const char *key : {"TRL", "OPS", "BP"})
        EXPECT_TRUE(shownItem(QStringLiteral("projectRow_others_") + QLatin1String(key))) << key;
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
}

} // namespace
