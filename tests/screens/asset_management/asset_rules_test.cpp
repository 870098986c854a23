// The pure rules of the Assets lists: the tree, the searches, the rows' texts, the chips and
// the value sheet's reading of a choice, the section's forms, the stored home-page values and
// the scanned references.
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/common_widgets/common_assets_widgets.h"
#include "screens/asset_management/common_widgets/detail_row_rules.h"
#include "screens/asset_management/object_schemas_list_screen/schema_search.h"
#include "screens/asset_management/objects_list_screen/aql_sheet.h"
#include "screens/asset_management/objects_list_screen/object_filters.h"
#include "screens/asset_management/objects_list_screen/value_rules.h"
#include "screens/asset_management/objecttypes_list_screen/build_tree.h"
#include "screens/asset_management/objecttypes_list_screen/type_rows.h"
#include "screens/home_screen/home_page.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using model::assets::ObjectSchema;
using model::assets::SchemaObjecttype;

// A type without a parent is a root. The parent's id is not checked here, so a test can name one
// that is in no list, as with E under "99".
SchemaObjecttype type(const char *id, const char *name, std::optional<const char *> parent = std::nullopt,
                      qint64 position = 0)
{
    SchemaObjecttype t;
    t.id = QString::fromLatin1(id);
    t.name = QString::fromLatin1(name);
    if (parent)
        t.parentObjectTypeId = QString::fromLatin1(*parent);
    t.position = position;
    return t;
}

// The tree in one line: each node's name, its children in brackets.
QString shape(const QList<SchemaObjecttype> &nodes)
{
    QStringList parts;
    // The name is read without a check, so each node must have one; type() sets it. Brackets
    // appear only where hasChildren is set, which makes the flag part of what is compared.
    for (const SchemaObjecttype &node : nodes)
        parts << *node.name + (node.hasChildren ? u'[' + shape(node.children) + u']' : QString());
    return parts.join(u' ');
}

TEST(BuildTree, ArrangesTheFlatListByParentInTheServersOrder)
{
    // B has position 9 and C position 1, yet B is listed first, so sorting by position would show
    // up as "A[C B[D]]". D hangs two levels down, and E names a parent that is not in the list.
    const QList<SchemaObjecttype> flat{type("1", "A"), type("2", "B", "1", 9), type("3", "C", "1", 1),
                                       type("4", "D", "2"), type("5", "E", "99")};
    const QList<SchemaObjecttype> tree = buildTree(flat);
    EXPECT_EQ(shape(tree), QStringLiteral("A[B[D] C]")) << "E's parent is missing: it is in no part of the tree";
    ASSERT_EQ(tree.size(), 1);
    EXPECT_TRUE(tree[0].hasChildren);
    EXPECT_TRUE(tree[0].children[0].hasChildren) << "B shows an arrow";
    EXPECT_FALSE(tree[0].children[1].hasChildren) << "C, D and E a bullet";
    EXPECT_FALSE(tree[0].children[0].children[0].hasChildren);

    // The same rule with the ids turned round too: Z has the higher id and the higher position but
    // comes first in the list, so it stays first.
    EXPECT_EQ(shape(buildTree({type("1", "A"), type("3", "Z", "1", 1), type("2", "Y", "1", 0)})), QStringLiteral("A[Z Y]"))
        << "siblings keep the list's order, not their positions";
}

