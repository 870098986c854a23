#include "dashboards_app.h"

#include "support/await.h"
#include "support/fake_jira/saved_filters.h"
#include "support/fake_jira/seed_data.h"
#include "support/qml_warnings.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in to the fake Data Center site, opens the dashboards from the
// home sheet, stars one, opens another as Jira's page, switches it to the
// mobile form, taps an issue link and comes back to the list.
class DashboardsFlowTest : public DashboardsApp<testing_support::WithoutQmlWarnings<AppFlowTest>>
{
protected:
    DashboardsFlowTest() { windowSize = QSize(400, 800); }

    /// The first dashboard's page has loaded in the form that `suffix` names.
    bool firstShows(const QString &suffix) const { return pageShows(suffix) && pageTitle().startsWith(u"Dashboard 10001"); }
    QString navigatorTop() const { return scope->app->navigator().currentName(); }
};

TEST_F(DashboardsFlowTest, StarOpenSwitchAndFollowALinkOfADashboard)
{
    ASSERT_TRUE(dashboards_app::engineReady);
    ASSERT_NO_FATAL_FAILURE(signIn());
    tap(QStringLiteral("issueListTitleTap"));
    ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
    tap(QStringLiteral("homeChoice0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardRow_others_2")));
    EXPECT_FALSE(shownItem(QStringLiteral("dashboardsHeading_favorites")));

    // The star of "Dashboard 2" makes it the only favourite.
    QQuickItem *row = shownItem(QStringLiteral("dashboardRow_others_1"));
    ASSERT_TRUE(row);
    tap(row->findChild<QQuickItem *>(QStringLiteral("dashboardStar")));
    ASSERT_TRUE(waitUntil([&] {
        return site.seed()->savedFilters->favouriteDashboards.value(QStringLiteral("demo")).contains(QStringLiteral("10002"));
    }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *favourite = shownItem(QStringLiteral("dashboardRow_favorites_0"));
        return favourite && favourite->property("row").toMap().value(QStringLiteral("name")) == QStringLiteral("Dashboard 2") &&
               !favourite->property("row").toMap().value(QStringLiteral("busy")).toBool();
    }));

    // "Dashboard 1" opens as Jira's desktop page, signed in by the account's header, and is the home page now.
    tap(QStringLiteral("dashboardRow_others_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardWebView")));
    ASSERT_TRUE(waitUntil([&] { return firstShows(QStringLiteral(" - desktop")); }, std::chrono::seconds(20))) << pageTitle().toStdString();
    const auto served = site.requestsTo(QStringLiteral("/secure/Dashboard.jspa"));
    ASSERT_FALSE(served.isEmpty());
    EXPECT_FALSE(served.front().header("Authorization").isEmpty());
    const auto stored = testing_support::await(scope->app->preferences().getHomePageSelection());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("homePageSelection").as_string(), "SingleDashboard");
    EXPECT_EQ(shownItem(QStringLiteral("dashboardTitle"))->property("text").toString(), QStringLiteral("Dashboard 1"));

    // The mobile form: the page again, by its cookie.
    tap(QStringLiteral("dashboardViewSwitch"));
    ASSERT_TRUE(waitUntil([&] { return firstShows(QStringLiteral(" - mobile")); }, std::chrono::seconds(20))) << pageTitle().toStdString();

    // An issue link of the page opens the details; back shows the page again.
    QMetaObject::invokeMethod(webPage(), "runJavaScript",
                              Q_ARG(QString, QStringLiteral("document.getElementById('issueLink').click();")));
    ASSERT_TRUE(waitUntil([&] { return navigatorTop() == QStringLiteral("issueDetails"); }, std::chrono::seconds(20))) << navigatorTop().toStdString();
    EXPECT_EQ(scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")), QStringLiteral("TRL-1"));
    ASSERT_TRUE(scope->app->navigator().pop());
    ASSERT_TRUE(waitUntil([&] { return navigatorTop() == QStringLiteral("home"); }));

    // The title bar's back, with nothing below: the dashboard list as the home content.
    tap(QStringLiteral("dashboardBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dashboardRow_favorites_0")));
}

} // namespace
