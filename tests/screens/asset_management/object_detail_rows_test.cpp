// The details tab's rows from the attributes, references, tickets and files of an object.
#include "screens/asset_management/object_details_screen/object_detail_rows.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace object_details;
using model::assets::details::Attributes;

// boost::json::parse throws on malformed text, so a typo in a test's JSON fails that test instead
// of giving an empty attribute.
Attributes attributeOf(const char *json)
{
    return Attributes::fromJson(boost::json::parse(json));
}

// Plays the translator: it drops the key and returns the English text. Tests that care about the
// key pass a lambda returning the first argument instead.
QString english(const QString &, const QString &text)
{
    return text;
}

// What a row shows under its title; an empty row when it shows nothing.
DetailRow childOf(const DynamicIssueField &row)
{
    // Returns a copy, so a caller must copy what it keeps: a reference to something reached
    // through at() would outlive the temporary row.
    return row.child.value_or(DetailRow());
}

// Flattens the chips into comparable texts. A chip that shows a picture gets "@" and its URL, so
// "Bob" is a chip without a picture, while "Bob@" is one that wants a picture but has no URL for
// it.
QStringList labels(const DynamicIssueField &row)
{
    QStringList shown;
    // Ranging over the chips of a temporary works because chips is a plain member: binding it
    // keeps the whole DetailRow alive for the loop. Behind an accessor function it would dangle.
    for (const DetailsChip &chip : childOf(row).chips)
        shown << chip.label + (chip.showPicture ? QStringLiteral("@") + chip.pictureUrl : QString());
    return shown;
}

TEST(ObjectDetailRows, EachAttributeKindHasItsRow)
{
    struct Case
    {
        const char *name;
        const char *json;
        QString kind;
        QStringList chips;
        QString text;
    };
    // Several cases hold a fallback besides the kind itself. The third Select value has no
    // displayValue and shows its raw "c"; Bob has no avatarUrl and so gets no picture; the group
    // has an avatarUrl that must not show; the date has two values, of which the second is
    // dropped.
    const Case cases[] = {
        {"select: one chip per value, no pictures",
         R"({"objectTypeAttribute":{"name":"Colour","type":0,"defaultType":{"id":10,"name":"Select"}},
             "objectAttributeValues":[{"value":"a","displayValue":"Red"},{"value":"b","displayValue":"Blue"},{"value":"c"}]})",
         kinds::chips, {"Red", "Blue", "c"}, {}},
        {"user: display names with avatars",
         R"({"objectTypeAttribute":{"name":"User","type":2},
             "objectAttributeValues":[{"user":{"displayName":"Ann","avatarUrl":"https://a/1"}},{"user":{"displayName":"Bob"}}]})",
         kinds::chips, {"Ann@https://a/1", "Bob"}, {}},
        {"user without its record: an empty chip", R"({"objectTypeAttribute":{"name":"User","type":2},"objectAttributeValues":[{"value":"x"}]})",
         kinds::chips, {""}, {}},
        {"group: names without pictures",
         R"({"objectTypeAttribute":{"name":"Group","type":4},"objectAttributeValues":[{"group":{"name":"jira-users","avatarUrl":"https://g"}}]})",
         kinds::chips, {"jira-users"}, {}},
        {"project: the project's name and avatar",
         R"({"objectTypeAttribute":{"name":"Project","type":6},"objectAttributeValues":[{"project":{"name":"Trelliq","avatarUrl":"https://p"}}]})",
         kinds::chips, {"Trelliq@https://p"}, {}},
        {"a date: the server's text, first value only",
         R"({"objectTypeAttribute":{"name":"Bought","type":0,"defaultType":{"id":4,"name":"Date"}},
             "objectAttributeValues":[{"value":"2024-01-15","displayValue":"15/Jan/24"},{"value":"2025-01-01"}]})",
         kinds::text, {}, "15/Jan/24"},
        {"a URL is plain text", R"({"objectTypeAttribute":{"name":"Site","type":0,"defaultType":{"id":7,"name":"URL"}},"objectAttributeValues":[{"value":"https://x"}]})",
         kinds::text, {}, "https://x"},
        {"a text without values shows nothing", R"({"objectTypeAttribute":{"name":"Note","type":0,"defaultType":{"id":0,"name":"Text"}},"objectAttributeValues":[]})",
         kinds::text, {}, ""},
        {"no value kind and no status", R"({"objectTypeAttribute":{"name":"Repo","type":8},"objectAttributeValues":[{"value":"r"}]})",
         kinds::nothing, {}, {}},
        {"no definition at all", R"({"objectAttributeValues":[{"value":"r"}]})", kinds::nothing, {}, {}},
    };
    for (const Case &c : cases) {
        // Names the case in a failure message, since every case fails on the same lines below.
        SCOPED_TRACE(c.name);
        const DynamicIssueField row = attributeRow(attributeOf(c.json));
        EXPECT_EQ(row.systemName, c.kind);
        // A row of kind nothing has no child at all, which differs from the text attribute without
        // values: that one has a child whose text is empty.
        EXPECT_EQ(row.child.has_value(), c.kind != kinds::nothing) << "an attribute of no shown kind has no row";
        EXPECT_EQ(row.fieldType, FieldTypeEnum::System);
        // For a row without a child, childOf gives a default DetailRow, so this and the text check
        // still run and expect nothing in either.
        EXPECT_EQ(labels(row), c.chips);
        // Qt compares a null and an empty QString as equal, so the {} and "" in the table mean the
        // same here.
        EXPECT_EQ(childOf(row).text, c.text);
        for (const DetailsChip &chip : childOf(row).chips)
            EXPECT_EQ(chip.target.kind, RowTarget::Kind::None) << "these chips do nothing";
    }
    // The label comes from the attribute's definition, so it is there even when the JSON has no
    // objectAttributeValues.
    EXPECT_EQ(attributeRow(attributeOf(R"({"objectTypeAttribute":{"name":"Colour","type":0,"defaultType":{"name":"Select"}}})")).label,
              QStringLiteral("Colour"));
}

