// The week's screens signed in to the fake Cloud site with a Tempo token, at phone,
// tablet and desktop sizes in both modes: the list (loading, cards, an empty day,
// reloading, unavailable), the board (loading, the week with its holiday, a card
// carried, unavailable), the submission (skeleton, the week, nobody to approve), a
// day's worklogs and the submit form. Each shot goes through the shared checks.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/navigation/navigator.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fake_tempo_cloud.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/fake_jira/test_certificates.h"
#include "support/scoped_env.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using fake_jira::AnswerHold;
using fake_jira::FakeResponse;
using fake_jira::FakeTempoCloud;
using fake_jira::Fault;
using testing_support::waitUntil;

// Joins the signed-in app flow, the shared gallery and a fake Tempo server of its own. Tests steer
// the page through the server: hold() keeps an answer back so a loading state stands still, and
// failNext() turns one answer into an error. Both act on a coming request, so they have to be
// called before the tap that sends it.
class TempoWeekGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    // The kind of site is settled here because prepare() runs only once the object is built.
    // Passing false leaves useCloud() uncalled.
    explicit TempoWeekGallery(bool cloud = true)
        : AppGallery(QStringLiteral("tempo_week"))
    {
        if (cloud)
            useCloud();
    }

    void prepare() override
    {
        // The order matters: the base prepares the app that scope points to, and the fake server
        // has to be started before its addresses are handed on. The address goes into the
        // environment, the test authority's certificate into the app's trust, and both Tempo
        // addresses into its token hosts.
        AppGallery::prepare();
        ASSERT_TRUE(tempo.start());
        apiHost.emplace("TRELLIQ_TEMPO_CLOUD_API_URL", tempo.apiUrl().toString().toUtf8());
        scope->app->api().setTrust({{}, {fake_jira::TestCertificates::ca()}});
        scope->app->api().setTokenHosts({tempo.apiUrl(), tempo.appUrl()});
        // Wednesday of the seeded week: days behind, today and days ahead.
        scope->clock.setNowMs(QDateTime(QDate(2024, 3, 13), QTime(9, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch());
    }

    /// Holds the next answer of this Tempo route until the returned hold is released.
    std::shared_ptr<AnswerHold> hold(const char *path)
    {
        // Only one GET is held, so a later load of the same route is answered at once. The hold is
        // shared between the fault and the test, which must release it before waiting for the
        // loaded page.
        auto held = std::make_shared<AnswerHold>();
        tempo.api().addFault("GET", QString::fromLatin1(path), Fault::normal().heldBy(held).times(1));
        return held;
    }
    void failNext(const char *path)
    {
        // One GET is answered with status 500 and an empty object. The fault is then used up,
        // which is why the reload that follows can succeed.
        tempo.api().addFault("GET", QString::fromLatin1(path), Fault::answer(FakeResponse::json("{}", 500)).times(1));
    }
    /// Pulls the unavailable page down: the view loads again.
    void pullToRefresh()
    {
        dragBy(QStringLiteral("tempoUnavailable"), 250, 300);
    }

    // The fake week begins on Monday 2024-03-11, so the clock's 13 March is its third day.
    // Changing one date means changing the other.
    FakeTempoCloud tempo{QDate(2024, 3, 11)};
    // Optional because the address is known only in prepare(). Declared after the server, it is
    // destroyed first, so the variable does not outlast the server it names.
    std::optional<testing_support::ScopedEnv> apiHost;
};

// One long walk: every part starts from the page the part before it left open, so steps can't be
// reordered freely. The ASSERT forms stop the walk at the first page that fails to appear.
TEST_P(TempoWeekGallery, ListBoardAndSubmission)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListTitleTap")));
    // The token is set on a copy of the session's user and handed over through updateUser(). The
    // wait below lets the session take it before the Tempo page opens.
    User withToken = *scope->app->session.currentUser;
    withToken.tempoCloudAuthenticationToken = FakeTempoCloud::demoToken;
    TempoServices &services = *scope->services.get<TempoServices>();
    services.updateUser(withToken);
    ASSERT_TRUE(waitUntil([&] { return scope->app->session.currentUser->tempoCloudAuthenticationToken.has_value(); }));
    // The swipe hint has played before: the first card stands still for the shots.
    ASSERT_TRUE(testing_support::awaitDone(scope->app->preferences().setShowTempoListViewOnboardingTips()));

    const char *worklogs = "/4/worklogs/user/{accountId}";
    // Held before the home screen changes, since opening the page sends the first worklogs
    // request.
    auto first = hold(worklogs);
    services.setHomeScreen(HomePages::fresh(QStringLiteral("tempoTimesheets")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoListLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("listLoading"));
    first->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoListCards")));
    ASSERT_TRUE(topStillItem(QStringLiteral("tempoListCard")));
    ASSERT_NO_FATAL_FAILURE(shoot("listCards"));
    tap(QStringLiteral("tempoStripDay_5"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoEmptyLogTime")));
    ASSERT_NO_FATAL_FAILURE(shoot("listEmptyDay"));
    // Going back to today loads the worklogs again. With cards loaded before, the wait is for
    // placeholders, not for the first load's tempoListLoading.
    auto again = hold(worklogs);
    tap(QStringLiteral("tempoListToday"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoListPlaceholders")));
    ASSERT_NO_FATAL_FAILURE(shoot("listReloading"));
    again->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoListCards")));
    failNext(worklogs);
    tap(QStringLiteral("tempoListToday"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoUnavailable")));
    ASSERT_NO_FATAL_FAILURE(shoot("listUnavailable"));
    pullToRefresh();
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoListCards")));

    // Switching to the board asks for the worklogs anew, so the same route can be held for its
    // loading shot.
    auto board = hold(worklogs);
    tap(QStringLiteral("tempoBoardMode"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("boardLoading"));
    board->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardRow")));
    QQuickItem *card = topStillItem(QStringLiteral("tempoBoardCard"));
    ASSERT_TRUE(card);
    ASSERT_NO_FATAL_FAILURE(shoot("board"));
    // The card's centre in scene coordinates, which the window's mouse events use. The later moves
    // and the release are reckoned from this point.
    const QPoint finger = card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint();
    // The 1000 is a delay in milliseconds before the press, not the time it is held. The long
    // press itself is counted on the app's clock, which the next line moves on by 500 ms.
    QTest::mousePress(view->window(), Qt::LeftButton, {}, finger, 1000);
    scope->clock.advanceMs(500);
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoDragCopy")));
    // Five steps of (6, 8) end at (30, 40), 50 pixels from the press, so the drag arrives as
    // several moves and not as one jump.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(view->window(), finger + QPoint(step * 6, step * 8));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoDropTint_1_other")));
    // The card left behind is faded on purpose: its contrast is not the page's.
    ASSERT_NO_FATAL_FAILURE(shootAt("boardCarrying", bottomRight(), testing_support::AllShotChecks & ~testing_support::Contrast));
    // Let go over the header, outside every day: nothing is sent.
    const QPoint header(finger.x(), 20);
    // The pointer moves to the header before the release, so the drag has left the days by the
    // time it ends. The tint going back to normal shows that the carrying is over.
    QTest::mouseMove(view->window(), header);
    QTest::mouseRelease(view->window(), Qt::LeftButton, {}, header);
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoDropTint_1_normal")));
    failNext(worklogs);
    tap(QStringLiteral("tempoBoardToday"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoUnavailable")));
    ASSERT_NO_FATAL_FAILURE(shoot("boardUnavailable"));
    pullToRefresh();
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardRow")));

    // The submission page keeps its skeleton until the configuration is answered, so this one hold
    // is enough for the shot.
    auto overview = hold("/4/globalconfiguration");
    tap(QStringLiteral("tempoSubmit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("submitSkeleton")));
    ASSERT_NO_FATAL_FAILURE(shoot("submissionSkeleton"));
    overview->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("submitRing")));
    ASSERT_TRUE(topStillItem(QStringLiteral("submitDay_6")));
    ASSERT_NO_FATAL_FAILURE(shoot("submission"));
    // Mirrored, the row puts the earlier week on the right, and its arrow points there.
    const auto arrow = [this](const char *name) {
        // A missing button or icon gives an empty name, so the comparisons fail or keep waiting
        // instead of following a null pointer.
        QQuickItem *button = shownItem(QString::fromLatin1(name));
        auto *icon = button ? button->property("contentItem").value<QQuickItem *>() : nullptr;
        return icon ? icon->property("name").toString() : QString();
    };
    EXPECT_EQ(arrow("submitPreviousWeek"), QStringLiteral("back"));
    EXPECT_EQ(arrow("submitNextWeek"), QStringLiteral("forward"));
    // The language stays English and only the flag changes, so the arrows swap because of the
    // mirroring alone. It is set back below, and waited for, because the remaining shots expect
    // the usual direction.
    scope->app->texts().setLanguage(QStringLiteral("en"), true);
    EXPECT_TRUE(waitUntil([&] { return arrow("submitPreviousWeek") == QLatin1String("forward"); }));
    EXPECT_EQ(arrow("submitNextWeek"), QStringLiteral("back"));
    scope->app->texts().setLanguage(QStringLiteral("en"), false);
    ASSERT_TRUE(waitUntil([&] { return arrow("submitPreviousWeek") == QLatin1String("back"); }));
    // Reviewers are empty for one request only. The first tap on the ring therefore opens the
    // dialog, and the second one, further down, gets the seeded reviewers and opens the form.
    tempo.api().addFault("GET", QStringLiteral("/4/timesheet-approvals/user/{accountId}/reviewers"),
                         Fault::answer(FakeResponse::json(R"({"results":[],"metadata":{"count":0}})")).times(1));
    tap(QStringLiteral("submitRing"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("noReviewers", false));
    tap(QStringLiteral("dialogSubmit"));
    // The dialog has to be gone before the next tap, or it could still cover the day.
    ASSERT_TRUE(waitForDialogGone());

    tap(QStringLiteral("submitDay_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("submitDayWorklog_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("dayWorklogs"));
    // Leaves the day's worklogs for the submission page, whose ring is needed again.
    ASSERT_TRUE(scope->app->navigator().pop());
    ASSERT_TRUE(waitForItem(QStringLiteral("submitRing")));
    tap(QStringLiteral("submitRing"));
    ASSERT_TRUE(waitForItem(QStringLiteral("reviewerPickerField")));
    ASSERT_NO_FATAL_FAILURE(shoot("submitForm"));
}

INSTANTIATE_TEST_SUITE_P(Modes, TempoWeekGallery, testing_support::galleryModes(), testing_support::galleryModeName);

// A Data Center site: the week comes from the site's own Tempo, and a worklog's sheet can move it.
class TempoWeekDataCenterGallery : public TempoWeekGallery
{
protected:
    // prepare() is inherited, so the clock first stands in March 2024; the test then moves it to
    // the site's own week.
    TempoWeekDataCenterGallery()
        : TempoWeekGallery(false)
    {
    }
};

TEST_P(TempoWeekDataCenterGallery, BoardAndAWorklogsSheet)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListTitleTap")));
    // The date comes from the site's store, not from a constant. The clock goes to 09:00 two days
    // after the week's start, and has to be set before the page opens and picks its week.
    const QDate monday = fake_jira::TempoRoutes::installation(site).store.weekStart();
    scope->clock.setNowMs(QDateTime(monday.addDays(2), QTime(9, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch());
    ASSERT_TRUE(testing_support::awaitDone(scope->app->preferences().setShowTempoListViewOnboardingTips()));
    scope->services.get<TempoServices>()->setHomeScreen(HomePages::fresh(QStringLiteral("tempoTimesheets")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardMode")));
    tap(QStringLiteral("tempoBoardMode"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoBoardRow")));
    ASSERT_TRUE(topStillItem(QStringLiteral("tempoBoardCard")));
    ASSERT_NO_FATAL_FAILURE(shoot("board"));
    QQuickItem *more = topStillItem(QStringLiteral("tempoCardMore"));
    ASSERT_TRUE(more);
    tap(more);
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoSheetMove")));
    ASSERT_NO_FATAL_FAILURE(shoot("worklogSheet"));

    // Move: its load failing, then the form once the error view is pulled down.
    site.addFault("GET", QStringLiteral("/rest/tempo-timesheets/4/worklogs/{id}"), Fault::answer(FakeResponse::json("{}", 500)).times(1));
    // The fault above is in place before this tap, which sends the request. It serves one answer,
    // so pulling the error view down loads the worklog and brings up the form.
    tap(QStringLiteral("tempoSheetMove"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoMoveError")));
    ASSERT_NO_FATAL_FAILURE(shoot("moveError"));
    dragBy(QStringLiteral("tempoMoveError"), 250, 300);
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoMoveSave")));
    ASSERT_NO_FATAL_FAILURE(shoot("moveForm"));
}

// A derived fixture doesn't inherit the instantiation of its base, so this suite needs its own to
// run in the gallery's modes.
INSTANTIATE_TEST_SUITE_P(Modes, TempoWeekDataCenterGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace
