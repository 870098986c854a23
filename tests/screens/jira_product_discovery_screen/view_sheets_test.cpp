/*
 * Opens a sheet on the fixture's adapter, calls the methods its taps call, waits for idle() and
 * compares the sheet's rows, the component's lists and the last update sent. Rows are addressed by
 * their current position, so an index is good only until the next change or search and is looked
 * up right before use. The wait must come before the checks, since a tap's save runs on after the
 * call returns. The last two tests differ: one ends the adapter under an open sheet, the other
 * reads the chips without a sheet.
 */
#include "discovery_adapter_fixture.h"

#include "screens/jira_product_discovery_screen/bloc/fields_bloc/fields_bottom_sheet.h"
#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_bottom_sheet.h"
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_bottom_sheet.h"
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_chips.h"

// The sort, group-by and fields sheets over the discovery page's adapter on the fake Cloud site:
// each tap's effect on the component's lists and on the view the site receives.
namespace view_sheets_test {

namespace json = boost::json;

class ViewSheetsTest : public DiscoveryAdapterTest
{
protected:
    // The sheets were given a plain pointer to the adapter in open(), so this hook of the fixture
    // lets go of them all. reset() on an empty optional does nothing, so a test may open just one.
    void closeSheets() override
    {
        sort.reset();
        groupBy.reset();
        fields.reset();
    }

    // Builds a fresh sheet in its slot, ending one already there, and ties it to the adapter. The
    // reference holds until closeSheets() or the next open() on the same slot.
    template <typename Sheet> Sheet &open(std::optional<Sheet> &sheet)
    {
        sheet.emplace();
        sheet->setDiscovery(&*adapter);
        return *sheet;
    }

    // The position within the rows passed in, so under a search it is the filtered position that
    // the taps expect. It is -1 if no row has the name.
    static int indexOf(const QVariantList &rows, const QString &name) { return int(names(rows).indexOf(name)); }

    /// The last view update's member.
    json::value lastSent(const char *member) const
    {
        // Null also stands for "nothing sent yet", so a check for null proves something only after
        // an earlier update was seen.
        const QList<json::object> updates = updatesSent();
        return updates.isEmpty() ? json::value() : updates.last().at(member);
    }

    QStringList keysOf(const QList<model::jpd_fields::FieldPtr> &list) const
    {
        // A field without a key gives an empty string, so the list keeps its length and positions.
        QStringList keys;
        for (const auto &field : list)
            keys << field->key.value_or(QString());
        return keys;
    }

    // Empty until open() fills the slot, so a test creates only the sheet it needs.
    std::optional<SortBottomSheet> sort;
    std::optional<GroupByBottomSheet> groupBy;
    std::optional<FieldsBottomSheet> fields;
};

TEST_F(ViewSheetsTest, SortTapsChangeTheSortersAndTheSavedView)
{
    SortBottomSheet &sheet = open(sort);
    ASSERT_EQ(names(sheet.sorters()), QStringList({"Impact"}));
    EXPECT_EQ(names(sheet.sorters(), "ascending"), QStringList({"false"})) << "the view stores DESC";
    EXPECT_EQ(names(sheet.sorters(), "title"), QStringList({"Sort by"}));
    // The baseline for the counts below: a field is either offered or a sorter, so each addition
    // takes one away and each removal gives one back.
    const QStringList offered = names(sheet.fields());
    EXPECT_EQ(offered.count(QStringLiteral("Insights")), 1);
    EXPECT_EQ(offered.count(QStringLiteral("Comments")), 1);
    for (const char *never : {"Impact", "Summary", "Key", "Issue Type", "Votes", "Value score", "Spec link", "Team notes"})
        EXPECT_FALSE(offered.contains(QString::fromUtf8(never))) << never;
    // QString's < compares code units, so this is a case-sensitive order.
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));

    // Typed in capitals to show that the search ignores case.
    sheet.search(QStringLiteral("STAT"));
    EXPECT_EQ(names(sheet.fields()), QStringList({"Status"}));
    // Row 0 of the searched rows, which is Status, and not the first of all offered fields.
    sheet.add(0);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(sheet.searchText().isEmpty()) << "an addition empties the search";
    EXPECT_EQ(names(sheet.fields()).size(), offered.size() - 1);
    EXPECT_EQ(names(sheet.sorters()), QStringList({"Impact", "Status"}));
    EXPECT_EQ(names(sheet.sorters(), "title"), QStringList({"Sort by", "then by"}));
    EXPECT_EQ(names(sheet.sorters(), "ascending"), QStringList({"false", "true"}));
    EXPECT_EQ(lastSent("sort"), json::parse(R"([{"order":"DESC","field":"customfield_10100"},{"order":"ASC","field":"status"}])"));

    // The count is offered once, and once it sorts not again: no doubled sort key.
    sheet.add(indexOf(sheet.fields(), QStringLiteral("Insights")));
    ASSERT_TRUE(idle());
    EXPECT_EQ(indexOf(sheet.fields(), QStringLiteral("Insights")), -1);
    // Impact, Status and now Insights.
    EXPECT_EQ(lastSent("sort").as_array().size(), 3u);

    // Impact was stored as DESC, so one flip makes it ASC; its place in the order stays.
    sheet.flip(0);
    ASSERT_TRUE(idle());
    EXPECT_EQ(lastSent("sort").at(0).at("order"), json::value("ASC"));
    sheet.search(QStringLiteral("ef"));
    // Row 1 is Status, between Impact and Insights. The search does not affect the sorters'
    // positions.
    sheet.remove(1);
    ASSERT_TRUE(idle());
    EXPECT_EQ(sheet.searchText(), QStringLiteral("ef")) << "a removal keeps the search text";
    // Status is offered again and only Insights is still missing from the baseline, hence one
    // less, even though the text "ef" still stands.
    EXPECT_EQ(names(sheet.fields()).size(), offered.size() - 1) << "and shows every offered field";
    EXPECT_EQ(keysOf(component().sortFields), QStringList({"customfield_10100", "customfield_10112"}));
    sheet.clearAll();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(sheet.sorters().isEmpty());
    // Impact was a sorter from the start and so is not in the baseline; it has to be added and
    // sorted into place for the comparison.
    QStringList all = offered;
    all << QStringLiteral("Impact");
    std::sort(all.begin(), all.end());
    EXPECT_EQ(names(sheet.fields()), all) << "every sorter is offered again, in name order";
    EXPECT_EQ(lastSent("sort"), json::array());
}

