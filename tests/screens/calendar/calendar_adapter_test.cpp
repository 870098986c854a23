/*
 * Drives a calendar adapter and the component behind it against a fake Jira, and checks both the
 * maps handed to the view and the requests that reach the server. The fixture sets the project,
 * starts the adapter and waits for the first load, so each test begins with a loaded March 2024. A
 * call on the adapter starts work in the component; `idle()` waits for that work to end, and only
 * then are the state, the rows and the last JQL read. Time comes from the site's clock, which a
 * test must advance itself where the component polls.
 */
#include "calendar_site.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/calendar/bloc/calendar_bloc.h"
#include "screens/calendar/calendar_issues.h"
#include "screens/calendar/calendar_services.h"
#include "screens/calendar/view/calendar_adapter.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <boost/json.hpp>

using namespace calendar;
using namespace model;
using testing_support::waitUntil;
namespace json = boost::json;

namespace {

// A row without a key gives an empty string instead of being skipped, so positions in the result
// match the row indexes that the toggles take.
QStringList rowKeys(const QVariantList &rows)
{
    QStringList keys;
    for (const QVariant &row : rows)
        keys << row.toMap().value(QStringLiteral("key")).toString();
    return keys;
}

// The calendar tab's adapter over its own component on the fake Cloud site, on
// a navigator and dialogs of its own, at the site's time (11 March 2024).
class CalendarAdapterTest : public CalendarSite
{
protected:
    // The base fixture comes first, since the services are built from its API and clock. The
    // project must be set before `start()`, and the closing wait leaves the component loaded, as
    // `loaded()` requires.
    void SetUp() override
    {
        CalendarSite::SetUp();
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        navigator.registerScreen(issueDetailsScreen, QUrl(QStringLiteral("qrc:/details.qml")));
        navigator.reset(QStringLiteral("home"));
        navigator.setWindowSize(QSizeF(400, 800));
        // The time zone is handed in as a function with a fixed answer, so the results don't
        // depend on the zone of the machine that runs the tests.
        services.emplace(CalendarServices{*api, navigator, dialogs, clock,
                                          [] { return QTimeZone(QByteArrayLiteral("Europe/Berlin")); }});
        adapter.emplace(*services);
        adapter->setProperty("project", QVariantMap{{"id", "10003"}, {"key", "BP"}, {"name", "Business"},
                                                    {"projectTypeKey", "business"}});
        adapter->start();
        ASSERT_TRUE(idle());
    }

    void TearDown() override
    {
        // The pointer to the component is taken while the adapter still exists. It turns null when
        // the component is destroyed, which may come later than the adapter's end, so the test
        // waits for it. Without an adapter it is null from the start and the wait ends at once.
        QPointer<QObject> component(adapter ? adapter->bloc() : nullptr);
        adapter.reset();
        EXPECT_TRUE(waitUntil([&] { return component.isNull(); }));
    }

    // Idle means three things at one moment: no running work, a loaded state, and no loading flag
    // on that state. A calendar stuck in another state makes this return false when the wait runs
    // out.
    bool idle()
    {
        return waitUntil([&] {
            QCoreApplication::processEvents();
            const auto *state = std::get_if<CalendarLoaded>(&adapter->bloc()->state());
            return adapter->bloc()->runningCount() == 0 && state && !state->isLoading;
        });
    }

    // `std::get` throws if the state is anything but loaded, so this is called after `idle()` has
    // succeeded.
    const CalendarLoaded &loaded() const { return std::get<CalendarLoaded>(adapter->bloc()->state()); }

    /// The day cell of a date of the shown month.
    QVariantMap cell(const QString &date) const
    {
        for (const QVariant &cell : adapter->days())
            if (cell.toMap().value(QStringLiteral("date")) == date)
                return cell.toMap();
        // A date that isn't shown gives an empty map, whose values read as 0, false and an empty
        // string.
        return {};
    }

    /// BP's issues in the store due on `day`.
    QStringList dueOn(const QString &day) const
    {
        QStringList keys;
        for (const json::value &issue : jira->seed()->issues) {
            const json::object &fields = issue.at("fields").as_object();
            if (textOf(fields.at("project").as_object().if_contains("key")) == u"BP"
                && textOf(fields.if_contains("duedate")).left(10) == day)
                keys << textOf(issue.as_object().if_contains("key"));
        }
        return keys;
    }

