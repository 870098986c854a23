/*
 * Drives the calendar's bloc against a fake Jira site and checks both the states it emits and the
 * requests it sends. The fixture builds a bloc with a state recorder on top of the site set up by
 * its base. A test adds events, waits until nothing is running, then compares the loaded state
 * with keys worked out from the fake site's own store. Tests that need a certain order hold the
 * site's answers and release them later, and those that schedule issues move the fake clock by
 * hand. The site must be started before the bloc is built, and the bloc closed before the site is
 * started again.
 */
#include "calendar_site.h"

#include "screens/calendar/bloc/calendar_bloc.h"
#include "screens/calendar/calendar_month.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/state_recorder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <boost/json.hpp>

using namespace calendar;
using namespace model;
using testing_support::waitUntil;
namespace json = boost::json;

namespace {

// Sorted, so that two lists compare equal whatever order the site or the bloc gave them in.
// Duplicates are kept, so an issue listed twice fails a comparison; an issue without a key counts
// as an empty string.
QStringList keysOf(const QList<IssuePtr> &issues)
{
    QStringList keys;
    for (const IssuePtr &issue : issues)
        keys << issue->key.value_or(QString());
    keys.sort();
    return keys;
}

// The key BP has to match the one that expectedKeys and projectIssueCount look for in the store.
Project business()
{
    Project project;
    project.id = QStringLiteral("10003");
    project.key = QStringLiteral("BP");
    project.name = QStringLiteral("Business");
    project.projectTypeKey = QStringLiteral("business");
    return project;
}

// Owns one bloc and its recorder for the length of a test; the site, the clock and the request
// helpers come from CalendarSite.
class CalendarBlocTest : public CalendarSite
{
public:
    // The base goes first, because makeBloc_ dereferences the api it provides.
    void SetUp() override
    {
        CalendarSite::SetUp();
        makeBloc_();
    }

    void TearDown() override
    {
        closeBloc();
    }

    void makeBloc_()
    {
        // The time zone is fixed, so that days do not depend on the zone of the machine that runs
        // the tests.
        bloc = makeBloc<CalendarBloc>(
            CalendarBloc::Services{*api, clock, [] { return QTimeZone(QByteArrayLiteral("Europe/Berlin")); }});
        recorder = std::make_unique<testing_support::StateRecorder<CalendarBloc>>(*bloc);
    }

