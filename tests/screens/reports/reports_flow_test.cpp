// The reports tab by taps in the real app on the fake Cloud site: from the
// sign-in through Projects and TRL to its Reports tab, and a report's page in
// the sheet's web view.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "support/await.h"

using testing_support::waitUntil;

namespace {

class ReportsFlowTest : public ProjectAppFlowTest
{
protected:
    ReportsFlowTest()
    {
        useCloud();
        windowSize = QSize(1280, 800);
    }
};

TEST_F(ReportsFlowTest, AReportOpensItsPageInTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; })) << titles().join(u'|').toStdString();
    ASSERT_EQ(titles().at(4), QStringLiteral("Reports"));
    tap(QStringLiteral("tab4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("reportTile_2")));
    EXPECT_TRUE(shownItem(QStringLiteral("reportReason_1")));
    EXPECT_FALSE(shownItem(QStringLiteral("reportReason_0")));

    // Not applicable: the reason, not the page.
    tap(QStringLiteral("reportTile_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());

    const QString page = QStringLiteral("/jira/software/projects/TRL/boards/1/reports/burndownChart");
    tap(QStringLiteral("reportTile_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("reportPageSheet")));
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(page).isEmpty(); }, std::chrono::seconds(30)));
    QQuickItem *view = shownItem(QStringLiteral("webPage"));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->property("url").toUrl().toString().endsWith(page));
}

} // namespace