// The last check gives B the id "1" and also the parent "1", so by its ids B is its own parent. It
// must appear once below A; hanging it under itself again would never end.
TEST(BuildTree, AChainAThousandDeepAndTypesWithoutIdOrSentTwice)
{
    QList<SchemaObjecttype> chain;
    for (int level = 0; level < 1000; ++level) {
        const QByteArray id = QByteArray::number(level);
        const QByteArray parent = QByteArray::number(level - 1);
        // type() copies the characters into QStrings, so the byte arrays may go at the end of each
        // round. Level 0 gets no parent; level 5, for example, gets "4".
        chain << type(id.constData(), "T", level ? std::optional(parent.constData()) : std::nullopt);
        chain.last().name = QString::number(level);
    }
    const QList<SchemaObjecttype> tree = buildTree(chain);
    ASSERT_EQ(tree.size(), 1);
    const SchemaObjecttype *node = &tree[0];
    int depth = 0;
    // Walks down the only branch. From the root, level 0, to the last node, level 999, there are
    // 999 steps.
    while (node->hasChildren) {
        node = &node->children[0];
        ++depth;
    }
    EXPECT_EQ(depth, 999);
    EXPECT_EQ(node->name, QStringLiteral("999"));
    // Rows count depth from 0, so 1000 rows end at depth 999.
    EXPECT_EQ(type_rows::visibleRows(tree, true, {}).size(), 1000);
    EXPECT_EQ(type_rows::visibleRows(tree, true, {}).last().depth, 999);

    // Without an id a type cannot be placed or be named as a parent, and buildTree refuses the
    // whole list with an exception instead of leaving the type out.
    SchemaObjecttype nameless = type("1", "A");
    nameless.id.reset();
    EXPECT_THROW(buildTree({type("2", "B"), nameless}), std::invalid_argument);

    // A type sent twice under its own id: the tree stays finite.
    EXPECT_EQ(shape(buildTree({type("1", "A"), type("1", "B", "1")})), QStringLiteral("A[B]"));
}

TEST(TypeRows, ExpansionFlipsOnlyTheTappedNode)
{
    const QList<SchemaObjecttype> tree = buildTree({type("1", "A"), type("2", "B", "1"), type("3", "C", "2")});
    // Writes each row as depth, name and a sign, "-" for an expanded row and "+" for any other. A
    // type without children also gets "+", as C does even when everything starts open.
    const auto names = [](const QList<type_rows::Row> &rows) {
        QStringList shown;
        for (const type_rows::Row &row : rows)
            shown << QString::number(row.depth) + *row.type->name + (row.expanded ? u'-' : u'+');
        return shown.join(u' ');
    };
    // The second argument is how nodes start, and the map holds the paths that were tapped. True
    // in the map means flipped, not open: "0/0" closes B when all start open, and that hides C,
    // while "0" opens A when all start closed and leaves B shut.
    EXPECT_EQ(names(type_rows::visibleRows(tree, true, {})), QStringLiteral("0A- 1B- 2C+"));
    EXPECT_EQ(names(type_rows::visibleRows(tree, true, {{QStringLiteral("0/0"), true}})), QStringLiteral("0A- 1B+"));
    EXPECT_EQ(names(type_rows::visibleRows(tree, false, {})), QStringLiteral("0A+"));
    EXPECT_EQ(names(type_rows::visibleRows(tree, false, {{QStringLiteral("0"), true}})), QStringLiteral("0A- 1B+"));
    // A path is the index at each level from the root: "0/0/0" is the first root, its first child,
    // and that one's first child, which is C.
    EXPECT_EQ(type_rows::nodeAt(tree, QStringLiteral("0/0/0"))->name, QStringLiteral("C"));
    // An index past the end, a negative one, text that is no number and an empty path all give
    // null instead of reading outside a list.
    for (const char *wrong : {"1", "0/5", "x", "", "0/-1"})
        EXPECT_EQ(type_rows::nodeAt(tree, QString::fromLatin1(wrong)), nullptr) << wrong;
}

TEST(WithChildren, AFoundTypeKeepsItsOwnSubtree)
{
    // Orphan's parent "77" is missing, so buildTree would leave out both Orphan and Cable. A
    // search can still find Orphan, so withChildren has to take the children from the flat list
    // and not from the finished tree.
    const QList<SchemaObjecttype> flat{type("1", "Hardware"), type("2", "Device", "1"), type("3", "Phone", "2"),
                                       type("4", "Orphan", "77"), type("5", "Cable", "4")};
    EXPECT_EQ(shape(withChildren({flat[1]}, flat)), QStringLiteral("Device[Phone]"));
    EXPECT_EQ(shape(withChildren({flat[3]}, flat)), QStringLiteral("Orphan[Cable]")) << "found though outside the tree";
}