TEST_F(ViewSheetsTest, AGroupByChoiceMakesTheLanesAndItsClearingEndsThem)
{
    GroupByBottomSheet &sheet = open(groupBy);
    EXPECT_TRUE(sheet.chosen().isEmpty());
    // Taken while nothing is chosen, so it is the full list that the clearing must bring back.
    const QStringList offered = names(sheet.fields());
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    for (const char *never : {"Idea archived", "Value score", "Target window", "Comments", "Delivery progress",
                              "Delivery status", "Summary", "Key", "Issue Type", "Created", "Updated", "Votes", "Team notes"})
        EXPECT_FALSE(offered.contains(QString::fromUtf8(never))) << never;
    ASSERT_TRUE(offered.contains(QStringLiteral("Status")));

    sheet.search(QStringLiteral("STA"));
    for (const QString &name : names(sheet.fields()))
        EXPECT_TRUE(name.contains(QStringLiteral("sta"), Qt::CaseInsensitive)) << name.toStdString();
    // The index is looked up in the searched rows, because choose() counts in those.
    sheet.choose(indexOf(sheet.fields(), QStringLiteral("Status")));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(sheet.searchText().isEmpty());
    EXPECT_EQ(sheet.chosen().value("name"), QStringLiteral("Status"));
    // The search is already empty here, so the row is missing because Status is chosen and not
    // because it was filtered out.
    EXPECT_EQ(indexOf(sheet.fields(), QStringLiteral("Status")), -1);
    EXPECT_EQ(component().groupByField->key, QStringLiteral("status"));
    EXPECT_FALSE(component().swimlanes.isEmpty());
    EXPECT_EQ(lastSent("verticalGroupBy"), json::value("status"));

    // A second choice replaces the first without a clear in between: Assignee leaves the offered
    // rows and Status returns.
    sheet.choose(indexOf(sheet.fields(), QStringLiteral("Assignee")));
    ASSERT_TRUE(idle());
    EXPECT_EQ(sheet.chosen().value("name"), QStringLiteral("Assignee"));
    QStringList withoutAssignee = offered;
    withoutAssignee.removeAll(QStringLiteral("Assignee"));
    EXPECT_EQ(names(sheet.fields()), withoutAssignee) << "Status is back at its place";

    sheet.clear();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(sheet.chosen().isEmpty());
    EXPECT_EQ(names(sheet.fields()), offered);
    EXPECT_FALSE(component().groupByField);
    EXPECT_TRUE(component().swimlanes.isEmpty());
    // Updates with "status" came before, so this null is a value really sent and not the fallback
    // of lastSent().
    EXPECT_TRUE(lastSent("verticalGroupBy").is_null());
    // The count is taken after the first clear, so the second one must not add an update.
    const auto sent = updatesSent().size();
    sheet.clear();
    ASSERT_TRUE(idle());
    EXPECT_EQ(updatesSent().size(), sent) << "without a choice the clear mark does nothing";
}

