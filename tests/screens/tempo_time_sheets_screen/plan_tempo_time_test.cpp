// The Plan Time form on the fake site and the fake Tempo Cloud: the component's
// load, and the adapter's fields, checks, submission and outcomes.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/plan_time/plan_tempo_time_adapter.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plantime_bloc.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/state_recorder.h"

#include <QSignalSpy>

#include <boost/json.hpp>

using fake_jira::AnswerHold;
using fake_jira::Fault;
using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

// The tests run the form's adapter, or the bloc behind its load, against fake servers and then
// look at what arrived there. The usual path is open(), a wait until loaded() holds, some setters,
// submit(), and a wait for submitting() to end or for a dialog to open. The outcome is read from
// the plan store and from the toasts, dialogs and navigator of the shared base. cloud() decides
// which server holds the plans and which paths and ids apply, so the helpers hide that difference
// from the tests.
class PlanTempoTimeTest : public TempoSite
{
protected:
    fake_jira::TempoStore &store()
    {
        // On Cloud the plans live in the separate Tempo fake, on Data Center in the Tempo routes
        // installed on the fake Jira. The result is a reference, so a later read sees the plans
        // added since.
        return cloud() ? tempo->store() : fake_jira::TempoRoutes::installation(*jira).store;
    }

    std::unique_ptr<PlanTempoTimeAdapter> open(const QVariantMap &properties = {})
    {
        auto adapter = std::make_unique<PlanTempoTimeAdapter>();
        // The properties have to be set before start(), which begins the load with them. Qt turns
        // a name the class doesn't declare into a dynamic property without an error, so a misspelt
        // key shows up only as a form that lacks the value.
        for (auto it = properties.begin(); it != properties.end(); ++it)
            adapter->setProperty(it.key().toUtf8().constData(), it.value());
        adapter->start(*services);
        return adapter;
    }

    static bool loaded(const PlanTempoTimeAdapter &adapter)
    {
        return adapter.kind() == QLatin1String("TempoPlantimeLoaded");
    }

    // The map is a snapshot, so it has to be read again after a setter to see the change.
    static QVariantMap form(const PlanTempoTimeAdapter &adapter) { return adapter.form().toMap(); }

    static QVariantMap issueTrl1(const QString &id = QStringLiteral("10001"))
    {
        // The opener's map uses issueKey and issueId, while the map given to pickIssue() uses key
        // and id.
        return {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}, {QStringLiteral("summary"), QStringLiteral("Login")},
                {QStringLiteral("iconUrl"), QString()}, {QStringLiteral("issueId"), id}};
    }

    QString projectsPath() const
    {
        return cloud() ? QStringLiteral("/rest/api/3/project/search") : QStringLiteral("/rest/api/2/project");
    }

    QString plansPath() const { return cloud() ? QStringLiteral("/4/plans") : QStringLiteral("/rest/tempo-planning/1/plan"); }

    void addPlanFault(const char *method, const QString &path, Fault fault)
    {
        // Requests for plans go to Tempo's own API on Cloud and to Jira itself on Data Center. A
        // fault placed on the other server would never be met.
        if (cloud())
            tempo->api().addFault(method, path, std::move(fault));
        else
            jira->addFault(method, path, std::move(fault));
    }

    // Cloud knows the user by account id, which must be set here since it is dereferenced. Data
    // Center uses the user's key and falls back to an empty string.
    QString assignee() const { return cloud() ? *user->accountId : user->key.value_or(QString()); }

    /// The seeded plan of `type` as the week's answer brings it, in the form the cards hand over.
    QString seededPlan(const char *type)
    {
        // The first seeded plan of the type is taken. If there is none, a null string is returned,
        // and the adapter would then be opened without a plan to edit.
        for (const fake_jira::TempoStore::Plan &plan : store().plans()) {
            if (plan.itemType == QLatin1String(type)) {
                boost::json::object json = cloud() ? fake_jira::TempoStore::cloudPlan(plan, tempo->apiUrl().toString())
                                                   : fake_jira::TempoStore::serverPlan(plan, plan.start);
                // On Cloud the item's details are put into the plan here. The name serves as both
                // name and summary, so the same object does for an issue and for a project.
                if (cloud())
                    json["planItemInfo"] = boost::json::object{{"key", plan.itemKey.toStdString()}, {"id", plan.itemId},
                                                               {"name", plan.itemName.toStdString()},
                                                               {"summary", plan.itemName.toStdString()}};
                return QString::fromStdString(boost::json::serialize(json));
            }
        }
        return {};
    }

    std::unique_ptr<PlanTempoTimeAdapter> filledIssuePlan()
    {
        auto adapter = open({{QStringLiteral("issue"), issueTrl1()}});
        // The wait uses EXPECT because a function that returns a value can't use ASSERT. The time
        // typed next is stored as 8h with a trailing blank, and the date is left as the form set
        // it.
        EXPECT_TRUE(waitUntil([&] { return loaded(*adapter); }));
        adapter->setPlannedTime(QStringLiteral("8"));
        return adapter;
    }
};

