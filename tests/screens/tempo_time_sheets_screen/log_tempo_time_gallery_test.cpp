// The Log Time and Plan Time forms and the tracker page on the fake Data Center
// site at phone, tablet and desktop sizes in both modes: loading, unavailable, a
// new worklog or plan, an edited one, the worker's search, the issue and project pickers' sheets, the
// split's choices, submitting, an alert. Each shot goes through the shared checks.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"

#include <QQuickItem>
#include <QTimeZone>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using fake_jira::AnswerHold;
using fake_jira::Fault;
using testing_support::waitUntil;

// Each test is one long session in which the states follow one another. A screen, dialog or held
// answer left over from one shot would get into the next, so the order of the steps matters.
class LogTempoTimeGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    LogTempoTimeGallery()
        : AppGallery(QStringLiteral("logTempoTime"))
    {
    }

    // Goes straight to the screen, without the menus that lead to it; the arguments stand for what
    // an opener would pass.
    void openForm(const QVariantMap &arguments)
    {
        scope->app->navigator().push(QStringLiteral("logTempoTimeScreen"), arguments);
    }

    // Waits until the popped screen has left, since the next form has items of the same names and
    // a wait could find the old ones. An ASSERT in here ends this helper alone, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void closeForm(const QString &screen = QStringLiteral("logTempoTimeScreen"))
    {
        ASSERT_TRUE(scope->app->navigator().pop());
        ASSERT_TRUE(waitUntil([&] { return !shownItem(screen); }));
    }

    // The keys are those an opener uses, issueKey and issueId. The plan test takes just the issue
    // out of this map, because its form names the day differently.
    static QVariantMap trl1()
    {
        return {{QStringLiteral("issue"),
                 QVariantMap{{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}, {QStringLiteral("summary"), QStringLiteral("Login")},
                             {QStringLiteral("issueId"), QStringLiteral("10001")}}},
                {QStringLiteral("date"), QStringLiteral("2024-03-12")}};
    }
};