    // Drops the recorder before the bloc it watches, then waits until the bloc object is really
    // gone. The wait is needed because releasing the pointer need not destroy the object at once,
    // and a bloc that is still finishing could otherwise reach into the next site.
    void closeBloc()
    {
        recorder.reset();
        // Taken before the reset: a QPointer turns null by itself when its object is destroyed,
        // which makes the end visible from outside.
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    // Gives a test a fresh site with the given number of calendar issues. The old bloc was built
    // on the old api, so it is closed before start runs, and the new one is built after it.
    void restart(int calendarIssues)
    {
        closeBloc();
        start(calendarIssues);
        makeBloc_();
    }

    /// Sends the event and runs the loop until the component is idle.
    void send(CalendarEvent event)
    {
        // The pass through the event loop lets the added event begin. Without it the count could
        // still be zero from before, and the wait would end too early.
        bloc->add(std::move(event));
        QCoreApplication::processEvents();
        EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    }

    const CalendarLoaded &loaded() const
    {
        static const CalendarLoaded none;
        const auto *state = std::get_if<CalendarLoaded>(&bloc->state());
        return state ? *state : none;
    }

    // Runs a whole load of BP to its end. The returned reference has the same short life as that
    // of loaded().
    const CalendarLoaded &load() 
    {
        send(GetIssues{business(), std::nullopt});
        EXPECT_TRUE(std::holds_alternative<CalendarLoaded>(bloc->state()));
        return loaded();
    }

    /// BP's issues of the store whose dates (start field, due date) meet `days`, and those with neither.
    std::pair<QStringList, QStringList> expectedKeys(calendar_month::Days days) const
    {
        QStringList shown, unscheduled;
        for (const json::value &issue : jira->seed()->issues) {
            const json::object &fields = issue.at("fields").as_object();
            if (textOf(fields.at("project").as_object().if_contains("key")) != u"BP")
                continue;
            const QDate start = QDate::fromString(textOf(fields.if_contains("customfield_10015")), Qt::ISODate);
            // Cut to ten characters, the length of yyyy-MM-dd, so that a value with a time behind
            // the date still parses.
            const QDate due = QDate::fromString(textOf(fields.if_contains("duedate")).left(10), Qt::ISODate);
            const QString key = textOf(issue.as_object().if_contains("key"));
            // Text that is missing or not a date gives an invalid QDate, so such an issue counts
            // as having no date.
            if (!start.isValid() && !due.isValid()) {
                unscheduled << key;
                continue;
            }
            // An issue with one date covers that single day. For the weeks 2024-02-25 to
            // 2024-04-06, a start of 02-20 alone is outside, while a start of 02-20 with a due
            // date of 02-26 is shown, as the span reaches into the first week.
            const QDate first = start.isValid() ? start : due;
            const QDate last = due.isValid() ? due : start;
            if (first <= days.last && last >= days.first)
                shown << key;
        }
        shown.sort();
        unscheduled.sort();
        return {shown, unscheduled};
    }

    // Counts BP's issues with or without dates. This is the expected size of the unscheduled list
    // when the calendar's fields are unknown. Each comparison adds 0 or 1.
    qsizetype projectIssueCount() const
    {
        qsizetype count = 0;
        for (const json::value &issue : jira->seed()->issues)
            count += textOf(issue.at("fields").at("project").as_object().if_contains("key")) == u"BP";
        return count;
    }

    // The submissions of bulk edits so far, oldest requests included, so counts grow over a whole
    // test unless the requests are cleared.
    QList<fake_jira::RecordedRequest> bulkEdits() const
    {
        return jira->requestsTo(QStringLiteral("/rest/api/3/bulk/issues/fields"));
    }

    /// Runs the poll of a bulk task: time moves on while the component waits on it.
    void pollUntilIdle()
    {
        // Waits for the submission first: before it is sent there is no task to poll, and the loop
        // below could find the bloc idle and stop at once.
        EXPECT_TRUE(waitUntil([&] { return !bulkEdits().isEmpty(); }));
        // Each round waits for a pending timer, or for the end of the work, before it moves the
        // clock, since time moved before the timer is set would not fire it. Ten rounds bound the
        // loop, so a task that never ends fails the check after it instead of hanging.
        for (int round = 0; round < 10 && bloc->runningCount() > 0; ++round) {
            waitUntil([&] { return clock.pendingCount() > 0 || bloc->runningCount() == 0; });
            clock.advanceMs(CalendarBloc::kPollIntervalMs);
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    }

    // Declared before the recorder, so that members destroyed in reverse order also drop the
    // recorder first.
    BlocPtr<CalendarBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<CalendarBloc>> recorder;
};

using CalendarBlocCloud = CalendarBlocTest;
using CalendarBlocBoth = CalendarBlocTest;

// The six whole weeks, Sunday to Saturday, that contain March 2024: 1 March is a Friday, so the
// first week begins on 25 February, and 31 March is a Sunday, so the last one ends on 6 April.
const calendar_month::Days march2024{{2024, 2, 25}, {2024, 4, 6}};

TEST_P(CalendarBlocCloud, LoadsTheMonthByTheConfiguredFieldsAndTheUnscheduledApart)
{
    const CalendarLoaded &state = load();
    const auto [shown, unscheduled] = expectedKeys(march2024);
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_FALSE(unscheduled.isEmpty());
    EXPECT_EQ(keysOf(state.issues.issues), shown);
    EXPECT_EQ(keysOf(state.unscheduledIssues), unscheduled);
    EXPECT_EQ(state.month, QDate(2024, 3, 1));
    EXPECT_EQ(state.message, std::nullopt);

    // The start date comes from the configured field, the due date from the end field.
    bool sawStartOnly = false;
    // An issue with a start and no due date can be on the calendar only through the start field,
    // so finding one proves that this field was read.
    for (const IssuePtr &issue : state.issues.issues) {
        ASSERT_TRUE(issue->fields);
        EXPECT_TRUE(issue->fields->startdate || issue->fields->duedate) << issue->key->toStdString();
        sawStartOnly = sawStartOnly || (issue->fields->startdate && !issue->fields->duedate);
    }
    EXPECT_TRUE(sawStartOnly);

    // The calendar's configuration is asked with the site's cloud id and the project key.
    const auto configurations = jira->requestsTo(
        QStringLiteral("/gateway/api/graphql/pq/7879eefdc45aba56b78d8d929aa3dbf71206455f93a7add99d76a75facdd1c24"));
    ASSERT_EQ(configurations.size(), 1);
    const json::object variables = bodyOf(configurations.first()).at("variables").as_object();
    EXPECT_EQ(textOf(variables.if_contains("cloudId")), QStringLiteral("a436116f-02ce-4520-8fbb-7301462a1674"));
    EXPECT_FALSE(configurations.first().header("X-ExperimentalApi").isEmpty());

    // The two searches run at once, so they may reach the site in either order: the unscheduled
    // issues' (both fields empty) fills the unscheduled list, the shown weeks' the month's issues.
    QStringList jql = searchedJql();
    // One request for each search, as the default number of issues fits on a single page; a
    // further page would show up here as another request.
    ASSERT_EQ(jql.size(), 2);
    const QString unscheduledJql = QStringLiteral(R"(project = "BP" AND (cf[10015] is EMPTY AND duedate is EMPTY))");
    ASSERT_EQ(jql.count(unscheduledJql), 1) << jql.join(u'\n').toStdString();
    jql.removeOne(unscheduledJql);
    // The upper bound is the last shown day, 6 April, not the last day of March, so issues in the
    // trailing week are found too.
    EXPECT_TRUE(jql.first().startsWith(QStringLiteral(R"(project = "BP" AND ((cf[10015] <= "2024-04-06")")))
        << jql.first().toStdString();
    const json::value fields = bodyOf(jira->requestsTo(searchPath()).first()).at("fields");
    EXPECT_EQ(fields.as_array().back(), json::value("duedate"));

    // The filter lists: the "Unassigned" entry first, each status once.
    ASSERT_FALSE(state.users.isEmpty());
    EXPECT_EQ(state.users.first().accountId, QStringLiteral("-1"));
    EXPECT_EQ(state.users.first().displayName, QStringLiteral("Unassigned"));
    EXPECT_EQ(state.statuses.size(), jira->seed()->statuses.size());
    EXPECT_FALSE(state.priorities.isEmpty());
    EXPECT_FALSE(state.issueTypes.isEmpty());
}

TEST_P(CalendarBlocCloud, ReadsEverySearchToItsLastPage)
{
    restart(260);
    const CalendarLoaded &state = load();
    const auto [shown, unscheduled] = expectedKeys(march2024);
    // Guards the test itself: with too few issues the searches would end on their first page and
    // prove nothing about paging.
    ASSERT_GT(shown.size() + unscheduled.size(), 150);
    EXPECT_EQ(keysOf(state.issues.issues), shown);
    EXPECT_EQ(keysOf(state.unscheduledIssues), unscheduled);
    // A load makes two searches, so a third request means that at least one of them went on to a
    // further page.
    EXPECT_GT(jira->requestsTo(searchPath()).size(), 2);
}

TEST_P(CalendarBlocCloud, EachFirstRequestFailingAloneLeavesOnlyItsPart)
{
    const struct
    {
        const char *name;
        QByteArray method;
        QString path;
    } cases[] = {
        {"project", "GET", "/rest/api/2/project/{key}"},
        {"statuses", "GET", "/rest/api/3/project/{key}/statuses"},
        {"priorities", "GET", "/rest/api/3/priority"},
        {"users", "GET", "/rest/api/3/user/assignable/search"},
        {"tenant", "GET", "/_edge/tenant_info"},
        {"configuration", "POST", "/gateway/api/graphql/pq/{hash}"},
    };
    // Each case starts on a new site and bloc, so that neither the fault nor the lists of the case
    // before it count.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        restart(24);
        jira->addFault(c.method, c.path, fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "down")));
        const CalendarLoaded &state = load();
        const QString name = QString::fromLatin1(c.name);
        // Each comparison works both ways: the list is empty in the case that breaks its own
        // request and filled in the others. For the tenant and configuration cases all four names
        // differ, so all four lists must be filled.
        EXPECT_EQ(state.issueTypes.isEmpty(), name == u"project");
        EXPECT_EQ(state.statuses.isEmpty(), name == u"statuses");
        EXPECT_EQ(state.priorities.isEmpty(), name == u"priorities");
        EXPECT_EQ(state.users.isEmpty(), name == u"users");
        const auto [shown, unscheduled] = expectedKeys(march2024);
        if (name == u"tenant" || name == u"configuration") {
            // Without the configuration no field is known: every issue of the project is unscheduled.
            EXPECT_TRUE(state.issues.issues.isEmpty());
            EXPECT_EQ(keysOf(state.unscheduledIssues).size(), projectIssueCount());
        } else {
            EXPECT_EQ(keysOf(state.issues.issues), shown);
            EXPECT_EQ(keysOf(state.unscheduledIssues), unscheduled);
        }
    }
}

