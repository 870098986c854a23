/*
 * Checks which drawing flags cell_view::cellFor derives from a field's type and value. One table
 * covers how a cell is drawn and whether it can be tapped, and a second test covers the two flags
 * for chip rows. Both read a cell twice, through its methods and through the map from toMap, so
 * the two cannot drift apart.
 */
#include "screens/cloud_issue_list_project_view_mode/view/cell_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace model;

namespace {

// The id is the same for every field made here and no name is set, so a case differs from another
// by type and value alone. Without a value the field is unset, as the assignee of an unassigned
// issue is.
JiraField field(const char *type, JiraField::Value value = {})
{
    JiraField f;
    f.fieldId = QStringLiteral("f");
    f.type = QString::fromLatin1(type);
    f.value = std::move(value);
    return f;
}

// What a cell draws, by its field: the flags the views read in place of the kind's text.
struct Drawn
{
    // Names the case in failure messages and, with its spaces replaced, in the test's name, so it
    // must be unique in the table.
    const char *what;
    JiraField field;
    // The order is that of the table's columns below. All are booleans, so two swapped values
    // would still compile.
    bool shown, badge, pictured, round, chipped, textShown, tappable;

    // GoogleTest finds this through argument-dependent lookup and prints the case's name instead
    // of the object's bytes.
    friend void PrintTo(const Drawn &drawn, std::ostream *out) { *out << drawn.what; }
};

class CellViewFlags : public testing::TestWithParam<Drawn>
{
};

TEST_P(CellViewFlags, FollowTheKindAndTheTap)
{
    const Drawn &row = GetParam();
    const CellView cell = cell_view::cellFor(row.field);
    EXPECT_EQ(cell.shown(), row.shown);
    EXPECT_EQ(cell.badge(), row.badge);
    EXPECT_EQ(cell.pictured(), row.pictured);
    EXPECT_EQ(cell.round(), row.round);
    EXPECT_EQ(cell.chipped(), row.chipped);
    EXPECT_EQ(cell.textShown(), row.textShown);
    EXPECT_EQ(cell.tappable(), row.tappable);
    // A card reads the same flags from the cell's map.
    const QVariantMap map = cell.toMap();
    // A key missing from the map reads as false, so a forgotten key fails only on the rows that
    // expect true.
    EXPECT_EQ(map.value(QStringLiteral("shown")).toBool(), row.shown);
    EXPECT_EQ(map.value(QStringLiteral("badge")).toBool(), row.badge);
    EXPECT_EQ(map.value(QStringLiteral("pictured")).toBool(), row.pictured);
    EXPECT_EQ(map.value(QStringLiteral("round")).toBool(), row.round);
    EXPECT_EQ(map.value(QStringLiteral("chipped")).toBool(), row.chipped);
    EXPECT_EQ(map.value(QStringLiteral("textShown")).toBool(), row.textShown);
    EXPECT_EQ(map.value(QStringLiteral("tappable")).toBool(), row.tappable);
}

const QString labels = QStringLiteral("labels");
const QString custom = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:");

// Some rows are best read in pairs. Assignee and reporter, due date and created, labels and custom
// labels differ only in the tap. An unassigned issue draws the same as an assigned one, and a
// badge or a chip row takes the place of the text.
INSTANTIATE_TEST_SUITE_P(
    Fields, CellViewFlags,
    testing::Values(
        //                                                                    shown  badge  pict.  round  chips  text   tap
        Drawn{"rank", field("com.pyxis.greenhopper.jira:gh-lexo-rank", QStringLiteral("0|a")), false, false, false, false, false, false, false},
        Drawn{"summary", field("summary", QStringLiteral("Plan")), true, false, false, false, false, true, true},
        Drawn{"key", field("issuekey", QStringLiteral("BP-1")), true, false, false, false, false, true, false},
        Drawn{"status", field("status", Status{}), true, true, false, false, false, false, true},
        Drawn{"type", field("issuetype", IssueType{}), true, false, true, false, false, true, false},
        Drawn{"priority", field("priority", Priority{}), true, false, true, false, false, true, true},
        Drawn{"assignee", field("assignee", JiraUser{}), true, false, true, true, false, true, true},
        Drawn{"unassigned", field("assignee"), true, false, true, true, false, true, true},
        Drawn{"reporter", field("reporter", JiraUser{}), true, false, true, true, false, true, false},
        Drawn{"labels", field("labels", QStringList{labels}), true, false, false, false, true, false, true},
        // No label: the chip row stays for the next issue's labels, empty.
        Drawn{"no labels", field("labels", QStringList{}), true, false, false, false, true, false, true},
        Drawn{"custom labels", field(qPrintable(custom + QStringLiteral("labels")), QStringList{labels}), true, false,
              false, false, true, false, false},
        Drawn{"options", field(qPrintable(custom + QStringLiteral("multicheckboxes")), QStringList{labels}), true,
              false, false, false, true, false, true},
        Drawn{"due date", field("duedate", QStringLiteral("2026-03-10")), true, false, false, false, false, true, true},
        Drawn{"created", field("created", QStringLiteral("2026-03-10")), true, false, false, false, false, true, false}),
    [](const testing::TestParamInfo<Drawn> &info) {
        // Test names may not hold spaces: "due date" becomes due_date.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A chip row's values: options' slots differ from labels', and only the labels field's chips
// stay at the left in a right-to-left app.
TEST(CellViewChips, TellOptionsAndTheChipsThatFollowTheDirection)
{
    struct Case
    {
        const char *what;
        JiraField field;
        bool options, lead;
    };
    // The type decides both flags, even with no value set, as "no options" shows. A single select
    // holds one string and has no chip row, so both flags are false for it, as for the summary.
    const Case cases[] = {
        {"labels", field("labels", QStringList{labels}), false, false},
        {"custom labels", field(qPrintable(custom + QStringLiteral("labels")), QStringList{labels}), false, true},
        {"options", field(qPrintable(custom + QStringLiteral("multicheckboxes")), QStringList{labels}), true, true},
        {"no options", field(qPrintable(custom + QStringLiteral("multicheckboxes"))), true, true},
        {"select", field(qPrintable(custom + QStringLiteral("select")), QStringLiteral("Major")), false, false},
        {"summary", field("summary", QStringLiteral("Plan")), false, false},
    };
    for (const Case &c : cases) {
        const CellView cell = cell_view::cellFor(c.field);
        EXPECT_EQ(cell.optionChips(), c.options) << c.what;
        EXPECT_EQ(cell.chipsLead(), c.lead) << c.what;
        const QVariantMap map = cell.toMap();
        EXPECT_EQ(map.value(QStringLiteral("optionChips")).toBool(), c.options) << c.what;
        EXPECT_EQ(map.value(QStringLiteral("chipsLead")).toBool(), c.lead) << c.what;
    }
}

} // namespace