TEST_P(PlanTempoTimeTest, TheComponentLoadsSectionsFavouritesAndProjects)
{
    auto bloc = makeBloc<TempoPlantimeBloc>(*services);
    StateRecorder<TempoPlantimeBloc> states(*bloc);
    bloc->add(TempoPlanTimeRequest{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoPlantimeLoaded>(bloc->state()); }));
    const auto &done = std::get<TempoPlantimeLoaded>(bloc->state());
    EXPECT_EQ(done.filters.size(), 4);
    EXPECT_FALSE(done.projects.isEmpty());
    // The comparison covers both deployments in one line: on Cloud the list must be empty, on Data
    // Center it must not be.
    EXPECT_EQ(done.favoriteIssues.isEmpty(), cloud()) << "Tempo favourites are a Data Center thing";
    EXPECT_FALSE(jira->requestsTo(projectsPath()).isEmpty());

    // The second half loads the same data through the adapter, to check that what the view gets
    // matches the bloc's state.
    auto adapter = open();
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    EXPECT_EQ(adapter->data().value(QStringLiteral("stars")).toBool(), !cloud()) << "favourites are starred on Data Center";
    EXPECT_EQ(adapter->data().value(QStringLiteral("sections")).toList().size(), 4);
    EXPECT_EQ(adapter->data().value(QStringLiteral("projects")).toList().size(), done.projects.size());
}

TEST_P(PlanTempoTimeTest, EveryCloudProjectIsOfferedPastTheFirstPage)
{
    if (!cloud())
        GTEST_SKIP() << "Data Center lists every project at once";
    // With 60 projects seeded, an exact count fails both when the paging stops early and when a
    // page is added twice.
    jira->seed()->tools->searchProjects = 60;
    auto bloc = makeBloc<TempoPlantimeBloc>(*services);
    bloc->add(TempoPlanTimeRequest{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoPlantimeLoaded>(bloc->state()); }));
    EXPECT_EQ(std::get<TempoPlantimeLoaded>(bloc->state()).projects.size(), 60);
}

TEST_P(PlanTempoTimeTest, ALoadOvertakenByALaterOneEmitsNothing)
{
    auto hold = std::make_shared<AnswerHold>();
    // The fault applies once, so the first load alone is held and refused, while the second one
    // gets the normal answer and finishes first.
    jira->addFault("GET", projectsPath(), Fault::answer(fake_jira::FakeResponse::json("[]", 500)).heldBy(hold).times(1));
    auto bloc = makeBloc<TempoPlantimeBloc>(*services);
    StateRecorder<TempoPlantimeBloc> states(*bloc);
    bloc->add(TempoPlanTimeRequest{});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc->add(TempoPlanTimeRequest{});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoPlantimeLoaded>(bloc->state()); }));
    hold->release();
    // A later load, queued behind what the first does once released.
    bloc->add(TempoPlanTimeRequest{});
    // The state is already loaded from the second request, so waiting for it alone could succeed
    // at once. Waiting for the count of recorded states first makes sure that the third load has
    // begun to show.
    ASSERT_TRUE(states.waitForCount(3));
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoPlantimeLoaded>(bloc->state()); }));
    // All recorded states are searched, not just the last, because a late result of the first load
    // could have been replaced by the third. Its mark would be a loaded state without projects.
    for (const auto &state : states.states()) {
        const auto *done = std::get_if<TempoPlantimeLoaded>(&state);
        EXPECT_FALSE(done && done->projects.isEmpty()) << "the overtaken load's refused projects showed";
    }
}