TEST_P(CalendarBlocCloud, TwoFiltersSearchTheMonthWithBothAndPrepareTheResult)
{
    load();
    // Copies, because the events below replace the state these entries are read from.
    const Status toDo = loaded().statuses.first();
    const JiraUser unassigned = loaded().users.first();
    send(ToggleStatus{toDo});
    send(ToggleAssignee{unassigned});
    EXPECT_TRUE(loaded().statuses.first().isSelected.value_or(false));
    EXPECT_TRUE(loaded().users.first().isSelected.value_or(false));
    jira->clearRequests();
    send(ApplyFilters{});
    const QStringList jql = searchedJql();
    // One search, not two: applying filters asks for the month's issues and leaves the unscheduled
    // ones alone.
    ASSERT_EQ(jql.size(), 1);
    // The "Unassigned" entry has no account to name, so it turns into Empty in the query. The
    // filters stand before the date condition.
    EXPECT_TRUE(jql.first().startsWith(
        QStringLiteral(R"(project = "BP" AND status in ("%1") AND assignee in (Empty) AND ((cf[10015])").arg(*toDo.name)))
        << jql.first().toStdString();
    for (const IssuePtr &issue : loaded().issues.issues) {
        EXPECT_EQ(issue->fields->status->name, toDo.name);
        EXPECT_FALSE(issue->fields->assignee.has_value());
        // Dates read from the configured fields, not Jira's own start date.
        EXPECT_TRUE(issue->fields->startdate || issue->fields->duedate);
    }
    // A month change keeps the applied filters.
    jira->clearRequests();
    // A day in the middle of the month is enough: 17 April becomes 1 April in the state, and the
    // shown weeks run to Saturday, 4 May, which is the date looked for in the query.
    send(ShowMonth{QDate(2024, 4, 17)});
    ASSERT_EQ(searchedJql().size(), 1);
    EXPECT_TRUE(searchedJql().first().contains(QStringLiteral(R"(assignee in (Empty))")));
    EXPECT_TRUE(searchedJql().first().contains(QStringLiteral(R"("2024-05-04")")));
    EXPECT_EQ(loaded().month, QDate(2024, 4, 1));
    EXPECT_EQ(keysOf(loaded().issues.issues).isEmpty(), true);
}