    QString lastJql() const { return searchedJql().isEmpty() ? QString() : searchedJql().last(); }

    // Members are destroyed in reverse order, so the adapter goes before the services, and these
    // go before the dialogs and the navigator they were built with.
    Navigator navigator{nullptr};
    // The translation function returns its fallback, so the dialog titles checked below are the
    // English texts.
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    std::optional<CalendarServices> services;
    std::optional<CalendarAdapter> adapter;
};

TEST_P(CalendarAdapterTest, PhoneDaysBlankBeforeTheFirstWithDotsTodayRingedAndTheChosenDayFilled)
{
    EXPECT_FALSE(adapter->tablet());
    EXPECT_FALSE(adapter->headerRow());
    const QVariantList days = adapter->days();
    // March 2024 begins on a Friday: five blanks, then 31 days.
    ASSERT_EQ(days.size(), 5 + 31);
    // A blank cell has day 0, so the first of the month sits at index 5.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(days.at(i).toMap().value("day").toInt(), 0);
    EXPECT_EQ(days.at(5).toMap().value("date"), QStringLiteral("2024-03-01"));
    EXPECT_EQ(adapter->monthTitle().toMap().value("title"), QStringLiteral("March 2024"));

    EXPECT_TRUE(cell("2024-03-11").value("today").toBool());
    // Today's cell has no dots whatever is due on it, which is why the loop below leaves 11 March
    // out.
    EXPECT_EQ(cell("2024-03-11").value("dots").toInt(), 0);
    // Every other day has one dot per issue due on it.
    QString busyDay;
    for (QDate day(2024, 3, 1); day <= QDate(2024, 3, 31); day = day.addDays(1)) {
        const QString date = day.toString(Qt::ISODate);
        if (day == QDate(2024, 3, 11))
            continue;
        EXPECT_EQ(cell(date).value("dots").toInt(), dueOn(date).size()) << date.toStdString();
        // Keeps the first day that has something due; the second half of the test selects it, and
        // the assertion after the loop stops the test if the seed has no such day.
        if (busyDay.isEmpty() && !dueOn(date).isEmpty())
            busyDay = date;
    }
    ASSERT_FALSE(busyDay.isEmpty());

    adapter->selectDay(busyDay);
    EXPECT_TRUE(cell(busyDay).value("selected").toBool());
    // Choosing a day takes its dots away, although its issues are still due.
    EXPECT_EQ(cell(busyDay).value("dots").toInt(), 0);
    QStringList expected = dueOn(busyDay);
    QStringList shown = rowKeys(adapter->dayIssues());
    // Both lists are sorted because the check is about which issues appear, not about their order.
    expected.sort();
    shown.sort();
    EXPECT_EQ(shown, expected);
    const QVariantMap row = adapter->dayIssues().first().toMap();
    EXPECT_FALSE(row.value("status").toString().isEmpty());
    EXPECT_EQ(row.value("status").toString(), row.value("status").toString().toUpper());
    EXPECT_FALSE(row.value("statusBackground").toString().isEmpty());
    // Text that isn't a date must leave the earlier choice in place.
    adapter->selectDay(QStringLiteral("not a day"));
    EXPECT_TRUE(cell(busyDay).value("selected").toBool());
}

TEST_P(CalendarAdapterTest, ArrowsSearchTheirMonthAndTodayComesBackSelectingToday)
{
    adapter->moveMonth(1);
    ASSERT_TRUE(idle());
    EXPECT_EQ(adapter->monthTitle().toMap().value("title"), QStringLiteral("April 2024"));
    EXPECT_EQ(loaded().month, QDate(2024, 4, 1));
    // The search covers the weeks of the month's grid, not just the month: 30 April 2024 is a
    // Tuesday, and its Sunday-first week ends on Saturday, 4 May.
    EXPECT_TRUE(lastJql().contains(QStringLiteral(R"("2024-05-04")"))) << lastJql().toStdString();
    // 1 April 2024 is a Monday, so one blank cell for Sunday precedes the 30 days.
    EXPECT_EQ(adapter->days().size(), 1 + 30);
    // The step counts from the month on show, so two back from April is February, and
    // `showToday()` then has a month to cross.
    adapter->moveMonth(-2);
    ASSERT_TRUE(idle());
    EXPECT_EQ(loaded().month, QDate(2024, 2, 1));
    adapter->showToday();
    ASSERT_TRUE(idle());
    EXPECT_EQ(loaded().month, QDate(2024, 3, 1));
    EXPECT_EQ(adapter->selectedDay(), QDate(2024, 3, 11));
    EXPECT_TRUE(cell("2024-03-11").value("selected").toBool());
}

TEST_P(CalendarAdapterTest, AFilterSheetSearchesItsRowsTicksInTheComponentAndAppliesOnClose)
{
    adapter->openFilter(QStringLiteral("status"));
    EXPECT_EQ(adapter->filterSheet().toMap().value("kind"), QStringLiteral("status"));
    QVariantList rows = adapter->filterSheet().toMap().value("rows").toList();
    // A name that several issue types' statuses share (a team-managed project's "Done" beside
    // the site's) is one row: the search asks by name.
    QSet<QString> names;
    for (const Status &status : loaded().statuses)
        names.insert(status.name.value_or(QString()));
    ASSERT_EQ(rows.size(), names.size());
    // The search ignores case, and "DONE" narrows the sheet to a single row.
    adapter->filterSearch(QStringLiteral("DONE"));
    rows = adapter->filterSheet().toMap().value("rows").toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().toMap().value("label"), QStringLiteral("Done"));
    const int shownRows = int(rows.size());
    EXPECT_FALSE(adapter->chips().toMap().value("status").toBool());
    // The index refers to the rows as narrowed by the search, so 0 ticks "Done" and not the first
    // row of the full list.
    adapter->toggleFilterRow(0);
    ASSERT_TRUE(idle());
    rows = adapter->filterSheet().toMap().value("rows").toList();
    // The tick goes through the component and comes back as a new state; the narrowed list must
    // survive that.
    EXPECT_EQ(rows.size(), shownRows);
    EXPECT_TRUE(rows.first().toMap().value("selected").toBool());
    EXPECT_TRUE(adapter->chips().toMap().value("status").toBool());
    // Counted once the tick has settled, so the one further search is the close's doing.
    const qsizetype before = searchedJql().size();
    adapter->filterClosed();
    ASSERT_TRUE(idle());
    ASSERT_EQ(searchedJql().size(), before + 1);
    EXPECT_TRUE(lastJql().startsWith(QStringLiteral(R"(project = "BP" AND status in ("Done"))"))) << lastJql().toStdString();
    EXPECT_TRUE(adapter->filterSheet().toMap().isEmpty());