TEST_F(ViewSheetsTest, FieldSwitchesAndDragsRewriteTheViewAndItsCards)
{
    FieldsBottomSheet &sheet = open(fields);
    const QStringList inView{"Summary", "Status", "Impact", "Roadmap", "Labels"};
    ASSERT_EQ(names(sheet.viewRows()), inView);
    EXPECT_EQ(names(sheet.viewRows(), "locked"), QStringList({"true", "false", "false", "false", "false"}));
    const QStringList available = names(sheet.availableRows());
    for (const char *never : {"Issue Type", "Idea archived"})
        EXPECT_FALSE(available.contains(QString::fromUtf8(never))) << never;
    // Must be found, as the next lines use it as an index; -1 would be out of range.
    const int soon = indexOf(sheet.availableRows(), QStringLiteral("Value score"));
    ASSERT_GE(soon, 0);
    EXPECT_EQ(sheet.availableRows()[soon].toMap().value("label"), QStringLiteral("Value score (coming soon)"));
    EXPECT_EQ(sheet.availableRows()[soon].toMap().value("comingSoon"), true);
    // Kept to show that switching fields only reorders the project's list and loses none of it.
    const qsizetype projectSize = component().projectFields.size();

    // Two taps that must be refused, checked together: if either were taken, the list of updates
    // would not be empty.
    sheet.toggleView(0);
    sheet.toggleAvailable(soon);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(updatesSent().isEmpty()) << "the first field and a coming-soon one do not switch";

    // Effort is customfield_10101 and goes to the end of the view, behind the five fields already
    // there.
    sheet.toggleAvailable(indexOf(sheet.availableRows(), QStringLiteral("Effort")));
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(sheet.viewRows()), inView + QStringList{"Effort"});
    EXPECT_EQ(sheet.availableRows().size(), available.size() - 1);
    EXPECT_EQ(lastSent("fields"),
              json::parse(R"(["summary","status","customfield_10100","customfield_10103","labels","customfield_10101"])"));
    EXPECT_EQ(component().currentView->fields->last().id, QStringLiteral("customfield_10101"));
    // Every project field stays, the type and the archived field too; the view's come first.
    EXPECT_EQ(component().projectFields.size(), projectSize);
    // Six, because the view had five fields and Effort made one more.
    EXPECT_EQ(keysOf(component().projectFields).mid(0, 6), keysOf(component().viewFields));
    EXPECT_TRUE(keysOf(component().projectFields).contains(QStringLiteral("issuetype")));
    EXPECT_TRUE(keysOf(component().projectFields).contains(QStringLiteral("customfield_10104")));
    const JiraProductDiscoveryCard &card = component().cards.first();
    EXPECT_EQ(card.fields.last().field->key, QStringLiteral("customfield_10101")) << "cards follow the view's order";

    sheet.toggleView(indexOf(sheet.viewRows(), QStringLiteral("Status")));
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(sheet.viewRows()), QStringList({"Summary", "Impact", "Roadmap", "Labels", "Effort"}));
    EXPECT_EQ(names(sheet.availableRows()).first(), QStringLiteral("Status")) << "a field switched off leads the others";

    // The third below the last.
    sheet.move(2, 5);
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(sheet.viewRows()), QStringList({"Summary", "Impact", "Labels", "Effort", "Roadmap"}));
    EXPECT_EQ(lastSent("fields").as_array().back(), json::value("customfield_10103"));
    const auto sent = updatesSent().size();
    // One move tries to take the first row away, the other to put a row before it. Both must end
    // without an update.
    sheet.move(0, 3);
    sheet.move(3, 0);
    ASSERT_TRUE(idle());
    EXPECT_EQ(updatesSent().size(), sent) << "row 0 neither moves nor is displaced";
}

TEST_F(ViewSheetsTest, WhileASearchStandsSwitchedRowsKeepTheirPlace)
{
    FieldsBottomSheet &sheet = open(fields);
    // Matches only Roadmap, which stands fourth in the view but is row 0 while the search lasts.
    // The lock and the tap must therefore go by the field and not by the row number.
    sheet.search(QStringLiteral("MAP"));
    ASSERT_EQ(names(sheet.viewRows()), QStringList({"Roadmap"}));
    EXPECT_EQ(names(sheet.viewRows(), "locked"), QStringList({"false"})) << "only the view's first field is locked";
    sheet.toggleView(0);
    ASSERT_TRUE(idle());
    // The field has left the view, but its row stays where it was, now unselected, so a second tap
    // at the same place could switch it on again.
    EXPECT_EQ(names(sheet.viewRows()), QStringList({"Roadmap"}));
    EXPECT_EQ(names(sheet.viewRows(), "selected"), QStringList({"false"}));
    EXPECT_FALSE(keysOf(component().viewFields).contains(QStringLiteral("customfield_10103")));
    // Ending the search sorts the rows into their groups again, and only now does Roadmap move to
    // the available ones.
    sheet.search(QString());
    EXPECT_EQ(names(sheet.viewRows()), QStringList({"Summary", "Status", "Impact", "Labels"}));
    EXPECT_EQ(names(sheet.availableRows()).first(), QStringLiteral("Roadmap"));
    sheet.search(QStringLiteral("nothing like it"));
    EXPECT_TRUE(sheet.viewRows().isEmpty());
    EXPECT_TRUE(sheet.availableRows().isEmpty());
}

