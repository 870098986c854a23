/*
 * Drives the project list component from end to end against a fake Jira site, with preferences
 * kept in memory. Each test adds events to the component, waits until it has nothing running, then
 * compares three things: the states the recorder collected, the requests the fake site received,
 * and what the preferences now hold. The fixture builds these parts in order of dependence and
 * takes the recorder and the component down first. Faults and held answers are queued on the fake
 * site before the event they should hit, since they apply to requests that come later. Most state
 * checks go through a reference into the component's current state, so values needed after a
 * further event are copied first.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_bloc.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/state_recorder.h"

#include <QCoreApplication>
#include <QPointer>

#include <boost/json.hpp>

using namespace cloud_list;

using testing_support::await;
using testing_support::awaitDone;
using testing_support::waitUntil;
using namespace model;
namespace json = boost::json;

namespace {

using Loaded = CloudIssueListProjectViewModeLoaded;

// The order matters: one test compares the requested ids with this list exactly, and also uses
// positions in it to check the order of the visible columns.
const QStringList defaultIds{"issuekey", "issuetype", "duedate", "created", "updated", "reporter", "summary",
                             "status",   "labels",    "assignee", "priority", "rank",   "parent"};

// The List tab's component for the business project BP on the fake Cloud site,
// with the demo user's preferences.
class CloudIssueListBlocTest : public IssueListSite
{
public:
    // The base class comes first because it provides the fake site and the API used below. The
    // preferences must exist before the component, which is handed a reference to them, and the
    // recorder needs a finished component to attach to.
    void SetUp() override
    {
        IssueListSite::SetUp();
        user.userId = 1;
        user.baseUrl = jira->baseUrl().toString();
        user.username = QStringLiteral("demo@example.com");
        user.isCloud = true;
        // The account is read through the callback, so the preferences see the current value of
        // the user member rather than one fixed here.
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        bp.id = QStringLiteral("10003");
        bp.key = QStringLiteral("BP");
        bp.name = QStringLiteral("Business");
        bp.projectTypeKey = QStringLiteral("business");
        bloc = makeBloc<CloudIssueListProjectViewModeBloc>(CloudIssueListProjectViewModeBloc::Services{
            *api, *preferences, [this](const QString &text) { toasts << text; }});
        recorder = std::make_unique<testing_support::StateRecorder<CloudIssueListProjectViewModeBloc>>(*bloc);
    }

    // The recorder refers to the component, so it is released first. The component may finish its
    // closing later in the event loop, hence the wait on a QPointer, which turns null once the
    // object is really destroyed.
    void TearDown() override
    {
        recorder.reset();
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    // Carries the same id and key as the project the component loads, so a test reads and writes
    // the very preference entries the component uses.
    stored::Project storedBp() const { return {QStringLiteral("10003"), QStringLiteral("BP")}; }

    /// Sends the event and waits until the component is idle again; a write's
    /// reload is queued by the write, so that is waited for too.
    void send(CloudIssueListProjectViewModeEvent event)
    {
        bloc->add(std::move(event));
        for (int round = 0; round < 2; ++round) {
            // Queued events have to start before the count is looked at. Otherwise a count of zero
            // could mean "not begun yet" and the wait would end at once.
            QCoreApplication::processEvents();
            EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
        }
    }

    // Gives an empty state when the current one is of another kind, so a test fails on its
    // expectation instead of on a null pointer. The reference otherwise points into the
    // component's state and should not be relied on after another event.
    const Loaded &loaded() const
    {
        static const Loaded none;
        const auto *state = std::get_if<Loaded>(&bloc->state());
        return state ? *state : none;
    }

    /// Loads the list and waits for its last state.
    const Loaded &load(GetIssueList event = {})
    {
        // A test that names no project gets the business project, so most calls only give the
        // flags they are about.
        if (!event.project)
            event.project = bp;
        // A second load starts from a state that is already loaded and idle, which would satisfy
        // the other conditions straight away. Asking for at least one newer state rules that out.
        const std::size_t before = stateCount();
        bloc->add(std::move(event));
        EXPECT_TRUE(waitUntil([&] {
            const auto *state = std::get_if<Loaded>(&bloc->state());
            // Page states are loaded states too, but still marked as loading, so they do not end
            // the wait. A failed state does end it, and the caller then gets the empty fallback.
            const bool done = state ? !state->isLoading
                                    : std::holds_alternative<CloudIssueListProjectViewModeFailed>(bloc->state());
            return stateCount() > before && bloc->runningCount() == 0 && done;
        }));
        return loaded();
    }

    // The gateway calls share one path and differ in their operation parameter, so that is what
    // tells them apart. Callers treat the first and last entries as the oldest and newest request.
    QList<fake_jira::RecordedRequest> gateway(const char *operation) const
    {
        QList<fake_jira::RecordedRequest> matching;
        for (const auto &request : jira->requestsTo(QStringLiteral("/rest/gira/1/")))
            if (request.queryValue(QStringLiteral("operation")) == QLatin1String(operation))
                matching << request;
        return matching;
    }

    // Returns a copy because the parsed body is a temporary. A body without a variables object
    // throws and so fails the test.
    static json::object variablesOf(const fake_jira::RecordedRequest &request)
    {
        return bodyOf(request).at("variables").as_object();
    }

    // Expects an array made up of strings; another kind of value throws instead of being skipped.
    static QStringList textsOf(const json::value &array)
    {
        QStringList texts;
        for (const json::value &text : array.as_array())
            texts << QString::fromStdString(std::string(text.as_string()));
        return texts;
    }

    // Looks at the newest page request, so after several loads it describes the latest one. It is
    // empty if no page was requested, which makes comparisons fail without reading past the list.
    QString lastListJql() const
    {
        const auto pages = gateway("JWMListViewItems");
        return pages.isEmpty() ? QString()
                               : QString::fromStdString(std::string(variablesOf(pages.last()).at("jql").as_string()));
    }

    static QStringList keysOf(const QList<JiraIssue> &issues)
    {
        QStringList keys;
        for (const JiraIssue &issue : issues)
            keys << list_view_rules::issueKey(issue);
        return keys;
    }

    // Keeps the order of the offered fields. A selected field without an id shows up as an empty
    // string, so it is noticed rather than dropped.
    static QStringList selectedIds(const Loaded &state)
    {
        QStringList ids;
        for (const JiraProjectField &field : state.fields)
            if (field.isSelected)
                ids << field.fieldId.value_or(QString());
        return ids;
    }

    // A missing field is recorded as a failure, but the test goes on with an empty field, because
    // a function that returns a value cannot use a fatal assertion.
    const JiraProjectField &fieldNamed(const char *id) const
    {
        for (const JiraProjectField &field : loaded().fields)
            if (field.fieldId == QLatin1String(id))
                return field;
        static const JiraProjectField none;
        ADD_FAILURE() << "no field " << id;
        return none;
    }

    std::size_t stateCount() const { return recorder->states().size(); }
    const CloudIssueListProjectViewModeState &stateAt(std::size_t i) const { return recorder->states().at(i); }

    // Members are destroyed in reverse order, so the component and its recorder go before the
    // preferences, and those before the store and the clock they were built with.
    User user;
    MemoryKeyValueStore store;
    ManualClock clock{5'000};
    Project bp;
    QStringList toasts;
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    BlocPtr<CloudIssueListProjectViewModeBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<CloudIssueListProjectViewModeBloc>> recorder;
};

TEST_P(CloudIssueListBlocTest, AFirstLoadWithNothingStoredAsksTheDefaultColumnsAndList)
{
    const Loaded &state = load();
    ASSERT_FALSE(state.issues.edges.isEmpty());
    EXPECT_FALSE(state.message);
    EXPECT_FALSE(state.groupedIssues);
    // The component starts in Initial: no Initial is emitted before the rows.
    EXPECT_FALSE(std::holds_alternative<CloudIssueListProjectViewModeInitial>(stateAt(0)));

    const auto pages = gateway("JWMListViewItems");
    ASSERT_FALSE(pages.isEmpty());
    // Nothing is appended here, because the default list already holds both rank and issuekey.
    EXPECT_EQ(textsOf(variablesOf(pages.first()).at("fieldIds")), defaultIds);
    EXPECT_EQ(lastListJql(),
              QStringLiteral("project = \"BP\" AND (hierarchyLevel = 1 OR parent IS EMPTY OR (parent IS NOT EMPTY AND "
                             "parentProject != \"BP\")) AND type in standardIssueTypes() ORDER BY Rank ASC"));
    // The filter values and the rows must be asked for the same site, so both requests have to
    // carry one cloud id.
    EXPECT_EQ(variablesOf(pages.first()).at("cloudId"), variablesOf(gateway("JWMInitialFilterFieldValues").first()).at("cloudId"));
    EXPECT_EQ(gateway("JiraBusinessAvailableFieldsListView").size(), 1);
    // The offered fields: the visible ones first, in their order, then the others.
    const QStringList selected = selectedIds(state);
    // Without this check an empty selection would pass both loops below.
    ASSERT_FALSE(selected.isEmpty());
    for (qsizetype i = 1; i < selected.size(); ++i)
        EXPECT_LT(defaultIds.indexOf(selected.at(i - 1)), defaultIds.indexOf(selected.at(i)));
    // The selected fields must form an unbroken run at the start: with three selected, indexes 0
    // to 2 are true and all later ones false.
    for (qsizetype i = 0; i < state.fields.size(); ++i)
        EXPECT_EQ(state.fields.at(i).isSelected, i < selected.size()) << i;
    ASSERT_TRUE(state.filterData.statuses);
    EXPECT_FALSE(state.filterData.statuses->isEmpty());
}

TEST_P(CloudIssueListBlocTest, EachPageShowsBeforeTheNextIsAskedAndARowShowsOnce)
{
    load();
    const qsizetype rows = loaded().issues.edges.size();
    ASSERT_GT(rows, CloudIssueListProjectModeApiCalls::kRowsPerPage) << "the project needs more than one page";
    // A page state per page while more come, each with the rows so far.
    std::vector<qsizetype> shown;
    // The final state is no longer loading, so the filter leaves just the states delivered while
    // the load was under way.
    for (const auto &state : recorder->states())
        if (const auto *page = std::get_if<Loaded>(&state); page && page->isLoading)
            shown.push_back(page->issues.edges.size());
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), CloudIssueListProjectModeApiCalls::kRowsPerPage);
    // A row delivered by two pages would be counted twice in the list but once in the set, so
    // equal sizes prove there are no repeats.
    QSet<QString> ids;
    for (const JiraIssue &issue : loaded().issues.edges)
        ids.insert(issue.id);
    EXPECT_EQ(ids.size(), rows);
}

TEST_P(CloudIssueListBlocTest, ARefreshKeepsTheHeldRowsUntilTheWholeListIsIn)
{
    load();
    const qsizetype rows = loaded().issues.edges.size();
    ASSERT_GT(rows, CloudIssueListProjectModeApiCalls::kRowsPerPage) << "the project needs more than one page";
    // The two rounds set opposite flags: first a refresh, then a reload that shows the current
    // data. Both must behave alike here.
    for (const bool showCurrentData : {false, true}) {
        const std::size_t before = stateCount();
        load(GetIssueList{.isRefresh = !showCurrentData, .showCurrentData = showCurrentData});
        ASSERT_GT(stateCount(), before);
        // Starts at the first state after the earlier load, so the page by page growth of the
        // first load is not checked by mistake.
        for (std::size_t i = before; i < stateCount(); ++i) {
            const auto *shown = std::get_if<Loaded>(&stateAt(i));
            ASSERT_TRUE(shown) << "the loaded view stays, state " << i;
            EXPECT_EQ(shown->issues.edges.size(), rows) << "never a part of the list, state " << i;
        }
    }
}

TEST_P(CloudIssueListBlocTest, AStoredEmptyColumnListFallsBackToSixColumns)
{
    // A stored empty list is not the same as nothing stored: the latter asks for the 13 default
    // ids, while this asks for six columns plus rank and issuekey, eight in all.
    ASSERT_TRUE(awaitDone(preferences->setCloudProjectFields(storedBp(), {})));
    load();
    EXPECT_EQ(textsOf(variablesOf(gateway("JWMListViewItems").first()).at("fieldIds")),
              (QStringList{"summary", "issuetype", "created", "duedate", "updated", "assignee", "rank", "issuekey"}));
}

TEST_P(CloudIssueListBlocTest, GivenColumnsAreStoredAndAsked)
{
    // The list is stored exactly as given, three ids, while the request carries five, because rank
    // and issuekey are added to the request alone.
    load({.fieldIds = QStringList{"status", "summary", "nothing-like-it"}});
    EXPECT_EQ(await(preferences->getCloudProjectFields(storedBp())), (QStringList{"status", "summary", "nothing-like-it"}));
    EXPECT_EQ(textsOf(variablesOf(gateway("JWMListViewItems").first()).at("fieldIds")),
              (QStringList{"status", "summary", "nothing-like-it", "rank", "issuekey"}));
    // An id no offered field has is left out; the others keep their order.
    EXPECT_EQ(selectedIds(loaded()), (QStringList{"status", "summary"}));
}

TEST_P(CloudIssueListBlocTest, AStoredFilterIsAppliedToTheOptionsAndTheQuery)
{
    load();
    // The loaded state is const, so the filter is copied, changed and stored. The next load has to
    // pick it up from the preferences.
    FilterData stored = loaded().filterData.copyWith();
    ASSERT_TRUE(stored.statuses && !stored.statuses->isEmpty());
    (*stored.statuses)[0] = stored.statuses->at(0).copyWith(true);
    stored.doneItems = true;
    // Must be finished before the load below starts, or that load could read the preferences too
    // early.
    ASSERT_TRUE(awaitDone(preferences->saveCloudIssueListFilterData(stored, storedBp())));
    const QString term = stored.statuses->at(0).jqlTerm.value_or(QString());

    const Loaded &state = load();
    EXPECT_TRUE(state.filterData.statuses->at(0).isSelected);
    EXPECT_EQ(state.filterData.doneItems, OptBool(true));
    // A term may already be quoted, while the query must hold exactly one pair: To Do becomes "To
    // Do", and "To Do" stays as it is.
    const QString literal = term.startsWith(u'"') ? term : u'"' + term + u'"';
    // With a filter active the hierarchy and standard type conditions of the default query are
    // gone. The done condition comes before the status list.
    EXPECT_EQ(lastListJql(), QStringLiteral("project = \"BP\" AND statusCategory = Done AND status IN (%1) ORDER BY Rank ASC")
                                 .arg(literal));
}

TEST_P(CloudIssueListBlocTest, AStoredFilterThatCannotBeReadCountsAsNone)
{
    // Saving a valid filter first creates the entry, so the test can find its real key by the
    // ending instead of building it by hand.
    ASSERT_TRUE(awaitDone(preferences->saveCloudIssueListFilterData(FilterData{}, storedBp())));
    const QStringList keys = store.keysStartingWith(QString());
    const auto key = std::find_if(keys.begin(), keys.end(), [](const QString &k) { return k.endsWith("_cloud_filter_data"); });
    ASSERT_NE(key, keys.end());
    // An array that is cut off cannot be parsed. The load must still deliver rows and use the
    // default query.
    store.setValue(*key, QStringLiteral("[1, 2"));
    const Loaded &state = load();
    EXPECT_FALSE(state.issues.edges.isEmpty());
    EXPECT_TRUE(lastListJql().contains(QStringLiteral("standardIssueTypes()"))) << lastListJql().toStdString();
}

TEST_P(CloudIssueListBlocTest, SavedFiltersAreStoredBeforeTheReload)
{
    load();
    UpdateFilterData done;
    done.changes.doneItems = true;
    send(done);
    EXPECT_EQ(loaded().filterData.doneItems, OptBool(true));
    // The awaited value is an optional inside an optional: the outer one is empty if no result
    // came, the inner one if nothing is stored. Merging both lets one check cover them.
    EXPECT_FALSE(await(preferences->getCloudIssueListFilterData(storedBp())).value_or(std::nullopt))
        << "a change alone stores nothing";
    // Stores the filters held by the component, not ones from the event, and then loads with them.
    load({.saveFilters = true});
    const auto saved = await(preferences->getCloudIssueListFilterData(storedBp()));
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->doneItems, OptBool(true));
    EXPECT_TRUE(lastListJql().startsWith(QStringLiteral("project = \"BP\" AND statusCategory = Done")));
}

TEST_P(CloudIssueListBlocTest, EachHandlerDeliversABusyThenAnIdleState)
{
    load();
    struct Case
    {
        const char *name;
        // Built only when its turn comes, because it reads fields and filter options from the
        // state the earlier cases left behind.
        std::function<CloudIssueListProjectViewModeEvent(CloudIssueListBlocTest &)> event;
        // A fatal assertion in here leaves just this function; the loop then goes on with the next
        // case.
        std::function<void(const Loaded &)> check;
    };
    // The cases run on one component and depend on their order: the second toggle undoes the
    // first, grouping needs the selection before it, and choosing the same field again ends it.
    const Case cases[] = {
        {"toggle a shown field off",
         [](auto &t) { return ToggleFieldSelection{t.fieldNamed("summary")}; },
         [](const Loaded &s) { EXPECT_FALSE(selectedIds(s).contains("summary")); }},
        {"toggle it on again",
         [](auto &t) { return ToggleFieldSelection{t.fieldNamed("summary")}; },
         [](const Loaded &s) { EXPECT_TRUE(selectedIds(s).contains("summary")); }},
        {"toggle an unknown field",
         [](auto &) { return ToggleFieldSelection{JiraProjectField::withId("nothing")}; },
         [](const Loaded &) {}},
        {"reorder", [](auto &t) { return ReorderFields{{t.fieldNamed("status"), t.fieldNamed("summary")}}; },
         [](const Loaded &s) {
             ASSERT_GE(s.fields.size(), 2);
             EXPECT_EQ(s.fields.at(0).fieldId, QStringLiteral("status"));
             EXPECT_EQ(s.fields.at(1).fieldId, QStringLiteral("summary"));
         }},
        {"search", [](auto &) { return SearchIssues{"bp-1"}; },
         [](const Loaded &s) {
             // The search text is lower case and the keys are upper case, so the match must ignore
             // case. It also covers longer keys such as BP-10.
             for (const QString &key : keysOf(s.issues.edges))
                 EXPECT_TRUE(key.startsWith(QStringLiteral("BP-1"))) << key.toStdString();
             EXPECT_FALSE(s.issues.edges.isEmpty());
         }},
        {"search cleared", [](auto &) { return SearchIssues{""}; },
         [](const Loaded &s) { EXPECT_GT(s.issues.edges.size(), CloudIssueListProjectModeApiCalls::kRowsPerPage); }},
        {"select grouping", [](auto &t) { return SelectGroupByField{t.fieldNamed("status")}; },
         [](const Loaded &s) {
             ASSERT_TRUE(s.groupByField);
             EXPECT_EQ(s.groupByField->fieldId, QStringLiteral("status"));
             EXPECT_FALSE(s.groupedIssues) << "grouped when the sheet closes";
         }},
        {"group", [](auto &) { return GroupIssues{}; },
         [](const Loaded &s) {
             ASSERT_TRUE(s.groupedIssues);
             // The group sizes must add up to the number of listed rows, so no issue gets lost or
             // lands in two groups.
             qsizetype rows = 0;
             for (const auto &group : *s.groupedIssues)
                 rows += group.second.size();
             EXPECT_EQ(rows, s.issues.edges.size());
         }},
        {"the same grouping again stops it", [](auto &t) { return SelectGroupByField{t.fieldNamed("status")}; },
         [](const Loaded &s) {
             EXPECT_FALSE(s.groupByField);
             EXPECT_FALSE(s.groupedIssues);
         }},
        {"clear filters", [](auto &t) {
             // A status is passed along with the clear flag; the flag must win, leaving no filter
             // active.
             UpdateFilterData clear;
             clear.status = t.loaded().filterData.statuses->at(0);
             clear.changes.clearFilters = true;
             return clear;
         },
         [](const Loaded &s) { EXPECT_FALSE(CheckFilters::isFilterDataActive(s.filterData)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = stateCount();
        send(c.event(*this));
        // Fatal, because the next lines read exactly these two states. Even the unknown field,
        // which changes nothing, must deliver both.
        ASSERT_EQ(stateCount(), before + 2);
        ASSERT_TRUE(std::get<Loaded>(stateAt(before)).isLoading);
        ASSERT_FALSE(std::get<Loaded>(stateAt(before + 1)).isLoading);
        c.check(loaded());
    }
    // Reordering stored the new column order; grouping stored and cleared its field.
    EXPECT_EQ(await(preferences->getCloudProjectFields(storedBp())), (QStringList{"status", "summary"}));
    EXPECT_FALSE(await(preferences->getCloudIssueListGroupByField(storedBp())).value_or(std::nullopt));
    // Without grouping, GroupIssues emits nothing.
    const std::size_t before = stateCount();
    // The last grouping case removed the field, so there is nothing to group by and not even a
    // busy state may appear.
    send(GroupIssues{});
    EXPECT_EQ(stateCount(), before);
}

TEST_P(CloudIssueListBlocTest, AStoredGroupingGroupsEveryLoadUnderTheFieldsName)
{
    load();
    // Choosing the field also stores it. No separate group event follows, so the groups seen after
    // the next load come from the stored choice.
    send(SelectGroupByField{fieldNamed("status")});
    const Loaded &state = load();
    ASSERT_TRUE(state.groupByField && state.groupedIssues);
    EXPECT_EQ(state.groupByField->name, fieldNamed("status").name);
    EXPECT_FALSE(state.groupedIssues->isEmpty());

    // The stored grouping is gone (dropped in another tab of the project): the next load lists no groups.
    ASSERT_TRUE(awaitDone(preferences->saveCloudIssueListGroupByField(JiraProjectField{}, storedBp())));
    const Loaded &ungrouped = load(GetIssueList{.isRefresh = true});
    EXPECT_FALSE(ungrouped.groupByField);
    EXPECT_FALSE(ungrouped.groupedIssues);
}

TEST_P(CloudIssueListBlocTest, ANewerLoadSupersedesAnOlderOne)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    load();
    // Drops the requests of the first full load, so the counts below cover just the two competing
    // loads.
    jira->clearRequests();
    jira->addFault("POST", QStringLiteral("/rest/gira/1/"), fake_jira::Fault::normal().heldBy(hold).times(3));
    bloc->add(GetIssueList{.project = bp});
    // The second load may start only once the first is known to be waiting on its answer;
    // otherwise the overlap would depend on timing.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc->add(GetIssueList{.project = bp, .isRefresh = true});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 2; }));
    // Both answers are let go together. The older load must then notice that it was replaced and
    // stop, while the newer one runs to its end.
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The first load stopped at its filter values: it asked neither fields nor rows.
    EXPECT_EQ(gateway("JWMInitialFilterFieldValues").size(), 2);
    EXPECT_EQ(gateway("JiraBusinessAvailableFieldsListView").size(), 1);
    const qsizetype pages = gateway("JWMListViewItems").size();
    // Together with the next check this says the pages were asked for once: with 50 rows a page
    // and 120 rows, 3 pages fit, since 150 is at least 120 and 100 is less.
    EXPECT_EQ(pages * CloudIssueListProjectModeApiCalls::kRowsPerPage >= loaded().issues.edges.size(), true);
    EXPECT_LT((pages - 1) * CloudIssueListProjectModeApiCalls::kRowsPerPage, loaded().issues.edges.size());
    // The newer load was the refresh, so its message shows which of the two finished last.
    EXPECT_EQ(loaded().message, QStringLiteral("done"));
}

TEST_P(CloudIssueListBlocTest, AReloadAfterASearchStateWithTheSameFlagsStillShows)
{
    load();
    // Leaves an idle state without rows. The reload ends in a state that differs mainly in its
    // rows, and it must not be dropped as a repeat of this one.
    send(SearchIssues{"no such text anywhere"});
    ASSERT_TRUE(loaded().issues.edges.isEmpty());
    load({.isRefresh = true});
    EXPECT_FALSE(loaded().issues.edges.isEmpty());
}

TEST_P(CloudIssueListBlocTest, AFailedFirstLoadIsAFailureNotAnEmptyList)
{
    // Limited to one answer, so the retry further down gets through without removing the fault.
    jira->addFault("GET", QStringLiteral("/_edge/tenant_info"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "down")).times(1));
    load();
    const auto *failed = std::get_if<CloudIssueListProjectViewModeFailed>(&bloc->state());
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(failed->message.isEmpty());
    // A retry loads the list.
    EXPECT_FALSE(load().issues.edges.isEmpty());
    // A later failure keeps the rows held.
    const qsizetype rows = loaded().issues.edges.size();
    // Set without a count, unlike the one above, so the load cannot succeed on a later request.
    // The rows from the retry must remain.
    jira->addFault("POST", QStringLiteral("/rest/gira/1/"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "down")));
    EXPECT_EQ(load().issues.edges.size(), rows);
}

// The gateway answers the filter values, the fields and `pages` list pages,
// then fails once.
void failListAfter(fake_jira::FakeJira &site, int pages)
{
    // Faults are used up in the order they were added. The 2 covers the filter values and the
    // fields: with one page, three requests pass and the fourth fails; with none, the third fails.
    // After that the site answers normally again.
    site.addFault("POST", QStringLiteral("/rest/gira/1/"), fake_jira::Fault::normal().times(2 + pages));
    site.addFault("POST", QStringLiteral("/rest/gira/1/"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "down")).times(1));
}

// A list request that fails after pages were shown: the pages are not the
// list. Without a list before, the load failed; with one, that list stays and
// the state says what failed; a refresh says no "done".
TEST_P(CloudIssueListBlocTest, AListThatFailsPartWayIsNeverShownAsComplete)
{
    failListAfter(*jira, 1);
    load();
    const auto *failed = std::get_if<CloudIssueListProjectViewModeFailed>(&bloc->state());
    ASSERT_NE(failed, nullptr) << "a first page was shown, the second failed";
    // Copied, because the later loads replace the state and their failures are compared with this
    // text.
    const QString message = failed->message;
    EXPECT_FALSE(message.isEmpty());
    // One request for the page that was shown and one for the page that failed, so the load did
    // not try again.
    ASSERT_EQ(gateway("JWMListViewItems").size(), 2);

    // Both queued faults are used up by now, so this load completes and gives the row count that
    // the failing ones must keep.
    const qsizetype rows = load().issues.edges.size();
    ASSERT_GT(rows, CloudIssueListProjectModeApiCalls::kRowsPerPage);
    EXPECT_FALSE(loaded().failure);
    struct Case {
        const char *name;
        GetIssueList event;
    };
    for (const Case &c : {Case{"reload", {}}, Case{"refresh", {.isRefresh = true}},
                          Case{"shown reload", {.showCurrentData = true}}}) {
        // Queued anew in each round, since the previous load used up its faults.
        failListAfter(*jira, 1);
        load(c.event);
        EXPECT_EQ(loaded().issues.edges.size(), rows) << c.name;
        EXPECT_EQ(loaded().failure, std::optional(message)) << c.name;
        // Matters most for the refresh, which would otherwise report "done" for a list that is not
        // complete.
        EXPECT_FALSE(loaded().message) << c.name;
    }
    // The next load that ends well clears it.
    EXPECT_FALSE(load({.isRefresh = true}).failure);
}

TEST_P(CloudIssueListBlocTest, AnEditWhoseRefreshFailsSaysSoNotDone)
{
    load();
    const qsizetype rows = loaded().issues.edges.size();
    // Copied, because the refresh replaces the rows. The summary pointer below points into this
    // copy, so the copy must live as long as the pointer is used.
    const JiraIssue first = loaded().issues.edges.first();
    const JiraField *summary = list_view_rules::fieldOf(first, "summary");
    ASSERT_TRUE(summary);
    // The edit itself goes to another path and does not use up these faults. They hit the refresh,
    // whose first page request is the one that fails.
    failListAfter(*jira, 0);
    send(EditIssue{first, *summary, QStringLiteral("Renamed in the list"), std::nullopt});
    // The write did reach the site, so the failure in the state is about the refresh and not about
    // the edit.
    EXPECT_EQ(jira->seed()->issue(list_view_rules::issueKey(first))->at("fields").at("summary"), json::value("Renamed in the list"));
    EXPECT_FALSE(loaded().isLoading);
    ASSERT_TRUE(loaded().failure);
    EXPECT_FALSE(loaded().failure->isEmpty());
    EXPECT_FALSE(loaded().message);
    EXPECT_EQ(loaded().issues.edges.size(), rows);
}

TEST_P(CloudIssueListBlocTest, AnEditWritesTheFieldAndRefreshesWithDone)
{
    load();
    const JiraIssue first = loaded().issues.edges.first();
    const QString key = list_view_rules::issueKey(first);
    const JiraField *summary = list_view_rules::fieldOf(first, "summary");
    ASSERT_TRUE(summary);
    // Clears what the load sent, so the request count after the edit covers the edit and its
    // refresh alone.
    jira->clearRequests();
    const std::size_t before = stateCount();
    send(EditIssue{first, *summary, QStringLiteral("Renamed in the list"), std::nullopt});

    const auto writes = jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first().method, "PUT");
    EXPECT_EQ(bodyOf(writes.first()), json::parse(R"({"fields":{"summary":"Renamed in the list"}})"));
    // The busy state names the issue being written, and the final state has to clear it again.
    const auto &busy = std::get<Loaded>(stateAt(before));
    EXPECT_TRUE(busy.isLoading);
    EXPECT_EQ(busy.updatingIssue, std::optional(first));
    // The refresh keeps the loaded view: no Initial, and it ends with "done".
    for (std::size_t i = before; i < stateCount(); ++i)
        EXPECT_TRUE(std::holds_alternative<Loaded>(stateAt(i))) << i;
    EXPECT_EQ(loaded().message, QStringLiteral("done"));
    EXPECT_FALSE(loaded().isLoading);
    EXPECT_FALSE(loaded().updatingIssue);
    EXPECT_EQ(jira->seed()->issue(key)->at("fields").at("summary"), json::value("Renamed in the list"));
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_P(CloudIssueListBlocTest, AssigneeChangesAndUnassigns)
{
    load();
    const JiraIssue first = loaded().issues.edges.first();
    const QString key = list_view_rules::issueKey(first);
    const QString path = QStringLiteral("/rest/api/3/issue/%1/assignee").arg(key);
    // The filter option's query term is the account id, so it can be sent as the new assignee
    // directly.
    const QString accountId = loaded().filterData.assignees->first().jqlTerm.value();
    send(EditAssignee{first, accountId});
    send(EditAssignee{first, std::nullopt});
    const auto writes = jira->requestsTo(path);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(bodyOf(writes.at(0)), json::value(json::object{{"accountId", accountId.toStdString()}}));
    // Removing the assignee sends the key with a null value; an empty object would not say what to
    // change.
    EXPECT_EQ(bodyOf(writes.at(1)), json::parse(R"({"accountId":null})"));
    EXPECT_EQ(loaded().message, QStringLiteral("done"));
    EXPECT_TRUE(jira->seed()->issue(key)->at("fields").at("assignee").is_null());
}

TEST_P(CloudIssueListBlocTest, ARefusedEditToastsJirasMessageAndReloadsNothing)
{
    load();
    const JiraIssue first = loaded().issues.edges.first();
    jira->addFault("PUT", QStringLiteral("/rest/api/3/issue/{key}"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, "Summary is too long")).times(1));
    jira->clearRequests();
    const std::size_t before = stateCount();
    // The value itself is harmless; the refusal comes from the queued fault.
    send(EditIssue{first, *list_view_rules::fieldOf(first, "summary"), QStringLiteral("x"), std::nullopt});
    EXPECT_EQ(toasts, QStringList{"Error, Summary is too long"});
    // Just busy and idle: a reload would have added more states and a list request, which the last
    // check rules out as well.
    ASSERT_EQ(stateCount(), before + 2);
    EXPECT_FALSE(loaded().isLoading);
    EXPECT_FALSE(loaded().updatingIssue);
    EXPECT_FALSE(loaded().message);
    EXPECT_TRUE(gateway("JWMListViewItems").isEmpty());
}

TEST_P(CloudIssueListBlocTest, TwoCreatesOnAHeldAnswerMakeOneIssue)
{
    load();
    FilterIssueType type = loaded().filterData.issueTypes->first();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", QStringLiteral("/rest/api/3/issue"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(CreateIssue{QStringLiteral("Made in the list"), type});
    // Added while the first create has no answer yet, like a double press. It must be dropped, not
    // queued until the first is done.
    bloc->add(CreateIssue{QStringLiteral("Made in the list"), type});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_TRUE(loaded().isLoading);
    // The input row stays open while the answer is pending.
    EXPECT_TRUE(loaded().isCreateIssueVisible);
    hold->release();
    // The create is followed by further work, so the wait needs both the message and an idle state
    // before the requests are counted.
    ASSERT_TRUE(waitUntil([&] { return loaded().message.has_value() && !loaded().isLoading; }));
    const auto creates = jira->requestsTo(QStringLiteral("/rest/api/3/issue"));
    ASSERT_EQ(creates.size(), 1);
    const json::value body = bodyOf(creates.first());
    EXPECT_EQ(body.at("fields").at("project"), json::parse(R"({"key":"BP"})"));
    EXPECT_EQ(body.at("fields").at("summary"), json::value("Made in the list"));
    EXPECT_EQ(body.at("fields").at("issuetype").at("name").as_string(),
              type.jqlTerm->toStdString());
    EXPECT_EQ(loaded().message, QStringLiteral("Ticket created successfully"));
}

TEST_P(CloudIssueListBlocTest, ARefusedCreateToastsAndKeepsTheRowOpen)
{
    load();
    FilterIssueType none;
    // Neither a summary nor a usable type is given, so the create cannot succeed. The exact
    // wording is left open, and just the prefix is checked.
    send(CreateIssue{QString(), none});
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first().startsWith(QStringLiteral("Error, "))) << toasts.first().toStdString();
    EXPECT_FALSE(loaded().isLoading);
    EXPECT_TRUE(loaded().isCreateIssueVisible);
    EXPECT_FALSE(loaded().message);
}

TEST_P(CloudIssueListBlocTest, ClosingWhileAPageIsHeldEndsCleanly)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", QStringLiteral("/rest/gira/1/"), fake_jira::Fault::normal().heldBy(hold));
    bloc->add(GetIssueList{.project = bp});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Same order as in the teardown, which later finds both pointers empty and has nothing left to
    // wait for.
    recorder.reset();
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    // Released after the component was let go, so the answer arrives during closing. The object
    // must still be destroyed, not kept alive by the waiting load.
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

// The tests take the deployment as a parameter, and this view is run for Cloud alone. Without this
// line none of them would run.
INSTANTIATE_TEST_SUITE_P(Cloud, CloudIssueListBlocTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