    // Closing an untouched sheet applies the same choice again.
    adapter->openFilter(QStringLiteral("priority"));
    adapter->filterClosed();
    ASSERT_TRUE(idle());
    EXPECT_EQ(searchedJql().size(), before + 2);
    // The status chosen earlier is still in the query after a different sheet has been opened and
    // closed.
    EXPECT_TRUE(lastJql().contains(QStringLiteral(R"(status in ("Done"))")));
}

TEST_P(CalendarAdapterTest, EachFilterSheetOpensUntickedAndItsTickedRowFiltersTheMonth)
{
    // Pairs the sheet's kind with the field name used in JQL; they differ for "type", which is
    // searched as issuetype.
    struct Case
    {
        const char *kind;
        const char *field;
    };
    const Case cases[] = {{"status", "status"}, {"assignee", "assignee"}, {"priority", "priority"}, {"type", "issuetype"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString kind = QString::fromLatin1(c.kind);
        adapter->openFilter(kind);
        QVariantList rows = adapter->filterSheet().toMap().value("rows").toList();
        // With two rows or more, the check that just the ticked one is selected has another row to
        // compare with.
        ASSERT_GE(rows.size(), 2);
        for (const QVariant &row : rows)
            EXPECT_FALSE(row.toMap().value("selected").toBool()) << row.toMap().value("label").toString().toStdString();
        EXPECT_FALSE(adapter->chips().toMap().value(kind).toBool());
        // The last row is taken because the assignee sheet starts with "Unassigned", which is
        // searched in a different form.
        const int last = int(rows.size()) - 1;
        const QString label = rows.at(last).toMap().value("label").toString();
        adapter->toggleFilterRow(last);
        ASSERT_TRUE(idle());
        rows = adapter->filterSheet().toMap().value("rows").toList();
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows.at(i).toMap().value("selected").toBool(), i == last) << i;
        EXPECT_TRUE(adapter->chips().toMap().value(kind).toBool());
        adapter->filterClosed();
        ASSERT_TRUE(idle());
        // The choices of earlier rounds stay in the query, so the clause is looked for anywhere in
        // it. For a status "Done" the full text would be: status in ("Done").
        const QString clause = QStringLiteral("%1 in (").arg(QLatin1String(c.field));
        // For an assignee just the opening of the clause is checked, since the label shown isn't
        // what this test expects inside the brackets.
        if (kind == u"assignee")
            EXPECT_TRUE(lastJql().contains(clause)) << lastJql().toStdString();
        else
            EXPECT_TRUE(lastJql().contains(clause + u'"' + label + QStringLiteral("\")"))) << lastJql().toStdString();
    }
}