TEST_F(ViewSheetsTest, ASheetOutlivingItsScreenDoesNothing)
{
    SortBottomSheet &sheet = open(sort);
    // Taken before the adapter goes, since bloc() is reached through it. QPointer turns null when
    // the object is deleted, which may happen only later in the event loop, hence the wait.
    QPointer<QObject> closing(adapter->bloc());
    adapter.reset();
    EXPECT_TRUE(testing_support::waitUntil([&] { return closing.isNull(); }));
    EXPECT_TRUE(sheet.sorters().isEmpty());
    EXPECT_TRUE(sheet.fields().isEmpty());
    // The adapter has ended, so these calls must return without reaching for it; passing means not
    // crashing.
    sheet.add(0);
    sheet.clearAll();
    sheet.search(QStringLiteral("x"));
}

TEST_F(ViewSheetsTest, TheChipsFollowThePermissionsTheViewAndTheLoad)
{
    // Answers each text request with the English default, so the labels do not depend on a
    // translation.
    const auto fallback = [](const QString &, const QString &english) { return english; };
    // Writes a chip as sheet|label|count plus its marks, so "sort|Sort|1 active arrow" is the sort
    // chip with one sorter. It reads component() on each call and so follows the changes made
    // below.
    const auto shown = [&](bool loading) {
        QStringList chips;
        for (const JPDUtilities::JpdChipRecord &chip : JPDUtilities::getChips(component(), fallback, loading))
            chips << QStringLiteral("%1|%2|%3%4%5").arg(chip.sheet, chip.label, QString::number(chip.count),
                                                         chip.isActive ? QStringLiteral(" active") : QString(),
                                                         chip.showArrow ? QStringLiteral(" arrow") : QString());
        return chips;
    };
    EXPECT_EQ(shown(false), QStringList({"createIdea|Create an idea|0 active", "filter|Filter|0 arrow", "sort|Sort|1 active arrow",
                                         "fields|Fields|5 active arrow", "groupBy|Group by |0 arrow", "settings||0 active"}));
    // While loading, sort and fields lose their counts and active marks although the component
    // still holds one sorter and five fields. The group-by label also has no trailing space here,
    // unlike the loaded one with no field chosen.
    EXPECT_EQ(shown(true), QStringList({"createIdea|Create an idea|0 active", "filter|Filter|0 arrow", "sort|Sort|0 arrow",
                                        "fields|Fields|0 arrow", "groupBy|Group by|0 arrow", "settings||0 active"}));
    // Set directly, without an event, since the chips are worked out from the component's present
    // state. Group-by turns active and names the field, but its count stays 0.
    component().groupByField = component().projectFields.first();
    EXPECT_EQ(shown(false)[4], QStringLiteral("groupBy|Group by %1|0 active arrow").arg(*component().groupByField->name));
    EXPECT_TRUE(JPDUtilities::getChips(component(), fallback).first().isPrimary);
    // Each label is the app's text of its key.
    QStringList labels;
    // This text function returns the key in place of the English, which shows which key each chip
    // asks for. The settings chip has an empty label both ways.
    for (const auto &chip : JPDUtilities::getChips(component(), [](const QString &key, const QString &) { return key; }, true))
        labels << chip.label;
    EXPECT_EQ(labels, QStringList({"createAnIdea", "filter", "sort", "fields", "groupBy", ""}));

    // Filter and Sort need no permission; the others do.
    for (const char *key : {"CREATE_ISSUES", "MANAGE_DISCOVERY_VIEWS"})
        (*component().userPermissions->permissions)[QString::fromLatin1(key)].havePermission = false;
    // The create, fields and group-by chips are gone, though a group-by field is still set.
    EXPECT_EQ(shown(false), QStringList({"filter|Filter|0 arrow", "sort|Sort|1 active arrow", "settings||0 active"}));
    component().userPermissions.reset();
    EXPECT_EQ(shown(false).size(), 3) << "permissions not loaded leave the same chips out";
    // The screen lists those whose sheet it opens.
    EXPECT_EQ(names(adapter->chips(), "sheet"), QStringList({"filter", "sort"}));
}

} // namespace view_sheets_test
