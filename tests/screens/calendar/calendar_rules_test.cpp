#include "screens/calendar/calendar_month.h"
#include "screens/calendar/jql_builder.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarJql, OneClausePerSelectionEveryValueQuoted)
{
    const struct
    {
        const char *name;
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
    for (const auto &c : cases)
        EXPECT_EQ(JqlBuilder::buildJql(c.assignees, c.types, c.priorities, c.project, c.statuses), c.jql) << c.name;
}

TEST(CalendarJql, DateFieldsAndTheMonthsWindow)
{
    EXPECT_EQ(JqlBuilder::fieldName(QStringLiteral("customfield_10015")), QStringLiteral("cf[10015]"));
    EXPECT_EQ(JqlBuilder::fieldName(QStringLiteral("duedate")), QStringLiteral("duedate"));
    EXPECT_EQ(JqlBuilder::fieldName(QStringLiteral("Start date\") OR (x")), QStringLiteral(R"("Start date\") OR (x")"));
    EXPECT_EQ(JqlBuilder::fieldName(QString()), QString());

    const QDate first(2026, 3, 1);
    const QDate last(2026, 4, 4);
    EXPECT_EQ(JqlBuilder::overlapping(QStringLiteral("customfield_10015"), QStringLiteral("duedate"), first, last),
              QStringLiteral(R"(((cf[10015] <= "2026-04-04" AND (duedate >= "2026-03-01" OR (duedate is EMPTY AND cf[10015] >= "2026-03-01"))))"
                             R"( OR (cf[10015] is EMPTY AND duedate >= "2026-03-01" AND duedate <= "2026-04-04")))"));
    // Without the configuration only the due date is known; with neither field nothing is.
    EXPECT_EQ(JqlBuilder::overlapping(QString(), QStringLiteral("duedate"), first, last),
              QStringLiteral(R"((duedate >= "2026-03-01" AND duedate <= "2026-04-04"))"));
    EXPECT_EQ(JqlBuilder::overlapping(QStringLiteral("duedate"), QStringLiteral("duedate"), first, last),
              QStringLiteral(R"((duedate >= "2026-03-01" AND duedate <= "2026-04-04"))"));
    EXPECT_EQ(JqlBuilder::overlapping(QString(), QString(), first, last), QString());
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
        EXPECT_EQ(shown.first.dayOfWeek(), 7) << c.name;
        EXPECT_EQ(shown.last.dayOfWeek(), 6) << c.name;
    }
}

} // namespace
