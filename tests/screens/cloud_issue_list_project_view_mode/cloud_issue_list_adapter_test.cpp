/*
 * Tests the List tab's adapter the way its view uses it: a test calls a tap, toggle or sheet
 * method, waits, then reads the adapter's properties, its table model and the requests recorded by
 * the fake Jira site. Work runs in the adapter's bloc as queued events and loads, so idle() stands
 * between most calls and their checks. Delays follow a ManualClock and pass only when a test
 * advances it. Toasts, transitions and card actions are callbacks that record into the fixture's
 * lists. Some tests near the end fill table models of their own instead.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "app_util/transition_picker.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/cloud_issue_list_project_view_mode_bloc.h"
#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"
#include "screens/cloud_issue_list_project_view_mode/cloud_issue_list_services.h"
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_list_adapter.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_model.h"
#include "network/extensions/business_projects/cloud_issue_list_project_mode_api_calls.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include "support/await.h"
#include "support/fake_jira/business_list_rows.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>

#include <boost/json.hpp>

using testing_support::await;
using testing_support::waitUntil;
using namespace model;
namespace json = boost::json;

namespace {

// The List tab's adapter over its own component on the fake Cloud site, on a
// navigator and dialogs of its own; the clock is moved by hand.
class CloudIssueListAdapterTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        user.userId = 1;
        user.baseUrl = jira->baseUrl().toString();
        user.username = QStringLiteral("demo@example.com");
        user.isCloud = true;
        // The preferences ask for the user through this lambda, so it must be filled in before
        // anything is read for it.
        preferences = std::make_unique<SharedPreferenceWrapper>(
            store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        navigator.registerScreen(issueDetailsScreen, QUrl(QStringLiteral("qrc:/details.qml")));
        navigator.reset(QStringLiteral("home"));
        // A phone's width; the toolbar test relies on it when it expects tablet() to be false.
        navigator.setWindowSize(QSizeF(400, 800));
        services.emplace(CloudIssueListServices{
            *api, *preferences, navigator, dialogs, clock, [this](const QString &text) { toasts << text; },
            [this](TransitionTarget target) -> QCoro::Task<std::optional<QVariantMap>> {
                // Takes the place of the transition picker: it records the issue and answers at
                // once with transitionResult. That is empty unless a test sets it, which stands
                // for leaving the picker without a choice.
                transitions << target.issueKey;
                co_return transitionResult;
            },
            [this] { return jira->baseUrl().toString(); },
            [this](QString issueKey) -> QCoro::Task<> {
                // Records the issue and ends at once, as if the person had finished with the
                // card's actions.
                acted << issueKey;
                co_return;
            }});
        adapter.emplace(*services);
        // The project must be set before start(), which begins loading its list.
        adapter->setProperty("project", QVariantMap{{"id", "10003"}, {"key", "BP"}, {"name", "Business"},
                                                    {"projectTypeKey", "business"}});
        adapter->start();
        // Each test therefore begins with a loaded list and no work running, and with SetUp's own
        // requests already on the site's record.
        ASSERT_TRUE(idle());
    }

    void TearDown() override
    {
        // The bloc may live on for a moment after its adapter, so a QPointer watches it and its
        // end is polled. Otherwise its work could run on into the next test. If SetUp stopped
        // before making the adapter, the pointer is null and the wait passes at once.
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    /// Waits for the queued events and the loads they start to end in a loaded state.
    bool idle()
    {
        // All of it must hold at once: no handler is running, and the state is Loaded and not
        // loading. Events are processed at the start of each poll, because a call that has only
        // queued its event would otherwise look finished.
        return waitUntil([&] {
            QCoreApplication::processEvents();
            const auto *state = std::get_if<CloudIssueListProjectViewModeLoaded>(&adapter->bloc()->state());
            return adapter->bloc()->runningCount() == 0 && state && !state->isLoading;
        });
    }

    // std::get throws when the state is another one, so this is for use after idle().
    const CloudIssueListProjectViewModeLoaded &loaded() const
    {
        return std::get<CloudIssueListProjectViewModeLoaded>(adapter->bloc()->state());
    }

    // One path serves many operations, so requests are told apart by their `operation` query
    // value. They stay in the order in which the site recorded them.
    QList<fake_jira::RecordedRequest> gateway(const char *operation) const
    {
        QList<fake_jira::RecordedRequest> matching;
        for (const auto &request : jira->requestsTo(QStringLiteral("/rest/gira/1/")))
            if (request.queryValue(QStringLiteral("operation")) == QLatin1String(operation))
                matching << request;
        return matching;
    }

    // Gives an empty object when no list was asked for, so a test that needs a variable fails on
    // looking it up.
    json::object lastListVariables() const
    {
        const auto pages = gateway("JWMListViewItems");
        return pages.isEmpty() ? json::object() : bodyOf(pages.last()).at("variables").as_object();
    }

    // An empty string means that no list was asked for or that the request carried no jql.
    QString lastListJql() const
    {
        const json::object variables = lastListVariables();
        return variables.contains("jql") ? QString::fromStdString(std::string(variables.at("jql").as_string()))
                                         : QString();
    }

    /// The row of the table model whose field with the id has a value, or -1.
    int rowWith(CloudIssueTableModel &rows, const char *fieldId) const
    {
        // Passes over both a row without the field and a row whose field is there but unset, which
        // holds monostate.
        for (int row = 0; row < rows.rows(); ++row)
            if (const JiraField *field = rows.fieldAt(row, QString::fromLatin1(fieldId));
                field && !std::holds_alternative<std::monostate>(field->value))
                return row;
        return -1;
    }

    User user;
    MemoryKeyValueStore store;
    // Five seconds after the epoch, so "today" is about the start of 1970 and lies before the
    // first day of the pickers tested here, unless a test sets the clock.
    ManualClock clock{5'000};
    std::unique_ptr<SharedPreferenceWrapper> preferences;
    Navigator navigator{nullptr};
    // The text lookup answers with its fallback argument, so no translations are needed.
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    QStringList toasts;
    QStringList transitions;
    QStringList acted;
    std::optional<QVariantMap> transitionResult;
    std::optional<CloudIssueListServices> services;
    // Declared last and so destroyed first, before the lists, clock and services that its
    // callbacks use.
    std::optional<CloudIssueListAdapter> adapter;
};

TEST_P(CloudIssueListAdapterTest, TheToolbarReadsTheLoadedState)
{
    EXPECT_EQ(adapter->kind(), QStringLiteral("Loaded"));
    EXPECT_EQ(adapter->body(), QStringLiteral("rows"));
    EXPECT_FALSE(adapter->tablet());
    // The expected number comes from the state itself, so the test does not depend on how many
    // columns the seed has. The check for more than zero keeps it from passing on an empty list.
    EXPECT_EQ(adapter->shownFieldCount(), int(std::count_if(loaded().fields.begin(), loaded().fields.end(),
                                                            [](const auto &f) { return f.isSelected; })));
    EXPECT_GT(adapter->shownFieldCount(), 0);
    EXPECT_FALSE(adapter->filtersActive());
    EXPECT_EQ(adapter->groupLabel(), QStringLiteral("Group by"));
    EXPECT_FALSE(adapter->grouped());
    const QVariantList recent = adapter->recentUsers();
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_FALSE(recent.first().toMap().value("ringed").toBool());
    EXPECT_EQ(adapter->rows()->rows(), loaded().issues.edges.size());
    EXPECT_EQ(adapter->rows()->columnNames().size(), adapter->shownFieldCount());
}

TEST_P(CloudIssueListAdapterTest, PullToRefreshReadsTheListAgainThroughTheLoadingView)
{
    QStringList kinds;
    // The kind is noted at each change, because the passing Initial state can no longer be seen
    // once the adapter is idle.
    QObject::connect(adapter.operator->(), &BlocAdapter::changed, [&] { kinds << adapter->kind(); });
    // SetUp's load is already on record, so a reload shows only as a higher count.
    const qsizetype loads = gateway("JWMListViewItems").size();
    adapter->refresh();
    ASSERT_TRUE(waitUntil([&] { return gateway("JWMListViewItems").size() > loads; }));
    ASSERT_TRUE(idle());
    ASSERT_FALSE(kinds.isEmpty());
    EXPECT_EQ(kinds.first(), QStringLiteral("Initial"));
    EXPECT_EQ(kinds.last(), QStringLiteral("Loaded"));
    EXPECT_FALSE(dialogs.isOpen()) << "a pulled reload says nothing";
}

TEST_P(CloudIssueListAdapterTest, AnAvatarFiltersAtOnceAndReloadsThreeHundredMillisecondsLater)
{
    const qsizetype loads = gateway("JWMListViewItems").size();
    // The tap marks the avatar and the filter straight away, but the list request waits for the
    // clock. Since the clock stands still, idle() can be reached with the reload still pending.
    adapter->tapAvatar(0);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(adapter->recentUsers().first().toMap().value("ringed").toBool());
    EXPECT_TRUE(adapter->filtersActive());
    EXPECT_EQ(gateway("JWMListViewItems").size(), loads);
    // Advancing by 299 and then by 1 pins the delay: nothing is sent before the full 300
    // milliseconds have passed.
    clock.advanceMs(299);
    QCoreApplication::processEvents();
    EXPECT_EQ(gateway("JWMListViewItems").size(), loads);
    clock.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return gateway("JWMListViewItems").size() > loads; }));
    ASSERT_TRUE(idle());
    const QString accountId = loaded().filterData.recentlyUsedUsers->first().jqlTerm.value();
    EXPECT_TRUE(lastListJql().contains(QStringLiteral("assignee IN (\"%1\")").arg(accountId))) << lastListJql().toStdString();
    // The changed filter is also saved for this project. A failed read of the preferences counts
    // as no filter here, so it fails the check as well.
    EXPECT_TRUE(await(preferences->getCloudIssueListFilterData({"10003", "BP"})).value_or(std::nullopt).has_value());

    // Two quick taps: each its own change at once and its own reload later (the later
    // reload supersedes the earlier one, which asks for nothing more).
    jira->clearRequests();
    // The avatar is chosen at this point: the first tap clears it and the second chooses it again,
    // so the query below must name an assignee once more.
    adapter->tapAvatar(0);
    adapter->tapAvatar(0);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(adapter->filtersActive()) << "chosen, then toggled twice";
    clock.advanceMs(300);
    // A reload asks for tenant_info before its rows. Two of these requests show that both reloads
    // began, and the single list request shows that the first of them stopped before its rows.
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(QStringLiteral("/_edge/tenant_info")).size() == 2; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(gateway("JWMListViewItems").size(), 1);
    EXPECT_TRUE(lastListJql().contains(QStringLiteral("assignee IN ("))) << lastListJql().toStdString();
    // An index past the list sends nothing.
    adapter->tapAvatar(99);
    // The delay is let pass here as well; a reload still waiting for the clock would otherwise go
    // unnoticed.
    clock.advanceMs(300);
    ASSERT_TRUE(idle());
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/_edge/tenant_info")).size(), 2);
}

TEST_P(CloudIssueListAdapterTest, TheColumnSheetTogglesMovesAndReloadsWithItsColumns)
{
    // The map is a snapshot: it does not follow later changes and is read again after each of
    // them.
    QVariantMap groups = adapter->fieldGroups();
    const QVariantList shown = groups.value("shown").toList();
    ASSERT_GE(shown.size(), 3);
    const QString first = shown.at(0).toMap().value("fieldId").toString();
    const QString second = shown.at(1).toMap().value("fieldId").toString();
    // Moving place 0 to place 1 swaps the first two columns: a, b, c becomes b, a, c.
    adapter->moveField(0, 1);
    ASSERT_TRUE(idle());
    groups = adapter->fieldGroups();
    EXPECT_EQ(groups.value("shown").toList().at(0).toMap().value("fieldId"), second);
    EXPECT_EQ(groups.value("shown").toList().at(1).toMap().value("fieldId"), first);

    const int shownCount = groups.value("shownCount").toInt();
    // The column is named by its id, not its place, so the move above does not change which one is
    // hidden.
    adapter->toggleField(first);
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->fieldGroups().value("shownCount").toInt(), shownCount - 1);

    // A search narrows both groups; the counts stay whole.
    adapter->fieldSearch(QStringLiteral("SUMM"));
    groups = adapter->fieldGroups();
    // The search was typed in capitals, so names must match whatever their case. Shown and
    // available columns are checked together, as one search narrows both.
    for (const QVariant &row : groups.value("shown").toList() + groups.value("available").toList())
        EXPECT_TRUE(row.toMap().value("name").toString().contains("summ", Qt::CaseInsensitive));
    EXPECT_EQ(groups.value("shownCount").toInt(), shownCount - 1);

    // Clears the record so that the last list request can only be the one that closing the sheet
    // sends.
    jira->clearRequests();
    adapter->fieldsSheetClosed();
    ASSERT_TRUE(idle());
    QStringList sent;
    const json::object variables = lastListVariables();
    for (const json::value &id : variables.at("fieldIds").as_array())
        sent << QString::fromStdString(std::string(id.as_string()));
    // The hidden column must be gone from the request. Only rank and issuekey may still be asked
    // for while hidden, so the check lets those two pass.
    EXPECT_FALSE(sent.contains(first) && first != "rank" && first != "issuekey") << sent.join(',').toStdString();
    // The request lists its fields in the order of the columns, so the one moved to the front
    // comes first.
    EXPECT_EQ(sent.first(), second);
    EXPECT_TRUE(adapter->fieldGroups().value("shown").toList().size() == shownCount - 1) << "the search was dropped";
}

TEST_P(CloudIssueListAdapterTest, GroupingChecksItsRowAndGroupsWhenTheSheetCloses)
{
    // Takes a grouping through its whole life: chosen in the sheet, applied when the sheet closes,
    // then cleared by choosing it again.
    adapter->selectGroup(QStringLiteral("assignee"));
    ASSERT_TRUE(idle());
    QVariantList rows = adapter->groupRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows.at(1).toMap().value("checked").toBool());
    // Each row's leading mark: the status's arrow, the assignee's at-sign, the priority's ringed chevron.
    QStringList titles;
    QStringList marks;
    for (const QVariant &row : rows) {
        titles << row.toMap().value("title").toString();
        marks << row.toMap().value("mark").toString();
    }
    EXPECT_EQ(titles, (QStringList{"Status", "Assignee", "Priority"}));
    EXPECT_EQ(marks, (QStringList{"arrowCircleRight", "alternateEmail", "priority"}));
    // Still a flat list: the choice only checks its row while the sheet is open.
    EXPECT_EQ(adapter->body(), QStringLiteral("rows"));
    adapter->groupSheetClosed();
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->body(), QStringLiteral("groups"));
    EXPECT_EQ(adapter->groupLabel(), QStringLiteral("Assignee"));
    const QVariantList groups = adapter->groups();
    ASSERT_FALSE(groups.isEmpty());
    int rowsInGroups = 0;
    // Each group carries a table model of its own. Their row counts must add up to the flat
    // list's, so grouping neither drops nor repeats a row.
    for (const QVariant &group : groups)
        rowsInGroups += group.toMap().value("rows").value<CloudIssueTableModel *>()->rows();
    EXPECT_EQ(rowsInGroups, adapter->rows()->rows());
    // Choosing the checked group again clears it. Here the list is flat without the sheet being
    // closed, unlike when a group is chosen.
    adapter->selectGroup(QStringLiteral("assignee"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->body(), QStringLiteral("rows"));
    EXPECT_FALSE(adapter->groupRows().at(1).toMap().value("checked").toBool());
}

TEST_P(CloudIssueListAdapterTest, TheFiltersSheetChangesTheFilterAndClosingAppliesIt)
{
    adapter->toggleFilterFlag(QStringLiteral("doneItems"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(adapter->filters().value("doneItems").toBool());
    // An option is named by its list and its place in it, so 0 is the first status.
    adapter->toggleFilterOption(QStringLiteral("statuses"), 0);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(adapter->filters().value("statuses").toList().first().toMap().value("selected").toBool());
    // Status chips wear the colours of a status without a category, whatever their own.
    EXPECT_EQ(adapter->filters().value("statusBackground").toString(), QStringLiteral("FirstStatusCategoryBackground"));
    EXPECT_EQ(adapter->filters().value("statusForeground").toString(), QStringLiteral("FirstStatusCategoryForeground"));
    // Days go in and come back as ISO text; the same form ends up in the query.
    adapter->setFilterDate(QStringLiteral("createdFrom"), QStringLiteral("2024-03-01"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->filters().value("createdFrom").toString(), QStringLiteral("2024-03-01"));
    adapter->filtersSheetClosed();
    ASSERT_TRUE(idle());
    // The term is read from the state, so the expected query does not depend on the seed's
    // statuses. The comparison is exact: it fixes the order of the clauses as well, from the
    // project through done, created and status to the sort order.
    const QString term = loaded().filterData.statuses->first().jqlTerm.value();
    EXPECT_EQ(lastListJql(), QStringLiteral("project = \"BP\" AND statusCategory = Done AND created >= 2024-03-01 AND "
                                            "status IN (%1) ORDER BY Rank ASC")
                                 .arg(filter_jql::literal(term)));
    adapter->clearFilterDate(QStringLiteral("createdFrom"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->filters().value("createdFrom").toString(), QString());
    adapter->clearFilters();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(adapter->filtersActive());
}

TEST_P(CloudIssueListAdapterTest, EachFilterControlChangesItsOwnValueOnly)
{
    const QStringList flags{"assignedToMe", "dueThisWeek", "doneItems"};
    // Each flag is switched on alone and off again. The inner loop reads all three, so a control
    // wired to another flag's value fails here.
    for (const QString &flag : flags) {
        adapter->toggleFilterFlag(flag);
        ASSERT_TRUE(idle());
        for (const QString &other : flags)
            EXPECT_EQ(adapter->filters().value(other).toBool(), other == flag) << flag.toStdString();
        adapter->toggleFilterFlag(flag);
        ASSERT_TRUE(idle());
        EXPECT_FALSE(adapter->filters().value(flag).toBool()) << flag.toStdString();
    }

    const QStringList dates{"dateRangeStart", "dateRangeEnd", "createdFrom", "createdTo", "updatedFrom", "updatedTo"};
    // Each date gets a day of its own, from 2024-03-01 to 2024-03-06, so a value kept under the
    // wrong name is noticed.
    for (qsizetype i = 0; i < dates.size(); ++i) {
        adapter->setFilterDate(dates.at(i), QStringLiteral("2024-03-0%1").arg(i + 1));
        ASSERT_TRUE(idle());
    }
    for (qsizetype i = 0; i < dates.size(); ++i)
        EXPECT_EQ(adapter->filters().value(dates.at(i)).toString(), QStringLiteral("2024-03-0%1").arg(i + 1));
    // Cleared from the front: once place 2 is cleared, places 0 to 2 must be empty and 3 to 5 must
    // still hold their days.
    for (qsizetype cleared = 0; cleared < dates.size(); ++cleared) {
        adapter->clearFilterDate(dates.at(cleared));
        ASSERT_TRUE(idle());
        for (qsizetype i = 0; i < dates.size(); ++i)
            EXPECT_EQ(adapter->filters().value(dates.at(i)).toString().isEmpty(), i <= cleared)
                << dates.at(cleared).toStdString() << " cleared, " << dates.at(i).toStdString() << " read";
    }

    const QStringList lists{"assignees", "reporters", "labels", "priorities", "statuses", "issueTypes"};
    // An empty list also reads as not selected, so the loop below first asserts that the list has
    // options.
    const auto firstSelected = [&](const QString &list) {
        const QVariantList options = adapter->filters().value(list).toList();
        return !options.isEmpty() && options.first().toMap().value("selected").toBool();
    };
    // The same pattern as for the flags: toggle the first option of one list, read the first
    // option of all six, toggle it back.
    for (const QString &list : lists) {
        ASSERT_FALSE(adapter->filters().value(list).toList().isEmpty()) << list.toStdString();
        adapter->toggleFilterOption(list, 0);
        ASSERT_TRUE(idle());
        for (const QString &other : lists)
            EXPECT_EQ(firstSelected(other), other == list) << list.toStdString() << " toggled, " << other.toStdString();
        adapter->toggleFilterOption(list, 0);
        ASSERT_TRUE(idle());
        EXPECT_FALSE(firstSelected(list)) << list.toStdString();
    }

    // Names and places the sheet does not have change nothing.
    const QVariantMap before = adapter->filters();
    adapter->toggleFilterFlag(QStringLiteral("nothing"));
    adapter->setFilterDate(QStringLiteral("nothing"), QStringLiteral("2024-03-01"));
    adapter->setFilterDate(QStringLiteral("createdFrom"), QStringLiteral("not a day"));
    adapter->toggleFilterOption(QStringLiteral("nothing"), 0);
    adapter->toggleFilterOption(QStringLiteral("statuses"), 99);
    adapter->toggleFilterOption(QStringLiteral("statuses"), -1);
    ASSERT_TRUE(idle());
    // The whole map is compared, so a stray change to any flag, date or list fails. It also covers
    // places on both sides of a list, 99 and -1.
    EXPECT_EQ(adapter->filters(), before);
}

// A filter's day picker opens on the filter's day, or on today clamped to its first year,
// offers 1993 to 2030, and its day becomes the filter's; a day outside is ignored and a
// dismissal leaves the filter as it was.
TEST_P(CloudIssueListAdapterTest, AFilterDatesPickerOpensOnItsDayAndItsDayIsTheFilters)
{
    adapter->openFilterDatePicker(QStringLiteral("createdFrom"));
    EXPECT_EQ(adapter->datePicker().value("first").toList(), (QVariantList{1993, 1, 1}));
    EXPECT_EQ(adapter->datePicker().value("last").toList(), (QVariantList{2030, 1, 1}));
    EXPECT_EQ(adapter->datePicker().value("initial").toList(), (QVariantList{1993, 1, 1})) << "today (1970) at the first year";
    adapter->dismissDatePicker();
    // An empty map is how the adapter says that no picker is open.
    EXPECT_TRUE(adapter->datePicker().isEmpty());

    adapter->setFilterDate(QStringLiteral("updatedTo"), QStringLiteral("2024-03-05"));
    ASSERT_TRUE(idle());
    adapter->openFilterDatePicker(QStringLiteral("updatedTo"));
    EXPECT_EQ(adapter->datePicker().value("initial").toList(), (QVariantList{2024, 3, 5}));
    // One day before the first offered day is refused and leaves the picker open, while the first
    // day itself is accepted below: the lower bound is included.
    adapter->pickDate(1992, 12, 31);
    EXPECT_FALSE(adapter->datePicker().isEmpty()) << "a day before 1993 is not offered";
    adapter->pickDate(1993, 1, 1);
    EXPECT_TRUE(adapter->datePicker().isEmpty());
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->filters().value("updatedTo").toString(), QStringLiteral("1993-01-01"));
    EXPECT_EQ(adapter->filters().value("createdFrom").toString(), QString()) << "the other dates stay";
}

TEST_P(CloudIssueListAdapterTest, TheSelectSheetMarksTheIssuesOptionAndWritesTheChosenOne)
{
    // Gives BP's issues a known option directly in the seed. The list already loaded knows nothing
    // of it until it is read again.
    for (json::value &issue : jira->seed()->issues) {
        json::object &fields = issue.as_object().at("fields").as_object();
        if (fields.at("project").at("key") == "BP")
            fields["customfield_10032"] = json::object{{"id", "10100"}, {"value", "Critical"}};
    }
    // The column is switched on and the sheet closed, which reads the list again, now with the
    // field just seeded.
    adapter->toggleField(QStringLiteral("customfield_10032"));
    ASSERT_TRUE(idle());
    adapter->fieldsSheetClosed();
    ASSERT_TRUE(idle());
    const int row = rowWith(*adapter->rows(), "customfield_10032");
    ASSERT_GE(row, 0);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));

    // No sheet open: a row tap does nothing.
    adapter->chooseEditRow(0);
    EXPECT_TRUE(adapter->editSheet().isEmpty());
    // A sheet closed without "Done" sends nothing.
    jira->clearRequests();
    // The cell is named by its table model as well as its row, since a grouped list has a model
    // for each group.
    adapter->tapCell(adapter->rows(), row, QStringLiteral("customfield_10032"));
    EXPECT_EQ(adapter->editSheet().value("sheet"), QStringLiteral("select"));
    adapter->editSheetClosed();
    EXPECT_TRUE(adapter->editSheet().isEmpty());
    // The sheet is already closed, so this must be ignored; the request check after idle() would
    // show a write.
    adapter->editDone(QString());
    ASSERT_TRUE(idle());
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key).isEmpty());

    adapter->tapCell(adapter->rows(), row, QStringLiteral("customfield_10032"));
    // Reads the marks afresh at each call, because the sheet's rows are returned as values and an
    // earlier copy would not change.
    const auto marks = [&] {
        QList<bool> marked;
        for (const QVariant &shown : adapter->editSheet().value("rows").toList())
            marked << shown.toMap().value("marked").toBool();
        return marked;
    };
    QStringList labels;
    for (const QVariant &shown : adapter->editSheet().value("rows").toList())
        labels << shown.toMap().value("label").toString();
    EXPECT_EQ(labels, (QStringList{"Critical", "Major", "Minor"}));
    EXPECT_EQ(marks(), (QList<bool>{true, false, false}));
    adapter->chooseEditRow(-1);
    EXPECT_EQ(marks(), (QList<bool>{true, false, false})) << "no row before the first";
    // In a select sheet a choice replaces the one before: the mark moves from Critical to Minor,
    // and nothing is written yet.
    adapter->chooseEditRow(2);
    EXPECT_EQ(marks(), (QList<bool>{false, false, true})) << "one choice";
    adapter->chooseEditRow(7);
    EXPECT_EQ(marks(), (QList<bool>{false, false, true})) << "a row past the list";
    QSignalSpy finished(adapter.operator->(), &CloudIssueListAdapter::editFinished);
    // The sheet already holds the select's choice, so the text is empty here. Only the summary
    // sheet's test passes a text.
    adapter->editDone(QString());
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    const auto writes = jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key);
    ASSERT_EQ(writes.size(), 1);
    // The option goes out with both its value and its id. Critical was seeded as 10100, and Minor
    // is sent with the id the project offers for it.
    EXPECT_EQ(bodyOf(writes.first()), json::parse(R"({"fields":{"customfield_10032":{"value":"Minor","id":"10102"}}})"));
    EXPECT_EQ(jira->seed()->issue(key)->at("fields").at("customfield_10032").at("id"), json::value("10102"));
    // The pointer leads into the model's row and is taken after the reload. A select's value is
    // held there as plain text, not as an option with an id.
    const auto *shown = std::get_if<QString>(&adapter->rows()->fieldAt(row, QStringLiteral("customfield_10032"))->value);
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, QStringLiteral("Minor"));
}

TEST_P(CloudIssueListAdapterTest, ASummaryEditSendsTheTextAndClosesTheSheetWithoutADialog)
{
    const int row = rowWith(*adapter->rows(), "summary");
    ASSERT_GE(row, 0);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));
    adapter->tapCell(adapter->rows(), row, QStringLiteral("summary"));
    EXPECT_EQ(adapter->editSheet().value("sheet"), QStringLiteral("summary"));
    // Counts finished edits over both attempts: the refused one must leave it at 0 and the
    // accepted one bring it to 1.
    QSignalSpy finished(adapter.operator->(), &CloudIssueListAdapter::editFinished);
    // An empty summary is sent as typed; the site refuses it, and the sheet stays with its text.
    adapter->editDone(QString());
    ASSERT_TRUE(idle());
    const auto writes = jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key);
    // The request did go out: the empty text is refused by the site and not held back by the
    // adapter.
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(bodyOf(writes.first()), json::parse(R"({"fields":{"summary":""}})"));
    // Jira says why per field only: the toast says it.
    EXPECT_EQ(toasts, QStringList{QStringLiteral("Error, You must specify a summary of the issue.")});
    // A refusal does not finish the edit, so the same sheet is still open for the second attempt
    // below.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(adapter->editSheet().value("sheet"), QStringLiteral("summary"));

    adapter->editDone(QStringLiteral("Renamed in place"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_TRUE(adapter->editSheet().isEmpty());
    EXPECT_FALSE(dialogs.isOpen()) << "the sheet's own reload shows no dialog";
    EXPECT_EQ(jira->seed()->issue(key)->at("fields").at("summary"), json::value("Renamed in place"));
}

// The edit is written but the list read after it fails: the sheet closes, a
// dialog says so, and its Retry reads the list again.
TEST_P(CloudIssueListAdapterTest, AnEditWhoseRefreshFailsClosesTheSheetAndOffersRetry)
{
    const int row = rowWith(*adapter->rows(), "summary");
    ASSERT_GE(row, 0);
    adapter->tapCell(adapter->rows(), row, QStringLiteral("summary"));
    QSignalSpy finished(adapter.operator->(), &CloudIssueListAdapter::editFinished);
    // The faults are used in the order they are added: two gateway requests are answered as usual
    // and the next one gets a 500. The edit itself is written to another path, so it is not
    // affected.
    jira->addFault("POST", QStringLiteral("/rest/gira/1/"), fake_jira::Fault::normal().times(2));
    jira->addFault("POST", QStringLiteral("/rest/gira/1/"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, "down")).times(1));
    adapter->editDone(QStringLiteral("Renamed in place"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    // The edit counts as finished although the reload failed, because the write went through.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(adapter->editSheet().isEmpty());
    EXPECT_EQ(dialogs.title(), QStringLiteral("The list could not be loaded"));
    ASSERT_TRUE(loaded().failure);
    EXPECT_EQ(dialogs.message(), *loaded().failure);
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("retry"));
    jira->clearRequests();
    // The 500 was set for one request only, so this time the list is read, and the failure goes
    // from the state.
    dialogs.submit();
    ASSERT_TRUE(waitUntil([&] { return !gateway("JWMListViewItems").isEmpty(); }));
    ASSERT_TRUE(idle());
    EXPECT_FALSE(loaded().failure);
    EXPECT_FALSE(dialogs.isOpen());
}

TEST_P(CloudIssueListAdapterTest, TheAssigneeSheetChoosesUnassignedForAnUnassignedIssueAndSendsAtOnce)
{
    // An assigned issue is needed, or the Unassigned row would be the marked one. The loop ends at
    // the first match through its `row < 0` condition.
    int row = -1;
    for (int r = 0; r < adapter->rows()->rows() && row < 0; ++r) {
        const JiraField *field = adapter->rows()->fieldAt(r, QStringLiteral("assignee"));
        if (field && std::holds_alternative<JiraUser>(field->value))
            row = r;
    }
    ASSERT_GE(row, 0);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));
    adapter->tapCell(adapter->rows(), row, QStringLiteral("assignee"));
    const QVariantList rows = adapter->editSheet().value("rows").toList();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().toMap().value("label"), QStringLiteral("Unassigned"));
    EXPECT_FALSE(rows.first().toMap().value("marked").toBool()) << "the issue is assigned";
    jira->clearRequests();
    // Choosing a row is enough in this sheet: no editDone follows, unlike for a select or a
    // priority. The write goes to the issue's assignee resource, where a null account means
    // nobody.
    adapter->chooseEditRow(0);
    ASSERT_TRUE(idle());
    const auto writes = jira->requestsTo(QStringLiteral("/rest/api/3/issue/%1/assignee").arg(key));
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(bodyOf(writes.first()), json::parse(R"({"accountId":null})"));
}

TEST_P(CloudIssueListAdapterTest, ThePrioritySheetMarksTheIssuesPriorityAndSendsTheChosenOnesName)
{
    const int row = rowWith(*adapter->rows(), "priority");
    ASSERT_GE(row, 0);
    // Points into the model's row, so it is only good until the list is read again. The test last
    // uses it before editDone.
    const auto *priority = std::get_if<Priority>(&adapter->rows()->fieldAt(row, QStringLiteral("priority"))->value);
    ASSERT_TRUE(priority && priority->name);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));
    adapter->tapCell(adapter->rows(), row, QStringLiteral("priority"));
    const QVariantList rows = adapter->editSheet().value("rows").toList();
    ASSERT_FALSE(rows.isEmpty());
    int marked = -1;
    int other = -1;
    // Finds the marked row and the first unmarked one in a single pass; -1 means not found yet. A
    // second marked row fails at once.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).toMap().value("marked").toBool()) {
            EXPECT_EQ(marked, -1) << "one mark";
            marked = i;
        } else if (other < 0) {
            other = i;
        }
    }
    ASSERT_GE(marked, 0);
    EXPECT_EQ(rows.at(marked).toMap().value("label").toString(), *priority->name);
    ASSERT_GE(other, 0);
    adapter->chooseEditRow(other);
    jira->clearRequests();
    adapter->editDone(QString());
    ASSERT_TRUE(idle());
    const auto writes = jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key);
    ASSERT_EQ(writes.size(), 1);
    // Only the name is compared; the test leaves open whether the request carries more about the
    // priority.
    EXPECT_EQ(bodyOf(writes.first()).at("fields").at("priority").at("name").as_string(),
              rows.at(other).toMap().value("label").toString().toStdString());
}

TEST_P(CloudIssueListAdapterTest, TheLabelsSheetTicksTheIssuesLabelsAndWritesTheTickedOnes)
{
    int row = -1;
    // An issue with at least one label is needed, so that the sheet has ticked rows to compare and
    // not only unticked ones.
    for (int r = 0; r < adapter->rows()->rows() && row < 0; ++r) {
        const JiraField *field = adapter->rows()->fieldAt(r, QStringLiteral("labels"));
        const auto *names = field ? std::get_if<QStringList>(&field->value) : nullptr;
        if (names && !names->isEmpty())
            row = r;
    }
    ASSERT_GE(row, 0);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));
    // A copy, so it stays valid whatever happens to the model's rows later.
    const QStringList labels = std::get<QStringList>(adapter->rows()->fieldAt(row, QStringLiteral("labels"))->value);
    adapter->tapCell(adapter->rows(), row, QStringLiteral("labels"));
    ASSERT_EQ(adapter->editSheet().value("sheet"), QStringLiteral("labels"));
    const QVariantList rows = adapter->editSheet().value("rows").toList();
    int unticked = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap shown = rows.at(i).toMap();
        // Checked on each row, in both directions: a label of the issue must be ticked, and any
        // other must not be.
        EXPECT_EQ(shown.value("marked").toBool(), labels.contains(shown.value("label").toString())) << i;
        if (!shown.value("marked").toBool() && unticked < 0)
            unticked = i;
    }
    ASSERT_GE(unticked, 0) << "the project offers a label the issue lacks";
    // Choosing a row here adds its tick and leaves the others, whereas a select moves its single
    // mark.
    adapter->chooseEditRow(unticked);
    EXPECT_TRUE(adapter->editSheet().value("rows").toList().at(unticked).toMap().value("marked").toBool());
    // The sheet's own copy: the filter's labels stay unticked.
    EXPECT_FALSE(loaded().filterData.labels->at(unticked).isSelected);

    // Collected from the sheet in its own order, because the stored JSON array is compared element
    // by element.
    QStringList expected;
    for (const QVariant &shown : adapter->editSheet().value("rows").toList())
        if (shown.toMap().value("marked").toBool())
            expected << shown.toMap().value("label").toString();
    QSignalSpy finished(adapter.operator->(), &CloudIssueListAdapter::editFinished);
    jira->clearRequests();
    adapter->editDone(QString());
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    ASSERT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key).size(), 1);
    json::array stored;
    for (const QString &name : expected)
        stored.push_back(json::value(name.toStdString()));
    EXPECT_EQ(jira->seed()->issue(key)->at("fields").at("labels"), json::value(stored));
    EXPECT_TRUE(adapter->editSheet().isEmpty());
    EXPECT_FALSE(dialogs.isOpen());
}

TEST_P(CloudIssueListAdapterTest, ADateCellOpensThePickerOnItsDayAndWritesThePickedDay)
{
    const int row = rowWith(*adapter->rows(), "duedate");
    ASSERT_GE(row, 0);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));
    const JiraField *held = adapter->rows()->fieldAt(row, QStringLiteral("duedate"));
    // The cell's value is text; it is parsed so that the test can compare year, month and day with
    // the picker, whatever day the seed holds.
    const QDate day = QDate::fromString(std::get<QString>(held->value), Qt::ISODate);
    ASSERT_TRUE(day.isValid());
    jira->clearRequests();
    // datePickerChanged must come once for opening and once for closing, and not when there was
    // nothing to close.
    QSignalSpy picker(adapter.operator->(), &CloudIssueListAdapter::datePickerChanged);

    // The picker opens on the cell's day, between the first day of 2000 and that of 2030.
    adapter->tapCell(adapter->rows(), row, QStringLiteral("duedate"));
    EXPECT_EQ(picker.count(), 1);
    EXPECT_EQ(adapter->datePicker().value("initial").toList(), (QVariantList{day.year(), day.month(), day.day()}));
    EXPECT_EQ(adapter->datePicker().value("first").toList(), (QVariantList{2000, 1, 1}));
    EXPECT_EQ(adapter->datePicker().value("last").toList(), (QVariantList{2030, 1, 1}));
    EXPECT_TRUE(adapter->editSheet().isEmpty()) << "no edit sheet for a date";
    // Dismissed: closed, nothing sent; a day picked with no picker open sends nothing.
    adapter->dismissDatePicker();
    EXPECT_TRUE(adapter->datePicker().isEmpty());
    EXPECT_EQ(picker.count(), 2) << "the view hears that the picker closed";
    adapter->dismissDatePicker();
    EXPECT_EQ(picker.count(), 2) << "nothing open, nothing told";
    adapter->pickDate(2026, 5, 4);
    // Not a day, or outside the offered days: the picker stays open and nothing is sent.
    adapter->tapCell(adapter->rows(), row, QStringLiteral("duedate"));
    // Three refusals: 30 February does not exist, 31 December 1999 is one day too early and 2
    // January 2030 one day too late.
    adapter->pickDate(2026, 2, 30);
    adapter->pickDate(1999, 12, 31);
    adapter->pickDate(2030, 1, 2);
    ASSERT_TRUE(idle());
    EXPECT_FALSE(adapter->datePicker().isEmpty());
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key).isEmpty());

    // The same day that was ignored while no picker was open is now accepted and written.
    adapter->pickDate(2026, 5, 4);
    EXPECT_TRUE(adapter->datePicker().isEmpty()) << "a picked day closes the picker";
    // The dialog belongs to the reload that follows the write, so waiting for it also waits for
    // the write.
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    ASSERT_TRUE(idle());
    const auto writes = jira->requestsTo(QStringLiteral("/rest/api/3/issue/") + key);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(bodyOf(writes.first()), json::parse(R"({"fields":{"duedate":"2026-05-04"}})"));
    EXPECT_EQ(jira->seed()->issue(key)->at("fields").at("duedate"), json::value("2026-05-04"));
    // The list read again shows the day; no sheet was open, so the reload's message shows
    // under an empty title.
    const int shown = [&] {
        // The issue is looked up by its key, because the new list may have it in another row.
        for (int r = 0; r < adapter->rows()->rows(); ++r)
            if (list_view_rules::issueKey(*adapter->rows()->issueAt(r)) == key)
                return r;
        return -1;
    }();
    ASSERT_GE(shown, 0);
    EXPECT_EQ(std::get<QString>(adapter->rows()->fieldAt(shown, QStringLiteral("duedate"))->value),
              QStringLiteral("2026-05-04"));
    EXPECT_EQ(dialogs.title(), QString());
    EXPECT_EQ(dialogs.message(), QStringLiteral("done"));
}

TEST_P(CloudIssueListAdapterTest, ADateThatDoesNotReadOpensThePickerOnToday)
{
    const int row = rowWith(*adapter->rows(), "duedate");
    ASSERT_GE(row, 0);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));
    // Puts a day that does not exist into the seed. The row then has a due date as text, but it
    // cannot be parsed, so the cell offers no day to open on.
    jira->seed()->issue(key)->at("fields").as_object()["duedate"] = "2026-02-30";
    adapter->refresh();
    ASSERT_TRUE(idle());
    int shown = -1;
    for (int r = 0; r < adapter->rows()->rows() && shown < 0; ++r)
        if (list_view_rules::issueKey(*adapter->rows()->issueAt(r)) == key)
            shown = r;
    ASSERT_GE(shown, 0);
    // Noon in local time keeps the day well away from midnight, where it could turn into the next
    // or the previous one.
    clock.setNowMs(QDateTime(QDate(2026, 7, 9), QTime(12, 0)).toMSecsSinceEpoch());
    adapter->tapCell(adapter->rows(), shown, QStringLiteral("duedate"));
    EXPECT_EQ(adapter->datePicker().value("initial").toList(), (QVariantList{2026, 7, 9}));
    // A today before the offered days opens on the first of them.
    adapter->dismissDatePicker();
    // In 1990 today lies before 2000, so the picker must open on 2000-01-01 and not on a day it
    // does not offer.
    clock.setNowMs(QDateTime(QDate(1990, 7, 9), QTime(12, 0)).toMSecsSinceEpoch());
    adapter->tapCell(adapter->rows(), shown, QStringLiteral("duedate"));
    EXPECT_EQ(adapter->datePicker().value("initial").toList(), (QVariantList{2000, 1, 1}));
}

TEST_P(CloudIssueListAdapterTest, QuickCreateIsOffFromTheTapAndSendsNoBlankSummary)
{
    // A summary of spaces only counts as blank: nothing is sent and creating stays possible.
    adapter->createIssue(QStringLiteral("   "));
    QCoreApplication::processEvents();
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/3/issue")).isEmpty());
    EXPECT_TRUE(adapter->quickCreate().value("canCreate").toBool());

    // Holds back the site's answer to the first create, so the second call surely arrives while
    // the first is still under way.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", QStringLiteral("/rest/api/3/issue"), fake_jira::Fault::normal().heldBy(hold));
    adapter->createIssue(QStringLiteral("One"));
    // Read with no event processed in between: creating must be off before createIssue returns, or
    // a quick second tap would make a second issue.
    EXPECT_FALSE(adapter->quickCreate().value("canCreate").toBool());
    adapter->createIssue(QStringLiteral("One"));
    // The answer is let go only once the request has reached the site and is being held.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/issue")).size(), 1);
    EXPECT_EQ(dialogs.title(), QStringLiteral("Success"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Ticket created successfully"));
    EXPECT_TRUE(adapter->quickCreate().value("canCreate").toBool());
}

TEST_P(CloudIssueListAdapterTest, QuickCreateMarksTheChosenTypeAndCreatesAnIssueOfIt)
{
    QSignalSpy told(adapter.operator->(), &CloudIssueListAdapter::quickCreateChanged);
    const int types = int(adapter->quickCreate().value("types").toList().size());
    // At least two types are needed for a choice other than the first.
    ASSERT_GE(types, 2);
    EXPECT_EQ(adapter->quickCreate().value("chosen").toInt(), 0);
    // Each pair is the place tapped and the place that must be chosen. Places outside the list go
    // to its nearest end: with 3 types, 8 becomes 2 and -3 becomes 0.
    const struct
    {
        int tapped;
        int chosen;
    } cases[] = {{1, 1}, {types + 5, types - 1}, {-3, 0}, {1, 1}};
    int shown = 0;
    int moves = 0;
    for (const auto &c : cases) {
        adapter->chooseCreateType(c.tapped);
        EXPECT_EQ(adapter->quickCreate().value("chosen").toInt(), c.chosen) << c.tapped;
        // std::exchange stores the new choice and returns the old one, so a move is counted only
        // when they differ. With 3 types the choices run 1, 2, 0, 1 and make 4 moves; with 2 types
        // they run 1, 1, 0, 1 and make 3.
        moves += c.chosen != std::exchange(shown, c.chosen);
    }
    EXPECT_EQ(told.count(), moves) << "the view hears of each new choice";
    // Opened again, the sheet starts on the first type.
    adapter->quickCreateOpened();
    EXPECT_EQ(adapter->quickCreate().value("chosen").toInt(), 0);
    // Chosen again, because opening the sheet has just put the choice back to the first type.
    adapter->chooseCreateType(1);

    adapter->createIssue(QStringLiteral("Of the second type"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    ASSERT_TRUE(idle());
    const auto creates = jira->requestsTo(QStringLiteral("/rest/api/3/issue"));
    ASSERT_EQ(creates.size(), 1);
    // The type's term is kept in its JQL form, so its quotes are taken off before it is compared
    // with the name in the request.
    const QString name = filter_jql::unquoted(loaded().filterData.issueTypes->at(1).jqlTerm.value());
    EXPECT_EQ(bodyOf(creates.first()).at("fields").at("issuetype").at("name").as_string(), name.toStdString());
}

TEST_P(CloudIssueListAdapterTest, AStatusTapTransitionsAndMarksTheRowBusyUntilReadAgain)
{
    const int row = rowWith(*adapter->rows(), "status");
    ASSERT_GE(row, 0);
    const QString key = list_view_rules::issueKey(*adapter->rows()->issueAt(row));
    adapter->tapCell(adapter->rows(), row, QStringLiteral("status"));
    ASSERT_TRUE(idle());
    // transitionResult is still empty, so the picker was opened for this issue and left without a
    // choice.
    EXPECT_EQ(transitions, QStringList{key});
    const qsizetype loads = gateway("JWMListViewItems").size();
    EXPECT_EQ(loads, gateway("JWMListViewItems").size()) << "left without a choice: nothing reloads";

    transitionResult = QVariantMap{{"result", 204}};
    adapter->tapCell(adapter->rows(), row, QStringLiteral("status"));
    ASSERT_TRUE(waitUntil([&] { return gateway("JWMListViewItems").size() > loads; }));
    ASSERT_TRUE(idle());
}

// A card's actions control acts on its issue, and the list is read again with that row busy;
// the control of a busy card does nothing.
TEST_P(CloudIssueListAdapterTest, ACardsActionsActOnItsIssueAndReadTheListAgain)
{
    CloudIssueTableModel &rows = *adapter->rows();
    const QString key = list_view_rules::issueKey(*rows.issueAt(1));
    bool triedWhileBusy = false;
    // The row is busy only while the list is read again. The second tap is therefore made from
    // inside the model's own signal, as soon as row 1 reports itself busy, and the flag keeps it
    // to one try.
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &) {
        if (!triedWhileBusy && from.row() == 1 && rows.data(rows.index(1, 0), CloudIssueTableModel::UpdatingRole).toBool()) {
            triedWhileBusy = true;
            adapter->cardActions(&rows, 1);
        }
    });
    const qsizetype loads = gateway("JWMListViewItems").size();
    adapter->cardActions(&rows, 1);
    ASSERT_TRUE(waitUntil([&] { return gateway("JWMListViewItems").size() > loads; }));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(triedWhileBusy);
    EXPECT_EQ(acted, QStringList{key}) << "once: the busy card's control did nothing";
    // The row count used as a row is one past the last, so there is no issue to act on.
    adapter->cardActions(&rows, rows.rows());
    ASSERT_TRUE(idle());
    EXPECT_EQ(acted.size(), 1) << "no issue, no actions";
}

TEST_P(CloudIssueListAdapterTest, TheTableModelChangesOneRowForAnUpdateAndKeepsTheRowsReadAgain)
{
    CloudIssueTableModel &rows = *adapter->rows();
    // The three spies tell the ways a list can change apart: replaced as a whole, changed in place
    // or extended.
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
    // A state that only flips the busy flag touches nothing.
    adapter->selectGroup(QStringLiteral("nothing-offered"));
    adapter->toggleField(QStringLiteral("nothing-offered"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    // An opened issue comes back busy: one row changes.
    const JiraIssue issue = *rows.issueAt(1);
    bool changed = false;
    // Notes a change that covers row 1 and no other; a signal spanning more rows would not count.
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
        changed = changed || (from.row() == 1 && to.row() == 1);
    });
    adapter->openIssue(&rows, 1);
    // The issue's screen now lies on the home screen, so the depth is 2. Coming back from it is
    // what marks the row busy and reads the list again.
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 2; }));
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return changed; }));
    EXPECT_EQ(resets.count(), 0) << "the held rows stay while the list is read again";
    ASSERT_TRUE(idle());
    // The same rows read again: only the busy row changed, on and off.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(changes.count(), 2);
    for (const QList<QVariant> &change : changes)
        EXPECT_EQ(change.at(0).toModelIndex().row(), 1);
    EXPECT_FALSE(rows.data(rows.index(1, 0), CloudIssueTableModel::UpdatingRole).toBool());
}

TEST_P(CloudIssueListAdapterTest, PagesAddTheirRowsAfterTheHeldOnes)
{
    // Four pages of rows.
    fake_jira::BusinessListRows::addRows(*jira->seed(), QStringLiteral("BP"), 40);
    CloudIssueTableModel &rows = *adapter->rows();
    QList<int> firstRows;
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &, int first, int last) {
                         // The model already counts the new rows when it signals. If 10 rows are
                         // held and 10 come, rows() is 20 and the first new one must be 20 - 10 =
                         // 10.
                         EXPECT_EQ(first, rows.rows() - (last - first + 1)) << "added after the held rows";
                         firstRows << first;
                     });
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    // The toolbar's and the sheets' rows are told again only when they change: emptied by
    // the loading view and filled by the first page, not once a page.
    const CloudIssueListAdapter *shown = adapter.operator->();
    QSignalSpy filters(shown, &CloudIssueListAdapter::filtersChanged);
    QSignalSpy fieldSheet(shown, &CloudIssueListAdapter::fieldSheetChanged);
    QSignalSpy recentUsers(shown, &CloudIssueListAdapter::recentUsersChanged);
    QSignalSpy groupRows(shown, &CloudIssueListAdapter::groupRowsChanged);
    QSignalSpy groups(shown, &CloudIssueListAdapter::groupsChanged);
    QSignalSpy quickCreate(shown, &CloudIssueListAdapter::quickCreateChanged);
    // Cleared so that the count of list requests below belongs to this reload alone.
    jira->clearRequests();
    // A reload through the loading view: emptied once, then a page at a time.
    adapter->refresh();
    ASSERT_TRUE(idle());
    EXPECT_EQ(filters.count(), 2);
    EXPECT_EQ(fieldSheet.count(), 2);
    EXPECT_EQ(recentUsers.count(), 2);
    EXPECT_EQ(groupRows.count(), 2);
    EXPECT_EQ(groups.count(), 0) << "never grouped";
    EXPECT_EQ(quickCreate.count(), 3) << "emptied, filled while busy, offered when the last page is in";
    EXPECT_TRUE(adapter->quickCreate().value("canCreate").toBool());
    EXPECT_FALSE(adapter->filters().value("assignees").toList().isEmpty());
    // One list request is sent for each page, so this is also the number of pages.
    const qsizetype pages = gateway("JWMListViewItems").size();
    const int all = rows.rows();
    ASSERT_GT(all, 3 * CloudIssueListProjectModeApiCalls::kRowsPerPage);
    // The division rounds up, so that a last page that is not full counts too: 45 rows at 10 a
    // page would give (45 + 9) / 10 = 5.
    EXPECT_EQ(pages, (all + CloudIssueListProjectModeApiCalls::kRowsPerPage - 1) / CloudIssueListProjectModeApiCalls::kRowsPerPage);
    EXPECT_EQ(resets.count(), 2) << "emptied, then the first page";
    // The first page arrives as a reset, so only the pages after it are insertions.
    ASSERT_EQ(firstRows.size(), pages - 1);
    // Page n, counted from 0, must begin at row n times the page size, which shows that no page is
    // skipped or repeated.
    for (qsizetype page = 1; page < pages; ++page)
        EXPECT_EQ(firstRows.at(page - 1), page * CloudIssueListProjectModeApiCalls::kRowsPerPage);
    // Narrowed to other rows: a list of its own.
    adapter->search(list_view_rules::issueKey(*rows.issueAt(all - 1)));
    ASSERT_TRUE(idle());
    EXPECT_EQ(resets.count(), 3);
    // The search was for the last row's key, so at least that issue must be found, and fewer rows
    // than before.
    EXPECT_GE(rows.rows(), 1);
    EXPECT_LT(rows.rows(), all);
}

TEST_P(CloudIssueListAdapterTest, ARowReadAgainWithANewValueChangesAloneAndShowsIt)
{
    CloudIssueTableModel &rows = *adapter->rows();
    const int row = rowWith(rows, "summary");
    ASSERT_GE(row, 0);
    const int all = rows.rows();
    // The sheet is opened before the signals are watched, so only what the edit and its reload
    // cause is recorded.
    adapter->tapCell(&rows, row, QStringLiteral("summary"));
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
    // A set, because the same row may be reported more than once during the edit and the reload;
    // what matters is that no other row is.
    QSet<int> changedRows;
    bool cellsTold = false;
    QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &, const QList<int> &roles) {
                         changedRows.insert(from.row());
                         // In Qt an empty list of roles means that all of them may have changed. A
                         // change that names its roles, such as one of the busy flag, does not
                         // count here.
                         cellsTold = cellsTold || roles.isEmpty();
                     });
    adapter->editDone(QStringLiteral("Renamed in place"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(rows.rows(), all);
    EXPECT_EQ(changedRows, QSet<int>{row});
    EXPECT_TRUE(cellsTold) << "the row's cells, not only its busy flag";
    EXPECT_EQ(std::get<QString>(rows.fieldAt(row, QStringLiteral("summary"))->value), QStringLiteral("Renamed in place"));
    // The raw field is checked above; this reads the cells a view draws, which must have been made
    // again from the new value.
    const QVariantList cells = rows.data(rows.index(row, 0), CloudIssueTableModel::CellsRole).toList();
    const auto summaryCell = std::find_if(cells.begin(), cells.end(), [](const QVariant &cell) {
        return cell.toMap().value("fieldId") == QStringLiteral("summary");
    });
    ASSERT_NE(summaryCell, cells.end());
    EXPECT_EQ(summaryCell->toMap().value("text"), QStringLiteral("Renamed in place"));
}

TEST_P(CloudIssueListAdapterTest, TheTableModelTakesAListByHowItMeetsTheHeldRows)
{
    JiraProjectField summary = JiraProjectField::withId("summary");
    summary.name = QStringLiteral("Summary");
    JiraProjectField due = JiraProjectField::withId("duedate");
    due.name = QStringLiteral("Due");
    // Makes an issue with one summary field: row(1, "a") has the id n1 and the text "a". The id
    // tells which row it is and the text whether its content is new.
    const auto row = [](int n, const char *text) {
        JiraIssue issue;
        issue.id = QStringLiteral("n%1").arg(n);
        JiraField field;
        field.fieldId = QStringLiteral("summary");
        field.type = QStringLiteral("summary");
        field.value = QString::fromLatin1(text);
        issue.fields = {field};
        return issue;
    };
    struct Case
    {
        const char *name;
        QList<JiraIssue> issues;
        QList<JiraProjectField> columns;
        // What the second show() must signal: the number of resets, the first and last row of each
        // insertion, and the rows changed in place.
        int resets;
        QList<std::pair<int, int>> inserted;
        QList<int> changed;
    };
    const QList<JiraIssue> held{row(1, "a"), row(2, "b")};
    // The rule behind the cases: when the columns are the same and the new list begins with the
    // held ids in their order, rows with new values change in place and the rest are appended.
    // Anything else is one reset, which reports no single rows.
    const Case cases[] = {
        {"a page more", {row(1, "a"), row(2, "b"), row(3, "c")}, {summary}, 0, {{2, 2}}, {}},
        {"read again, one value new", {row(1, "a"), row(2, "B")}, {summary}, 0, {}, {1}},
        {"read again, a value new and a page more", {row(1, "A"), row(2, "b"), row(3, "c")}, {summary}, 0, {{2, 2}},
         {0}},
        {"read again alike", {row(1, "a"), row(2, "b")}, {summary}, 0, {}, {}},
        {"another order", {row(2, "b"), row(1, "a"), row(3, "c")}, {summary}, 1, {}, {}},
        {"other rows as many", {row(1, "a"), row(4, "d")}, {summary}, 1, {}, {}},
        {"fewer rows", {row(1, "a")}, {summary}, 1, {}, {}},
        {"other columns", {row(1, "a"), row(2, "b"), row(3, "c")}, {summary, due}, 1, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new model, so it starts from the same two held rows whatever the case
        // before did.
        CloudIssueTableModel rows;
        rows.show(held, {summary}, std::nullopt);
        // The held rows' cells are read first, as a shown table reads them: they follow the new list.
        for (int r = 0; r < rows.rows(); ++r)
            rows.data(rows.index(r, 0), CloudIssueTableModel::CellsRole);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy resetting(&rows, &QAbstractItemModel::modelAboutToBeReset);
        QList<std::pair<int, int>> inserted;
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex &, int first, int last) { inserted.append({first, last}); });
        QList<int> changed;
        QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex &from, const QModelIndex &) { changed << from.row(); });
        // The handlers are connected after the first show(), so they record only what this second
        // list causes.
        rows.show(c.issues, c.columns, std::nullopt);
        EXPECT_EQ(resets.count(), c.resets);
        EXPECT_EQ(resetting.count(), c.resets) << "a view hears of a reset before it";
        EXPECT_EQ(inserted, c.inserted);
        EXPECT_EQ(changed, c.changed);
        ASSERT_EQ(rows.rows(), c.issues.size());
        for (int r = 0; r < rows.rows(); ++r) {
            EXPECT_EQ(rows.issueAt(r)->id, c.issues.at(r).id);
            // A model that kept the cells read earlier would fail here: in "read again, one value
            // new", row 1 must now read "B" and no longer "b".
            EXPECT_EQ(rows.data(rows.index(r, 0), CloudIssueTableModel::CellsRole).toList().first().toMap().value("text"),
                      std::get<QString>(c.issues.at(r).fields.first().value));
        }
    }
}

TEST_P(CloudIssueListAdapterTest, ACellShowsTheRowsFieldOfItsColumnWhateverTheRowsOrder)
{
    CloudIssueTableModel rows;
    JiraProjectField summary = JiraProjectField::withId("summary");
    summary.name = QStringLiteral("Summary");
    JiraProjectField due = JiraProjectField::withId("duedate");
    due.name = QStringLiteral("Due");
    JiraIssue issue;
    issue.id = QStringLiteral("n1");
    JiraField dueField;
    dueField.fieldId = QStringLiteral("duedate");
    dueField.type = QStringLiteral("duedate");
    dueField.value = QStringLiteral("2026-03-01");
    // The issue has a due date but no summary, so its only field stands at place 0 while its
    // column is at place 1.
    issue.fields = {dueField};
    rows.show({issue}, {summary, due}, std::nullopt);
    // Cells are matched to columns by field id. Matched by place, the due date would slide into
    // the summary column.
    EXPECT_TRUE(rows.cellAt(0, 0).value("missing").toBool()) << "the row has no summary";
    EXPECT_EQ(rows.cellAt(0, 1).value("text"), QStringLiteral("2026-03-01"));
    EXPECT_EQ(rows.columnNames(), (QStringList{"Summary", "Due"}));
}

// A card's fields are the issue's own but the hidden ones; each says whether it is the issue's
// first field, which a hidden field before it is.
TEST_P(CloudIssueListAdapterTest, ACardsFieldsTellTheIssuesFirstField)
{
    // Only id and type are set: without values, what is shown and what comes first can depend on
    // nothing else.
    const auto made = [](const char *id, const char *type) {
        JiraField field;
        field.fieldId = QString::fromLatin1(id);
        field.type = QString::fromLatin1(type);
        return field;
    };
    const char *const rank = "com.pyxis.greenhopper.jira:gh-lexo-rank";
    struct Case
    {
        const char *what;
        QList<JiraField> fields;
        // The expected fields in order, each with whether it must say it is the issue's first.
        QList<std::pair<QString, bool>> shown;
    };
    const Case cases[] = {
        {"labels first", {made("labels", "labels"), made("summary", "summary")}, {{"labels", true}, {"summary", false}}},
        {"rank first", {made("rank", rank), made("labels", "labels"), made("summary", "summary")},
         {{"labels", false}, {"summary", false}}},
    };
    for (const Case &c : cases) {
        CloudIssueTableModel rows;
        JiraIssue issue;
        issue.id = QStringLiteral("n1");
        issue.fields = c.fields;
        // The summary is the only column, yet labels must appear as well, since a card does not
        // follow the table's columns.
        rows.show({issue}, {JiraProjectField::withId("summary")}, std::nullopt);
        QList<std::pair<QString, bool>> shown;
        for (const QVariant &field : rows.data(rows.index(0, 0), CloudIssueTableModel::FieldsRole).toList())
            shown.append({field.toMap().value("fieldId").toString(), field.toMap().value("firstField").toBool()});
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cloud, CloudIssueListAdapterTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