TEST_P(PlanTempoTimeTest, ANewIssuePlanIsSplitAndSaved)
{
    auto adapter = filledIssuePlan();
    {
        // Typing stores the replacement without a redraw; leaving the field redraws it.
        QSignalSpy typed(adapter.get(), &PlanTempoTimeAdapter::formChanged);
        adapter->setPlannedTime(QStringLiteral("8"));
        adapter->setDescription(QStringLiteral("Review week"));
        EXPECT_EQ(typed.count(), 0);
        adapter->finishPlannedTime();
        EXPECT_EQ(typed.count(), 1);
    }
    EXPECT_EQ(form(*adapter).value(QStringLiteral("issueForm")).toMap().value(QStringLiteral("plannedTime")), QStringLiteral("8h "));
    // These setters act on the open tab, the issue tab. Three days from 11 to 13 March in Total
    // mode make the 8h, or 28800 seconds, into 9600 per day, which the stored plan must show.
    adapter->setPeriod(true);
    adapter->setIncludeNonWorkingDays(true);
    adapter->setDate(QStringLiteral("2024-03-11"));
    adapter->setEndDate(QStringLiteral("2024-03-13"));
    adapter->setMode(QStringLiteral("Total"));
    const QVariantMap issueForm = form(*adapter).value(QStringLiteral("issueForm")).toMap();
    EXPECT_TRUE(issueForm.value(QStringLiteral("period")).toBool());
    EXPECT_TRUE(issueForm.value(QStringLiteral("includeNonWorkingDays")).toBool());
    EXPECT_EQ(issueForm.value(QStringLiteral("mode")), QStringLiteral("Total"));
    EXPECT_EQ(issueForm.value(QStringLiteral("description")), QStringLiteral("Review week"));
    EXPECT_TRUE(form(*adapter).value(QStringLiteral("projectForm")).toMap().value(QStringLiteral("description")).toString().isEmpty());
    // The count is taken before the first submit(), so that the plans seeded beforehand don't
    // matter.
    const qsizetype before = store().plans().size();
    QSignalSpy redrawn(adapter.get(), &PlanTempoTimeAdapter::formChanged);
    adapter->submit();
    EXPECT_TRUE(adapter->submitting());
    EXPECT_EQ(redrawn.count(), 1) << "the view shows the progress at once";
    // The first request is still under way, so this call must do nothing. Without that guard the
    // store would gain two plans.
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    ASSERT_EQ(store().plans().size(), before + 1) << "one plan for two taps";
    const fake_jira::TempoStore::Plan &made = store().plans().last();
    EXPECT_EQ(made.itemType, QStringLiteral("ISSUE"));
    EXPECT_EQ(made.itemId, 10001);
    EXPECT_EQ(made.start, QDate(2024, 3, 11));
    EXPECT_EQ(made.end, QDate(2024, 3, 13));
    EXPECT_EQ(made.secondsPerDay, 9600);
    EXPECT_EQ(made.description, QStringLiteral("Review week"));
    EXPECT_EQ(made.assignee, assignee());
    // The request body is read for includeNonWorkingDays, because the stored plan is only checked
    // for its other values. Data Center sends true because it was switched on above, Cloud sends
    // true whatever the form holds.
    const auto posted = cloud() ? tempo->api().requestsTo(plansPath()) : jira->requestsTo(plansPath());
    ASSERT_FALSE(posted.isEmpty());
    const boost::json::value body = boost::json::parse(posted.last().body.toStdString());
    EXPECT_EQ(body.at("includeNonWorkingDays"), boost::json::value(true));
    EXPECT_EQ(toasts.text(), QStringLiteral("Plan added successfully."));
    EXPECT_FALSE(dialogs.isOpen());
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home")) << "the form stays";
}

