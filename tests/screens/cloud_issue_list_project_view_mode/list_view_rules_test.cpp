/*
 * Checks the rules that turn issues, fields and filter choices into what the list shows and what
 * an edit sends. Small builders make fields, issues and options with just the members a test
 * needs, and the tests pass them straight to the functions of list_view_rules. Covered are
 * grouping, merging the fields of several issue types, sorting by rank, searching, writing edited
 * values, and combining labels and filter choices. Results are often flattened to short strings or
 * ids, so one comparison covers both content and order.
 */
#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <random>

using namespace cloud_list;

using namespace model;
namespace json = boost::json;
namespace rules = list_view_rules;

namespace {

// Called without a value it makes a field that is present but holds nothing, which the rules must
// treat like a missing one in the grouping and rank tests.
JiraField field(const char *id, const char *type, JiraField::Value value = {})
{
    JiraField f;
    f.fieldId = QString::fromLatin1(id);
    f.type = QString::fromLatin1(type);
    f.value = std::move(value);
    return f;
}

// The number n goes into both id and issueId, so rows built with different numbers can be told
// apart after sorting or grouping.
JiraIssue issue(int n, QList<JiraField> fields = {})
{
    JiraIssue i;
    i.id = QStringLiteral("node-%1").arg(n);
    i.issueId = n;
    i.fields = std::move(fields);
    return i;
}

JiraIssue keyed(int n, const QString &summary, const QString &rank = {})
{
    QList<JiraField> fields{field("issuekey", "issuekey", QStringLiteral("BP-%1").arg(n)),
                            field("summary", "summary", summary)};
    // A null rank leaves the field out altogether; a rank such as "bad" is still stored as given.
    if (!rank.isNull())
        fields << field("rank", "com.pyxis.greenhopper.jira:gh-lexo-rank", rank);
    return issue(n, fields);
}

JiraProjectField projectField(const char *id, QList<FieldOption> options = {})
{
    JiraProjectField f = JiraProjectField::withId(QString::fromLatin1(id));
    f.name = QString::fromLatin1(id).toUpper();
    f.fieldOptions = std::move(options);
    return f;
}

FieldOption fieldOption(const char *id, const char *value)
{
    FieldOption o;
    o.optionId = QString::fromLatin1(id);
    o.value = QString::fromLatin1(value);
    return o;
}

// Flattens each group to its title and row numbers, as in "Done:1,3", keeping the order of groups
// and of rows within them.
QStringList titles(const GroupedIssues &groups)
{
    QStringList out;
    for (const auto &[title, rows] : groups) {
        QStringList ids;
        for (const JiraIssue &row : rows)
            ids << QString::number(row.issueId);
        out << title + QLatin1Char(':') + ids.join(QLatin1Char(','));
    }
    return out;
}

// The id is the same for each status made here, so Done and To Do can end up in separate groups
// only by their names. A null name leaves the name unset.
Status status(const char *name)
{
    Status s;
    s.id = QStringLiteral("1");
    if (name)
        s.name = QString::fromLatin1(name);
    return s;
}

TEST(ListViewRules, GroupsByStatusAssigneeAndPriorityInFirstSeenOrder)
{
    JiraUser alex;
    alex.name = QStringLiteral("Alex");
    Priority high;
    high.name = QStringLiteral("High");
    // Issue 3 has an assignee field without a value and issue 4 a status without a name; issue 5
    // has no fields at all. These join the rows that lack the field: 4 and 5 both fall under
    // Unspecified.
    const QList<JiraIssue> issues{
        issue(1, {field("status", "status", status("Done")), field("assignee", "assignee", alex)}),
        issue(2, {field("status", "status", status("To Do")), field("priority", "priority", high)}),
        issue(3, {field("status", "status", status("Done")), field("assignee", "assignee")}),
        issue(4, {field("status", "status", status(nullptr))}),
        issue(5, {}),
    };
    struct Case
    {
        const char *by;
        QStringList groups;
    };
    // Groups stand in the order their first row appears, so No Priority leads because issue 1 has
    // none. Labels are not grouped by value: the rows land together in Other.
    const Case cases[] = {
        {"status", {"Done:1,3", "To Do:2", "Unspecified:4,5"}},
        {"assignee", {"Alex:1", "Unassigned:2,3,4,5"}},
        // A title's group gathers all its rows, wherever they stand.
        {"priority", {"No Priority:1,3,4,5", "High:2"}},
        {"labels", {"Other:1,2,3,4,5"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.by);
        EXPECT_EQ(titles(rules::groupIssuesByField(issues, projectField(c.by))), c.groups);
    }
    // No rows means no groups, not one empty group.
    EXPECT_TRUE(rules::groupIssuesByField({}, projectField("status")).isEmpty());
}

TEST(ListViewRules, UniqueFieldsGatherTheOptionsOfLaterIssueTypes)
{
    JiraAvailableFieldsResponse answer;
    // Fields are matched by id and options by option id. The second type's "A again" has the known
    // id 1 and is dropped, its B is added; the third type then adds only C, as 2 is already there.
    answer.edges = {
        IssueTypeFields{{projectField("summary"), projectField("category", {fieldOption("1", "A")}),
                         projectField("plain")}},
        IssueTypeFields{{projectField("category", {fieldOption("1", "A again"), fieldOption("2", "B")}),
                         projectField("plain", {fieldOption("9", "Z")}), projectField("duedate")}},
        IssueTypeFields{{projectField("category", {fieldOption("3", "C"), fieldOption("2", "B")})}},
    };
    const QList<JiraProjectField> unique = rules::getUniqueProjectFields(answer);
    QStringList ids;
    for (const auto &f : unique)
        ids << *f.fieldId;
    // Fields keep the order in which they are first met, so duedate from the second type comes
    // last.
    EXPECT_EQ(ids, (QStringList{"summary", "category", "plain", "duedate"}));
    QStringList options;
    for (const FieldOption &o : unique.at(1).fieldOptions)
        options << o.optionId + QLatin1Char('=') + o.value;
    EXPECT_EQ(options, (QStringList{"1=A", "2=B", "3=C"}));
    // A field first seen without options gains none.
    EXPECT_TRUE(unique.at(2).fieldOptions.isEmpty());
}

TEST(ListViewRules, RowsSortByRankStablyEvenWithRanksThatDoNotCompare)
{
    QList<JiraIssue> two{keyed(1, "b", "0|b"), keyed(2, "a", "0|a")};
    rules::sortByRank(two);
    EXPECT_EQ(two.at(0).issueId, 2);

    // A row without rank (or with a rank without "|") equals every row: the
    // comparison is no strict weak order, so only a stable sort is safe here.
    std::mt19937 engine(42);
    // The engine's fixed seed gives the same ranks on each run.
    QList<JiraIssue> rows;
    for (int n = 0; n < 2000; ++n) {
        // Of every five rows two have no rank field, one has a rank without a bar and two have a
        // proper rank. The mix breaks ordering: "bad" equals both 0|0001 and 0|0002, which are not
        // equal to each other.
        switch (n % 5) {
        case 0: rows << keyed(n, "x"); break;
        case 1: rows << keyed(n, "x", QStringLiteral("bad")); break;
        case 2: rows << keyed(n, "x", QString()); break;
        default: rows << keyed(n, "x", QStringLiteral("0|%1").arg(engine() % 1000, 4, 10, QLatin1Char('0')));
        }
    }
    std::shuffle(rows.begin(), rows.end(), engine);
    rules::sortByRank(rows);
    ASSERT_EQ(rows.size(), 2000);
    // Counting distinct ids shows that no row was lost or doubled, which the size alone would not.
    // The order is not checked, since such ranks define none.
    QSet<QString> ids;
    for (const JiraIssue &row : rows)
        ids.insert(row.id);
    EXPECT_EQ(ids.size(), 2000);

    // Well-formed ranks alone come out in order, equal ones in their old order.
    QList<JiraIssue> ranked;
    // Two buckets and 500 ranks make at most 1000 different values for 2000 rows, so ties are
    // certain. Padding to three digits keeps the strings equally long, so comparing them as plain
    // text gives bucket first, then rank.
    for (int n = 0; n < 2000; ++n)
        ranked << keyed(n, "x", QStringLiteral("%1|%2").arg(engine() % 2).arg(engine() % 500, 3, 10, QLatin1Char('0')));
    std::shuffle(ranked.begin(), ranked.end(), engine);
    // The shuffled list is kept beside the sorted copy, as the record of the old order that ties
    // must preserve.
    QList<JiraIssue> sorted = ranked;
    rules::sortByRank(sorted);
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const QString a = rules::rankOf(sorted.at(i - 1));
        const QString b = rules::rankOf(sorted.at(i));
        ASSERT_LE(a, b) << i;
        if (a == b)
            ASSERT_LT(ranked.indexOf(sorted.at(i - 1)), ranked.indexOf(sorted.at(i))) << i;
    }
}

TEST(ListViewRules, RankOfARowWithoutRankIsZero)
{
    // The fallback is "0" rather than an empty string. It has no bar, and compareRanks takes such
    // a rank as equal to others, whereas an empty one would go last.
    EXPECT_EQ(rules::rankOf(keyed(1, "x")), QStringLiteral("0"));
    EXPECT_EQ(rules::rankOf(issue(1, {field("rank", "com.pyxis.greenhopper.jira:gh-lexo-rank")})), QStringLiteral("0"));
    EXPECT_EQ(rules::rankOf(keyed(1, "x", "0|a")), QStringLiteral("0|a"));
    EXPECT_EQ(rules::issueKey(issue(1)), QString());
    EXPECT_EQ(rules::issueKey(keyed(7, "x")), QStringLiteral("BP-7"));
}

TEST(ListViewRules, SearchMatchesKeyOrSummaryIgnoringCase)
{
    const QList<JiraIssue> rows{keyed(12, "Other"), issue(2, {field("summary", "summary", QStringLiteral("Has Abc"))}),
                                keyed(3, "none"), issue(4)};
    // The first row is swapped for one whose key is ABC-12, so it matches by key alone. Row 2 has
    // no key and matches by summary, and row 4, with neither, is passed over.
    const QList<JiraIssue> found = rules::search(
        QList<JiraIssue>{issue(12, {field("issuekey", "issuekey", QStringLiteral("ABC-12"))}), rows.at(1), rows.at(2),
                         rows.at(3)},
        QStringLiteral("abc"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).issueId, 12);
    EXPECT_EQ(found.at(1).issueId, 2);
    // An empty search text keeps all rows, even the one without key or summary.
    EXPECT_EQ(rules::search(rows, QString()).size(), 4);
}

TEST(ListViewRules, EachEditWritesItsValue)
{
    FilterLabel ux;
    ux.jqlTerm = QStringLiteral("ux");
    FilterLabel quoted;
    quoted.jqlTerm = QStringLiteral("\"big launch\"");
    FilterLabel termless;
    Priority high;
    // The id carries the priority's term, here as a quoted literal that must lose its quotes
    // before it is sent.
    high.id = QStringLiteral("\"Very High\"");
    Priority plain;
    plain.id = QStringLiteral("High");
    struct Case
    {
        const char *name;
        JiraField field;
        EditValue value;
        std::optional<Priority> priority;
        const char *written;
    };
    // The field's type decides the JSON. Clearing differs by type: a summary becomes an empty
    // string, a select null, check boxes an empty array. Labels without a term are skipped. For a
    // priority the written name comes from the separate priority member, not from the
    // FilterPriority in value, which is left blank here.
    const Case cases[] = {
        {"summary", field("summary", "summary"), QStringLiteral("New \"title\""), std::nullopt, R"("New \"title\"")"},
        {"empty summary", field("summary", "summary"), QString(), std::nullopt, R"("")"},
        {"date", field("duedate", "duedate"), QStringLiteral("2026-03-01"), std::nullopt, R"("2026-03-01")"},
        {"select", field("customfield_10020", "com.atlassian.jira.plugin.system.customfieldtypes:select"),
         fieldOption("10040", "Design"), std::nullopt, R"({"value":"Design","id":"10040"})"},
        {"select emptied", field("customfield_10020", "com.atlassian.jira.plugin.system.customfieldtypes:select"),
         QString(), std::nullopt, "null"},
        {"check boxes", field("customfield_10030", "com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes"),
         QList{fieldOption("1", "A"), fieldOption("2", "B")}, std::nullopt,
         R"([{"value":"A","id":"1"},{"value":"B","id":"2"}])"},
        {"no check box", field("customfield_10030", "com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes"),
         QList<FieldOption>{}, std::nullopt, "[]"},
        {"labels by name, a literal unquoted", field("labels", "labels"), QList{ux, quoted, termless}, std::nullopt,
         R"(["ux","big launch"])"},
        {"priority by its term", field("priority", "priority"), FilterPriority{}, plain, R"("High")"},
        {"priority term unquoted", field("priority", "priority"), FilterPriority{}, high, R"("Very High")"},
        {"no priority chosen", field("priority", "priority"), FilterPriority{}, std::nullopt, "null"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const EditIssue edit{keyed(1, "x"), c.field, c.value, c.priority};
        // Both sides are compared as parsed JSON, so the order of keys within an object does not
        // matter.
        EXPECT_EQ(rules::editValue(edit), json::parse(c.written));
    }
}

TEST(ListViewRules, LabelsDoneKeepsTheIssuesLabelsTheSheetDidNotOffer)
{
    const auto label = [](const char *term, bool selected) {
        FilterLabel l;
        l.jqlTerm = QString::fromLatin1(term);
        l.displayName = QString::fromLatin1(term);
        l.isSelected = selected;
        return l;
    };
    // The first list is what the issue has now, the second what the sheet offered. The ticked
    // labels come first in the sheet's order, then those of the issue that the sheet did not show.
    const QList<FilterLabel> set = rules::labelsToSet({"ux", "legacy", "docs"}, {label("ux", false), label("docs", true),
                                                                                 label("new", true)});
    QStringList terms;
    for (const FilterLabel &l : set)
        terms << *l.jqlTerm;
    // "ux" was offered and unticked: it goes; "legacy" was not offered: it stays.
    EXPECT_EQ(terms, (QStringList{"docs", "new", "legacy"}));
}

TEST(ListViewRules, StoredChoicesAndFilterChanges)
{
    const auto user = [](const char *term, bool selected) {
        FilterUser u;
        u.jqlTerm = QString::fromLatin1(term);
        u.displayName = QStringLiteral("Name of ") + u.jqlTerm.value();
        u.isSelected = selected;
        return u;
    };
    FilterData fresh;
    // Fresh data already has b chosen, to show that the stored choice replaces the fresh one
    // instead of adding to it.
    fresh.assignees = QList{user("a", false), user("b", true), user("c", false)};
    fresh.recentlyUsedUsers = QList{user("a", false)};
    FilterData stored;
    stored.doneItems = true;
    stored.createdFrom = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    // The stored list lacks c and has one user the fresh list no longer offers.
    stored.assignees = QList{user("a", true), user("b", false), user("gone", true)};

    // The options come from the fresh data and the choices from the stored, matched by term: a
    // turns on, b turns off, c has no stored choice and stays off, and "gone" is not brought back,
    // so the size stays 3.
    const FilterData merged = rules::withStoredChoices(fresh, stored);
    EXPECT_EQ(merged.doneItems, OptBool(true));
    EXPECT_EQ(merged.createdFrom, stored.createdFrom);
    ASSERT_EQ(merged.assignees->size(), 3);
    EXPECT_TRUE(merged.assignees->at(0).isSelected);
    EXPECT_FALSE(merged.assignees->at(1).isSelected);
    EXPECT_FALSE(merged.assignees->at(2).isSelected);
    EXPECT_EQ(merged.assignees->at(0).displayName, QStringLiteral("Name of a"));
    EXPECT_FALSE(merged.recentlyUsedUsers->at(0).isSelected);

    UpdateFilterData toggle;
    // The update names the option to flip. Its own isSelected is false here, yet c ends up chosen,
    // since c was not chosen in the list; b keeps its choice.
    toggle.assignee = user("c", false);
    toggle.recentUser = user("a", false);
    toggle.changes.assignedToMe = true;
    const FilterData changed = rules::updated(fresh, toggle);
    EXPECT_TRUE(changed.assignees->at(2).isSelected);
    EXPECT_TRUE(changed.assignees->at(1).isSelected);
    EXPECT_TRUE(changed.recentlyUsedUsers->at(0).isSelected);
    EXPECT_EQ(changed.assignedToMe, OptBool(true));
    // An option the list lacks changes nothing.
    UpdateFilterData stranger;
    stranger.assignee = user("zz", false);
    EXPECT_EQ(rules::updated(fresh, stranger).assignees->size(), 3);

    UpdateFilterData clear = toggle;
    // The rest of the update is kept on purpose: clearing must win over both the flips and the
    // assignedToMe sent along with it.
    clear.changes.clearFilters = true;
    const FilterData cleared = rules::updated(fresh, clear);
    for (const FilterUser &u : *cleared.assignees)
        EXPECT_FALSE(u.isSelected);
    // Clearing leaves the switch set to false, not unset.
    EXPECT_EQ(cleared.assignedToMe, OptBool(false));
}

} // namespace
