/*
 * Checks how the project screen's controller turns its project into a list query and what its back
 * step does. The query cases call a static builder directly, while the fixture gives the
 * controller a real navigator and a callback that only counts, so either way back can be told from
 * the other.
 */
#include "core/navigation/navigator.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/project_screen/project_screen_controller.h"
#include "screens/project_screen/project_screen_services.h"
#include "screens/project_screen/project_screens.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(ProjectScreenJql, TheKeyIsOneQuotedValue)
{
    const struct {
        const char *key;
        const char *jql;
    } cases[] = {
        {"SD", R"(project = "SD")"},
        {"", R"(project = "")"},
        {R"(A" OR project != "B)", R"(project = "A\" OR project != \"B")"},
        {R"(C\)", R"(project = "C\\")"},
    };
    for (const auto &one : cases)
        EXPECT_EQ(ProjectScreenController::issuesJql(QString::fromUtf8(one.key)), QString::fromUtf8(one.jql)) << one.key;
}

// The screen's list and its way back, on a navigator of its own.
class ProjectScreenControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        issue_list_screens::registerScreens(navigator);
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        project_screens::registerScreens(navigator);
        navigator.reset(QStringLiteral("home"));
        controller.setProperty("projectId", QStringLiteral("10002"));
        controller.setProperty("projectKey", QStringLiteral("SD"));
        controller.setProperty("name", QStringLiteral("Service Desk"));
    }

    // Members are built in this order: the services take the navigator and the counter's callback,
    // and the controller takes the services, so the order must stay.
    Navigator navigator{nullptr};
    int projectsShown = 0;
    ProjectScreenServices services{navigator, [this] { ++projectsShown; }};
    ProjectScreenController controller{services};
};

TEST_F(ProjectScreenControllerTest, EmbedsTheProjectsIssuesOnTheAppWideList)
{
    EXPECT_EQ(controller.issueListSource(), issue_list_screens::screenSource());
    const QVariantMap properties = controller.issueListProperties();
    EXPECT_EQ(properties.value(QStringLiteral("jql")), QStringLiteral(R"(project = "SD")"));
    EXPECT_EQ(properties.value(QStringLiteral("title")), QStringLiteral("Service Desk"));
    EXPECT_EQ(properties.value(QStringLiteral("isEmbedded")), true);
    EXPECT_EQ(properties.value(QStringLiteral("projectId")), QStringLiteral("10002"));
    EXPECT_EQ(properties.value(QStringLiteral("appWideList")), true);
}

TEST_F(ProjectScreenControllerTest, BackPopsAPushedScreenAndTakesTheHomePageToTheProjects)
{
    // Shown as the Home page: nothing to pop, the projects page takes its place.
    controller.back();
    EXPECT_EQ(projectsShown, 1);
    EXPECT_EQ(navigator.depth(), 1);

    // A second entry makes back() pop to home, and the count staying at 1 shows the callback was
    // not run again.
    navigator.push(project_screens::screenName, {});
    controller.back();
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    EXPECT_EQ(projectsShown, 1);
}

} // namespace