TEST_P(CalendarAdapterTest, TheAssigneeSheetOffersUnassignedFirstAndSearchesWithoutTrimming)
{
    adapter->openFilter(QStringLiteral("assignee"));
    QVariantList rows = adapter->filterSheet().toMap().value("rows").toList();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.first().toMap().value("label"), QStringLiteral("Unassigned"));
    EXPECT_EQ(rows.first().toMap().value("icon").toString(), QString());
    // The leading space is part of the search text, so nothing matches, while "UNASS" without it
    // finds the row.
    adapter->filterSearch(QStringLiteral(" unassigned"));
    EXPECT_TRUE(adapter->filterSheet().toMap().value("rows").toList().isEmpty());
    adapter->filterSearch(QStringLiteral("UNASS"));
    rows = adapter->filterSheet().toMap().value("rows").toList();
    ASSERT_EQ(rows.size(), 1);
    adapter->toggleFilterRow(0);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(adapter->chips().toMap().value("assignee").toBool());
    adapter->filterClosed();
    ASSERT_TRUE(idle());
    // "Unassigned" is no user name, so it goes into the query as the unquoted word Empty.
    EXPECT_TRUE(lastJql().startsWith(QStringLiteral(R"(project = "BP" AND assignee in (Empty))"))) << lastJql().toStdString();
    for (const QString &kind : {QStringLiteral("type"), QStringLiteral("priority")}) {
        adapter->openFilter(kind);
        EXPECT_FALSE(adapter->filterSheet().toMap().value("rows").toList().isEmpty()) << kind.toStdString();
        EXPECT_FALSE(adapter->filterSheet().toMap().value("rows").toList().first().toMap().value("icon").toString().isEmpty());
        adapter->filterClosed();
        ASSERT_TRUE(idle());
    }
}

