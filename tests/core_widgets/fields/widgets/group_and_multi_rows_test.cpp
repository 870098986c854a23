/*
 * Drives multi-select, grouped and time-tracking rows as a user would and compares the JSON that
 * their models would send. A row is built over a model, a form index and the fixture's services;
 * taps and removals on the row go into the model, and the form hears of them as the model's screen
 * type paired with that index in host.updates. A choice made in a sheet goes through `opened`,
 * where the fixture keeps what the row opened so that a real sheet can be built over it. Steps
 * within a test build on one another, so their order matters.
 */
#include "core_widgets/fields/models/cascade_field_model.h"
#include "core_widgets/fields/models/linked_issue_field_model.h"
#include "core_widgets/fields/models/multi_level_cascade_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/widgets/group_row.h"
#include "core_widgets/fields/widgets/multi_select_row.h"
#include "core_widgets/fields/models/time_tracking_model.h"
#include "core_widgets/fields/widgets/select_row.h"
#include "core_widgets/fields/widgets/time_tracking_row.h"
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"

#include "field_view_fixture.h"

#include <QCoreApplication>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

class MultiAndGroupRowsTest : public FieldViewFixture
{
protected:
    // Ids and names differ on purpose: chips are compared by name and server values by id, so a
    // mix-up of the two would show.
    std::shared_ptr<MultiSelectFieldModel> versions()
    {
        FieldBasics basics = FieldBasics::labelled(QStringLiteral("Fix versions"));
        basics.items = boost::json::parse(R"([{"id":"10","name":"1.0"},{"id":"11","name":"2.0"},
            {"id":"12","name":"3.0"}])").as_array();
        auto model = std::make_shared<MultiSelectFieldModel>(QStringLiteral("customfield_40"), basics,
                                                             MultiSelectFieldSettings{}, session);
        // Reports to the form carry this screen type, so it is set before a row can report.
        model->screensType = ScreensEnum::CreateScreen;
        return model;
    }

    /// The real multi-select sheet over what the row opened.
    std::unique_ptr<MultiBoxSearchBottomSheet> sheetOpened()
    {
        // Null when no row has opened a sheet, so callers assert on the result before using it.
        if (opened.empty())
            return nullptr;
        // The entry is moved from but stays in `opened`, so this works once for each opening; a
        // second call needs another tap first.
        FieldSheet sheet = std::move(opened.back());
        MultiBoxSearchBottomSheet::Options options;
        options.field = sheet.field;
        return std::make_unique<MultiBoxSearchBottomSheet>(std::move(sheet.params), clock, calls, std::move(options));
    }

    // Keeps the row's own order, so a comparison covers the order of the chips as well as their
    // texts.
    QStringList chipTexts(const MultiSelectRow &row) const
    {
        QStringList out;
        for (const QVariant &chip : row.chips())
            out << chip.toMap().value(QStringLiteral("text")).toString();
        return out;
    }
};

// One sheet is kept for the whole test and goes on writing to the model after the row itself has
// removed chips, so sheet and row must agree on a single selection.
TEST_F(MultiAndGroupRowsTest, SelectAllUnselectAllAndChipRemovalReachTheValueAndTheForm)
{
    auto model = versions();
    MultiSelectRow row(model, 6, services);
    EXPECT_TRUE(row.chips().isEmpty());
    row.tap();
    ASSERT_EQ(openedMulti, std::vector<bool>{true});
    auto sheet = sheetOpened();
    ASSERT_TRUE(sheet);

    sheet->selectAll();
    EXPECT_EQ(chipTexts(row), (QStringList{"1.0", "2.0", "3.0"})) << "in the sheet's order";
    // The names stay behind: each chosen version goes to the server as an object holding its id
    // alone.
    EXPECT_EQ(model->getServerValue(), boost::json::parse(R"([{"id":"10"},{"id":"11"},{"id":"12"}])"));
    ASSERT_FALSE(host.updates.empty());
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, 6));

    // Attached after select-all, so it hears only the chip removal. Position 1 is "2.0"; taking it
    // from three leaves two, hence one call with size 2.
    std::vector<std::size_t> heard;
    model->onSelectionChanged = [&](const std::vector<PickerItem> &selection) { heard.push_back(selection.size()); };
    // Counted first, so that the removal can be shown to add one report however many select-all
    // made.
    const std::size_t reports = host.updates.size();
    row.removeChip(1);
    EXPECT_EQ(chipTexts(row), (QStringList{"1.0", "3.0"}));
    EXPECT_EQ(model->getServerValue(), boost::json::parse(R"([{"id":"10"},{"id":"12"}])"));
    EXPECT_EQ(heard, std::vector<std::size_t>{2});
    EXPECT_EQ(host.updates.size(), reports + 1);
    row.removeChip(7);
    EXPECT_EQ(chipTexts(row).size(), 2) << "a position past the chips removes nothing";

    sheet->unselectAll();
    EXPECT_TRUE(row.chips().isEmpty());
    EXPECT_TRUE(model->selection.empty());
    EXPECT_TRUE(MainFieldsInterface::isEmptyValue(model->getServerValue()));

    sheet->selectAll();
    // Each removal moves the remaining chips down, so position 0 three times takes "1.0", then
    // "2.0", then "3.0".
    row.removeChip(0);
    row.removeChip(0);
    row.removeChip(0);
    EXPECT_TRUE(row.chips().isEmpty()) << "removing the last chip leaves none";

    sheet->selectAll();
    row.clearAll();
    EXPECT_TRUE(row.chips().isEmpty());
    // A cleared row sends an empty object, not an empty array.
    EXPECT_EQ(model->getServerValue(), boost::json::value(boost::json::object()));
}