TEST_P(LogTempoTimeGallery, FormStatesPickerAndTracker)
{
    // Set before signing in, so that the whole session runs on one fixed day and the dates in the
    // shots don't change from run to run.
    scope->clock.setNowMs(QDateTime(QDate(2024, 3, 12), QTime(9, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListTitleTap")));
    fake_jira::TempoInstallation &tempo = fake_jira::TempoRoutes::installation(site);

    // Holding one answer of the form's load keeps the loading state up for as long as the shot
    // needs. times(1) limits the hold to this load, so the forms opened later are not stopped.
    auto held = std::make_shared<AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/tempo-core/1/globalconfiguration"), Fault::normal().heldBy(held).times(1));
    openForm(trl1());
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    // Must come before the wait for Save, which shows once the load has its answer.
    held->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeSave")));
    ASSERT_NO_FATAL_FAILURE(shoot("newWorklog"));

    tap(QStringLiteral("tempoIssuePicker"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoIssuePickerChips")));
    ASSERT_NO_FATAL_FAILURE(shoot("pickerSections", false));
    // This section has no issues on the fake site, so it brings up the sheet's empty state.
    tap(QStringLiteral("tempoSection2"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoIssuePickerNoIssues")));
    ASSERT_NO_FATAL_FAILURE(shoot("pickerNoIssues", false));
    tap(QStringLiteral("tempoIssuePickerBack"));
    // The chips have to be gone before the next tap, or it could land on the closing sheet.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("tempoIssuePickerChips")); }));

    // The worker's search lists the site's users; the pick shows in the form from here on.
    tap(topStillItem(QStringLiteral("logTempoTimeWorkerBox")));
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeWorkerSearch")));
    QObject *sheet = shownItem(QStringLiteral("logTempoTimeWorkerSearch"))->property("sheet").value<QObject *>();
    ASSERT_TRUE(sheet);
    // Both conditions are needed: a sheet that isn't loading may still have no rows to show.
    ASSERT_TRUE(waitUntil([&] { return !sheet->property("loading").toBool() && !sheet->property("sections").toList().isEmpty(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("workerSearch", false));
    // Picks the first row of the first section by calling the sheet's method by name, with no tap
    // on a row. The wait for the sheet to close shows that the pick was taken.
    QMetaObject::invokeMethod(sheet, "pick", Q_ARG(int, 0), Q_ARG(int, 0));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("logTempoTimeWorkerSearch")); }));

    // The hold has to be in place before Save is tapped, otherwise the answer could come before
    // the submitting state is photographed.
    auto posting = std::make_shared<AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/tempo-timesheets/4/worklogs"), Fault::normal().heldBy(posting).times(1));
    type(QStringLiteral("logTempoTimeWorkedInput"), QStringLiteral("1.5"));
    tap(QStringLiteral("logTempoTimeSave"));
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeSubmitting")));
    ASSERT_NO_FATAL_FAILURE(shoot("submitting"));
    // With the answer let go the form returns to its Save button and stays open, so it is closed
    // by hand.
    posting->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeSave")));
    ASSERT_NO_FATAL_FAILURE(closeForm());

    // Opened without an issue, the form can't be saved, and Save brings up the alert at once. The
    // dialog must be gone before the form is popped from under it.
    openForm({});
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeSave")));
    tap(QStringLiteral("logTempoTimeSave"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("alert", false));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
    ASSERT_NO_FATAL_FAILURE(closeForm());

    // The screen takes the worklog as JSON text in the server's own shape. It is read from the
    // fake's store, which needs at least one worklog for first().
    const QString worklog = QString::fromStdString(boost::json::serialize(
        fake_jira::TempoStore::serverWorklog(tempo.store.worklogs().first())));
    openForm({{QStringLiteral("worklog"), worklog}});
    ASSERT_TRUE(waitForItem(QStringLiteral("logTempoTimeSave")));
    ASSERT_NO_FATAL_FAILURE(shoot("editWorklog"));
    ASSERT_NO_FATAL_FAILURE(closeForm());

    // Comes after the states that need Tempo, as nothing in this test turns it on again. The
    // tracker page below must show its button all the same.
    tempo.installed = false;
    openForm(trl1());
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoInstallNow")));
    ASSERT_NO_FATAL_FAILURE(shoot("unavailable"));
    ASSERT_NO_FATAL_FAILURE(closeForm());

    // Clears away a toast that an earlier step may have left, so that it doesn't appear in the
    // tracker's shot.
    scope->app->toasts().hide();
    scope->services.get<TempoServices>()->setHomeScreen(HomePages::fresh(QStringLiteral("tempoTracker")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTrackTime")));
    ASSERT_NO_FATAL_FAILURE(shoot("tracker"));
}

TEST_P(LogTempoTimeGallery, PlanFormStatesAndPickers)
{
    scope->clock.setNowMs(QDateTime(QDate(2024, 3, 12), QTime(9, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListTitleTap")));
    fake_jira::TempoInstallation &tempo = fake_jira::TempoRoutes::installation(site);
    // Passed to closeForm as well, whose default is the log screen; with that default the wait
    // would pass at once without this screen having closed.
    const QString planTime = QStringLiteral("planTempoTimeScreen");

    auto held = std::make_shared<AnswerHold>();
    // The plan form asks for the projects as it loads, so holding this one answer keeps it in its
    // loading state.
    site.addFault("GET", QStringLiteral("/rest/api/2/project"), Fault::normal().heldBy(held).times(1));
    // This form reads day where the log form reads date. The 13th differs from the clock's 12th,
    // so the shot shows the day passed in and not today.
    scope->app->navigator().push(planTime, {{QStringLiteral("issue"), trl1().value(QStringLiteral("issue"))},
                                            {QStringLiteral("day"), QStringLiteral("2024-03-13")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("planLoading"));
    held->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeSave")));
    ASSERT_NO_FATAL_FAILURE(shoot("newIssuePlan"));

    tap(QStringLiteral("planTempoTimeProjectTab"));
    ASSERT_TRUE(waitForItem(QStringLiteral("planProjectPeriod")));
    tap(topStillItem(QStringLiteral("planProjectPeriod")));
    ASSERT_TRUE(waitForItem(QStringLiteral("planProjectMode")));
    ASSERT_NO_FATAL_FAILURE(shoot("projectPeriod"));
    tap(topStillItem(QStringLiteral("planProjectModeBox")));
    ASSERT_TRUE(waitForItem(QStringLiteral("planProjectMode_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("splitChoices", false));
    tap(QStringLiteral("planProjectMode_1"));
    // The list of choices lies over the form; the project picker is tapped once it has closed.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("planProjectMode_1")); }));

    tap(topStillItem(QStringLiteral("tempoProjectPicker")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoProjectPickerRows")));
    ASSERT_NO_FATAL_FAILURE(shoot("projectSheet", false));
    // A query that no project matches, to bring up the empty state.
    type(QStringLiteral("tempoProjectPickerSearch"), QStringLiteral("zzz"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoProjectPickerNone")));
    ASSERT_NO_FATAL_FAILURE(shoot("noProjects", false));
    tap(QStringLiteral("tempoProjectPickerBack"));
    // Waits on the search field and not on the rows, because a query without matches may have
    // taken the rows away already.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("tempoProjectPickerSearch")); }));

    auto posting = std::make_shared<AnswerHold>();
    site.addFault("POST", QStringLiteral("/rest/tempo-planning/1/plan"), Fault::normal().heldBy(posting).times(1));
    // Back to the issue tab, whose issue came with the opening. With a planned time typed in, the
    // plan is complete and goes out to the held address.
    tap(QStringLiteral("planTempoTimeIssueTab"));
    ASSERT_TRUE(waitForItem(QStringLiteral("planIssuePlannedTimeInput")));
    type(QStringLiteral("planIssuePlannedTimeInput"), QStringLiteral("2"));
    tap(QStringLiteral("planTempoTimeSave"));
    ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeSubmitting")));
    ASSERT_NO_FATAL_FAILURE(shoot("planSubmitting"));
    posting->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeSave")));
    ASSERT_NO_FATAL_FAILURE(closeForm(planTime));

    scope->app->toasts().hide();
    // No arguments means no issue, so Save stops at the alert and nothing is submitted.
    scope->app->navigator().push(planTime);
    ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeSave")));
    tap(QStringLiteral("planTempoTimeSave"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("planAlert", false));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
    ASSERT_NO_FATAL_FAILURE(closeForm(planTime));

    // Opens the first project plan in the store and stops, since every push would put one more
    // page on top. If the store had none, nothing would be pushed and the wait for Save below
    // would fail.
    for (const fake_jira::TempoStore::Plan &plan : tempo.store.plans()) {
        if (plan.itemType != QLatin1String("PROJECT"))
            continue;
        // Like the worklog above, the plan is passed as JSON text in the server's shape, here for
        // the day it starts on.
        const QString text = QString::fromStdString(boost::json::serialize(fake_jira::TempoStore::serverPlan(plan, plan.start)));
        scope->app->navigator().push(planTime, {{QStringLiteral("plan"), text}});
        break;
    }
    ASSERT_TRUE(waitForItem(QStringLiteral("planTempoTimeSave")));
    // The plan's own project; the new plan's pages under it hold their pickers too.
    QQuickItem *project = topStillItem(QStringLiteral("tempoProjectPickerKey"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->property("text").toString(), QStringLiteral("TEMPO"));
    ASSERT_NO_FATAL_FAILURE(shoot("editProjectPlan"));
    // Its cross drops the project, and the plan asks for one again.
    tap(topStillItem(QStringLiteral("tempoProjectPickerClear")));
    ASSERT_TRUE(waitUntil([&] { return !topShownItem(QStringLiteral("tempoProjectPickerKey")); }));
    tap(QStringLiteral("planTempoTimeSave"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogMessage")));
    // Checks the wording because the form has another alert for a missing issue; this one shows
    // that the project tab's rule was applied. The test ends here, so the page is left open.
    EXPECT_EQ(shownItem(QStringLiteral("dialogMessage"))->property("text").toString(), QStringLiteral("Please select an project."));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
}

// Runs both tests once for each gallery mode, and the name function puts the mode into the test's
// name.
INSTANTIATE_TEST_SUITE_P(Modes, LogTempoTimeGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace
