// Assets list records: schemas, object types, objects and the attribute columns of a type.
#include "model_test_support.h"

#include "model/assets/asset_object.h"
#include "model/assets/object_schema.h"
#include "model/assets/object_schema_attribute.h"
#include "model/assets/schema_objecttype.h"
#include "model/read_error.h"

#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

using model::OptBool;
using model::OptInt;
using model::OptString;
using model::ReadError;
using namespace model::assets;

namespace {

// Gives literals the type of the records' optional texts. The result holds a value even for an
// empty literal, so absence is checked with std::nullopt.
OptString t(const char *text)
{
    return QString::fromUtf8(text);
}

// Its keys stand in the written order, since the test also uses this constant as the expected
// output. The id is the text "3" and idAsInt the number 3, two separate members.
constexpr const char *kSchema = R"({"workspaceId":"ws-1","globalId":"ws-1:3","id":"3","name":"IT Assets",
    "objectSchemaKey":"ITSM","status":"Ok","description":"Hardware","atlassianTemplateId":"itsm",
    "created":"2024-01-02T10:00:00.000Z","updated":"2024-02-03T10:00:00.000Z","objectCount":120,
    "objectTypeCount":9,"canManage":true,"idAsInt":3})";

// A schema converts no kinds. Anything absent is read as none and written as null, which keeps the
// number of keys fixed at fourteen.
TEST(ObjectSchema, ReadsStrictlyAndWritesFourteenKeysInOrder)
{
    const ObjectSchema schema = ObjectSchema::fromMap(json(kSchema));
    EXPECT_EQ(schema.name, t("IT Assets"));
    EXPECT_EQ(schema.objectCount, OptInt(120));
    EXPECT_EQ(schema.canManage, OptBool(true));
    EXPECT_EQ(schema.idAsInt, OptInt(3));
    // Parsing and serializing the constant removes its line breaks but keeps its key order,
    // because a Boost.JSON object keeps its members in the order of insertion.
    EXPECT_EQ(text(schema.toMap()), std::string(boost::json::serialize(json(kSchema))));

    // A JSON null in place of the whole object is accepted and equals a default record. A list or
    // a text in that place fails, as the next test shows.
    const ObjectSchema empty = ObjectSchema::fromMap(json("null"));
    EXPECT_EQ(empty, ObjectSchema());
    EXPECT_EQ(text(empty.toMap()),
              R"({"workspaceId":null,"globalId":null,"id":null,"name":null,"objectSchemaKey":null,"status":null,)"
              R"("description":null,"atlassianTemplateId":null,"created":null,"updated":null,"objectCount":null,)"
              R"("objectTypeCount":null,"canManage":null,"idAsInt":null})");
    // A null member counts as absent and does not fail the read, although the number 3 for the
    // same id would.
    EXPECT_EQ(ObjectSchema::fromMap(json(R"({"id":null,"name":"A"})")).id, std::nullopt);
}

// Wrong kinds are refused both for single members and for the input as a whole.
TEST(ObjectSchema, AValueOfAnotherKindFailsTheRead)
{
    // The text "12" is not taken as a count and 1.5 is not rounded. The last two inputs are valid
    // JSON but no objects.
    for (const char *bad : {R"({"objectCount":"12"})", R"({"id":3})", R"({"canManage":"true"})",
                            R"({"objectTypeCount":1.5})", "[]", R"("text")"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ObjectSchema::fromMap(json(bad)), ReadError);
    }
    // fromJson takes a text and parses it first, while fromMap takes a parsed value. A syntax
    // error must arrive as the same ReadError, so callers have one type to catch.
    EXPECT_THROW(ObjectSchema::fromJson(QStringLiteral("{not json")), ReadError);
}