TEST_F(MultiAndGroupRowsTest, AParentPickOffersItsChildrenAndAlwaysClearsTheChild)
{
    // Antarctica has no "children" key at all, rather than an empty list, so the missing key is
    // covered too.
    const boost::json::array options = boost::json::parse(R"([
        {"id":"1","value":"Europe","children":[{"id":"11","value":"Paris"},{"id":"12","value":"Rome"}]},
        {"id":"2","value":"Asia","children":[{"id":"21","value":"Tokyo"}]},
        {"id":"3","value":"Antarctica"}])").as_array();
    auto cascade = std::make_shared<CascadeFieldModel>(std::nullopt, QStringLiteral("customfield_50"), true, options,
                                                       QStringLiteral("Region"));
    cascade->screensType = ScreensEnum::EditScreen;
    GroupRow row(cascade, 8, services);
    ASSERT_EQ(row.parts().size(), 2);
    auto *parent = qobject_cast<SelectRow *>(row.part(0));
    ASSERT_TRUE(parent);
    parent->itemTapped(PickerItem(options[0]));
    // With no child chosen the "child" key is left out, not sent as null.
    EXPECT_EQ(cascade->getServerValue(), boost::json::parse(R"({"value":"Europe"})"));
    ASSERT_FALSE(host.updates.empty());
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::EditScreen, 8));

    auto *child = qobject_cast<SelectRow *>(row.part(1));
    ASSERT_TRUE(child);
    // The child's options are read after the parent's pick, because that pick supplies them.
    // Europe gives two, and index 1 is Rome.
    const auto childModel = std::dynamic_pointer_cast<SelectFieldModel>(child->model());
    EXPECT_EQ(childModel->items.size(), 2u);
    child->itemTapped(PickerItem(childModel->items[1]));
    EXPECT_EQ(cascade->getServerValue(), boost::json::parse(R"({"value":"Europe","child":{"value":"Rome"}})"));

    // The same parent again still clears the child; a parent without children offers none.
    qobject_cast<SelectRow *>(row.part(0))->itemTapped(PickerItem(options[0]));
    // The part is fetched from the row again for these taps, so nothing here depends on the
    // earlier pointers outliving a pick.
    EXPECT_EQ(cascade->getServerValue(), boost::json::parse(R"({"value":"Europe"})"));
    qobject_cast<SelectRow *>(row.part(0))->itemTapped(PickerItem(options[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<SelectFieldModel>(row.part(1)->model())->items.empty());
    EXPECT_EQ(cascade->getServerValue(), boost::json::parse(R"({"value":"Antarctica"})"));
    // No event loop runs in the test, so objects handed to deleteLater are destroyed only by this
    // call. It comes last because pointers taken from the row may not outlive it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MultiAndGroupRowsTest, TheLinkedIssuesRowKeepsTheLinkValueInStepWithBothParts)
{
    FieldBasics directions = FieldBasics::labelled(QStringLiteral("Linked issues"));
    // Both directions share the id 10000, so only the inward flag tells them apart. The options
    // spell it "inWard", the server value "inward".
    directions.items = boost::json::parse(R"([{"name":"blocks","id":"10000","inWard":false},
        {"name":"is blocked by","id":"10000","inWard":true}])").as_array();
    SelectFieldSettings linkSettings;
    linkSettings.valueType = FieldValueTypeEnum::LinkedIssues;
    linkSettings.updateBlock = false;
    auto linkType = std::make_shared<SelectFieldModel>(QStringLiteral("issuelinks"), directions, linkSettings, session);
    linkType->setServerValue(boost::json::parse(R"({"id":"10000","inward":false})"));
    MultiSelectFieldSettings issueSettings;
    issueSettings.valueType = FieldValueTypeEnum::LinkedIssues;
    issueSettings.isLocalSearch = false;
    // The chosen issue is given in two shapes: an object with a key here, and a bare key string in
    // the server value below.
    issueSettings.defaultValues = boost::json::parse(R"([{"key":"ABC-1"}])").as_array();
    auto issues = std::make_shared<MultiSelectFieldModel>(QStringLiteral("issuelinks"), FieldBasics{}, issueSettings,
                                                          session);
    issues->setServerValue(boost::json::parse(R"(["ABC-1"])"));
    auto linked = std::make_shared<LinkedIssueFieldModel>(QStringLiteral("ABC-1"), QStringLiteral("issuelinks"),
                                                          linkType, issues);
    linked->screensType = ScreensEnum::EditScreen;
    linked->issueKey = QStringLiteral("TRL-5");

    GroupRow row(linked, 4, services);
    // Building the row is enough to get the whole link value, before a tap: id and direction from
    // the first part, issues from the second, issueKey from the linked model.
    EXPECT_EQ(linked->getServerValue(),
              boost::json::parse(R"({"id":"10000","inward":false,"issues":["ABC-1"],"issueKey":"TRL-5"})"));
    ASSERT_EQ(row.parts().size(), 2);
    auto *direction = qobject_cast<SelectRow *>(row.part(0));
    auto *chosen = qobject_cast<MultiSelectRow *>(row.part(1));
    ASSERT_TRUE(direction && chosen);
    EXPECT_EQ(chipTexts(*chosen), QStringList{"ABC-1"});

    direction->itemTapped(PickerItem(linkType->items[1]));
    // Only "inward" flips; the id is the same for both directions and the chosen issue is kept.
    EXPECT_EQ(linked->getServerValue(),
              boost::json::parse(R"({"id":"10000","inward":true,"issues":["ABC-1"],"issueKey":"TRL-5"})"));
    ASSERT_FALSE(host.updates.empty());
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::EditScreen, 4));

    chosen->removeChip(0);
    // Removing the last issue keeps the direction and sends an empty list, whereas clearAll below
    // reduces the whole link value to an empty object.
    EXPECT_EQ(linked->getServerValue(),
              boost::json::parse(R"({"id":"10000","inward":true,"issues":[],"issueKey":"TRL-5"})"));
    chosen->clearAll();
    EXPECT_EQ(linked->getServerValue(), boost::json::value(boost::json::object())) << "a cleared choice links nothing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MultiAndGroupRowsTest, AMultiLevelCascadeWithoutLevelsShowsAnEmptyColumn)
{
    // The list of levels is empty, so the row has no first part to rely on and must still be
    // built.
    auto levels = std::make_shared<MultiLevelCascadeFieldModel>(QStringLiteral("customfield_60"), QStringLiteral("Area"),
                                                                std::vector<std::shared_ptr<SelectFieldModel>>{});
    GroupRow row(levels, 0, services);
    EXPECT_TRUE(row.parts().isEmpty());
}

TEST_F(MultiAndGroupRowsTest, EstimatesGoIntoTheRequestAsTyped)
{
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        // The site kind is set on the session and passed to the model as well, so that the two
        // agree.
        session.cloud = cloud;
        auto time = std::make_shared<TimeTrackingModel>(std::nullopt, QStringLiteral("timetracking"),
                                                        QStringLiteral("Time tracking"), cloud);
        TimeTrackingRow row(time, 0, services);
        EXPECT_EQ(row.hasRemaining(), !cloud);
        row.editOriginal(QStringLiteral("1w 2d"));
        // On a cloud site the row has no remaining estimate, and an edit made to it regardless
        // must stay out of the request.
        row.editRemaining(QStringLiteral("3h"));
        // Estimates are sent as the typed strings; "1w 2d" is not turned into a number.
        const boost::json::value expected = cloud
            ? boost::json::parse(R"({"originalEstimate":"1w 2d"})")
            : boost::json::parse(R"({"originalEstimate":"1w 2d","remainingEstimate":"3h"})");
        EXPECT_EQ(time->getServerValue(), expected);
        EXPECT_EQ(row.original(), QStringLiteral("1w 2d"));
    }
}

} // namespace
