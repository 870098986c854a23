// The Log Work screen signed in to the fake Data Center site on phones and tablets in
// both modes: loading, the error page, the form with each stopwatch band, the
// invalid-data alert, submitting, and the success and error alerts. Each shot goes
// through the shared checks and its approved scene.
#include "core/navigation/navigator.h"
#include "qml/app_flow_test.h"
#include "qml/app_gallery.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/worklog_estimates.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using testing_support::GalleryMode;
using testing_support::waitUntil;

// The home list and the Log Work screen both load through this path, so a fault here reaches
// either of them.
const QString kSearch = QStringLiteral("/rest/api/2/search");
const QString kWorklog = QStringLiteral("/rest/api/2/issue/TRL-1/worklog");

class LogWorkGallery : public testing_support::AppGallery<AppFlowTest>
{
protected:
    LogWorkGallery()
        : AppGallery(QStringLiteral("log_work"))
    {
    }

    // Sets the time spent on the seeded issue against an estimate of 36000 seconds, or 10h. The
    // rest becomes the remaining estimate and never goes below zero: 7200 spent leaves 28800. It
    // has to run before the screen is opened, which is when the form loads these values.
    void track(qint64 spent)
    {
        boost::json::object &fields = (*site.seed()->issue(QStringLiteral("TRL-1")))["fields"].as_object();
        fields["timeoriginalestimate"] = 36000;
        fields["timeestimate"] = 36000 - std::min<qint64>(spent, 36000);
        fields["timespent"] = spent;
        fake_jira::WorklogEstimates(8).apply(fields, 0, {QStringLiteral("leave"), {}, {}, {}},
                                             fake_jira::WorklogEstimates::Operation::add);
    }
    // Opens a fresh Log Work screen. One that is already up is popped first, and its going is
    // waited for, so that the push leads to a new load. It returns without waiting for the form,
    // because the loading and error shots need the screen before or without it.
    void open()
    {
        Navigator &navigator = scope->app->navigator();
        if (navigator.currentName() == u"logWorkScreen") {
            navigator.pop();
            ASSERT_TRUE(waitUntil([&] { return navigator.currentName() != u"logWorkScreen"; }));
        }
        navigator.push(QStringLiteral("logWorkScreen"), {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
        ASSERT_TRUE(waitForItem(QStringLiteral("logWorkScreen")));
    }
    void openLoaded()
    {
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(waitForItem(QStringLiteral("logWorkForm")));
    }
    // Submits through the dialogs object, not with a tap, and waits until the alert is gone so
    // that it does not cover the next step.
    void closeAlert()
    {
        scope->app->dialogs().submit();
        ASSERT_TRUE(waitForDialogGone());
    }
};

TEST_P(LogWorkGallery, EveryStateBandAndAlert)
{
    scope->clock.setNowMs(QDateTime(QDate(2024, 5, 3), QTime(9, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == u"home"; }));

    // Every search is held, the home list's later pages too: under load one of them could
    // otherwise take the hold meant for the screen's own load.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The fault is in place before the screen opens, so its load cannot finish before the loading
    // shot is taken.
    site.addFault("POST", kSearch, fake_jira::Fault::normal().heldBy(hold));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    // The held answers now go out as normal ones, and the same screen moves on from loading to the
    // form.
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkForm")));
    site.clearFaults();

    // No count is given here, so searches keep failing until the faults are cleared; the band
    // shots below need them to work again.
    site.addFault("POST", kSearch, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkError")));
    ASSERT_NO_FATAL_FAILURE(shoot("error"));
    site.clearFaults();

    // One shot per stopwatch band of the 10h estimate, the empty one first.
    const std::pair<qint64, const char *> bands[] = {
        {0, "band_empty"},          {360, "band_1_to_5"},     {2160, "band_5_to_10"},  {3600, "band_10_to_15"},
        {7200, "band_15_to_25"},    {9000, "band_25_to_40"},  {18000, "band_40_to_50"}, {27000, "band_50_to_75"},
        {30600, "band_75_to_85"},   {30960, "band_85_to_100"}};
    // The amounts as shares of 36000: 360 is 1%, 2160 is 6%, 3600 is 10%, 7200 is 20%, 9000 is
    // 25%, 18000 is 50%, 27000 is 75%, 30600 is 85% and 30960 is 86%, just inside the last band.
    for (const auto &[spent, name] : bands) {
        track(spent);
        ASSERT_NO_FATAL_FAILURE(openLoaded());
        ASSERT_NO_FATAL_FAILURE(shoot(name));
    }

    // The form was just opened for the last band and no time has been typed, so submitting it
    // brings up the alert.
    tap(QStringLiteral("logWorkSubmit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkInvalidDataTitle")));
    ASSERT_NO_FATAL_FAILURE(shoot("invalid_data", false));
    // The alert's timer runs on the test's clock, so moving that by three seconds closes it
    // without a real wait.
    scope->clock.advanceMs(3000);
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("logWorkInvalidDataTitle")); }));

    auto adding = std::make_shared<fake_jira::AnswerHold>();
    // Holding the answer keeps the form in its submitting state for as long as the shot takes. The
    // fault is used up by this one request.
    site.addFault("POST", kWorklog, fake_jira::Fault::normal().heldBy(adding).times(1));
    type(QStringLiteral("logWorkTimeSpent"), QStringLiteral("1h"));
    tap(QStringLiteral("logWorkSubmit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("logWorkSubmitting")));
    ASSERT_NO_FATAL_FAILURE(shoot("submitting"));
    adding->release();
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    // The dialog counts as open before its button is necessarily on screen, so both are waited for
    // ahead of the shot.
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("alert_success", false));
    ASSERT_NO_FATAL_FAILURE(closeAlert());

    // Set after the successful submit, so that only the second one gets the 500 answer.
    site.addFault("POST", kWorklog, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    type(QStringLiteral("logWorkTimeSpent"), QStringLiteral("2h"));
    tap(QStringLiteral("logWorkSubmit"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("alert_error", false));
    ASSERT_NO_FATAL_FAILURE(closeAlert());
}

// Each mode runs the whole test again with its own name, dark setting and window size.
INSTANTIATE_TEST_SUITE_P(Modes, LogWorkGallery,
                         testing::Values(GalleryMode{"phone_light", false, {375, 812}}, GalleryMode{"phone_dark", true, {375, 812}},
                                         GalleryMode{"tablet_light", false, {820, 1180}},
                                         GalleryMode{"tablet_dark", true, {820, 1180}}),
                         testing_support::galleryModeName);

} // namespace
