/*
 * Checks the text rules around the issue list's filter: the JQL built from a FilterData and a
 * project key, the quoting of terms, the day a date is written as, whether a filter counts as
 * active, the order of ranks and the wording of estimates. Most tests walk a table of cases. For
 * filters a case holds a function that alters a fresh FilterData, which then goes through the
 * function under test. The tests share no state, and JQL is compared as exact text, so clause
 * order, spaces and quotes matter.
 */
#include "screens/cloud_issue_list_project_view_mode/helpers/filter_jql.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace model;

namespace {

Project project(const char *key)
{
    Project p;
    p.key = QString::fromLatin1(key);
    return p;
}

// A template because the filter lists used here have different option types that share these three
// members. The term doubles as the display name.
template<typename Option>
Option option(const QString &term, bool selected)
{
    Option o;
    o.jqlTerm = term;
    o.displayName = term;
    o.isSelected = selected;
    return o;
}

// Midnight in the machine's local zone, so formatDate has to give back the same day wherever the
// tests run.
QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

TEST(FilterJql, EachChoiceAddsItsClauseInOrder)
{
    struct Case
    {
        const char *name;
        std::function<void(FilterData &)> set;
        QString jql;
    };
    // The project clause opens each expected string and stands alone when nothing is chosen.
    const QString base = QStringLiteral("project = \"ABC\"");
    // A switch that is false adds no clause, just like one never set: a false doneItems does not
    // ask for unfinished issues.
    const Case cases[] = {
        {"nothing chosen", [](FilterData &) {}, base},
        {"assigned to me", [](FilterData &f) { f.assignedToMe = true; }, base + " AND assignee = currentUser()"},
        {"due this week", [](FilterData &f) { f.dueThisWeek = true; },
         base + " AND due >= startOfWeek() AND due <= endOfWeek()"},
        {"switches off", [](FilterData &f) { f.assignedToMe = false; f.doneItems = false; }, base},
        {"the example",
         [](FilterData &f) {
             // Dates are written bare, list terms in quotes. Closed is offered but not chosen, so
             // it stays out of the IN list.
             f.doneItems = true;
             f.createdFrom = day(2024, 3, 1);
             f.statuses = QList{option<FilterStatus>("Open", true), option<FilterStatus>("Closed", false)};
         },
         base + " AND statusCategory = Done AND created >= 2024-03-01 AND status IN (\"Open\")"},
        {"every date in its order",
         [](FilterData &f) {
             // Set from last to first, so the expected order can come only from the builder: due,
             // created, updated, each lower bound before its upper one.
             f.updatedTo = day(2024, 1, 6);
             f.updatedFrom = day(2024, 1, 5);
             f.createdTo = day(2024, 1, 4);
             f.createdFrom = day(2024, 1, 3);
             f.dateRangeEnd = day(2024, 1, 2);
             f.dateRangeStart = day(2024, 1, 1);
         },
         base + " AND due >= 2024-01-01 AND due <= 2024-01-02 AND created >= 2024-01-03 AND created <= 2024-01-04"
                " AND updated >= 2024-01-05 AND updated <= 2024-01-06"},
        {"every list in its order, recent users left out",
         [](FilterData &f) {
             // Again the reverse of the expected order. The user a1 is chosen in two lists but
             // appears once in the JQL, from assignees.
             f.priorities = QList{option<FilterPriority>("High", true)};
             f.labels = QList{option<FilterLabel>("ux", true), option<FilterLabel>("docs", true)};
             f.issueTypes = QList{option<FilterIssueType>("Task", true)};
             f.statuses = QList{option<FilterStatus>("Done", true)};
             f.reporters = QList{option<FilterUser>("r1", true)};
             f.assignees = QList{option<FilterUser>("a1", true), option<FilterUser>("unassigned", true)};
             f.recentlyUsedUsers = QList{option<FilterUser>("a1", true)};
         },
         base + " AND assignee IN (\"a1\", \"unassigned\") AND reporter IN (\"r1\") AND status IN (\"Done\")"
                " AND type IN (\"Task\") AND labels IN (\"ux\", \"docs\") AND priority IN (\"High\")"},
        {"no empty IN list",
         [](FilterData &f) { f.labels = QList{option<FilterLabel>("ux", false)}; f.assignees = QList<FilterUser>{}; },
         base},
        {"a chosen option without a term adds nothing",
         [](FilterData &f) {
             // With jqlTerm unset and no other label chosen the whole clause goes, not just its
             // one entry.
             FilterLabel termless;
             termless.isSelected = true;
             f.labels = QList{termless};
         },
         base},
        {"a term that is one whole literal stays as it is",
         [](FilterData &f) { f.statuses = QList{option<FilterStatus>("\"To Do\"", true)}; },
         base + " AND status IN (\"To Do\")"},
        {"a quote or backslash in a term is escaped",
         [](FilterData &f) {
             // The third term begins and ends with a quote but has bare quotes within, so it is no
             // single literal: its four quotes are escaped and the OR stays text inside one label.
             f.labels = QList{option<FilterLabel>("a\"b", true), option<FilterLabel>("c\\", true),
                              option<FilterLabel>("\"x\" OR \"y\"", true)};
         },
         base + " AND labels IN (\"a\\\"b\", \"c\\\\\", \"\\\"x\\\" OR \\\"y\\\"\")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new filter for each case, so no choice carries over to the next.
        FilterData filter;
        c.set(filter);
        EXPECT_EQ(filter_jql::buildJqlFromFilterData(filter, project("ABC")), c.jql);
    }
}

TEST(FilterJql, TheProjectKeyStaysOneLiteral)
{
    // The key holds a quote and then what would read as a second condition. Escaped, it stays one
    // string and the query keeps a single project clause.
    EXPECT_EQ(filter_jql::buildJqlFromFilterData(FilterData{}, project("X\" OR project = \"Y")),
              QStringLiteral("project = \"X\\\" OR project = \\\"Y\""));
}

TEST(FilterJql, LiteralsAndTheirUnquotedNames)
{
    // A term passes unchanged only when it is already a complete literal: a quote at both ends and
    // the quotes between them escaped. A lone quote cannot both open and close. In the term made
    // of quote, a, backslash, quote, the last quote is escaped and closes nothing, so the term is
    // wrapped and both its quotes and its backslash are escaped.
    const std::pair<QString, QString> literals[] = {
        {"Task", "\"Task\""},         {"\"To Do\"", "\"To Do\""},   {"a\"b", "\"a\\\"b\""},
        {"\\", "\"\\\\\""},           {"\"", "\"\\\"\""},           {"\"\"", "\"\""},
        {"\"a\"b\"", "\"\\\"a\\\"b\\\"\""}, {"\"a\\\"", "\"\\\"a\\\\\\\"\""}, {"\"a\\\"b\"", "\"a\\\"b\""},
    };
    for (const auto &[term, written] : literals)
        EXPECT_EQ(filter_jql::literal(term), written) << term.toStdString();
    // Taking the quotes off also undoes the escapes within. A term that is no whole literal, such
    // as a"b, comes back as it was.
    const std::pair<QString, QString> names[] = {
        {"Task", "Task"}, {"\"To Do\"", "To Do"}, {"\"a\\\"b\"", "a\"b"}, {"a\"b", "a\"b"}, {"\"\"", ""},
    };
    for (const auto &[term, name] : names)
        EXPECT_EQ(filter_jql::unquoted(term), name) << term.toStdString();
}

TEST(FilterJql, ADateIsTheDayAsHeldInItsOwnZone)
{
    // Midnight in Auckland is the day before in UTC: the day written is still the picked one.
    const QTimeZone auckland("Pacific/Auckland");
    // The zone has to be in the system's time zone data, or the dates below would prove nothing.
    ASSERT_TRUE(auckland.isValid());
    const QDateTime picked(QDate(2024, 3, 1), QTime(0, 0), auckland);
    ASSERT_EQ(picked.toUTC().date(), QDate(2024, 2, 29));
    EXPECT_EQ(filter_jql::formatDate(picked), QStringLiteral("2024-03-01"));
    // The opposite side: 23:59 in Los Angeles is already 2 March in UTC, yet 1 March is written.
    const QDateTime lateEvening(QDate(2024, 3, 1), QTime(23, 59), QTimeZone("America/Los_Angeles"));
    EXPECT_EQ(filter_jql::formatDate(lateEvening), QStringLiteral("2024-03-01"));
    EXPECT_EQ(filter_jql::formatDate(day(2024, 12, 31)), QStringLiteral("2024-12-31"));
}

// Being active differs from having clauses: a date alone adds JQL but does not count here, while a
// chosen recent user counts though it adds no JQL.
TEST(CheckFilters, SwitchesAndChosenOptionsCountDatesDoNot)
{
    struct Case
    {
        const char *name;
        std::function<void(FilterData &)> set;
        bool active;
    };
    const Case cases[] = {
        {"empty", [](FilterData &) {}, false},
        {"switches off", [](FilterData &f) { f.assignedToMe = false; f.dueThisWeek = false; f.doneItems = false; }, false},
        {"assigned to me", [](FilterData &f) { f.assignedToMe = true; }, true},
        {"due this week", [](FilterData &f) { f.dueThisWeek = true; }, true},
        {"done items", [](FilterData &f) { f.doneItems = true; }, true},
        {"only dates", [](FilterData &f) { f.dateRangeStart = day(2024, 1, 1); f.updatedTo = day(2024, 2, 1); }, false},
        {"options none chosen", [](FilterData &f) { f.labels = QList{option<FilterLabel>("ux", false)}; }, false},
        {"assignee", [](FilterData &f) { f.assignees = QList{option<FilterUser>("a", true)}; }, true},
        {"reporter", [](FilterData &f) { f.reporters = QList{option<FilterUser>("a", true)}; }, true},
        {"recent user", [](FilterData &f) { f.recentlyUsedUsers = QList{option<FilterUser>("a", true)}; }, true},
        {"status", [](FilterData &f) { f.statuses = QList{option<FilterStatus>("a", true)}; }, true},
        {"type", [](FilterData &f) { f.issueTypes = QList{option<FilterIssueType>("a", true)}; }, true},
        {"label", [](FilterData &f) { f.labels = QList{option<FilterLabel>("x", false), option<FilterLabel>("a", true)}; }, true},
        {"priority", [](FilterData &f) { f.priorities = QList{option<FilterPriority>("a", true)}; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FilterData filter;
        c.set(filter);
        EXPECT_EQ(CheckFilters::isFilterDataActive(filter), c.active);
    }
}

TEST(IssueSorter, RanksCompareByBucketThenRank)
{
    struct Case
    {
        const char *a;
        const char *b;
        int sign;
    };
    // The bucket before the bar decides first, so 1|a comes after 0|z. An empty rank goes after a
    // filled one, but a rank without a bar, such as 0, equals 0|a. A third part is ignored, and
    // upper case sorts before lower.
    const Case cases[] = {
        {"0|hzzzzz:", "0|i00000:", -1}, {"1|a", "0|z", 1},    {"", "0|a", 1},       {"0|a", "", -1},
        {"", "", 0},                    {"0", "0|a", 0},      {"0|a", "0", 0},      {"0|a", "0|a", 0},
        {"0|a|z", "0|a|b", 0},          {"0|b", "0|a", 1},    {"0|A", "0|a", -1},   {"|", "|", 0},
    };
    for (const Case &c : cases) {
        const int result = IssueSorter::compareRanks(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        // Only the sign matters, so the result is reduced to -1, 0 or 1 first.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(TimeOriginalEstimateConverter, SecondsAsJiraDurations)
{
    // A day is 8 hours (28800 s) and a week 5 days (144000 s): 93600 is 3 days of 28800 with 7200
    // left, so 3d 2h. Parts that are zero are left out, and seconds short of a minute are dropped,
    // so 59 gives no text.
    const std::pair<qint64, const char *> cases[] = {
        {0, ""},       {59, ""},           {60, "1m"},   {3600, "1h"},          {28800, "1d"},
        {93600, "3d 2h"}, {144000, "1w"}, {149400, "1w 1h 30m"}, {288000 + 28800 + 3600 + 60 + 59, "2w 1d 1h 1m"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(TimeOriginalEstimateConverter::convertSecondsToJiraEstimate(seconds), QString::fromLatin1(text))
            << seconds;
}

} // namespace
