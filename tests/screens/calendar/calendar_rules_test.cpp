/*
 * Checks the calendar's rules as plain functions, with no app, window or site. The tests cover the
 * text of the JQL queries, the weeks a month shows, how an issue's fields become days and entries,
 * and how entries are laid out as bars. Most are tables of named cases compared with EXPECT, so
 * one failing row does not hide the rest. Issues are built from JSON by issueWith(), and today and
 * the time zone are passed in, so results do not depend on the machine's date or zone.
 */
#include "screens/calendar/calendar_issues.h"
#include "screens/calendar/calendar_layout.h"
#include "screens/calendar/calendar_month.h"
#include "screens/calendar/jql_builder.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(CalendarJql, OneClausePerSelectionEveryValueQuoted)
{
    const struct
    {
        const char *name;
        // The members follow the order of buildJql's parameters, where types come before
        // priorities. Both are string lists, so a swap would still compile. The clauses in the
        // query come in another order: status, assignee, priority, issuetype.
        QStringList assignees, types, priorities;
        QString project;
        QStringList statuses;
        QString jql;
    } cases[] = {
        {"nothing selected", {}, {}, {}, "TRL", {}, R"(project = "TRL")"},
        {"only Unassigned", {"-1"}, {}, {}, "TRL", {}, R"(project = "TRL" AND assignee in (Empty))"},
        {"a status and Unassigned", {"-1"}, {}, {}, "TRL", {"In Progress"},
         R"(project = "TRL" AND status in ("In Progress") AND assignee in (Empty))"},
        {"assignees by account id, a user named Unassigned among them", {"5b10a2844c20165700ede21g", "Unassigned"}, {}, {},
         "TRL", {}, R"(project = "TRL" AND assignee in ("5b10a2844c20165700ede21g", "Unassigned"))"},
        {"every kind, in the fixed order", {"a1"}, {"Bug", "Task"}, {"High"}, "TRL", {"To Do", "Done"},
         R"(project = "TRL" AND status in ("To Do", "Done") AND assignee in ("a1") AND priority in ("High") AND issuetype in ("Bug", "Task"))"},
        {"quotes and backslashes stay inside their value", {}, {"Say \"hi\""}, {}, "T\"R) OR (x", {"a\\b"},
         R"(project = "T\"R) OR (x" AND status in ("a\\b") AND issuetype in ("Say \"hi\""))"},
    };
    // The "-1" assignee stands for nobody and becomes the bare JQL word Empty, while a user id of
    // "Unassigned" is quoted like any other value. A kind with no selection adds no clause, since
    // JQL does not accept an empty list.
    for (const auto &c : cases)
        EXPECT_EQ(JqlBuilder::buildJql(c.assignees, c.types, c.priorities, c.project, c.statuses), c.jql) << c.name;
}

