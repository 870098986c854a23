/*
 * Runs the projects page's controller against a fake Jira. A test first arranges what the site
 * will answer: a fault, an emptied project list or a held answer. open() then builds the
 * controller, starts it and waits until its kind leaves "loading", after which the test reads
 * kind, message and rows. Taps end in `shown`, because the navigation callback given to the
 * services only records the screen name and its arguments. The arranging must come before the load
 * it is meant for, since start() and refresh() send the request.
 */
#include "issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "screens/projects_screen/projects_screen_controller.h"
#include "screens/projects_screen/projects_screen_services.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <boost/json.hpp>

#include <optional>

using testing_support::waitUntil;

namespace {

// The projects page's controller on the fake Jira of each deployment.
class ProjectsScreenControllerTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // The base provides `*api`, which the services below need, so it is set up first.
        IssueListSite::SetUp();
        services.emplace(ProjectsScreenServices{
            *api, analytics,
            [this](const QString &screen, const QVariantMap &arguments) { shown.append({screen, arguments}); },
            [](const QString &, const QString &english) { return english; }});
    }

    /// Starts a controller and waits for its load to end.
    ProjectsScreenController &open()
    {
        // emplace() destroys a controller left from before, so a reference returned by an earlier
        // open() ends here.
        controller.emplace(*services);
        controller->start();
        // The wait ends on "failed" and "empty" as well as "loaded", so the caller has to check
        // the kind itself.
        EXPECT_TRUE(waitUntil([&] { return controller->kind() != u"loading"; }));
        return *controller;
    }

    // times(1) limits the fault to one request; a load after that is answered normally.
    void failNextLoad(fake_jira::Fault fault) { jira->addFault("GET", kProjects, fault.times(1)); }

    static inline const QString kProjects = QStringLiteral("/rest/api/{version}/project");

    AnalyticsManager analytics;
    std::optional<ProjectsScreenServices> services;
    QList<std::pair<QString, QVariantMap>> shown;
    // Declared last so that it is destroyed first, while the services and the list its callback
    // writes to still exist.
    std::optional<ProjectsScreenController> controller;
};

TEST_P(ProjectsScreenControllerTest, ListsTheSitesProjectsAndATapOpensOneOnTheHomePage)
{
    ProjectsScreenController &projects = open();
    ASSERT_EQ(projects.kind(), QStringLiteral("loaded"));
    EXPECT_TRUE(projects.message().isEmpty());
    const boost::json::array &seeded = jira->seed()->projects;
    ASSERT_EQ(projects.rows().size(), qsizetype(seeded.size()));
    // Rows are compared with the seed index by index, so the order is checked along with the
    // contents.
    for (qsizetype i = 0; i < projects.rows().size(); ++i) {
        const QVariantMap row = projects.rows().at(i).toMap();
        const boost::json::object &project = seeded.at(size_t(i)).as_object();
        EXPECT_EQ(row.value(QStringLiteral("key")).toString().toStdString(), std::string(project.at("key").as_string()));
        EXPECT_EQ(row.value(QStringLiteral("lead")).toString().toStdString(),
                  std::string(project.at("lead").at("displayName").as_string()));
    }
    EXPECT_EQ(projects.rows().at(2).toMap().value(QStringLiteral("title")), QStringLiteral("Service Desk - <i>SD</i>"));

    // The service desk opens as the Home page with what its screen needs.
    projects.openProject(2);
    // An ASSERT, because first() below needs an entry to be there.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, QStringLiteral("project"));
    EXPECT_EQ(shown.first().second, (QVariantMap{{QStringLiteral("projectId"), QStringLiteral("10002")},
                                                 {QStringLiteral("projectKey"), QStringLiteral("SD")},
                                                 {QStringLiteral("name"), QStringLiteral("Service Desk")},
                                                 {QStringLiteral("projectTypeKey"), QStringLiteral("service_desk")}}));
    // Valid rows run from 0 to size - 1, so -1 and size are the nearest values outside on either
    // side.
    projects.openProject(-1);
    projects.openProject(int(seeded.size()));
    EXPECT_EQ(shown.size(), 1) << "a row out of the list opens nothing";
}

TEST_P(ProjectsScreenControllerTest, AFailedLoadSaysWhyAndTryingAgainLoads)
{
    failNextLoad(fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("You may not browse projects"))));
    ProjectsScreenController &projects = open();
    EXPECT_EQ(projects.kind(), QStringLiteral("failed"));
    // A failed list names the answer's status.
    EXPECT_EQ(projects.message(), QStringLiteral("The request failed with status code 403"));
    EXPECT_TRUE(projects.rows().isEmpty());
    // With no rows left, even index 0 is out of range.
    projects.openProject(0);
    EXPECT_TRUE(shown.isEmpty());

    // A connection closed without an answer fails too, and says so.
    // Until cleared: the network layer may resend a dropped request once.
    jira->addFault("GET", kProjects, fake_jira::Fault::drop());
    projects.refresh();
    // No event loop has run since refresh(), so it must enter "loading" and clear the old message
    // before it returns. Otherwise the wait below would end at once on the old "failed".
    EXPECT_EQ(projects.kind(), QStringLiteral("loading"));
    EXPECT_TRUE(projects.message().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return projects.kind() != u"loading"; }));
    EXPECT_EQ(projects.kind(), QStringLiteral("failed"));
    EXPECT_FALSE(projects.message().isEmpty());

    // The drop fault was added without a count and would fail this refresh too.
    jira->clearFaults();
    projects.refresh();
    ASSERT_TRUE(waitUntil([&] { return projects.kind() != u"loading"; }));
    EXPECT_EQ(projects.kind(), QStringLiteral("loaded"));
    EXPECT_TRUE(projects.message().isEmpty());
    EXPECT_EQ(projects.rows().size(), qsizetype(jira->seed()->projects.size()));
}

TEST_P(ProjectsScreenControllerTest, ASiteWithoutProjectsIsEmpty)
{
    // A load that succeeds with no projects has a kind of its own, apart from "loaded" with zero
    // rows.
    jira->seed()->projects.clear();
    EXPECT_EQ(open().kind(), QStringLiteral("empty"));
    EXPECT_TRUE(controller->rows().isEmpty());
}

TEST_P(ProjectsScreenControllerTest, AnAnswerAfterThePageHasClosedTouchesNothing)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", kProjects, fake_jira::Fault::normal().heldBy(hold));
    controller.emplace(*services);
    controller->start();
    // One held answer proves the request has reached the site, so reset() below destroys the
    // controller with its load truly under way.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    controller.reset();
    hold->release();
    // The answer is read and dropped; a later load on the same service still works.
    EXPECT_EQ(open().kind(), QStringLiteral("loaded"));
    EXPECT_TRUE(shown.isEmpty());
}

TRELLIQ_BOTH_DEPLOYMENTS(ProjectsScreenControllerTest);

} // namespace