TEST(ObjectDetailRows, AStatusPillIsColouredByItsCategory)
{
    // Categories 0, 1 and 2 have a colour each, all with 0x35 in the top byte where link colours
    // have 0xFF. An unlisted number and a category that isn't a number both leave the pill without
    // a colour, and neither may lose the row or its text.
    const struct
    {
        const char *category;
        std::optional<quint32> colour;
    } cases[] = {{"0", 0x35FF5252u}, {"1", 0x350EBC3Au}, {"2", 0x35E0DC0Cu}, {"7", std::nullopt}, {"\"zz\"", std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.category);
        // The category is spliced in unquoted, so "0" becomes a JSON number, while the last case
        // brings its own quotes and becomes a string. The tail closes the status, the value, the
        // array and the root.
        const std::string json = std::string(R"({"objectTypeAttribute":{"name":"Status","type":7},
            "objectAttributeValues":[{"value":"1","displayValue":"Active","status":{"name":"Active","category":)") +
                                 c.category + "}}]}";
        const DynamicIssueField row = attributeRow(attributeOf(json.c_str()));
        EXPECT_EQ(row.systemName, kinds::status);
        EXPECT_EQ(row.label, QStringLiteral("Status"));
        EXPECT_EQ(childOf(row).text, QStringLiteral("Active"));
        EXPECT_EQ(childOf(row).pillColour, c.colour);
    }
}

// Two values of unequal completeness. Ann has a display value, an avatar and a type icon; Bob has
// only ids, a key and a name, so his label must fall back to the name and his icon stays empty.
// Both objects carry their schema's id inside objectType.
const char *kReference = R"({"objectTypeAttribute":{"name":"Owner","type":1,
    "referenceType":{"name":"Owned by","color":"0EBC3A"},
    "referenceObjectType":{"id":"25","name":"Person"}},
  "objectAttributeValues":[
    {"value":"ITSM-50","displayValue":"Ann","referencedObject":{"id":"50","objectKey":"ITSM-50","label":"Ann","name":"Ann",
      "avatar":{"url48":"https://avatar/50"},
      "objectType":{"id":"25","name":"Person","objectSchemaId":"3","icon":{"url48":"https://icon/25"}}}},
    {"value":"ITSM-51","referencedObject":{"id":"51","objectKey":"ITSM-51","name":"Bob","objectType":{"id":"25","objectSchemaId":"3"}}}]})";

