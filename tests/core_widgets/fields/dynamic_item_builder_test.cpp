/*
 * Checks how picker items become visible rows: first the name, the returned value and the icon
 * address on their own, then the complete row. Items are either plain JSON or records tagged with
 * a kind, and the tables mix both because the result depends on that shape. The early tests call
 * the static helpers of DynamicItemBuilder directly; the last one builds the row function and
 * finds the same kinds of results in the rows it returns.
 */
#include "field_test_support.h"

#include "core_widgets/fields/functions/dynamic_item_builder.h"

#include <gtest/gtest.h>

namespace {

const QString site = QStringLiteral("https://jira.example");

// The properties text must parse to a JSON object, because as_object() is called on it.
PickerItem pickerRecord(const char *kind, const char *properties)
{
    return PickerItem::record(QString::fromLatin1(kind), json(properties).as_object());
}

TEST(DynamicItemBuilderNames, HtmlAndReferencesAreDecodedForMapsButNotTexts)
{
    struct Case
    {
        PickerItem item;
        // Passed as the second argument of checkTypeAndReturnName, which the tap handler in the
        // rows test leaves out.
        bool linked;
        const char *name;
    };
    // In the first case a map's name loses both layers of a doubly escaped ampersand, while the
    // bare string after it keeps its single escape. Runs of spaces are shortened but not always to
    // one: eight spaces leave two.
    const std::vector<Case> cases{
        {json(R"({"name":"Tom &amp;amp; Jerry"})"), false, "Tom & Jerry"},
        {json(R"("Tom &amp; Jerry")"), false, "Tom &amp; Jerry"},
        {json(R"({"name":"<b>Bold</b> &eacute;t&#233; &#x263A;"})"), false, "Bold été ☺"},
        {json(R"({"viewTemplate":"<b>Dell</b>\n     XPS"})"), false, "Dell XPS"},
        {json(R"({"viewTemplate":"a        b"})"), false, "a  b"},
        {json(R"({"key":"ABC-1","summaryText":"Crash on start","img":"/i/bug.png"})"), true, "ABC-1- Crash on start"},
        {json(R"({"key":"ABC-1","summaryText":"Crash on start"})"), false, "ABC-1- Crash on start"},
        {json(R"({"displayName":null,"name":"x"})"), false, "x"},
        {json(R"({"value":"Red"})"), false, "Red"},
        {json(R"({"key":"K"})"), false, "K"},
        {pickerRecord("AttributeEntrie", R"({"displayValue":"16 GB"})"), false, "16 GB"},
        {pickerRecord("VisibleFieldNames", R"({"displayName":"Fix versions"})"), false, "Fix versions"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DynamicItemBuilder::checkTypeAndReturnName(c.item, c.linked), QString::fromUtf8(c.name)) << c.name;
}

TEST(DynamicItemBuilderNames, DisplayNamesValuesAndReturnedValues)
{
    EXPECT_FALSE(DynamicItemBuilder::checkTypeAndReturnDisplayName(json(R"({"id":1})")));
    // A null displayName counts as present and gives an empty string, unlike the missing one
    // above, which gives no result. checkTypeAndReturnName instead passes over the null and takes
    // name.
    EXPECT_EQ(DynamicItemBuilder::checkTypeAndReturnDisplayName(json(R"({"displayName":null,"name":"x"})")), QString());
    // The tags leave a space on either side of the word here, whereas the name helper returns bold
    // text without them.
    EXPECT_EQ(DynamicItemBuilder::checkTypeAndReturnValues(json(R"({"values":["<b>Red</b>"]})")),
              QStringLiteral(" Red "));
    EXPECT_EQ(DynamicItemBuilder::checkTypeAndReturnValues(json(R"({"id":"7"})")), QStringLiteral("7"));
    EXPECT_EQ(DynamicItemBuilder::getReturnedValue(json(R"({"key":"K","name":"N"})")), QStringLiteral("N"));
    EXPECT_EQ(DynamicItemBuilder::getReturnedValue(json(R"({"objectKey":"OBJ-3","label":"L"})")),
              QStringLiteral("OBJ-3"));
    EXPECT_EQ(DynamicItemBuilder::checkTypeAndReturnId(pickerRecord("JiraUser", R"({"id":"5"})")), QStringLiteral("5"));
}

TEST(DynamicItemBuilderImages, EachShapeHasItsIconAddress)
{
    struct Case
    {
        PickerItem item;
        const char *url;
    };
    // The relative path is joined to site, while full addresses pass unchanged. iconUrl wins over
    // avatarUrls when both are there, and a text yields the source of the image in its HTML.
    const std::vector<Case> cases{
        {json(R"({"key":"ABC-1","img":"/i/bug.png"})"), "https://jira.example/i/bug.png"},
        {json(R"({"iconUrl":"https://i/p.png","avatarUrls":{"48x48":"https://a"}})"), "https://i/p.png"},
        {json(R"({"avatarUrls":{"48x48":"https://a/48"}})"), "https://a/48"},
        {json(R"({"icon":{"_links":{"iconUrls":{"48x48":"https://r/48"}}}})"), "https://r/48"},
        {json(R"("<p>Hi &amp; <img src=\"https://x/y.png\"></p>")"), "https://x/y.png"},
        {json(R"("<p>no image</p>")"), ""},
        {pickerRecord("JiraUser", R"({"name":"jd"})"), ""},
        {pickerRecord("AssetObject", R"({"objectType":{"icon":{"url48":"https://o/48"}}})"), "https://o/48"},
        {pickerRecord("Other", R"({"avatarUrls":{"48x48":"https://g/48"}})"), "https://g/48"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DynamicItemBuilder::getImageURL(c.item, site), QString::fromUtf8(c.url)) << c.url;
    EXPECT_EQ(DynamicItemBuilder::buildImageUrlBasedOnClassType(pickerRecord("JiraTempoUser", R"({"avatarUrl":"https://t"})"),
                                                                site),
              QStringLiteral("https://t"));
    // QString equality treats null and empty alike, so either one passes.
    EXPECT_EQ(DynamicItemBuilder::buildImageUrlBasedOnClassType(std::nullopt, site), QString());
}

TEST(DynamicItemBuilderRows, RowsByItemKindAndDisabledOptionsShowNothing)
{
    std::vector<PickerItem> items{
        json(R"({"name":"A","disabled":false})"),
        json(R"({"name":"B","disabled":true})"),
        json(R"({"name":"C","disabled":null})"),
        pickerRecord("ProjectMetaData", R"({"name":"Two\nlines","avatarUrls":{"48x48":"https://p/48"}})"),
        pickerRecord("Issuetypes", R"({"name":"Bug","iconUrl":"https://b"})"),
        json(R"("plain")"),
    };
    std::vector<QString> tapped;
    // The handler holds tapped by reference, so tapped has to outlive the row function.
    const auto rows = DynamicItemBuilder::buildDynamicItemBuilder(
        items, [&](const PickerItem &item) { tapped.push_back(DynamicItemBuilder::checkTypeAndReturnName(item)); },
        false, site);
    ASSERT_TRUE(rows(0));
    EXPECT_EQ(rows(0)->label, QStringLiteral("A"));
    // A hidden option keeps its index instead of moving later rows up: the project at position 3
    // is still read with rows(3).
    EXPECT_FALSE(rows(1));
    // An explicit null hides the option just as true does.
    EXPECT_FALSE(rows(2));
    const auto project = rows(3);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->label, QStringLiteral("Two lines"));
    EXPECT_EQ(project->maxLines, 1);
    EXPECT_EQ(project->iconUrl, QStringLiteral("https://p/48"));
    EXPECT_EQ(rows(4)->errorImage, PickerRow::ErrorImage::DefaultIssueType);
    EXPECT_EQ(rows(5)->label, QStringLiteral("plain"));
    rows(0)->onTap();
    EXPECT_EQ(tapped, std::vector<QString>{QStringLiteral("A")});
    // Six items end at index 5, so this asks one past the end and must get no row.
    EXPECT_FALSE(rows(6));
}

} // namespace