TEST_P(CalendarBlocCloud, AReloadKeepsChosenStatusesOnlyAndSearchesTheProjectAlone)
{
    load();
    // The second status and the second user are taken; the first user is the "Unassigned" entry,
    // so this one is a real account.
    send(ToggleStatus{loaded().statuses.at(1)});
    send(TogglePriority{loaded().priorities.first()});
    send(ToggleIssueType{loaded().issueTypes.first()});
    send(ToggleAssignee{loaded().users.at(1)});
    jira->clearRequests();
    load();
    EXPECT_TRUE(loaded().statuses.at(1).isSelected.value_or(false));
    EXPECT_FALSE(loaded().priorities.first().isSelected.value_or(false));
    EXPECT_FALSE(loaded().issueTypes.first().isSelected.value_or(false));
    EXPECT_FALSE(loaded().users.at(1).isSelected.value_or(false));
    // The status stays marked in the list, yet the reload's queries do not filter by it until the
    // filters are applied.
    for (const QString &jql : searchedJql())
        EXPECT_FALSE(jql.contains(QStringLiteral("status in"))) << jql.toStdString();
}

TEST_P(CalendarBlocCloud, TogglingTwiceEmitsFourStatesAndLeavesItUnselected)
{
    load();
    const Status status = loaded().statuses.first();
    const std::size_t before = recorder->states().size();
    send(ToggleStatus{status});
    send(ToggleStatus{status});
    const auto &states = recorder->states();
    // Each toggle emits a busy state and then a finished one, so two toggles give busy, finished,
    // busy, finished.
    ASSERT_EQ(states.size() - before, 4u);
    const bool busy[] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::get<CalendarLoaded>(states.at(before + i)).isLoading, busy[i]) << i;
    EXPECT_FALSE(loaded().statuses.first().isSelected.value_or(false));
    // An entry the list does not hold changes nothing.
    Status stranger;
    stranger.id = QStringLiteral("no-such-status");
    send(ToggleStatus{stranger});
    EXPECT_EQ(loaded().statuses.size(), jira->seed()->statuses.size());
}