TEST(ObjectDetailRows, AReferenceOpensTheReferencedObject)
{
    const Attributes reference = attributeOf(kReference);
    // Stops here if the attribute isn't taken as a reference, as the chip checks below would then
    // mean nothing.
    ASSERT_TRUE(isReference(reference));
    const DynamicIssueField row = attributeRow(reference);
    EXPECT_EQ(row.systemName, kinds::referenceChips);
    EXPECT_EQ(labels(row), (QStringList{"Ann@https://icon/25", "Bob@"})) << "the type's icon, empty when it has none";
    // Must come before at(0), which asserts on an empty list and would end the whole test program.
    ASSERT_EQ(childOf(row).chips.size(), 2);
    // Copied, not bound by reference, because the row it comes from is a temporary.
    const RowTarget target = childOf(row).chips.at(0).target;
    EXPECT_EQ(target.kind, RowTarget::Kind::Object);
    EXPECT_EQ(target.object.id, QStringLiteral("50"));
    EXPECT_EQ(target.object.objectKey, QStringLiteral("ITSM-50"));
    // The target keeps the object's own avatar, although the chip shows the icon of the object's
    // type.
    EXPECT_EQ(target.object.avatar->url48, QStringLiteral("https://avatar/50"));
    // Taken from the referenced object's objectType.objectSchemaId, so the target tells which
    // schema to open the object in.
    EXPECT_EQ(target.schemaId, QStringLiteral("3"));
    // The attribute's type decides, not the presence of a referenceObjectType: with type 0 and a
    // Text default type this one is no reference.
    EXPECT_FALSE(isReference(attributeOf(R"({"objectTypeAttribute":{"type":0,"defaultType":{"name":"Text"},"referenceObjectType":{"id":"1"}}})")));
}

TEST(ObjectDetailRows, LinkedObjectsListBothDirectionsWithTheirLinkColours)
{
    EXPECT_FALSE(linkedObjectsRow({}, {}, english)) << "nothing refers either way: no section";

    // Builds a fresh attribute for each call, so one colour can't leak into the next; a null
    // argument removes the colour. The auto return type yields a copy, which outlives the
    // temporary section.
    const auto linkColour = [](const char *colour) {
        Attributes attribute = attributeOf(kReference);
        attribute.objectTypeAttribute->referenceType->color =
            colour ? model::OptString(QString::fromLatin1(colour)) : model::OptString();
        return linkedObjectsRow({attribute}, {}, english)->child->outbound.at(0).row.statusColour;
    };
    // Six hex digits become an opaque colour: "0EBC3A" gets 0xFF on top and gives 0xFF0EBC3A, with
    // no theme key beside it.
    EXPECT_EQ(linkColour("0EBC3A"), (LozengeColour{0xFF0EBC3Au, QString()}));
    // Without a usable colour the number stays unset and the theme key takes over, so just one of
    // the two is filled.
    EXPECT_EQ(linkColour(nullptr), (LozengeColour{std::nullopt, QStringLiteral("SelectedChip")}));
    EXPECT_EQ(linkColour("zz"), (LozengeColour{std::nullopt, QStringLiteral("SelectedChip")}));
    // Six characters long like a real colour, so a check of the length alone would let it through;
    // the sign must make it unusable.
    EXPECT_EQ(linkColour("-12345"), (LozengeColour{std::nullopt, QStringLiteral("SelectedChip")}));

    model::assets::AssetObject laptop = model::assets::AssetObject::fromJson(boost::json::parse(
        R"({"id":"1001","objectKey":"ITSM-1001","name":"Laptop 1","avatar":{"url48":"https://a"},
            "objectType":{"id":"23","objectSchemaId":"3","icon":{"url48":"https://t"}}})"));
    // The inbound side comes as groups: the referring type's id, the link's name, its colour and
    // the objects. The same laptop is given twice to show that duplicates are kept, one row each.
    const auto section = linkedObjectsRow({attributeOf(kReference)}, {{"23", "Owned by", "123456", {laptop, laptop}}}, english);
    // Guards the dereferences below: both the section and its child are optional.
    ASSERT_TRUE(section && section->child);
    EXPECT_EQ(section->systemName, kinds::linkedObjects);
    EXPECT_EQ(section->label, QStringLiteral("Linked Objects"));
    EXPECT_EQ(linkedObjectsRow({attributeOf(kReference)}, {}, [](const QString &key, const QString &) { return key; })->label,
              QStringLiteral("linkedObjects")) << "the title's translation key";
    const DetailRow &links = *section->child;
    ASSERT_EQ(links.outbound.size(), 2) << "one row per value";
    // The link's name and colour fill the places an issue row uses for its status. The expected
    // target is taken from the row itself, so this compares only the visible part; the next check
    // looks at a target.
    EXPECT_EQ(links.outbound.at(0),
              (LinkedRow{{"ITSM-50", "Ann", "https://avatar/50", "https://icon/25", "Owned by", {0xFF0EBC3Au, {}}, "LightGrayText"},
                         links.outbound.at(0).target}));
    EXPECT_EQ(links.outbound.at(1).target.object.id, QStringLiteral("51"));
    ASSERT_EQ(links.inbound.size(), 2);
    // An inbound row takes name and colour from its group, not from the attribute: 0xFF123456 here
    // against 0xFF0EBC3A above. Its text colour key differs from the outbound one too.
    EXPECT_EQ(links.inbound.at(0),
              (LinkedRow{{"ITSM-1001", "Laptop 1", "https://a", "https://t", "Owned by", {0xFF123456u, {}}, "GrayText"},
                         RowTarget{RowTarget::Kind::Object, laptop, "3", {}}}));
}