// An argument left out leaves the field unset, which is not the same as an empty text or a count
// of 0; the tests below depend on that difference.
ObjectSchema schema(std::optional<const char *> name, std::optional<const char *> key, std::optional<qint64> count = {})
{
    ObjectSchema s;
    if (name)
        s.name = QString::fromLatin1(*name);
    if (key)
        s.objectSchemaKey = QString::fromLatin1(*key);
    s.objectCount = count;
    return s;
}

TEST(SchemaSearch, NamesAreSearchedCaseSensitivelyAndKeysOnlyWithoutAName)
{
    // By index: 0 has a name and a key, 1 only the key, and 2 neither. "HW" finds only 1, since 0
    // has a name and its key is then not looked at. The empty text finds 0 and 1 but not 2, which
    // has nothing to search in.
    const QList<ObjectSchema> schemas{schema("Hardware", "HW"), schema(std::nullopt, "HW"), schema(std::nullopt, std::nullopt)};
    struct Case
    {
        const char *text;
        QList<int> found;
    };
    for (const Case &c : {Case{"HW", {1}}, Case{"Hard", {0}}, Case{"hard", {}}, Case{"", {0, 1}}}) {
        QList<int> found;
        // Turns each match back into its index by comparing schemas, which works because the three
        // differ from each other.
        for (const ObjectSchema &match : schema_search::matching(schemas, QString::fromLatin1(c.text)))
            found << int(schemas.indexOf(match));
        EXPECT_EQ(found, c.found) << c.text;
    }
}

TEST(SchemaSearch, RowLabelsAndCounts)
{
    EXPECT_EQ(schema_search::label(schema("Hardware", "HW"), 3), QStringLiteral("Hardware (HW) "));
    EXPECT_EQ(schema_search::label(schema(std::nullopt, "HW"), 1), QStringLiteral("1 (HW) "));
    EXPECT_EQ(schema_search::label(schema("Hardware", std::nullopt), 0), QStringLiteral("Hardware () "));
    // Only exactly 1 takes the singular. An unknown count drops the number but keeps the space
    // before "Objects", so it is not shown as 0.
    EXPECT_EQ(schema_search::count(schema("a", "b", 1)), QStringLiteral("1 Object"));
    EXPECT_EQ(schema_search::count(schema("a", "b", 0)), QStringLiteral("0 Objects"));
    EXPECT_EQ(schema_search::count(schema("a", "b", 2)), QStringLiteral("2 Objects"));
    EXPECT_EQ(schema_search::count(schema("a", "b")), QStringLiteral(" Objects"));
}

// Position and hidden may be left unset, as a server may not send them; the default type is always
// filled in.
model::assets::ObjectSchemaAttribute attribute(const char *id, const char *name, std::optional<qint64> position,
                                               std::optional<bool> hidden, const char *defaultType = "Text")
{
    model::assets::ObjectSchemaAttribute a;
    a.id = QString::fromLatin1(id);
    a.name = QString::fromLatin1(name);
    a.position = position;
    a.hidden = hidden;
    a.defaultType = model::assets::DefaultType{};
    a.defaultType->name = QString::fromLatin1(defaultType);
    return a;
}