TEST_P(CalendarAdapterTest, ScheduleSendsOnlyTheChosenShownIssuesAndShowsTheSuccess)
{
    adapter->openUnscheduled();
    QVariantList rows = adapter->unscheduledRows();
    ASSERT_GE(rows.size(), 2);
    const int count = adapter->unscheduledCount();
    EXPECT_EQ(rows.size(), count);
    EXPECT_FALSE(adapter->canSchedule());
    // A row's avatar is its assignee's; an unassigned issue has none.
    for (const IssuePtr &issue : loaded().unscheduledIssues) {
        const QVariantList all = adapter->unscheduledRows();
        const auto row = std::find_if(all.begin(), all.end(), [&](const QVariant &r) {
            // Rows are matched to issues by key, so this check doesn't depend on the order of the
            // sheet.
            return r.toMap().value("key") == *issue->key;
        });
        ASSERT_NE(row, all.end());
        EXPECT_EQ(row->toMap().value("avatar").toString().isEmpty(), !issue->fields->assignee.has_value())
            << issue->key->toStdString();
    }
    adapter->toggleUnscheduled(0);
    EXPECT_TRUE(adapter->canSchedule());
    // A second toggle of the same row undoes the first, and with nothing chosen there is nothing
    // to schedule.
    adapter->toggleUnscheduled(0);
    EXPECT_FALSE(adapter->canSchedule());
    adapter->toggleUnscheduled(0);
    adapter->toggleUnscheduled(1);
    EXPECT_TRUE(adapter->unscheduledRows().at(1).toMap().value("selected").toBool());
    // The keys are noted before the search, because indexes mean other rows once the list is
    // narrowed.
    const QString first = rowKeys(adapter->unscheduledRows()).at(0);
    const QString second = rowKeys(adapter->unscheduledRows()).at(1);
    adapter->unscheduledSearch(second.toLower());
    ASSERT_TRUE(rowKeys(adapter->unscheduledRows()).contains(second));
    // The first issue must be ticked but hidden here; otherwise the request below couldn't show
    // that hidden ticks are left out.
    ASSERT_FALSE(rowKeys(adapter->unscheduledRows()).contains(first));
    const QStringList searched = rowKeys(adapter->unscheduledRows());
    EXPECT_EQ(adapter->scheduleLook(), QStringLiteral("ready"));
    adapter->schedule(QStringLiteral("2024-03-20"));
    EXPECT_TRUE(waitUntil([&] { return adapter->scheduleLook() == u"busy"; }));
    // The bulk edit is followed by polling on the fake clock. Each round waits until a timer is
    // pending or the work has ended, then advances by one poll interval. The limit of six rounds
    // keeps a job that doesn't finish from looping for ever; `idle()` then fails the test.
    for (int round = 0; round < 6 && adapter->bloc()->runningCount() > 0; ++round) {
        waitUntil([&] { return clock.pendingCount() > 0 || adapter->bloc()->runningCount() == 0; });
        clock.advanceMs(CalendarBloc::kPollIntervalMs);
    }
    ASSERT_TRUE(idle());
    const auto edits = jira->requestsTo(QStringLiteral("/rest/api/3/bulk/issues/fields"));
    ASSERT_EQ(edits.size(), 1);
    // Two issues were ticked, but the body names just the second, the one that the search left
    // visible.
    EXPECT_EQ(bodyOf(edits.first()).at("selectedIssueIdsOrKeys"), (json::array{json::value(second.toStdString())}));
    // The count drops by one as soon as the work is done, even though the open sheet's rows stay
    // as they were.
    EXPECT_EQ(adapter->unscheduledCount(), count - 1);
    // The sheet's list keeps what it showed until the next search.
    EXPECT_EQ(rowKeys(adapter->unscheduledRows()), searched);
    EXPECT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Success"));
    EXPECT_EQ(dialogs.message(), CalendarBloc::scheduledMessage);
    // The result dialog has no button labels, as there is nothing to confirm.
    EXPECT_TRUE(dialogs.submitLabel().isEmpty());
    EXPECT_TRUE(dialogs.cancelLabel().isEmpty());
    adapter->unscheduledSearch(QString());
    EXPECT_EQ(adapter->unscheduledRows().size(), count - 1);
    adapter->schedule(QStringLiteral("not a day"));
    // An unreadable date sends nothing, so the earlier bulk request is still the only one.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/3/bulk/issues/fields")).size(), 1);
}

TEST_P(CalendarAdapterTest, QuickCreateSendsAFilledSummaryWithTheChosenTypeAndReportsAFailure)
{
    const QVariantList types = adapter->createTypes();
    ASSERT_GE(types.size(), 2);
    // A sub-task needs a parent issue, which quick create has no place to give.
    for (const QVariant &type : types)
        EXPECT_NE(type.toMap().value("name"), QStringLiteral("Sub-task"));
    // A summary made of spaces counts as empty. The events are processed and the component is idle
    // before the request list is checked, so a request would have had time to show.
    adapter->createIssue(QStringLiteral("   "));
    QCoreApplication::processEvents();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/3/issue")).isEmpty());
    // The index points into `createTypes()`, and the request below must carry the name found at
    // that same place.
    adapter->chooseCreateType(1);
    EXPECT_EQ(adapter->createType(), 1);
    adapter->createIssue(QStringLiteral("Plan the launch"));
    ASSERT_TRUE(waitUntil([&] { return !jira->requestsTo(QStringLiteral("/rest/api/3/issue")).isEmpty(); }));
    ASSERT_TRUE(idle());
    const json::value body = bodyOf(jira->requestsTo(QStringLiteral("/rest/api/3/issue")).first());
    EXPECT_EQ(textOf(body.at("fields").at("issuetype").as_object().if_contains("name")),
              adapter->createTypes().at(1).toMap().value("name").toString());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Success"));
    dialogs.dismiss();
    // The fault is added after the first creation has succeeded, so one test sees both outcomes.
    // The success dialog is dismissed beforehand so that the failure opens on its own.
    jira->addFault("POST", QStringLiteral("/rest/api/3/issue"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, "no")));
    adapter->createIssue(QStringLiteral("Again"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.message() == CalendarBloc::createFailedMessage; }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Failure"));
    EXPECT_EQ(dialogs.message(), CalendarBloc::createFailedMessage);
}