// toJson gives a text that fromJson can restore to an equal record, so a schema can be kept as a
// single string.
TEST(ObjectSchema, StoredAsTextReadsBackWhole)
{
    const ObjectSchema schema = ObjectSchema::fromMap(json(kSchema));
    EXPECT_EQ(ObjectSchema::fromJson(schema.toJson()), schema);
    // The expected description lists the fields in the order of the written keys and shows numbers
    // and flags without quotes.
    EXPECT_EQ(schema.toString(),
              QStringLiteral("ObjectSchema(workspaceId: ws-1, globalId: ws-1:3, id: 3, name: IT Assets, "
                             "objectSchemaKey: ITSM, status: Ok, description: Hardware, atlassianTemplateId: itsm, "
                             "created: 2024-01-02T10:00:00.000Z, updated: 2024-02-03T10:00:00.000Z, "
                             "objectCount: 120, objectTypeCount: 9, canManage: true, idAsInt: 3)"));
}

// The object type of the schema tree accepts more than the schema does: what cannot be converted
// becomes none, or false for a flag, and the read goes on.
TEST(SchemaObjecttype, ReadsLeniently)
{
    // Each row pairs an input with the four members where leniency shows. The JSON text doubles as
    // the row's name in failure messages.
    struct Case
    {
        const char *json;
        OptString id;
        OptInt objectCount;
        // A plain bool and not an optional: an absent, null or unusable value cannot be told from
        // false.
        bool inherited;
        bool hasIcon;
    };
    // The text "TRUE" counts as true whatever its case, but the number 1 gives false. The count
    // "12" becomes 12, while "twelve" and 2.5 give none. The numeric id 12 becomes the text "12",
    // and a null icon is the same as no icon.
    const Case cases[] = {
        {R"({"id":12,"objectCount":"12","inherited":"TRUE"})", t("12"), 12, true, false},
        {R"({"id":"7","objectCount":"twelve","inherited":1})", t("7"), std::nullopt, false, false},
        {R"({"objectCount":4,"inherited":true,"icon":{"id":5,"url48":"https://i/48"}})", std::nullopt, 4, true, true},
        {R"({"id":null,"objectCount":null,"inherited":null,"icon":null})", std::nullopt, std::nullopt, false, false},
        {R"({"objectCount":2.5,"inherited":"false"})", std::nullopt, std::nullopt, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const SchemaObjecttype type = SchemaObjecttype::fromJson(json(c.json));
        EXPECT_EQ(type.id, c.id);
        EXPECT_EQ(type.objectCount, c.objectCount);
        EXPECT_EQ(type.inherited, c.inherited);
        EXPECT_EQ(type.icon.has_value(), c.hasIcon);
        // None of the inputs names children, so both tree members must still have their initial
        // state after the read.
        EXPECT_TRUE(type.children.isEmpty());
        EXPECT_FALSE(type.hasChildren);
    }
    // The icon is read just as loosely, so its numeric id 5 becomes the text "5".
    const SchemaObjecttype withIcon = SchemaObjecttype::fromJson(json(R"({"icon":{"id":5,"url48":"https://i/48"}})"));
    EXPECT_EQ(withIcon.icon->id, t("5"));
    EXPECT_EQ(withIcon.icon->url48, t("https://i/48"));
    // Leniency ends at the shape of nested records: a text where the icon object belongs fails the
    // whole read.
    EXPECT_THROW(SchemaObjecttype::fromJson(json(R"({"icon":"x"})")), ReadError);
}

// Shows that the children live in memory alone. The JSON form describes one type without its place
// in the tree.
TEST(SchemaObjecttype, WritesItsKeysInOrderWithoutTheTreeAndReadsBack)
{
    // Not const, because the test adds a child to it further down, after the plain round trip has
    // been checked.
    SchemaObjecttype type = SchemaObjecttype::fromJson(
        json(R"({"workspaceId":"ws","globalId":"ws:23","id":"23","name":"Laptop","type":0,"position":2,
        "created":"c","updated":"u","objectCount":12,"objectSchemaId":"3","parentObjectTypeId":"20",
        "inherited":true,"abstractObjectType":false,"parentObjectTypeInherited":true,
        "icon":{"id":"1","name":"Laptop","url16":"https://i/16","url48":"https://i/48"}})"));
    // The icon moves between type and position, and parentObjectTypeId moves to the end, although
    // the input has them elsewhere.
    EXPECT_EQ(text(type.toJson()),
              R"({"workspaceId":"ws","globalId":"ws:23","id":"23","name":"Laptop","type":0,)"
              R"("icon":{"id":"1","name":"Laptop","url16":"https://i/16","url48":"https://i/48"},"position":2,)"
              R"("created":"c","updated":"u","objectCount":12,"objectSchemaId":"3","inherited":true,)"
              R"("abstractObjectType":false,"parentObjectTypeInherited":true,"parentObjectTypeId":"20"})");
    const SchemaObjecttype readBack = SchemaObjecttype::fromJson(type.toJson());
    // Equality holds here because no children were set yet. The copy then serves as the childless
    // reference for the check below.
    EXPECT_EQ(readBack, type);

    // The child is attached by hand and hasChildren set with it. Nothing in this test derives the
    // flag from the list, so the two are kept in step here.
    type.children.append(SchemaObjecttype::fromJson(json(R"({"id":"24","name":"Desk"})")));
    type.hasChildren = true;
    // Despite the child, writing and reading gives the childless copy again. Code that stores
    // types as JSON must rebuild the tree afterwards.
    EXPECT_EQ(SchemaObjecttype::fromJson(type.toJson()), readBack);
    // The text form does include the tree: id and name joined by a dash, then the child after a
    // line break, a tab and two dashes. The trailing line breaks belong to the expected string.
    EXPECT_EQ(type.toString(), QStringLiteral("23-Laptop\n\t--24-Desk\n\t--\n\n\n\n"));
    // For an empty type the three flags are written as false and not null, since they are plain
    // bools, and the icon key is missing.
    EXPECT_EQ(text(SchemaObjecttype().toJson()),
              R"({"workspaceId":null,"globalId":null,"id":null,"name":null,"type":null,"position":null,)"
              R"("created":null,"updated":null,"objectCount":null,"objectSchemaId":null,"inherited":false,)"
              R"("abstractObjectType":false,"parentObjectTypeInherited":false,"parentObjectTypeId":null})");
}

// Converts the object type of a server answer into the one of the schema tree by writing the first
// as JSON and reading it as the second.
TEST(ObjectType, BecomesASchemaObjecttypeWithoutItsDescription)
{
    // The numbers and texts are swapped on purpose: the id is the number 23, while the type and
    // the object count are the texts "0" and "5".
    const ObjectType type = ObjectType::fromJson(
        json(R"({"workspaceId":"ws","globalId":"g","id":23,"name":"Laptop","type":"0","description":"Portable",
        "icon":{"id":"1","name":"L","url16":"a","url48":"b"},"position":1,"created":"c","updated":"u",
        "objectCount":"5","parentObjectTypeId":"20","objectSchemaId":"3","inherited":false,
        "abstractObjectType":false,"parentObjectTypeInherited":true})"));
    // The description is still present at this stage; it gets lost in the conversion, as
    // SchemaObjecttype has no such key.
    EXPECT_EQ(text(type.toJson()),
              R"({"workspaceId":"ws","globalId":"g","id":"23","name":"Laptop","type":0,"description":"Portable",)"
              R"("icon":{"id":"1","name":"L","url16":"a","url48":"b"},"position":1,"created":"c","updated":"u",)"
              R"("objectCount":5,"parentObjectTypeId":"20","objectSchemaId":"3","inherited":false,)"
              R"("abstractObjectType":false,"parentObjectTypeInherited":true})");
    // The values are already in their converted kinds by now, so this step depends on both records
    // using the same key names.
    const SchemaObjecttype converted = SchemaObjecttype::fromJson(type.toJson());
    EXPECT_EQ(converted.id, t("23"));
    EXPECT_EQ(converted.objectCount, OptInt(5));
    EXPECT_EQ(converted.parentObjectTypeId, t("20"));
    EXPECT_TRUE(converted.parentObjectTypeInherited);
    EXPECT_EQ(converted.icon->url48, t("b"));
    EXPECT_FALSE(converted.hasChildren);
    // The flags are strict in this record: "yes" fails the read, where SchemaObjecttype would fall
    // back to false for a value it cannot use.
    EXPECT_THROW(ObjectType::fromJson(json(R"({"inherited":"yes"})")), ReadError);

    const ObjectType bare;
    // The name is searched with its quotes, so just a key or text that is exactly icon matches. An
    // absent icon leaves no null behind.
    EXPECT_FALSE(text(bare.toJson()).find("\"icon\"") != std::string::npos);
}

// An object with kinds mixed on purpose: numeric ids beside text ids, a timestamp and a lifespan
// as texts, and one attribute with two values. The first value lacks displayValue; the second has
// a number as its value and a text as its flag.
constexpr const char *kObject = R"({"workspaceId":"ws-1","globalId":"ws-1:88","id":88,"label":"Laptop 88",
    "objectKey":"ITSM-88","avatar":{"workspaceId":"ws-1","url16":"a16","url48":"a48","url72":"a72",
    "url144":"a144","url288":"a288","objectId":"88","mediaClientConfig":{"clientId":"c","issuer":"i",
    "mediaBaseUrl":"m","mediaJwtToken":"j","fileId":"f","tokenLifespanInMinutes":"60"}},
    "objectType":{"id":"23","name":"Laptop","inherited":false},"created":"2024-12-15T10:00:00.000Z",
    "updated":"2024-12-16T10:00:00.000Z","hasAvatar":false,"timestamp":"1734259200000",
    "attributes":[{"workspaceId":"ws-1","globalId":"g","id":637,"objectTypeAttributeId":"134",
    "objectAttributeValues":[{"value":"Laptop 88","searchValue":"laptop 88","referencedType":false},
    {"value":5,"displayValue":"Five","referencedType":"no"}],"objectId":"88"}],
    "_links":{"self":"https://site/jira/servicedesk/assets/object/88"},"name":"Laptop 88","objectSchemaId":"3"})";

// Follows the mixed input down to the values of its attribute and checks which members are
// converted, which are filled in and which end up empty.
TEST(AssetObject, ReadsAnObjectOfAListAnswer)
{
    const AssetObject object = AssetObject::fromJson(json(kObject));
    EXPECT_EQ(object.id, t("88"));
    EXPECT_EQ(object.objectKey, t("ITSM-88"));
    // The text is read as a number of milliseconds that is far beyond 32 bits, so the integer type
    // behind OptInt has to be wider than that.
    EXPECT_EQ(object.timestamp, OptInt(1734259200000));
    EXPECT_EQ(object.hasAvatar, OptBool(false));
    EXPECT_EQ(object.objectSchemaId, t("3"));
    ASSERT_TRUE(object.avatar && object.avatar->mediaClientConfig);
    EXPECT_EQ(object.avatar->mediaClientConfig->tokenLifespanInMinutes, OptInt(60));
    // The attributes are an optional list, so presence and size are both checked before at(0). The
    // same applies to the values within the attribute.
    ASSERT_TRUE(object.attributes && object.attributes->size() == 1);
    const Attributes &attribute = object.attributes->at(0);
    EXPECT_EQ(attribute.id, t("637"));
    ASSERT_TRUE(attribute.objectAttributeValues && attribute.objectAttributeValues->size() == 2);
    // This value has no displayValue of its own and takes over its value. The second one keeps the
    // "Five" it came with.
    EXPECT_EQ(attribute.objectAttributeValues->at(0).displayValue, t("Laptop 88"));
    EXPECT_EQ(attribute.objectAttributeValues->at(0).referencedType, OptBool(false));
    // A numeric value is held as text, here "5", so that one type serves all attributes.
    EXPECT_EQ(attribute.objectAttributeValues->at(1).value, t("5"));
    EXPECT_EQ(attribute.objectAttributeValues->at(1).displayValue, t("Five"));
    // The text "no" is no flag and gives none, not false; the real false of the first value is
    // kept as such.
    EXPECT_EQ(attribute.objectAttributeValues->at(1).referencedType, std::nullopt);
    ASSERT_TRUE(object.links);
    EXPECT_EQ(object.links->self, t("https://site/jira/servicedesk/assets/object/88"));
}

// Separates the two outcomes of unexpected input: a plain member is converted or dropped, while a
// nested record or list of the wrong shape fails the read.
TEST(AssetObject, LooseValuesGiveNoneAndWrongShapesFail)
{
    // "soon" is no number and the text "true" no flag, so both give none, whereas the number 7 is
    // usable as a name and becomes "7".
    const AssetObject loose = AssetObject::fromJson(json(R"({"timestamp":"soon","hasAvatar":"true","name":7})"));
    EXPECT_EQ(loose.timestamp, std::nullopt);
    EXPECT_EQ(loose.hasAvatar, std::nullopt);
    EXPECT_EQ(loose.name, t("7"));
    EXPECT_FALSE(loose.attributes || loose.links || loose.avatar || loose.objectType);

    // A list where an object belongs fails, and so does an object or text where a list belongs.
    // The flags within objectType are strict, although hasAvatar one level up is loose.
    for (const char *bad : {"[]", R"({"_links":"https://jira"})", R"({"objectType":[]})", R"({"attributes":[null]})",
                            R"({"attributes":{}})", R"({"objectType":{"abstractObjectType":"no"}})",
                            R"({"avatar":"a"})", R"({"attributes":[{"objectAttributeValues":"v"}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AssetObject::fromJson(json(bad)), ReadError);
    }
}

// objectSchemaId is read but not written, so the JSON form of an object does not say which schema
// it came from.
TEST(AssetObject, WritesItsKeysInOrderWithoutTheSchemaId)
{
    const AssetObject object = AssetObject::fromJson(json(kObject));
    // The converted kinds show in the output: the id is a text, the timestamp a number. The nested
    // objectType lists its absent members as null, and the displayValue taken from the value is
    // written out like any other.
    EXPECT_EQ(text(object.toJson()),
              R"({"workspaceId":"ws-1","globalId":"ws-1:88","id":"88","label":"Laptop 88","objectKey":"ITSM-88",)"
              R"("avatar":{"workspaceId":"ws-1","url16":"a16","url48":"a48","url72":"a72","url144":"a144",)"
              R"("url288":"a288","objectId":"88","mediaClientConfig":{"clientId":"c","issuer":"i",)"
              R"("mediaBaseUrl":"m","mediaJwtToken":"j","fileId":"f","tokenLifespanInMinutes":60}},)"
              R"("objectType":{"workspaceId":null,"globalId":null,"id":"23","name":"Laptop","type":null,)"
              R"("description":null,"position":null,"created":null,"updated":null,"objectCount":null,)"
              R"("parentObjectTypeId":null,"objectSchemaId":null,"inherited":false,"abstractObjectType":null,)"
              R"("parentObjectTypeInherited":null},"created":"2024-12-15T10:00:00.000Z",)"
              R"("updated":"2024-12-16T10:00:00.000Z","hasAvatar":false,"timestamp":1734259200000,)"
              R"("attributes":[{"workspaceId":"ws-1","globalId":"g","id":"637","objectTypeAttributeId":"134",)"
              R"("objectAttributeValues":[{"value":"Laptop 88","displayValue":"Laptop 88","searchValue":"laptop 88",)"
              R"("referencedType":false},{"value":"5","displayValue":"Five","searchValue":null,)"
              R"("referencedType":null}],"objectId":"88"}],)"
              R"("_links":{"self":"https://site/jira/servicedesk/assets/object/88"},"name":"Laptop 88"})");
    AssetObject readBack = AssetObject::fromJson(object.toJson());
    // The copy has lost its schema id because the JSON did not carry it. It is put back by hand so
    // that the comparison covers the remaining members; a caller that needs the id after a round
    // trip has to do the same.
    readBack.objectSchemaId = object.objectSchemaId;
    EXPECT_EQ(readBack, object);
    // The ten plain members of an empty object are written as null, while the avatar, the object
    // type, the attributes and the links leave out their keys.
    EXPECT_EQ(text(AssetObject().toJson()),
              R"({"workspaceId":null,"globalId":null,"id":null,"label":null,"objectKey":null,"created":null,)"
              R"("updated":null,"hasAvatar":null,"timestamp":null,"name":null})");
}

// A column with every optional part set, including those that are read but not written again. Ids
// and the type come in the kind opposite to the one the record holds.
constexpr const char *kColumn = R"({"workspaceId":"ws","globalId":"g","id":134,"name":"Serial","label":false,
    "type":"0","typeValueMulti":["a",1],"defaultType":{"id":"0","name":"Text"},"editable":true,"system":false,
    "sortable":true,"summable":false,"indexed":true,"minimumCardinality":0,"maximumCardinality":1,
    "removable":true,"hidden":false,"includeChildObjectTypes":false,"uniqueAttribute":true,"options":"",
    "position":3,"description":"The maker's number","referenceObjectTypeId":"24",
    "objectType":{"id":"23"},"referenceType":{"id":"1","name":"Depends","color":"ff0000","removable":false},
    "referenceObjectType":{"id":"24","name":"Desk","description":"Dropped","inherited":false}})";

// The JSON form of a column is smaller than what was read, so it cannot restore a full record.
TEST(ObjectSchemaAttribute, ReadsAColumnAndWritesOnlyItsWrittenKeys)
{
    const ObjectSchemaAttribute column = ObjectSchemaAttribute::fromJson(json(kColumn));
    EXPECT_EQ(column.id, t("134"));
    EXPECT_EQ(column.type, OptInt(0));
    ASSERT_TRUE(column.typeValueMulti);
    // The list may mix kinds: the text "a" and the number 1 are both kept as entries.
    EXPECT_EQ(column.typeValueMulti->size(), 2u);
    // The id of the default type is a number, so the text "0" becomes 0, the reverse of the
    // column's own id, where 134 becomes "134".
    EXPECT_EQ(column.defaultType->id, OptInt(0));
    EXPECT_EQ(column.referenceType->color, t("ff0000"));
    EXPECT_EQ(column.referenceObjectType->name, t("Desk"));
    // As with a referenced object, the description given for the object type is not kept.
    EXPECT_EQ(column.referenceObjectType->description, std::nullopt);
    EXPECT_EQ(column.objectType->id, t("23"));
    // The output ends with position. The object type, the reference type, the referenced object
    // type and typeValueMulti are in the record but not in this text, so code that needs them must
    // use the record itself.
    EXPECT_EQ(text(column.toJson()),
              R"({"workspaceId":"ws","globalId":"g","id":"134","name":"Serial","label":false,"type":0,)"
              R"("defaultType":{"id":0,"name":"Text"},"editable":true,"system":false,"sortable":true,)"
              R"("summable":false,"indexed":true,"minimumCardinality":0,"maximumCardinality":1,"removable":true,)"
              R"("hidden":false,"includeChildObjectTypes":false,"uniqueAttribute":true,"options":"","position":3})");
    // The referenced type can still be written by itself. Its absent flags are null here, unlike
    // those of SchemaObjecttype, which would be false.
    EXPECT_EQ(text(column.referenceObjectType->toJson()),
              R"({"workspaceId":null,"globalId":null,"id":"24","name":"Desk","type":null,"position":null,)"
              R"("created":null,"updated":null,"objectCount":null,"parentObjectTypeId":null,)"
              R"("objectSchemaId":null,"inherited":false,"abstractObjectType":null,"parentObjectTypeInherited":null})");
}

// The column converts ids and numbers, but its flags and the shapes of its lists and nested
// records are strict.
TEST(ObjectSchemaAttribute, AStrictFlagOrAListOfAnotherKindFails)
{
    // Neither the text "false" nor the number 1 passes as a flag, also not inside referenceType. A
    // lone text is not taken as a list of one entry, and an empty list does not pass for a missing
    // defaultType.
    for (const char *bad : {R"({"hidden":"false"})", R"({"label":1})", R"({"typeValueMulti":"a"})",
                            R"({"typeValueMulti":{}})", R"({"uniqueAttribute":"yes"})", R"({"defaultType":[]})",
                            R"({"referenceType":{"removable":"no"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ObjectSchemaAttribute::fromJson(json(bad)), ReadError);
    }
    // An explicit null for the list is the same as leaving it out, in contrast to the text and the
    // object above, which fail.
    const ObjectSchemaAttribute bare = ObjectSchemaAttribute::fromJson(json(R"({"typeValueMulti":null})"));
    EXPECT_FALSE(bare.typeValueMulti || bare.defaultType);
}

} // namespace