TEST(FilterChips, PositionOrderNoDatesNothingNotPlainlyShownAndTheAppliedLabel)
{
    // By position the order is Owner 0, Serial 1, Purchased 2, Name 3, Seen 4, Secret 5, Unsaid 6,
    // Colour 7. Purchased and Seen go because of their date types, Secret because it is hidden,
    // and Unsaid because its hidden flag is missing. That leaves Owner, Serial, Name and Colour.
    const QList<model::assets::ObjectSchemaAttribute> attributes{
        attribute("1", "Name", 3, false), attribute("2", "Serial", 1, false),
        attribute("3", "Purchased", 2, false, "Date"), attribute("4", "Seen", 4, false, "DateTime"),
        attribute("5", "Secret", 5, true), attribute("6", "Unsaid", 6, std::nullopt), attribute("7", "Owner", 0, false),
        attribute("8", "Colour", 7, false)};
    // One entry for each way of labelling: Name has three values and becomes the first text with
    // the number of the others, "Ann +2"; Owner has one and becomes "Xe"; Serial has none and
    // stays unselected; Colour has a value without a text and keeps its own name.
    const QList<FilterEntry> table{{QStringLiteral("1"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                    {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}},
                                   {QStringLiteral("7"), {QStringLiteral("x")}, {QStringLiteral("Xe")}},
                                   {QStringLiteral("2"), {}, {}},
                                   {QStringLiteral("8"), {QStringLiteral("silver")}, {}}};
    const QList<ObjectFilterChip> chips = object_filters::buildFiltersChips(attributes, table);
    QStringList labels;
    for (const ObjectFilterChip &chip : chips)
        labels << chip.label + (chip.selected ? QStringLiteral("*") : QString());
    EXPECT_EQ(labels, QStringList({"Xe*", "Serial", "Ann +2*", "Colour*"})) << "values without their shown texts keep the name";
    EXPECT_EQ(chips[2].selectedValues, QStringList({"a", "b", "c"}));
    EXPECT_FALSE(chips[1].selectedValues) << "an entry with nothing ticked applies nothing";
    EXPECT_EQ(chips[0].attributeId, QStringLiteral("7"));
    // Chips are made from the attributes, so entries in the table make none by themselves.
    EXPECT_TRUE(object_filters::buildFiltersChips({}, table).isEmpty());
}

TEST(FilterTable, DoneReplacesRemovesOrAddsAndPagesSendTheirForms)
{
    // The arguments are the table, the attribute, its values and their shown texts. The result is
    // a new table, which the caller has to take over.
    QList<FilterEntry> table = object_filters::applied({}, QStringLiteral("5"), {}, {});
    ASSERT_EQ(table.size(), 1) << "a new attribute is stored even with nothing ticked";
    table = object_filters::applied(table, QStringLiteral("6"), {QStringLiteral("v")}, {QStringLiteral("V")});
    // Attribute 5 is replaced in its place, so it stays ahead of 6, although it was changed last.
    table = object_filters::applied(table, QStringLiteral("5"), {QStringLiteral("w")}, {QStringLiteral("W")});
    EXPECT_EQ(table, (QList<FilterEntry>{{QStringLiteral("5"), {QStringLiteral("w")}, {QStringLiteral("W")}},
                                         {QStringLiteral("6"), {QStringLiteral("v")}, {QStringLiteral("V")}}}));
    // The first page sends just the id and the values; later pages send the shown texts too, with
    // the id last. The serialized text is compared, so the order of the keys counts as well.
    EXPECT_EQ(boost::json::serialize(object_filters::firstPageFilters(table)),
              R"([{"objectTypeAttributeId":"5","selectedValues":["w"]},{"objectTypeAttributeId":"6","selectedValues":["v"]}])");
    EXPECT_EQ(boost::json::serialize(object_filters::laterPageFilters(table)),
              R"([{"selectedValues":["w"],"selectedDisplayValues":["W"],"objectTypeAttributeId":"5"},)"
              R"({"selectedValues":["v"],"selectedDisplayValues":["V"],"objectTypeAttributeId":"6"}])");
    // Here nothing ticked removes the entry, because attribute 5 is already in the table. The
    // first call of this test, with the same arguments on an empty table, stored one.
    table = object_filters::applied(table, QStringLiteral("5"), {}, {});
    EXPECT_EQ(table.size(), 1) << "unticking every value of a filter removes it";
    EXPECT_EQ(table[0].attributeId, QStringLiteral("6"));
}

// Goes through the model's own reader, so the cases start from JSON and not from fields set by
// hand. Text that is no JSON makes boost::json::parse throw.
model::assets::entry::AttributeEntrie entry(const char *json)
{
    return model::assets::entry::AttributeEntrie::fromJson(boost::json::parse(json));
}

TEST(ValueRules, ServerValueShownTextMarkAndIconOfEachKind)
{
    struct Case
    {
        const char *name;
        const char *json;
        const char *server;
        const char *shown;
        const char *icon;
    };
    // The kind decides where each part is read: a plain value has separate server and shown texts,
    // an object, project or status sends its id, and a user sends the key. Icons come from the
    // avatar where there is one; the value and the status have none. The empty choice gives three
    // empty texts.
    const Case cases[] = {
        {"value", R"({"value":"SN-1","displayValue":"Serial 1"})", "SN-1", "Serial 1", ""},
        {"object", R"({"referencedType":true,"referencedObject":{"id":"88","name":"Ann","avatar":{"url72":"a72"}}})", "88",
         "Ann", "a72"},
        {"project", R"({"project":{"id":"10","name":"Trellis","avatarUrl":"p"}})", "10", "Trellis", "p"},
        {"user", R"({"user":{"key":"JIRAUSER1","displayName":"Bob","avatarUrl":"u"}})", "JIRAUSER1", "Bob", "u"},
        {"status", R"({"status":{"id":"7","name":"Active"}})", "7", "Active", ""},
        {"none", R"({})", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice = entry(c.json);
        EXPECT_EQ(value_rules::serverValue(choice), QString::fromLatin1(c.server));
        EXPECT_EQ(value_rules::displayValue(choice), QString::fromLatin1(c.shown));
        EXPECT_EQ(value_rules::iconOf(choice), QString::fromLatin1(c.icon));
        // The choice's own value is in the list, so it must count as applied, except for the empty
        // choice: its server value is "", and even a list that holds "" does not make it applied.
        EXPECT_EQ(value_rules::isApplied(choice, {QString::fromLatin1(c.server)}), *c.server != '\0');
        EXPECT_FALSE(value_rules::isApplied(choice, {QStringLiteral("other")}));
    }
}

TEST(OthersSection, TheFormsOfItsResults)
{
    // Returns the fallback for each key, so the view's texts can be compared in English without
    // loading a translation.
    const auto english = [](const QString &, const QString &fallback) { return fallback; };
    model::assets::AssetObject laptop;
    laptop.objectKey = QStringLiteral("ITSM-1");
    laptop.name = QStringLiteral("Laptop");
    model::assets::AssetObject labelled;
    labelled.objectKey = QStringLiteral("ITSM-2");
    labelled.label = QStringLiteral("Label only");
    const SchemaObjecttype found = type("23", "Laptop");

    // While loading, the heading is "Global Search"; with results it is the shorter "Global".
    const QVariantMap loading = CommonAssetsWidgets::viewOf(CommonAssetsWidgets::getOthersSection(true), english);
    EXPECT_EQ(loading.value("form"), QStringLiteral("loading"));
    EXPECT_EQ(loading.value("heading"), QStringLiteral("Global Search"));

    // The laptop is passed twice and must give two rows, so the section does not merge equal
    // objects. The second object has no name, and its title then uses the label.
    const QVariantMap objects =
        CommonAssetsWidgets::viewOf(CommonAssetsWidgets::getOthersSection(false, {laptop, labelled, laptop}), english);
    EXPECT_EQ(objects.value("form"), QStringLiteral("objects"));
    EXPECT_EQ(objects.value("heading"), QStringLiteral("Global"));
    ASSERT_EQ(objects.value("objects").toList().size(), 3);
    EXPECT_EQ(objects.value("objects").toList()[1].toMap().value("title"), QStringLiteral("ITSM-2 - Label only"));

    // The form follows from which lists are filled: objects and types together give "groups",
    // types alone "types", and neither "empty".
    EXPECT_EQ(CommonAssetsWidgets::viewOf(CommonAssetsWidgets::getOthersSection(false, {laptop}, {found, found}), english)
                  .value("form"),
              QStringLiteral("groups"));
    EXPECT_EQ(CommonAssetsWidgets::viewOf(CommonAssetsWidgets::getOthersSection(false, {}, {found}), english).value("form"),
              QStringLiteral("types"));
    EXPECT_EQ(CommonAssetsWidgets::viewOf(CommonAssetsWidgets::getOthersSection(false), english).value("form"),
              QStringLiteral("empty"));
}

TEST(OthersSection, TheSchemaARowOpensIn)
{
    ObjectSchema it = schema("IT", "ITSM");
    it.id = QStringLiteral("3");
    model::assets::AssetObject object;
    object.objectSchemaId = QStringLiteral("3");
    // The object has no type yet, so its own schema id is the only one to go by.
    EXPECT_EQ(CommonAssetsWidgets::schemaOfObject(object, QList<ObjectSchema>{it}), it) << "by the object's own id";
    // Now the two ids disagree, "3" on the object and "4" on its type, and the type's wins. Schema
    // 4 is not in the list, so the answer is a bare schema with just that id, which is why its
    // name is unset.
    object.objectType = model::assets::ObjectType{};
    object.objectType->objectSchemaId = QStringLiteral("4");
    const ObjectSchema holder = CommonAssetsWidgets::schemaOfObject(object, QList<ObjectSchema>{it});
    EXPECT_EQ(holder.id, QStringLiteral("4")) << "its type's id first; a schema not loaded holds the id";
    EXPECT_FALSE(holder.name);

    SchemaObjecttype other = type("30", "Employee");
    other.objectSchemaId = QStringLiteral("3");
    EXPECT_EQ(CommonAssetsWidgets::schemaOfType(other, QList<ObjectSchema>{it}), it);
    // Without any list of schemas the type's id still gives a schema to open. Only a type with no
    // schema id gives nothing, as the last check shows.
    EXPECT_EQ(CommonAssetsWidgets::schemaOfType(other, std::nullopt)->id, QStringLiteral("3"));
    other.objectSchemaId.reset();
    EXPECT_FALSE(CommonAssetsWidgets::schemaOfType(other, QList<ObjectSchema>{it}));
}

TEST(AssetPages, StoredChoicesAreReadBackByTheHomeShell)
{
    ObjectSchema it = schema("IT Assets", "ITSM", 88);
    it.id = QStringLiteral("3");
    const HomePageSelectionValues types = asset_pages::typesSelection(QStringLiteral("ws"), it);
    ASSERT_TRUE(types.schema);
    // The JSON text is itself encoded as a JSON string, hence the quotes at both ends. Whoever
    // reads it has to decode twice, which schemaFrom does below.
    EXPECT_TRUE(types.schema->startsWith(u'"') && types.schema->endsWith(u'"')) << "the schema's JSON as a JSON string";
    // Puts the stored form together by hand from the selection's values, so that HomePages reads
    // it back as it would a saved choice.
    const boost::json::object stored{{"homePageSelection", "SingleSchema"},
                                     {"schema", types.schema->toStdString()},
                                     {"workspaceId", "ws"}};
    const HomePage page = HomePages::fromSelection(stored);
    EXPECT_EQ(page.screen, HomePageScreens::objectTypesList);
    EXPECT_EQ(asset_pages::schemaFrom(page.arguments.value("schema").toString()), it);
    // The pages must be equal as a whole, arguments included. If the two ways wrote the schema
    // differently, the same screen would count as two views.
    EXPECT_EQ(page, asset_pages::typesPage(QStringLiteral("ws"), it)) << "one view for the stored and the tapped schema";

    const SchemaObjecttype laptop = type("23", "Laptop", "20");
    const HomePageSelectionValues objects = asset_pages::objectsSelection(QStringLiteral("ws"), it, laptop, "Name = x", true);
    const boost::json::object list{{"homePageSelection", "ObjectsList"},
                                   {"schema", objects.schema->toStdString()},
                                   {"objecttype", objects.objecttype->toStdString()},
                                   {"workspaceId", "ws"},
                                   {"aql", "Name = x"},
                                   {"showBackButton", true}};
    const HomePage read = HomePages::fromSelection(list);
    EXPECT_EQ(read.screen, HomePageScreens::objectsList);
    EXPECT_EQ(asset_pages::schemaFrom(read.arguments.value("schema").toString()), it);
    EXPECT_EQ(asset_pages::objectTypeFrom(read.arguments.value("objectType").toString()), laptop);
    EXPECT_EQ(read.arguments.value("showBackButton"), true);
    EXPECT_EQ(read.arguments.value("aql"), QStringLiteral("Name = x"));

    // A search across the workspace has neither schema nor type; both values stay unset instead of
    // holding an empty JSON text.
    const HomePageSelectionValues search = asset_pages::objectsSelection(QStringLiteral("ws"), std::nullopt, std::nullopt, "x", false);
    EXPECT_FALSE(search.schema);
    EXPECT_FALSE(search.objecttype);
    // Unusable text gives no schema instead of an exception: an empty string, text that is no
    // JSON, and JSON whose count is the text "12" where a number belongs.
    EXPECT_FALSE(asset_pages::schemaFrom(QString()));
    EXPECT_FALSE(asset_pages::schemaFrom(QStringLiteral("not json")));
    EXPECT_FALSE(asset_pages::schemaFrom(QStringLiteral(R"({"objectCount":"12"})"))) << "the strict reader fails it";
}

TEST(AssetPages, AScannedCodeNamesOnePlainSegment)
{
    struct Case
    {
        const char *link;
        // Unset where the link must give no reference at all.
        std::optional<const char *> reference;
    };
    // What follows "/assets/" must be one plain segment. The second link yields just "a1b2c3:7",
    // but a further path, a query or ".." makes the whole link fail: "12/attachments" gives
    // nothing, and not "12".
    const Case cases[] = {
        {"https://site/assets/ITSM-12", "ITSM-12"},
        {"https://site/assets/a1b2c3:7assets/more", "a1b2c3:7"},
        {"https://site/browse/ITSM-12", std::nullopt},
        {"https://site/assets/", std::nullopt},
        {"https://site/assets/../../rest/api/2/myself", std::nullopt},
        {"https://site/assets/12?x=1", std::nullopt},
        {"https://site/assets/..", std::nullopt},
        {"https://site/assets/12/attachments", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<QString> reference = asset_pages::qrReference(QString::fromLatin1(c.link));
        EXPECT_EQ(reference, c.reference ? std::optional(QString::fromLatin1(*c.reference)) : std::nullopt) << c.link;
    }
}

TEST(AssetPages, AScannedObjectInTheListsForm)
{
    // This JSON has the schema id only inside objectType and no workspace anywhere. objectOf has
    // to lift the first up to the object and take the second from its argument.
    const auto details = model::assets::details::ObjectDetails::fromJson(boost::json::parse(
        R"({"id":"12","label":"MacBook","objectKey":"ITSM-12","name":"MacBook","avatar":{"url288":"big"},
            "objectType":{"id":"23","name":"Laptop","objectSchemaId":"3"}})"));
    const model::assets::AssetObject object = asset_pages::objectOf(details, QStringLiteral("ws"));
    EXPECT_EQ(object.workspaceId, QStringLiteral("ws")) << "a server's object names no workspace";
    EXPECT_EQ(object.objectSchemaId, QStringLiteral("3"));
    EXPECT_EQ(object.objectType->name, QStringLiteral("Laptop"));
    EXPECT_EQ(CommonAssetsWidgets::objectAvatar(object), QStringLiteral("big"));
    EXPECT_EQ(CommonAssetsWidgets::objectTitle(object), QStringLiteral("ITSM-12 - MacBook"));
    // Even empty details give an object whose type is set, so reading through objectType, as done
    // above, does not need a check.
    EXPECT_TRUE(asset_pages::objectOf(model::assets::details::ObjectDetails{}, QString()).objectType)
        << "an empty type for an object without one";
}

TEST(AqlSheet, SearchNeedsAQueryAndTheResultSaysHowItClosed)
{
    // Blanks do not count as a query.
    EXPECT_FALSE(aql_sheet::canSearch(QStringLiteral("  ")));
    EXPECT_TRUE(aql_sheet::canSearch(QStringLiteral("Name = x")));
    // The query comes back without the spaces around it.
    EXPECT_EQ(aql_sheet::answerOf(QVariantMap{{"search", " Name = x "}}),
              (aql_sheet::Answer{aql_sheet::Outcome::Searched, QStringLiteral("Name = x")}));
    // A search for blanks counts as closing the sheet, the same as no result at all; only the
    // explicit cancel entry gives Cancelled.
    EXPECT_EQ(aql_sheet::answerOf(QVariantMap{{"search", "  "}}).outcome, aql_sheet::Outcome::Dismissed);
    EXPECT_EQ(aql_sheet::answerOf(QVariantMap{{"cancel", true}}).outcome, aql_sheet::Outcome::Cancelled);
    EXPECT_EQ(aql_sheet::answerOf(QVariant()).outcome, aql_sheet::Outcome::Dismissed);
}

TEST(DetailRows, AttachmentTilesOverflowAndBoxHeights)
{
    struct Case
    {
        int count;
        bool large;
        // In order: how many tiles are shown, the text for those left over, the height of the box,
        // and whether the layout is the large one.
        AttachmentLayout layout;
    };
    // Up to nine attachments all get a tile, and the height grows after the third and the sixth:
    // 145, 275, 415. From ten on, eight are shown and the rest is counted: 10 - 8 gives "2 +" and
    // 25 - 8 gives "17 +". The large layout counts the same way but has the height 0.
    const Case cases[] = {
        {0, false, {0, {}, 0, false}},
        {3, false, {3, {}, 145, false}},
        {4, false, {4, {}, 275, false}},
        {6, false, {6, {}, 275, false}},
        {7, false, {7, {}, 415, false}},
        {9, false, {9, {}, 415, false}},
        {10, false, {8, QStringLiteral("2 +"), 415, false}},
        {25, false, {8, QStringLiteral("17 +"), 415, false}},
        {10, true, {8, QStringLiteral("2 +"), 0, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(detail_row_rules::attachmentLayout(c.count, c.large), c.layout) << c.count << (c.large ? " large" : "");
    // Both conditions must hold; either one alone is not enough.
    EXPECT_TRUE(detail_row_rules::canAdd(true, true));
    EXPECT_FALSE(detail_row_rules::canAdd(false, true));
    EXPECT_FALSE(detail_row_rules::canAdd(true, false));
    // The space becomes a no-break space, so the text of a lozenge does not wrap between its
    // words.
    EXPECT_EQ(detail_row_rules::lozengeText(QStringLiteral("In Progress")), QStringLiteral("In\u00A0Progress"));
    // Only the size in the address changes; the rest of it stays as it was.
    EXPECT_EQ(detail_row_rules::typeIconUrl(QStringLiteral("https://site/icon?size=xsmall")),
              QStringLiteral("https://site/icon?size=xxxlarge"));
}

} // namespace
