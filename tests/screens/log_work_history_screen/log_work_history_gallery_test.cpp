// The work-log history and the worklog edit and delete screens signed in to the fake
// Data Center site on phones and tablets in both modes: loading, empty, error, the
// list with the tip, each swipe band, and the two screens its rows open. Each shot
// goes through the shared checks and its approved scene.
#include "core/navigation/navigator.h"
#include "qml/app_flow_test.h"
#include "qml/app_gallery.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::GalleryMode;
using testing_support::waitUntil;

// The path the two faults match, so that they hit the reading of the history and leave other
// requests alone.
const QString kHistory = QStringLiteral("/rest/api/2/issue/TRL-1/worklog");

// Each test instance runs in one GalleryMode, which sets the window's size and the light or dark
// look.
class LogWorkHistoryGallery : public testing_support::AppGallery<AppFlowTest>
{
protected:
    LogWorkHistoryGallery()
        : AppGallery(QStringLiteral("log_work_history"))
    {
    }

    // Writes straight into the site's data as the user demo, without a request, so a screen
    // already open does not change; the next open() loads the entry. "leave" is Jira's mode that
    // keeps the remaining estimate as it is.
    void addWorklog(const char *started, qint64 seconds)
    {
        fake_jira::IssueWrites writes(*site.seed(), *site.seed()->user(QStringLiteral("demo")), site.now());
        writes.addWorklog(*site.seed()->issue(QStringLiteral("TRL-1")),
                          boost::json::object{{"started", started}, {"timeSpentSeconds", seconds}, {"comment", "Work"}},
                          fake_jira::WorklogEstimates(8), {QStringLiteral("leave"), {}, {}, {}}, false);
    }
    void open()
    {
        // Goes back to home first, so the history screen is built anew and loads again on each
        // call. A failed ASSERT only returns from this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        Navigator &navigator = scope->app->navigator();
        while (navigator.currentName() != u"home") {
            navigator.pop();
            ASSERT_TRUE(waitUntil([&] { return !navigator.currentName().isEmpty(); }));
        }
        navigator.push(QStringLiteral("logWorkHistoryScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
        ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryScreen")));
    }
    /// Holds a finger `dx` to the side of the row, shoots, and lifts it short of the threshold.
    void shootSwipe(const char *name, int dx)
    {
        QQuickItem *row = shownItem(QStringLiteral("logWorkHistoryItem_1"));
        ASSERT_TRUE(row);
        const QPoint from = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        // The last argument is a delay in milliseconds, longer than the usual double-click
        // interval, so two swipes in a row count as separate presses.
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        // Ten small moves let the row follow as under a finger. With dx = 112 the first is 11
        // pixels and the last exactly 112.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(dx * step / 10, 0));
        // Taken before the release, because the band shows only while the row is held aside.
        ASSERT_NO_FATAL_FAILURE(shoot(name));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(dx, 0), 20);
        ASSERT_EQ(scope->app->navigator().currentName(), QStringLiteral("logWorkHistoryScreen")) << "short of the threshold";
    }
};

// One long test, since the states build on each other: the empty shot needs a history without
// entries, and the tip must be dismissed before the loaded one.
TEST_P(LogWorkHistoryGallery, EveryStateBandAndScreen)
{
    // Fixed before signing in, so dates on the screens come out the same on every run.
    scope->clock.setNowMs(QDateTime(QDate(2024, 5, 3), QTime(9, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == u"home"; }));

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holding the first answer keeps the loading state up for its shot. Later requests are not
    // held.
    site.addFault("GET", kHistory, fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryEmpty")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryTip")));
    ASSERT_NO_FATAL_FAILURE(shoot("empty_with_tip"));
    // Dismisses the tip; the loaded list further down checks that it stays away.
    tap(QStringLiteral("logWorkHistoryTip"));

    // Fails one request only, so the next open() gets the real list.
    site.addFault("GET", kHistory, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryError")));
    ASSERT_NO_FATAL_FAILURE(shoot("error"));

    // 1h 30m, 8h and 30m, added out of date order: 3 May, 2 May, then 3 May again.
    addWorklog("2024-05-03T09:00:00.000+0000", 5400);
    addWorklog("2024-05-02T16:00:00.000+0000", 28800);
    addWorklog("2024-05-03T13:00:00.000+0000", 1800);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkHistoryItem_1")));
    EXPECT_FALSE(shownItem(QStringLiteral("logWorkHistoryTip"))) << "the tip shows once";
    ASSERT_NO_FATAL_FAILURE(shoot("loaded"));
    // Three tenths of the width: 112 pixels on the phone's 375 and 246 on the tablet's 820. It
    // must stay below the swipe threshold, or the release would open a screen.
    const int band = int(GetParam().size.width() * 0.3);
    ASSERT_NO_FATAL_FAILURE(shootSwipe("swipe_edit_band", band));
    ASSERT_NO_FATAL_FAILURE(shootSwipe("swipe_delete_band", -band));

    // Opened directly with the values of the first entry added: 5400 seconds are 1h 30m, started
    // at 09:00 UTC on 3 May.
    scope->app->navigator().push(QStringLiteral("updateWorkLogHistoryScreen"),
                                 {{QStringLiteral("timeSpent"), QStringLiteral("1h 30m")},
                                  {QStringLiteral("started"), QStringLiteral("2024-05-03T09:00:00.000+00:00")},
                                  {QStringLiteral("issueKey"), QStringLiteral("TRL-1")},
                                  {QStringLiteral("worklogId"), QStringLiteral("1")},
                                  {QStringLiteral("comment"), QStringLiteral("Work")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("updateWorklogTimeSpent")));
    ASSERT_NO_FATAL_FAILURE(shoot("edit"));
    tap(QStringLiteral("worklogAdjustAutomatically"));
    // Waits until the tap has taken effect, so the shot does not catch the old choice.
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("worklogAdjustAutomatically"))->property("checked").toBool(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("edit_adjust_automatically"));
    // Back to the history, so the delete screen is pushed onto the same stack as the edit screen
    // was.
    scope->app->navigator().pop();

    scope->app->navigator().push(QStringLiteral("deleteWorkLogHistoryScreen"),
                                 {{QStringLiteral("worklogId"), QStringLiteral("1")}, {QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("deleteWorklogSetTo")));
    ASSERT_NO_FATAL_FAILURE(shoot("delete"));
    tap(QStringLiteral("worklogUseExistingEstimate"));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("worklogUseExistingEstimate"))->property("checked").toBool(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("delete_use_existing_estimate"));
}

// Both sizes in light and dark, so each shot of the test is taken four times.
INSTANTIATE_TEST_SUITE_P(Modes, LogWorkHistoryGallery,
                         testing::Values(GalleryMode{"phone_light", false, {375, 812}}, GalleryMode{"phone_dark", true, {375, 812}},
                                         GalleryMode{"tablet_light", false, {820, 1180}},
                                         GalleryMode{"tablet_dark", true, {820, 1180}}),
                         testing_support::galleryModeName);

} // namespace