TEST_P(CalendarAdapterTest, TabletMonthDrawsBarsByWeekAndADaysEntriesOpenTheirIssue)
{
    // At 600 wide the tablet layout starts without the header row, and at 1024 it has one. The
    // last size stays in force, so the rest of the test runs at 1024 by 768.
    const struct
    {
        QSizeF size;
        bool tablet, header;
    } sizes[] = {{{400, 800}, false, false}, {{600, 900}, true, false}, {{1024, 768}, true, true}};
    for (const auto &s : sizes) {
        navigator.setWindowSize(s.size);
        EXPECT_EQ(adapter->tablet(), s.tablet) << s.size.width();
        EXPECT_EQ(adapter->headerRow(), s.header) << s.size.width();
    }
    const QVariantList weeks = adapter->weeks();
    // 25 February to 6 April 2024: six weeks, the neighbours' days blank.
    ASSERT_EQ(weeks.size(), 6);
    const QVariantList first = weeks.first().toMap().value("days").toList();
    QStringList todays;
    for (const QVariant &week : weeks)
        for (const QVariant &day : week.toMap().value("days").toList())
            if (day.toMap().value("today").toBool())
                todays << day.toMap().value("date").toString();
    // Today is marked once in the whole grid; a second mark would add another entry to the list.
    EXPECT_EQ(todays, QStringList{"2024-03-11"});
    // The first week runs from Sunday, 25 February: index 4 is Thursday the 29th, blank with day
    // 0, and index 5 is Friday, 1 March.
    EXPECT_EQ(first.at(4).toMap().value("day").toInt(), 0);
    EXPECT_EQ(first.at(5).toMap().value("day").toInt(), 1);
    QStringList barKeys;
    for (const QVariant &week : weeks)
        for (const QVariant &bar : week.toMap().value("bars").toList()) {
            const QVariantMap map = bar.toMap();
            barKeys << map.value("key").toString();
            // Bars use lanes 0 and 1 only, so a week draws at most two bars above one another.
            EXPECT_LT(map.value("lane").toInt(), 2);
            EXPECT_TRUE(map.value("subject").toString().startsWith(map.value("key").toString()));
        }
    QStringList shown;
    for (const IssuePtr &issue : loaded().issues.issues)
        shown << *issue->key;
    // The check goes one way: each bar must belong to a loaded issue, but an issue may have no bar
    // when the lanes of its week are taken.
    for (const QString &key : barKeys)
        EXPECT_TRUE(shown.contains(key)) << key.toStdString();

    // An issue on a day of March itself.
    IssuePtr some;
    // Declared outside the loop because the dates of the issue found are needed after the break.
    calendar_issues::Entry entry;
    for (const IssuePtr &issue : loaded().issues.issues) {
        entry = calendar_issues::entryFor(*issue, QDate(2024, 3, 11), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        // Two ranges overlap when each begins no later than the other ends. An entry from 27
        // February to 2 March passes, since 2 March is not before the 1st and 27 February is not
        // after the 31st.
        if (entry.last >= QDate(2024, 3, 1) && entry.first <= QDate(2024, 3, 31)) {
            some = issue;
            break;
        }
    }
    ASSERT_TRUE(some);
    // An entry that began in February is opened on 1 March, the first of its days that belongs to
    // the shown month.
    const QDate day = std::max(entry.first, QDate(2024, 3, 1));
    adapter->openDay(day.toString(Qt::ISODate));
    const QVariantMap sheet = adapter->daySheet().toMap();
    EXPECT_EQ(sheet.value("day").toInt(), day.day());
    EXPECT_EQ(sheet.value("weekday").toString(), QLocale(QLocale::English).toString(day, "ddd").toUpper());
    EXPECT_TRUE(rowKeys(sheet.value("rows").toList()).contains(*some->key));
    adapter->openIssue(*some->key);
    // The home screen and the details make two entries, so the issue was opened once, on top of
    // the calendar.
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, issueDetailsScreen);
    EXPECT_EQ(navigator.entries().last().arguments.value("issueKey"), *some->key);
    adapter->closeDay();
    EXPECT_TRUE(adapter->daySheet().toMap().isEmpty());
}