TEST_P(CalendarBlocCloud, AMonthChangeMidLoadWinsAndTheOvertakenSearchEmitsNothing)
{
    // The load's two searches (run at once) and the month's are all held, then answered together.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Three answers are held: two for the load's searches and one for the month's.
    jira->addFault("POST", searchPath(), fake_jira::Fault::normal().heldBy(hold).times(3));
    bloc->add(GetIssues{business(), std::nullopt});
    // The month is changed once both searches have reached the site, so that the load is truly
    // overtaken in the middle of its searches.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 2; }));
    bloc->add(ShowMonth{QDate(2024, 5, 2)});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 3; }));
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // One more pass, so that a late state from the overtaken load would be recorded and counted
    // below.
    QCoreApplication::processEvents();
    std::size_t loadedStates = 0;
    for (const CalendarState &state : recorder->states())
        loadedStates += std::holds_alternative<CalendarLoaded>(state);
    // The single loaded state belongs to the month change; a second one would mean that the older
    // load still wrote its result.
    EXPECT_EQ(loadedStates, 1u);
    EXPECT_EQ(loaded().month, QDate(2024, 5, 1));
    const auto [shown, unscheduled] = expectedKeys(calendar_month::shownWeeksOf(QDate(2024, 5, 1)));
    EXPECT_EQ(keysOf(loaded().issues.issues), shown);
    // The overtaken load's unscheduled issues are asked by the search that won.
    ASSERT_FALSE(unscheduled.isEmpty());
    EXPECT_EQ(keysOf(loaded().unscheduledIssues), unscheduled);
}