TEST(ObjectDetailRows, LinkedIssuesTakeTheirStatusColoursAndOpenTheIssue)
{
    const auto ticket = [](const char *colour) {
        std::string json = R"({"key":"TRL-1","title":"Fix","type":{"iconUrl":"https://type"},"priority":{"iconUrl":"https://prio"},"status":{"name":"Open")";
        // A null colour leaves colorName out of the JSON altogether, which is not the same as
        // sending an empty one.
        if (colour)
            json += std::string(R"(,"colorName":")") + colour + "\"";
        json += "}}";
        return model::assets::response::ConnectedTicket::fromJson(boost::json::parse(json));
    };
    // Three names are mapped; an unknown name such as red and a missing one both fall back to the
    // first background, the same as yellow.
    const struct
    {
        const char *colour;
        const char *key;
    } cases[] = {{"yellow", "FirstStatusCategoryBackground"}, {"green", "SecondStatusCategoryBackground"},
                 {"blue-gray", "ThirdStatusCategoryBackground"}, {"red", "FirstStatusCategoryBackground"},
                 {nullptr, "FirstStatusCategoryBackground"}};
    for (const auto &c : cases) {
        // Streaming a null const char* is undefined, so the case without a colour gets a word of
        // its own.
        SCOPED_TRACE(c.colour ? c.colour : "absent");
        const DynamicIssueField row = linkedIssuesRow({ticket(c.colour)}, english);
        ASSERT_EQ(childOf(row).issues.size(), 1);
        // Issue rows name a theme key and leave the number unset, unlike link rows with a colour
        // of their own.
        EXPECT_EQ(childOf(row).issues.at(0).row.statusColour, (LozengeColour{std::nullopt, QString::fromLatin1(c.key)}));
    }
    const DynamicIssueField row = linkedIssuesRow({ticket("green")}, [](const QString &key, const QString &) { return key; });
    EXPECT_EQ(row.label, QStringLiteral("linkedIssues"));
    const LinkedRow issue = childOf(row).issues.at(0);
    EXPECT_EQ(issue.row.issueKey, QStringLiteral("TRL-1"));
    EXPECT_EQ(issue.row.summary, QStringLiteral("Fix"));
    EXPECT_EQ(issue.row.typeIconUrl, QStringLiteral("https://type"));
    EXPECT_EQ(issue.row.priorityIconUrl, QStringLiteral("https://prio"));
    EXPECT_EQ(issue.row.statusName, QStringLiteral("Open"));
    EXPECT_EQ(issue.row.statusTextColourKey, QString()) << "the text style's own colour";
    // The target of an issue row is found by its issue key; no asset object is involved.
    EXPECT_EQ(issue.target.kind, RowTarget::Kind::Issue);
    EXPECT_EQ(issue.target.issueKey, QStringLiteral("TRL-1"));
}

TEST(ObjectDetailRows, AttributesShowByPositionThoseWithoutOneLast)
{
    QList<Attributes> attributes;
    // Position "1" arrives as a string and still counts as 1, so c comes first. Both b, whose
    // definition has no position, and d, which has no definition, go last and keep their given
    // order.
    for (const char *json : {R"({"id":"a","objectTypeAttribute":{"position":3}})", R"({"id":"b","objectTypeAttribute":{}})",
                             R"({"id":"c","objectTypeAttribute":{"position":"1"}})", R"({"id":"d"})",
                             R"({"id":"e","objectTypeAttribute":{"position":2}})"})
        attributes.append(attributeOf(json));
    QStringList order;
    for (const Attributes &attribute : sortedByPosition(attributes))
        order << attribute.id.value_or(QString());
    EXPECT_EQ(order, (QStringList{"c", "e", "a", "b", "d"}));
}

} // namespace