TEST(CalendarJql, DateFieldsAndTheMonthsWindow)
{
    // A custom field is named by its number, and a simple name stays as it is. A name with other
    // characters is quoted with its inner quotes escaped, so it cannot end early and change the
    // query. An empty name stays empty.
    EXPECT_EQ(JqlBuilder::fieldName(QStringLiteral("customfield_10015")), QStringLiteral("cf[10015]"));
    EXPECT_EQ(JqlBuilder::fieldName(QStringLiteral("duedate")), QStringLiteral("duedate"));
    EXPECT_EQ(JqlBuilder::fieldName(QStringLiteral("Start date\") OR (x")), QStringLiteral(R"("Start date\") OR (x")"));
    EXPECT_EQ(JqlBuilder::fieldName(QString()), QString());

    // The window is the weeks on show, not the month: Sunday 1 March to Saturday 4 April.
    const QDate first(2026, 3, 1);
    const QDate last(2026, 4, 4);
    // Three kinds of issue match. One from 20 February to 3 March does, as it starts before the
    // window's end and is due after its start. One with a start but no due date must start inside
    // the window, and one with just a due date must be due inside it.
    EXPECT_EQ(JqlBuilder::overlapping(QStringLiteral("customfield_10015"), QStringLiteral("duedate"), first, last),
              QStringLiteral(R"(((cf[10015] <= "2026-04-04" AND (duedate >= "2026-03-01" OR (duedate is EMPTY AND cf[10015] >= "2026-03-01"))))"
                             R"( OR (cf[10015] is EMPTY AND duedate >= "2026-03-01" AND duedate <= "2026-04-04")))"));
    // Without the configuration only the due date is known; with neither field nothing is.
    EXPECT_EQ(JqlBuilder::overlapping(QString(), QStringLiteral("duedate"), first, last),
              QStringLiteral(R"((duedate >= "2026-03-01" AND duedate <= "2026-04-04"))"));
    // The same field given as start and end is treated as a due date alone, so the condition is
    // not written twice.
    EXPECT_EQ(JqlBuilder::overlapping(QStringLiteral("duedate"), QStringLiteral("duedate"), first, last),
              QStringLiteral(R"((duedate >= "2026-03-01" AND duedate <= "2026-04-04"))"));
    // With no field known there is no condition to write, and the empty string says so; a caller
    // that joins it with AND has to check for that.
    EXPECT_EQ(JqlBuilder::overlapping(QString(), QString(), first, last), QString());
    // An issue counts as unscheduled when both fields are empty, so a start date alone is enough
    // to keep it out.
    EXPECT_EQ(JqlBuilder::unscheduled(QStringLiteral("customfield_10015"), QStringLiteral("duedate")),
              QStringLiteral("(cf[10015] is EMPTY AND duedate is EMPTY)"));
    EXPECT_EQ(JqlBuilder::unscheduled(QStringLiteral("duedate"), QStringLiteral("duedate")), QStringLiteral("(duedate is EMPTY)"));
    EXPECT_EQ(JqlBuilder::unscheduled(QString(), QString()), QString());
}

TEST(CalendarMonth, WholeWeeksFromSundayAcrossSummerTimeAndTheYearsEnd)
{
    using calendar_month::Days;
    const struct
    {
        const char *name;
        QDate day;
        // The month holds its first and last day, and shown widens that to whole weeks. November
        // 2026 starts on a Sunday, so no day is added in front, but it ends on a Monday and runs
        // on to Saturday 5 December.
        Days month, shown;
    } cases[] = {
        // Summer time starts on 29 March 2026 in Europe and on 8 March in America: days stay days.
        {"March 2026", {2026, 3, 29}, {{2026, 3, 1}, {2026, 3, 31}}, {{2026, 3, 1}, {2026, 4, 4}}},
        {"November 2026", {2026, 11, 1}, {{2026, 11, 1}, {2026, 11, 30}}, {{2026, 11, 1}, {2026, 12, 5}}},
        {"December into January", {2026, 12, 31}, {{2026, 12, 1}, {2026, 12, 31}}, {{2026, 11, 29}, {2027, 1, 2}}},
        {"January from December", {2027, 1, 15}, {{2027, 1, 1}, {2027, 1, 31}}, {{2026, 12, 27}, {2027, 2, 6}}},
        {"a leap February", {2028, 2, 10}, {{2028, 2, 1}, {2028, 2, 29}}, {{2028, 1, 30}, {2028, 3, 4}}},
        {"a month ending on a Saturday", {2026, 10, 5}, {{2026, 10, 1}, {2026, 10, 31}}, {{2026, 9, 27}, {2026, 10, 31}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(calendar_month::monthOf(c.day), c.month) << c.name;
        const Days shown = calendar_month::shownWeeksOf(c.day);
        EXPECT_EQ(shown, c.shown) << c.name << ": " << shown.first.toString(Qt::ISODate).toStdString() << " to "
                                  << shown.last.toString(Qt::ISODate).toStdString();
        // Qt numbers the days from Monday as 1 to Sunday as 7, so the first shown day must be a
        // Sunday and the last a Saturday.
        EXPECT_EQ(shown.first.dayOfWeek(), 7) << c.name;
        EXPECT_EQ(shown.last.dayOfWeek(), 6) << c.name;
    }
}


namespace json = boost::json;

// Gives the issue its key as its id too. The fields are taken by value, so a row of a constant
// table is copied and stays unchanged.
model::IssuePtr issueWith(const char *key, json::object fields)
{
    return model::Issue::fromJson(json::object{{"id", key}, {"key", key}, {"fields", std::move(fields)}});
}

// Stands for the account's zone: one hour ahead of UTC in winter and two in summer, so late
// evening in UTC is already the next day here.
const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));

TEST(CalendarIssues, PreparationReadsTheConfiguredFieldsAsText)
{
    const struct
    {
        const char *name;
        json::object fields;
        std::optional<QString> start, due;
        bool unscheduled;
    } cases[] = {
        {"both", {{"customfield_10015", "2026-03-02"}, {"duedate", "2026-03-05"}}, "2026-03-02", "2026-03-05", false},
        {"a start only is scheduled", {{"customfield_10015", "2026-03-02"}, {"duedate", nullptr}}, "2026-03-02", std::nullopt, false},
        {"a due date only", {{"duedate", "2026-03-05"}}, std::nullopt, "2026-03-05", false},
        {"neither", {{"summary", "x"}}, std::nullopt, std::nullopt, true},
        {"Jira's own start date is not the calendar's", {{"startdate", "2026-03-02"}}, std::nullopt, std::nullopt, true},
        {"a value of another kind is none", {{"customfield_10015", 20260302}, {"duedate", json::object{}}}, std::nullopt, std::nullopt, true},
    };
    for (const auto &c : cases) {
        const model::IssuePtr issue = issueWith("BP-1", c.fields);
        // Writes the configured fields' text into startdate and duedate, where the other calendar
        // functions read it. It replaces what was there: an issue with Jira's own startdate but no
        // customfield_10015 ends up without a start. Numbers and objects count as no date.
        calendar_issues::prepare(*issue, QStringLiteral("customfield_10015"), QStringLiteral("duedate"));
        EXPECT_EQ(issue->fields->startdate, c.start) << c.name;
        EXPECT_EQ(issue->fields->duedate, c.due) << c.name;
        EXPECT_EQ(calendar_issues::isUnscheduled(*issue), c.unscheduled) << c.name;
    }
    // An issue that was never filled from JSON must be accepted too, and counts as unscheduled.
    model::Issue bare;
    EXPECT_TRUE(calendar_issues::isUnscheduled(bare));
}

TEST(CalendarIssues, TextSearchByKeyOrSummaryCaseAside)
{
    const model::IssuePtr issue = issueWith("TRL-12", {{"summary", "Fix the Login"}});
    const struct
    {
        const char *query;
        bool found;
    } cases[] = {{"", true}, {"trl-1", true}, {"TRL", true}, {"login", true}, {"LOGIN", true}, {" login", true},
                 {"  login", false}, {"logout", false}};
    // The query may match any part of the text, so "trl-1" finds TRL-12. Its spaces count: "
    // login" matches the space before "Login", while two spaces match nothing.
    for (const auto &c : cases)
        EXPECT_EQ(calendar_issues::matches(*issue, QString::fromUtf8(c.query)), c.found) << c.query;
    model::Issue bare;
    // An empty query matches even an issue without key and summary; any other text finds nothing
    // there.
    EXPECT_TRUE(calendar_issues::matches(bare, QString()));
    EXPECT_FALSE(calendar_issues::matches(bare, QStringLiteral("a")));
}

TEST(CalendarIssues, DaysOfDatesAndTimesInTheAccountsZone)
{
    const struct
    {
        const char *text;
        std::optional<QDate> day;
    } cases[] = {
        {"2026-03-29", QDate(2026, 3, 29)},
        // 23:30 UTC on the night summer time begins is already the next day in Berlin.
        {"2026-03-28T23:30:00.000+0000", QDate(2026, 3, 29)},
        {"2026-03-29T21:30:00.000+0000", QDate(2026, 3, 29)},
        {"2026-03-29T22:30:00.000+0000", QDate(2026, 3, 30)},
        {"2026-12-31T23:30:00.000+0000", QDate(2027, 1, 1)},
        {"2026-02-30", std::nullopt},
        {"soon", std::nullopt},
    };
    // A bare date is taken as it stands, and a time is first moved to the zone. On 29 March 21:30
    // UTC is 23:30 in Berlin, the same day, but 22:30 UTC is 00:30 on the 30th. The 30th of
    // February has the right form but is no day, so it gives none.
    for (const auto &c : cases)
        EXPECT_EQ(calendar_issues::dayOf(QString::fromUtf8(c.text), berlin), c.day) << c.text;
}

TEST(CalendarIssues, EventsForADayByTheDueDateOnly)
{
    const QDate today(2026, 3, 11);
    const QList<model::IssuePtr> issues{
        issueWith("A-1", {{"duedate", "2026-03-29"}}),
        issueWith("A-2", {{"startdate", "2026-03-29"}}),
        issueWith("A-3", {{"duedate", "2026-03-29T10:00:00.000+0000"}}),
        issueWith("A-4", {{"duedate", "later"}}),
        issueWith("A-5", {{"duedate", "2026-03-30"}}),
    };
    // These issues do not go through prepare(), so the start is set by hand to be sure A-2 has
    // one; it must still be missing on that day.
    issues.at(1)->fields->startdate = QStringLiteral("2026-03-29");
    const auto keys = [&](QDate day) {
        QStringList found;
        // The key can be read without a check because issueWith() gives each of these issues one.
        for (const auto &issue : calendar_issues::eventsForDay(day, issues, today, berlin))
            found << *issue->key;
        return found;
    };
    // A-3 is due at 10:00 UTC, noon in Berlin, so it falls on the same day as the bare date of
    // A-1. The result keeps the order of the list.
    EXPECT_EQ(keys(QDate(2026, 3, 29)), (QStringList{"A-1", "A-3"}));
    // An unreadable due date stands on today.
    EXPECT_EQ(keys(today), QStringList{"A-4"});
    EXPECT_EQ(keys(QDate(2026, 3, 30)), QStringList{"A-5"});
    EXPECT_TRUE(keys(QDate(2026, 3, 28)).isEmpty());
}

TEST(CalendarIssues, EntriesSpanTheirDaysAndShowTheResolution)
{
    const QDate today(2026, 3, 11);
    const struct
    {
        const char *name;
        json::object fields;
        QDate first, last;
        QString subject;
        bool done;
    } cases[] = {
        {"both dates", {{"summary", "Plan"}}, {2026, 3, 2}, {2026, 3, 5}, "BP-1 - Plan", false},
        {"start only", {{"summary", "Plan"}}, {2026, 3, 2}, {2026, 3, 2}, "BP-1 - Plan", false},
        {"due only", {}, {2026, 3, 5}, {2026, 3, 5}, "BP-1 - ", false},
        {"neither stands on today", {}, today, today, "BP-1 - ", false},
        {"done strikes the key", {{"summary", "Ship"}, {"resolution", json::object{{"name", "Done"}}}}, today, today,
         QStringLiteral("B\u0336P\u0336-\u03361\u0336 - Ship"), true},
        {"another resolution is red", {{"resolution", json::object{{"name", "Won't Do"}}}}, today, today, "BP-1 - ", false},
    };
    int row = 0;
    for (const auto &c : cases) {
        const model::IssuePtr issue = issueWith("BP-1", c.fields);
        // The dates go by the row's place in the table: rows 0 and 1 get a start, rows 0 and 2 a
        // due date. New cases must therefore come after the first three or these conditions must
        // change with them.
        if (row == 0 || row == 1)
            issue->fields->startdate = QStringLiteral("2026-03-02");
        if (row == 0 || row == 2)
            issue->fields->duedate = QStringLiteral("2026-03-05");
        ++row;
        // A missing date takes the value of the other, so such an entry lasts one day; with
        // neither it stands on today.
        const calendar_issues::Entry entry = calendar_issues::entryFor(*issue, today, berlin);
        EXPECT_EQ(entry.first, c.first) << c.name;
        EXPECT_EQ(entry.last, c.last) << c.name;
        // The subject is the key, " - " and the summary, and the separator stays when there is no
        // summary. For a done issue the combining stroke U+0336 follows each character of the key,
        // so "BP-1" becomes eight code units.
        EXPECT_EQ(entry.subject, c.subject) << c.name;
        EXPECT_EQ(entry.done, c.done) << c.name;
        // The colours follow done alone, so "Won't Do" looks the same as an issue with no
        // resolution.
        EXPECT_EQ(entry.color, c.done ? QColor(0xAD, 0xE9, 0xAF) : QColor(0xF8, 0xD9, 0xD6)) << c.name;
        EXPECT_EQ(entry.textColor, c.done ? QColor(0x1E, 0x5B, 0x20) : QColor(0xA4, 0x26, 0x1C)) << c.name;
        // The key member stays plain even when the subject shows it struck through, so it can
        // still identify the issue.
        EXPECT_EQ(entry.key, QStringLiteral("BP-1")) << c.name;
    }
}

TEST(CalendarLayout, BarsAreCutPerWeekPutInLanesAndTheRestCounted)
{
    using calendar_issues::Entry;
    // The layout is tested by the days alone, so the remaining members are left empty.
    const auto entry = [](QDate first, QDate last) { return Entry{first, last, {}, {}, false, {}, {}}; };
    // March 2026: Sunday the 1st to Tuesday the 31st, five weeks.
    const QList<Entry> entries{
        entry({2026, 2, 20}, {2026, 3, 3}),  // from February: cut at the 1st
        entry({2026, 3, 6}, {2026, 3, 9}),   // crosses into the second week
        entry({2026, 3, 2}, {2026, 3, 2}),
        entry({2026, 3, 2}, {2026, 3, 2}),   // a third on the 2nd: hidden
        entry({2026, 3, 30}, {2026, 4, 2}),  // into April: cut at the 31st
        entry({2026, 4, 5}, {2026, 4, 6}),   // another month: nowhere
    };
    // The day in the middle of the month only picks the month, and 2 is the number of lanes per
    // week. The weeks start on the 1st, 8th, 15th, 22nd and 29th.
    const QList<calendar_layout::Week> weeks = calendar_layout::layMonth(QDate(2026, 3, 17), entries, 2);
    ASSERT_EQ(weeks.size(), 5);
    EXPECT_EQ(weeks.at(0).first, QDate(2026, 3, 1));
    using Bar = calendar_layout::Bar;
    // A bar reads as entry index, first column, number of days, lane. Entry 0 covers Sunday to
    // Tuesday in lane 0, so entry 2 on Monday goes to lane 1. Entry 1 starts on Friday, when lane
    // 0 is free again. The bars come by their column, not by entry index.
    EXPECT_EQ(weeks.at(0).bars, (QList<Bar>{{0, 0, 3, 0}, {2, 1, 1, 1}, {1, 5, 2, 0}}));
    // Hidden entries are kept per column. Entry 3 falls on Monday the 2nd, where both lanes are
    // taken, so it is listed under column 1 and not under Tuesday.
    EXPECT_EQ(weeks.at(0).hidden.at(1), QList<int>{3});
    EXPECT_TRUE(weeks.at(0).hidden.at(2).isEmpty());
    // The rest of entry 1, the 8th and 9th, becomes a bar of its own from column 0, with its lane
    // chosen anew in this week.
    EXPECT_EQ(weeks.at(1).bars, (QList<Bar>{{1, 0, 2, 0}}));
    EXPECT_EQ(weeks.at(4).first, QDate(2026, 3, 29));
    // Monday the 30th and Tuesday the 31st give two days from column 1. The bar stops there
    // although the week itself runs to 4 April.
    EXPECT_EQ(weeks.at(4).bars, (QList<Bar>{{4, 1, 2, 0}}));
    for (const auto &week : weeks)
        for (const Bar &bar : week.bars)
            EXPECT_NE(bar.entry, 5);
    // Lists the indexes of all entries on the day in their given order, including entry 3, which
    // has no bar in the month.
    EXPECT_EQ(calendar_layout::entriesOn(QDate(2026, 3, 2), entries), (QList<int>{0, 2, 3}));
}

} // namespace