// A month change while the option lists and the calendar's fields load: the
// lists are kept, and the month is asked again once the fields are known.
TEST_P(CalendarBlocCloud, AMonthChangeBeforeTheOptionsCameKeepsThemAndAsksAgain)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holding one option list is enough to keep the load from reaching its own searches.
    jira->addFault("*", QStringLiteral("/rest/api/{version}/priority"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(GetIssues{business(), std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The month's search runs, and ends, while the load still waits.
    bloc->add(ShowMonth{QDate(2024, 4, 2)});
    ASSERT_TRUE(waitUntil([&] { return loaded().month == QDate(2024, 4, 1); }));
    // States from this index on were emitted after the release.
    const std::size_t before = recorder->states().size();
    hold->release();
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // Asked again, through the loading view.
    ASSERT_GT(recorder->states().size(), before + 1);
    EXPECT_TRUE(std::holds_alternative<CalendarInitial>(recorder->states().at(before)));
    const CalendarLoaded &state = loaded();
    EXPECT_EQ(state.month, QDate(2024, 4, 1));
    EXPECT_FALSE(state.priorities.isEmpty());
    EXPECT_EQ(state.statuses.size(), jira->seed()->statuses.size());
    ASSERT_FALSE(state.users.isEmpty());
    EXPECT_EQ(state.users.first().displayName, QStringLiteral("Unassigned"));
    EXPECT_FALSE(state.issueTypes.isEmpty());
    const auto [shown, unscheduled] = expectedKeys(calendar_month::shownWeeksOf(QDate(2024, 4, 1)));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(keysOf(state.issues.issues), shown);
    EXPECT_EQ(keysOf(state.unscheduledIssues), unscheduled);
}

TEST_P(CalendarBlocCloud, TextSearchNarrowsTheHeldIssuesByKeyOrSummary)
{
    load();
    const qsizetype all = loaded().issues.issues.size();
    ASSERT_GT(all, 1);
    const QString key = *loaded().issues.issues.first()->key;
    const std::size_t before = recorder->states().size();
    // The key is sent in lower case to show that the match ignores case.
    send(SearchIssues{key.toLower()});
    EXPECT_EQ(recorder->states().size() - before, 2u);
    EXPECT_TRUE(std::holds_alternative<CalendarInitial>(recorder->states().at(before)));
    ASSERT_GE(loaded().issues.issues.size(), 1);
    for (const IssuePtr &issue : loaded().issues.issues)
        EXPECT_TRUE(issue->key->contains(key) || issue->fields->summary->toLower().contains(key.toLower()));
    send(SearchIssues{QStringLiteral("CALENDAR item")});
    for (const IssuePtr &issue : loaded().issues.issues)
        EXPECT_TRUE(issue->fields->summary->startsWith(QStringLiteral("Calendar item")));
    // Empty text brings back the full list, so the narrowing must not have thrown away the issues
    // it hid.
    send(SearchIssues{QString()});
    EXPECT_EQ(loaded().issues.issues.size(), all);
    // Still the two requests of the load: text search works on the issues already held and asks
    // the site nothing.
    EXPECT_TRUE(jira->requestsTo(searchPath()).size() == 2);
}

TEST_P(CalendarBlocCloud, ScheduleWritesTheEndFieldAsATaskAndReloads)
{
    load();
    QList<IssuePtr> chosen = loaded().unscheduledIssues.mid(0, 2);
    ASSERT_EQ(chosen.size(), 2);
    const QStringList chosenKeys = keysOf(chosen);
    // The second event comes while the first is still running and is dropped: the single edit
    // below carries 14 March, not the 15th.
    bloc->add(ScheduleIssues{chosen, QDate(2024, 3, 14)});
    bloc->add(ScheduleIssues{chosen, QDate(2024, 3, 15)});
    pollUntilIdle();

    ASSERT_EQ(bulkEdits().size(), 1);
    const json::object body = bodyOf(bulkEdits().first()).as_object();
    EXPECT_EQ(body.at("selectedActions"), (json::array{"duedate"}));
    const json::object date = body.at("editedFieldsInput").at("datePickerFields").at(0).as_object();
    EXPECT_EQ(date.at("fieldId"), json::value("duedate"));
    EXPECT_EQ(date.at("date").at("formattedDate"), json::value("2024-03-14"));
    // The task is asked for three times before the bloc sees it as finished, which is why the
    // clock has to be moved between the polls.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/bulk/queue/10641")).size(), 3);

    EXPECT_EQ(loaded().message, CalendarBloc::scheduledMessage);
    // The reload must move the issues from one list to the other; checking one list alone would
    // miss an issue that is in both or in neither.
    for (const QString &key : chosenKeys) {
        EXPECT_FALSE(keysOf(loaded().unscheduledIssues).contains(key)) << key.toStdString();
        EXPECT_TRUE(keysOf(loaded().issues.issues).contains(key)) << key.toStdString();
    }
}

TEST_P(CalendarBlocCloud, AFailedScheduleEndsWithoutReloadOrMessage)
{
    load();
    // A key the store does not hold, which makes the bulk task fail although the submission itself
    // is accepted.
    auto stranger = std::make_shared<Issue>();
    stranger->key = QStringLiteral("BP-99999");
    const std::size_t searches = jira->requestsTo(searchPath()).size();
    const qsizetype unscheduled = loaded().unscheduledIssues.size();
    const QString known = *loaded().unscheduledIssues.first()->key;
    bloc->add(ScheduleIssues{{loaded().unscheduledIssues.first(), stranger}, QDate(2024, 3, 14)});
    pollUntilIdle();
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/bulk/queue/10641")).size(), 3);
    // The issue that does exist must also stay without a due date: a failed task writes none of
    // its issues.
    for (const json::value &issue : jira->seed()->issues)
        if (textOf(issue.as_object().if_contains("key")) == known)
            EXPECT_TRUE(textOf(issue.at("fields").as_object().if_contains("duedate")).isEmpty());
    EXPECT_EQ(jira->requestsTo(searchPath()).size(), searches);
    EXPECT_FALSE(loaded().isLoading);
    EXPECT_EQ(loaded().message, std::nullopt);
    EXPECT_EQ(loaded().unscheduledIssues.size(), unscheduled);
    // A failed submission ends the same way.
    jira->addFault("POST", QStringLiteral("/rest/api/3/bulk/issues/fields"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, "no")));
    // A refused submission starts no task, so there is no timer to move on and send is enough.
    send(ScheduleIssues{{loaded().unscheduledIssues.first()}, QDate(2024, 3, 14)});
    // A schedule after a failed one is sent: the first one has ended.
    EXPECT_EQ(bulkEdits().size(), 2);
    EXPECT_FALSE(loaded().isLoading);
    EXPECT_EQ(loaded().message, std::nullopt);
}

TEST_P(CalendarBlocCloud, QuickCreateReloadsWithItsMessageOrReportsTheFailure)
{
    load();
    const std::size_t before = recorder->states().size();
    send(CreateIssue{QStringLiteral("Plan the launch"), loaded().issueTypes.first()});
    ASSERT_GT(recorder->states().size(), before);
    EXPECT_TRUE(std::get<CalendarLoaded>(recorder->states().at(before)).isLoading) << "busy while it is created";
    EXPECT_EQ(loaded().message, CalendarBloc::createdMessage);
    EXPECT_TRUE(keysOf(loaded().unscheduledIssues).size() > 0);
    bool found = false;
    // The new issue is created without dates, so after the reload it belongs to the unscheduled
    // list.
    for (const IssuePtr &issue : loaded().unscheduledIssues)
        found = found || issue->fields->summary == QStringLiteral("Plan the launch");
    EXPECT_TRUE(found);

    jira->addFault("POST", QStringLiteral("/rest/api/3/issue"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, "Summary is required")));
    send(CreateIssue{QStringLiteral("x"), loaded().issueTypes.first()});
    EXPECT_EQ(loaded().message, CalendarBloc::createFailedMessage);
}

TEST_P(CalendarBlocCloud, ASecondLoadOfAnotherProjectStillLoadsTheFirst)
{
    load();
    Project other;
    other.key = QStringLiteral("TRL");
    jira->clearRequests();
    // The bloc stays with the project of its first load, so this event acts as a reload of BP and
    // the key TRL must not appear in a search.
    send(GetIssues{other, std::nullopt});
    for (const QString &jql : searchedJql())
        EXPECT_TRUE(jql.startsWith(QStringLiteral(R"(project = "BP")"))) << jql.toStdString();
}

TEST_P(CalendarBlocBoth, ClosingWhileAnswersAreHeldTouchesNothing)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("*", QStringLiteral("/rest/api/{version}/priority"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(GetIssues{business(), std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Done by hand instead of through closeBloc, because the answer has to be released between
    // dropping the bloc and waiting for its end. The held answer then arrives at a bloc that is
    // already closing.
    recorder.reset();
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    // The load stopped where it was: no configuration asked, no search made.
    EXPECT_TRUE(jira->requestsTo(searchPath()).isEmpty());
    EXPECT_TRUE(jira->requestsTo(QStringLiteral(
        "/gateway/api/graphql/pq/7879eefdc45aba56b78d8d929aa3dbf71206455f93a7add99d76a75facdd1c24")).isEmpty());
    // Gives TearDown a live bloc to close, as after the other tests.
    makeBloc_();
}

TEST_P(CalendarBlocBoth, ADataCenterSiteServesNoneOfTheCloudCalendar)
{
    const CalendarLoaded &state = load();
    // On a Cloud site a filled month is enough here; the checks below are for a Data Center site.
    if (cloud()) {
        EXPECT_FALSE(state.issues.issues.isEmpty());
        return;
    }
    // Its version 3 statuses, gateway and edge answer 404: no field is known, so nothing is on a
    // day; what version 2 serves (the project, priorities, users) is read.
    EXPECT_TRUE(state.statuses.isEmpty());
    EXPECT_FALSE(state.users.isEmpty());
    EXPECT_FALSE(state.priorities.isEmpty());
    EXPECT_FALSE(state.issueTypes.isEmpty());
    EXPECT_TRUE(state.issues.issues.isEmpty());
    // The same outcome as a failed configuration request: without known fields, each issue of the
    // project counts as unscheduled.
    EXPECT_EQ(state.unscheduledIssues.size(), projectIssueCount());
}

// Both suite names are aliases of one fixture, but GoogleTest keeps parameters by suite name.
// Tests under CalendarBlocCloud therefore run once, on Cloud, and those under CalendarBlocBoth run
// once for each deployment. A new test picks its deployments by the name it is written under.
INSTANTIATE_TEST_SUITE_P(Cloud, CalendarBlocCloud, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         CalendarSite::deploymentName);
INSTANTIATE_TEST_SUITE_P(BothDeployments, CalendarBlocBoth,
                         ::testing::Values(fake_jira::FakeJira::Deployment::Cloud,
                                           fake_jira::FakeJira::Deployment::DataCenter),
                         CalendarSite::deploymentName);

} // namespace
