/*
 * Checks what the sort, group-by and fields sheets offer for a project's fields, and how the
 * fields of a view are reordered by dragging. The sheets' filters work on type, clause name and
 * key, so most fields here reuse their type or clause as their name, which makes a wrongly offered
 * field visible in the result. Reordering changes two lists at once, the view's full list and the
 * rows shown under the current search, and both are compared.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/bloc/fields_bloc/fields_bottom_sheet.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_bottom_sheet.h"
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_bottom_sheet.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/sheet_fields.h"

#include <gtest/gtest.h>

// The field lists of the sort, group-by and fields sheets over fields made by hand.
namespace {

using model::jpd_fields::FieldPtr;
using engine_cards::makeField;

// Changes the field it is given and returns the same pointer; no copy is made.
FieldPtr withClauses(FieldPtr field, QStringList clauses)
{
    field->clauseNames = std::move(clauses);
    return field;
}

// A field without a name appears as an empty string, so its position can still be checked.
QStringList namesOf(const QList<FieldPtr> &fields)
{
    QStringList names;
    for (const FieldPtr &field : fields)
        names << field->name.value_or(QString());
    return names;
}

TEST(SheetFields, NamesSortByCodeUnitsAndTheSearchIgnoresCase)
{
    QList<FieldPtr> fields{makeField("a", "t", "alpha"), makeField("z", "t", "Zeta"), makeField("s", "t", "Status"),
                           makeField("l", "t", "All status"), makeField("n", "t", "")};
    jpd_sheets::sortByName(fields);
    // Upper case sorts before lower case: "Zeta" comes before "alpha" because Z has the smaller
    // code unit. The empty name comes first.
    EXPECT_EQ(namesOf(fields), QStringList({"", "All status", "Status", "Zeta", "alpha"}));
    // The text may stand anywhere in the name, matches keep the order of the list, and an empty
    // search returns every field, the nameless one too.
    const std::pair<const char *, QStringList> searches[] = {
        {"stat", {"All status", "Status"}},
        {"STAT", {"All status", "Status"}},
        {"", {"", "All status", "Status", "Zeta", "alpha"}},
        {"nothing", {}},
    };
    for (const auto &[text, names] : searches)
        EXPECT_EQ(namesOf(jpd_sheets::searchFieldsFunc(fields, QString::fromUtf8(text))), names) << text;
}

TEST(SheetFields, TheSortSheetOffersEachFieldOnceAndNoSorterAgain)
{
    const FieldPtr status = makeField("status", "status", "Status");
    // Has the same type as the plain formula added below, which is left out; the clause name is
    // what makes this one sortable. The url field with "Documents" stands in the same relation to
    // the plain url field.
    const FieldPtr insights = withClauses(makeField("cf1", "jira.polaris:formula", "Insights"), {"Insights"});
    const FieldPtr comments = withClauses(makeField("cf2", "jira.polaris:formula", "Comments"), {"Comments"});
    const FieldPtr documents = withClauses(makeField("cf3", "com.atlassian.jira.plugin.system.customfieldtypes:url", "Docs"),
                                           {"Documents"});
    const FieldPtr impact = makeField("cf4", "jira.polaris:rating", "Impact");
    QList<FieldPtr> project{status, insights, comments, documents, impact};
    for (const char *type : {"jira.polaris:votes", "jira.polaris:formula", "jira.polaris:reactions",
                             "com.atlassian.jira.plugin.system.customfieldtypes:url", "issuetype", "issuekey", "comment",
                             "summary", "project", "com.atlassian.jira.plugin.system.customfieldtypes:textfield"})
        project.append(makeField(type, type, type));

    // The result is sorted by name, whereas the project list began with Status.
    EXPECT_EQ(namesOf(SortBottomSheet::filterFields(project, {})), QStringList({"Comments", "Docs", "Impact", "Insights", "Status"}));
    // A sorter is not offered again, the counts neither.
    EXPECT_EQ(namesOf(SortBottomSheet::filterFields(project, {impact, insights})), QStringList({"Comments", "Docs", "Status"}));
}

TEST(SheetFields, TheGroupBySheetLeavesOutWhatCannotMakeLanes)
{
    const FieldPtr status = makeField("status", "status", "Status");
    const FieldPtr roadmap = makeField("cf1", "com.atlassian.jira.plugin.system.customfieldtypes:select", "Roadmap");
    QList<FieldPtr> project{status, roadmap};
    for (const char *type : {"jira.polaris:formula", "comment", "issuetype", "project", "created", "updated",
                             "jira.polaris:reactions", "jira.polaris:votes", "jira.polaris:interval",
                             "com.atlassian.jira.plugin.system.customfieldtypes:textfield", "summary", "issuekey"})
        project.append(makeField(type, type, type));
    // These have the select type, which Roadmap shows to be allowed, so only the clause name can
    // rule them out.
    for (const char *clause : {"Idea archived", "Comments", "Delivery progress", "Delivery status", "Documents"})
        project.append(withClauses(makeField(clause, "com.atlassian.jira.plugin.system.customfieldtypes:select", clause),
                                   {QString::fromUtf8(clause)}));
    // Unlike the sort sheet, this one keeps the project's order: Status stays before Roadmap.
    EXPECT_EQ(namesOf(GroupByBottomSheet::filterFields(project, nullptr)), QStringList({"Status", "Roadmap"}));
    // The current group-by field is recognised by its key alone; this one has neither the type nor
    // the name of the project's field.
    EXPECT_EQ(namesOf(GroupByBottomSheet::filterFields(project, makeField("status", "", ""))), QStringList({"Roadmap"}));
}

TEST(SheetFields, OnlyAFormulaThatIsNoCountIsComingSoon)
{
    EXPECT_TRUE(FieldsBottomSheet::comingSoon(*makeField("cf1", "jira.polaris:formula", "Value score")));
    // These four clauses mark formulas whose values can be shown, so they are not put off.
    for (const char *clause : {"Comments", "Insights", "Delivery progress", "Delivery status"})
        EXPECT_FALSE(FieldsBottomSheet::comingSoon(*withClauses(makeField("cf2", "jira.polaris:formula", ""), {clause})))
            << clause;
    EXPECT_FALSE(FieldsBottomSheet::comingSoon(*makeField("cf3", "jira.polaris:rating", "Impact")));
}

TEST(SheetFields, AViewFieldMovesByKeyAndTheFirstRowStaysFirst)
{
    struct Case
    {
        const char *name;
        int from;
        int to;
        QStringList keys;
    };
    // The target index is counted before the row is taken out. Moving 1 to 3 in a, b, c, d removes
    // b and inserts it at 3 - 1 = 2, giving a, c, b, d; moving up needs no such correction. Moves
    // from or onto row 0 change nothing, and neither does a target beyond the end.
    const Case cases[] = {
        {"from row 0", 0, 2, {"a", "b", "c", "d"}},
        {"onto row 0", 2, 0, {"a", "b", "c", "d"}},
        {"the third below the fourth", 2, 4, {"a", "b", "d", "c"}},
        {"down by one", 1, 3, {"a", "c", "b", "d"}},
        {"up", 3, 1, {"a", "d", "b", "c"}},
        {"out of range", 1, 9, {"a", "b", "c", "d"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Two fields share a name: the row's own field moves.
        QList<FieldPtr> view{makeField("a", "", "A"), makeField("b", "", "Same"), makeField("c", "", "Same"),
                             makeField("d", "", "D")};
        QList<FieldPtr> shown = view;
        FieldsBottomSheet::onReorderMethod(c.from, c.to, view, shown, QString());
        QStringList keys;
        for (const FieldPtr &field : view)
            keys << *field->key;
        EXPECT_EQ(keys, c.keys);
        // Without a search, both lists must end in the same order.
        EXPECT_EQ(shown, view);
    }
    // A shown row the view no longer holds moves nothing.
    QList<FieldPtr> held{makeField("a", "", "A"), makeField("b", "", "B"), makeField("c", "", "C")};
    // Both indexes are valid here, but row 1 holds a field whose key is not in the view, so there
    // is nothing to move.
    QList<FieldPtr> stale{held[0], makeField("x", "", "X"), held[2]};
    FieldsBottomSheet::onReorderMethod(1, 3, held, stale, QString());
    EXPECT_EQ(namesOf(held), QStringList({"A", "B", "C"}));
    // While a search stands, rows are those shown and the shown list stays narrowed.
    QList<FieldPtr> view{makeField("a", "", "Alpha"), makeField("b", "", "Beta"), makeField("c", "", "Alpine"),
                         makeField("d", "", "Alps")};
    // "al" leaves Alpha, Alpine and Alps, so rows 0 to 2 skip Beta, which is at index 1 of the
    // view.
    QList<FieldPtr> shown = jpd_sheets::searchFieldsFunc(view, QStringLiteral("al"));
    // Moves Alps above Alpine. In the full list it lands directly before Alpine, and the hidden
    // Beta keeps its place after Alpha.
    FieldsBottomSheet::onReorderMethod(2, 1, view, shown, QStringLiteral("al"));
    EXPECT_EQ(namesOf(view), QStringList({"Alpha", "Beta", "Alps", "Alpine"}));
    EXPECT_EQ(namesOf(shown), QStringList({"Alpha", "Alps", "Alpine"}));
}

} // namespace