TEST_P(PlanTempoTimeTest, AProjectPlanIsSavedFromTheProjectTab)
{
    auto adapter = open({{QStringLiteral("day"), QStringLiteral("2024-03-14")}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    const QVariantList projects = adapter->data().value(QStringLiteral("projects")).toList();
    ASSERT_FALSE(projects.isEmpty());
    const QVariantMap first = projects.first().toMap();
    adapter->setTab(1);
    EXPECT_EQ(form(*adapter).value(QStringLiteral("tab")), 1);
    adapter->setPlannedTime(QStringLiteral("2h"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Please select an project."));
    // The alert has to be closed here, or the check for an open dialog after the second submit()
    // would find this one.
    dialogs.submit();
    // The map goes back just as the adapter's project list offered it, which is how the id reaches
    // the stored plan.
    adapter->pickProject(first);
    EXPECT_EQ(form(*adapter).value(QStringLiteral("project")).toMap().value(QStringLiteral("key")), first.value(QStringLiteral("key")));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    ASSERT_FALSE(dialogs.isOpen()) << dialogs.message().toStdString();
    const fake_jira::TempoStore::Plan &made = store().plans().last();
    EXPECT_EQ(made.itemType, QStringLiteral("PROJECT"));
    EXPECT_EQ(QString::number(made.itemId), first.value(QStringLiteral("id")).toString());
    EXPECT_EQ(made.start, QDate(2024, 3, 14)) << "the opener's day";
    // The 2h are 7200 seconds, all on the opener's day, since no end date was set.
    EXPECT_EQ(made.secondsPerDay, 7200);
    adapter->clearProject();
    EXPECT_FALSE(form(*adapter).value(QStringLiteral("project")).isValid());
}

TEST_P(PlanTempoTimeTest, AnIssueWithoutIdIsLookedUpByKey)
{
    auto adapter = open();
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    // An id of 0 counts as no id. The submission then has to find the issue by its key, and TRL-2
    // leads to 10002, which is written back into the form as well as sent.
    adapter->pickIssue({{QStringLiteral("key"), QStringLiteral("TRL-2")}, {QStringLiteral("id"), QStringLiteral("0")}});
    adapter->setPlannedTime(QStringLiteral("1h"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    ASSERT_FALSE(dialogs.isOpen()) << dialogs.message().toStdString();
    EXPECT_EQ(store().plans().last().itemId, 10002);
    EXPECT_EQ(adapter->values().issue()->id, QStringLiteral("10002")) << "the form keeps the id";
    adapter->clearIssue();
    EXPECT_FALSE(adapter->values().issue());
}

TEST_P(PlanTempoTimeTest, ARefusedAddShowsTempoErrorsOrTheGeneralAlert)
{
    // A body with an errors object has its text shown as it came, tags included. A body without
    // one leads to the general message, and its own message text isn't shown.
    const std::initializer_list<std::pair<const char *, QString>> cases{
        {R"({"errors":{"planItemId":"<b>Issue closed</b>"}})", QStringLiteral("<b>Issue closed</b>")},
        {R"({"message":"no"})", QStringLiteral("Something went wrong , please try again.")}};
    for (const auto &[body, message] : cases) {
        addPlanFault("POST", plansPath(), Fault::answer(fake_jira::FakeResponse::json(body, 400)).times(1));
        auto adapter = filledIssuePlan();
        adapter->submit();
        ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
        EXPECT_EQ(dialogs.title(), QStringLiteral("Error"));
        EXPECT_EQ(dialogs.message(), message);
        EXPECT_FALSE(adapter->submitting()) << "the form can be sent again";
        // Closing the dialog matters for the next round: its wait would otherwise end at once on
        // this round's alert.
        dialogs.submit();
    }
}

TEST_P(PlanTempoTimeTest, AnEditedPlanIsChanged)
{
    // The id is kept so that the same plan can be found again after the edit; 0 stands for no
    // issue plan in the seed.
    const qint64 id = [&] {
        for (const auto &plan : store().plans())
            if (plan.itemType == QLatin1String("ISSUE"))
                return plan.id;
        return qint64(0);
    }();
    auto adapter = open({{QStringLiteral("plan"), seededPlan("ISSUE")}});
    EXPECT_EQ(events, QList<AnalyticsEventKey>{AnalyticsEventKey::tempoPlantime});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    const QVariantMap edit = form(*adapter).value(QStringLiteral("editForm")).toMap();
    EXPECT_TRUE(form(*adapter).value(QStringLiteral("edit")).toBool());
    EXPECT_EQ(form(*adapter).value(QStringLiteral("editPicker")), QStringLiteral("issue"));
    // The seeded four hours are whole, so the text has the trailing blank that typing a bare 4
    // would give.
    EXPECT_EQ(edit.value(QStringLiteral("plannedTime")), QStringLiteral("4h "));
    EXPECT_EQ(edit.value(QStringLiteral("date")), QStringLiteral("2024-03-14"));
    EXPECT_EQ(edit.value(QStringLiteral("description")), QStringLiteral("Finish the review"));
    adapter->setTab(1);
    EXPECT_EQ(form(*adapter).value(QStringLiteral("tab")), 0) << "an edit has no tabs";
    adapter->finishPlannedTime();
    adapter->setPlannedTime(QStringLiteral("3h"));
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    ASSERT_FALSE(dialogs.isOpen()) << dialogs.message().toStdString();
    EXPECT_EQ(toasts.text(), QStringLiteral("Plan edited successfully."));
    // The plan is looked up by id rather than by position: 3h on its single day must have become
    // 10800 seconds in the plan that was opened.
    for (const auto &plan : store().plans())
        if (plan.id == id)
            EXPECT_EQ(plan.secondsPerDay, 10800);

    // Cloud names the plan to change in the path, Data Center in the body as allocationId, so the
    // fault needs a different path for each.
    addPlanFault("PUT", cloud() ? plansPath() + QStringLiteral("/%1").arg(id) : plansPath(),
                 Fault::answer(fake_jira::FakeResponse::json(R"({"errors":"closed"})", 400)).times(1));
    // The same form is sent a second time, which works because the successful edit left it open
    // and no longer submitting.
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Something went wrong , please try again.")) << "an edit shows no server text";
}

TEST_P(PlanTempoTimeTest, AnEditedProjectPlanStartsWithItsProjectAndSaves)
{
    auto adapter = open({{QStringLiteral("plan"), seededPlan("PROJECT")}});
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    EXPECT_EQ(form(*adapter).value(QStringLiteral("editPicker")), QStringLiteral("project"));
    EXPECT_EQ(form(*adapter).value(QStringLiteral("project")).toMap().value(QStringLiteral("key")), QStringLiteral("TEMPO"));
    const QVariantMap edit = form(*adapter).value(QStringLiteral("editForm")).toMap();
    EXPECT_TRUE(edit.value(QStringLiteral("period")).toBool()) << "the plan runs two days";
    EXPECT_EQ(edit.value(QStringLiteral("endDate")), QStringLiteral("2024-03-13"));
    // Nothing was picked or typed before this call, so it succeeds only if the project, time and
    // dates were all filled in from the plan.
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return !adapter->submitting(); }));
    ASSERT_FALSE(dialogs.isOpen()) << dialogs.message().toStdString();
    EXPECT_EQ(toasts.text(), QStringLiteral("Plan edited successfully."));
}

TEST_P(PlanTempoTimeTest, AFailedCheckAlertsAndSendsNothing)
{
    auto adapter = open();
    ASSERT_TRUE(waitUntil([&] { return loaded(*adapter); }));
    const qsizetype before = store().plans().size();
    adapter->submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Please select an issue."));
    EXPECT_FALSE(adapter->submitting());
    // The unchanged count shows that the failed check stopped the submission before a plan was
    // made, and submitting() is false, so the form can be tried again.
    EXPECT_EQ(store().plans().size(), before);
    dialogs.submit();
    adapter->setMode(QString());
    EXPECT_EQ(form(*adapter).value(QStringLiteral("issueForm")).toMap().value(QStringLiteral("mode")), QStringLiteral("Per day"))
        << "clearing the choice chooses Per day";
    // A second page is pushed so that back() has one to leave; the depth goes from 2 to 1.
    navigator.push(QStringLiteral("home"));
    adapter->back();
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_P(PlanTempoTimeTest, TheFormClosedWhileTheAddIsHeld)
{
    auto hold = std::make_shared<AnswerHold>();
    // The answer itself is normal and only delayed, so the block below can destroy the adapter
    // while its request is still under way.
    addPlanFault("POST", plansPath(), Fault::normal().heldBy(hold));
    const qsizetype before = store().plans().size();
    {
        auto adapter = filledIssuePlan();
        adapter->submit();
        // Waiting until the request is held matters: ending the block earlier could destroy the
        // adapter before anything had been sent.
        ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    }
    hold->release();
    // The answer still reaches the services: the plan was made.
    EXPECT_TRUE(waitUntil([&] { return toasts.text() == QLatin1String("Plan added successfully."); }));
    // Exactly one more plan shows that closing the form neither cancelled the request nor sent it
    // again.
    EXPECT_EQ(store().plans().size(), before + 1);
}

// Tests written with TEST_P run only once their suite is instantiated, which happens here for the
// two deployments that cloud() tells apart.
TRELLIQ_BOTH_DEPLOYMENTS(PlanTempoTimeTest);

} // namespace