TEST_P(CalendarAdapterTest, SheetsOpenedWhileTheCalendarReloadsHoldNothingAndABadDayOpensNoSheet)
{
    adapter->openDay(QStringLiteral("2024-03-32"));
    EXPECT_TRUE(adapter->daySheet().toMap().isEmpty()) << "a day that does not read";

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holding the priority answer stops the reload halfway, for whichever method and API version
    // the component uses.
    jira->addFault("*", QStringLiteral("/rest/api/{version}/priority"), fake_jira::Fault::normal().heldBy(hold));
    adapter->refresh();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // A refresh drops the loaded state instead of keeping the old data on show, which is why the
    // sheets below have nothing to list.
    ASSERT_EQ(adapter->kind(), QStringLiteral("Initial"));
    for (const QString &kind : {QStringLiteral("status"), QStringLiteral("assignee"), QStringLiteral("priority"),
                                QStringLiteral("type")}) {
        adapter->openFilter(kind);
        const QVariantMap sheet = adapter->filterSheet().toMap();
        EXPECT_EQ(sheet.value("kind"), kind);
        EXPECT_FALSE(sheet.value("loaded").toBool()) << kind.toStdString();
        EXPECT_TRUE(sheet.value("rows").toList().isEmpty()) << kind.toStdString();
        // There are no rows to tick yet. The tap must be ignored and not remembered, which the
        // chip check after the release confirms.
        adapter->toggleFilterRow(0);
    }
    // The day itself is valid this time, so the missing sheet is due to the issues that have not
    // arrived.
    adapter->openDay(QStringLiteral("2024-03-11"));
    EXPECT_TRUE(adapter->daySheet().toMap().isEmpty()) << "no day sheet before the issues came";
    hold->release();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(adapter->chips().toMap().value("type").toBool()) << "a tap on the loading sheet ticks nothing";
}

TEST_P(CalendarAdapterTest, AnIssueBothSearchesFindShowsOnlyAsUnscheduled)
{
    // A site that changed between the two searches finds one undated issue in both.
    const QByteArray both = R"({"isLast": true, "issues": [{"id": "99001", "key": "BP-9001",
        "fields": {"summary": "Found twice"}}]})";
    // The fault answers twice, once for each search of a reload: the month's issues and the
    // unscheduled ones.
    jira->addFault("POST", searchPath(), fake_jira::Fault::answer(fake_jira::FakeResponse::json(both)).times(2));
    adapter->refresh();
    ASSERT_TRUE(idle());
    // The issue stays in the loaded list; it is the drawing of the weeks that must leave it out,
    // because it is already among the unscheduled.
    ASSERT_EQ(loaded().issues.issues.size(), 1);
    EXPECT_EQ(adapter->unscheduledCount(), 1);
    // Undated, it would have been a bar on today.
    for (const QVariant &week : adapter->weeks())
        EXPECT_TRUE(week.toMap().value("bars").toList().isEmpty());
}

TEST_P(CalendarAdapterTest, TextSearchNarrowsDotsAndRowsButNotTheUnscheduledCount)
{
    // Read before the search, so that the later comparison shows the count unaffected by the text.
    const int unscheduled = adapter->unscheduledCount();
    // No summary matches this text, so the dots and the bars must vanish altogether, a result that
    // doesn't depend on the seed.
    adapter->search(QStringLiteral("no issue is called this"));
    ASSERT_TRUE(idle());
    for (const QVariant &cell : adapter->days())
        EXPECT_EQ(cell.toMap().value("dots").toInt(), 0);
    for (const QVariant &week : adapter->weeks())
        EXPECT_TRUE(week.toMap().value("bars").toList().isEmpty());
    EXPECT_EQ(adapter->unscheduledCount(), unscheduled);
}

// The tests name paths such as /rest/api/3/issue and the bulk edit directly, which belong to
// Cloud, so this suite is instantiated for that deployment alone.
INSTANTIATE_TEST_SUITE_P(Cloud, CalendarAdapterTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         CalendarSite::deploymentName);

} // namespace
