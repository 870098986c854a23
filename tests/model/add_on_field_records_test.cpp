// Add-on fields: an Assets object as an issue field shows it, and the Elements Connect edit configuration.
#include "model_test_support.h"

#include "model/assets/insight/insight_details_response.h"
#include "model/element_connect/configuration_model.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using model::ReadError;
using model::OptInt;
using model::OptString;

namespace {

// An object as Data Center's Insight answers it.
const char *kDataCenterObject = R"({"id":88,"label":"Laptop 88","objectKey":"ITSM-88","name":"Laptop 88",
    "avatar":{"url16":"/a/16","url48":"/a/48","url72":"/a/72","url144":"/a/144","url288":"/a/288","objectId":88},
    "objectType":{"id":23,"name":"Laptop","type":0,"position":2,"objectCount":0,"objectSchemaId":3,
        "inherited":false,"abstractObjectType":false,"parentObjectTypeInherited":false,
        "created":"2024-01-02T10:00:00.000Z","updated":"2024-01-02T10:00:00.000Z",
        "icon":{"id":1,"name":"Laptop","url16":"/i/16","url48":"/i/48"}},
    "created":"2024-01-02T10:00:00.000Z","updated":"2024-01-03T10:00:00.000Z","hasAvatar":false,
    "timestamp":1704276000000,"extendedInfo":{"openIssuesExists":false,"attachmentsExists":false},
    "links":{"self":"https://jira/secure/ShowObject.jspa?id=88"},
    "attributes":[
        {"id":637,"objectTypeAttributeId":134,"objectId":88,
         "objectTypeAttribute":{"id":134,"name":"Name","label":true,"type":0,"editable":true,"system":false,
            "sortable":true,"summable":false,"indexed":true,"minimumCardinality":1,"maximumCardinality":1,
            "removable":false,"hidden":false,"includeChildObjectTypes":false,"uniqueAttribute":false,
            "options":"","position":1,"defaultType":{"id":0,"name":"Text"}},
         "objectAttributeValues":[{"value":"Laptop 88","displayValue":"Laptop 88","searchValue":"Laptop 88",
            "referencedType":false},{"value":"second","displayValue":"second"}]},
        {"id":638,"objectTypeAttribute":{"id":140,"name":"Owner site","type":1,
            "referenceType":{"id":2,"name":"Installed on","color":"#ff0000","description":"","url16":"/r/16",
                "removable":false},
            "referenceObjectType":{"id":30,"name":"Site","objectSchemaId":3}},
         "objectAttributeValues":[]}]})";

// Covers one whole Data Center answer, where ids come as JSON numbers, and samples members at
// several depths: the object, its avatar, its type with the icon, and both attributes with their
// definitions.
TEST(InsightDetailsResponse, ReadsADataCenterObject)
{
    using namespace model::assets::insight;
    const InsightDetailsResponse object = InsightDetailsResponse::fromJson(json(kDataCenterObject));
    EXPECT_EQ(object.id, OptInt(88));
    EXPECT_EQ(object.label, OptString(QStringLiteral("Laptop 88")));
    EXPECT_EQ(object.name, OptString(QStringLiteral("Laptop 88")));
    // The ASSERT guards the dereference after it: reading through an empty optional is undefined
    // behaviour, and EXPECT would report the failure but carry on to that line.
    ASSERT_TRUE(object.avatar);
    EXPECT_EQ(object.avatar->url48, OptString(QStringLiteral("/a/48")));
    ASSERT_TRUE(object.objectType && object.objectType->icon);
    EXPECT_EQ(object.objectType->id, OptInt(23));
    EXPECT_EQ(object.objectType->objectSchemaId, OptInt(3));
    EXPECT_EQ(object.objectType->icon->url48, OptString(QStringLiteral("/i/48")));
    // The list is a plain member, so its size can be read at once, and stopping here on a wrong
    // size keeps at(0) and at(1) within range.
    ASSERT_EQ(object.attributes.size(), 2);

    const Attribute &name = object.attributes.at(0);
    ASSERT_TRUE(name.objectTypeAttribute && name.objectAttributeValues);
    // The definition's id is held as a raw JSON value and not as an OptInt like the ids above, so
    // the expected 134 has to be wrapped in a boost::json::value to compare.
    EXPECT_EQ(name.objectTypeAttribute->id, boost::json::value(134));
    EXPECT_EQ(name.objectTypeAttribute->label, model::OptBool(true));
    ASSERT_TRUE(name.objectTypeAttribute->defaultType);
    EXPECT_EQ(name.objectTypeAttribute->defaultType->name, OptString(QStringLiteral("Text")));
    // Only the first value is kept.
    EXPECT_EQ(name.objectAttributeValues->value, OptString(QStringLiteral("Laptop 88")));

    // This attribute is a reference to another object type and its list of values is empty.
    const Attribute &site = object.attributes.at(1);
    // An empty list has no first value to keep, so the member is an empty optional and not a
    // record with empty fields.
    EXPECT_FALSE(site.objectAttributeValues);
    ASSERT_TRUE(site.objectTypeAttribute && site.objectTypeAttribute->referenceObjectType);
    EXPECT_EQ(site.objectTypeAttribute->referenceObjectType->name, OptString(QStringLiteral("Site")));
}

// Cloud writes the same ids as texts. They must end up as the same numbers as Data Center's, so
// that code using the record needs no case for the platform.
TEST(InsightDetailsResponse, ReadsCloudIdsWrittenAsTexts)
{
    const auto object = model::assets::insight::InsightDetailsResponse::fromJson(json(R"({"workspaceId":"ws-1",
        "globalId":"ws-1:88","id":"88","label":"Laptop 88","objectKey":"ITSM-88",
        "avatar":{"url48":"https://api/48","objectId":"88"},
        "objectType":{"workspaceId":"ws-1","id":"23","name":"Laptop","objectSchemaId":"3",
            "icon":{"id":"1","name":"Laptop","url48":"https://api/i/48"}},
        "attributes":[{"id":"637","objectTypeAttributeId":"134","objectId":"88",
            "objectAttributeValues":[{"value":"Laptop 88","displayValue":"Laptop 88"}]}]})"));
    // The text "88" is turned into the number 88, and likewise "3" and "637" further down in the
    // nested records.
    EXPECT_EQ(object.id, OptInt(88));
    ASSERT_TRUE(object.objectType);
    EXPECT_EQ(object.objectType->objectSchemaId, OptInt(3));
    ASSERT_EQ(object.attributes.size(), 1);
    EXPECT_EQ(object.attributes.at(0).id, OptInt(637));
}

// Reading checks the kind of a member even where the record has no use for its value, so a
// malformed answer fails as a whole and does not yield a half-filled record.
TEST(InsightDetailsResponse, MembersOfTheWrongKindFailEvenWhenNotKept)
{
    // Each input holds one fault. A text id is accepted when it is a number, as "88" is, but
    // "eighty" is not; 1.5 is no whole timestamp; the flags take neither the text "false" nor the
    // number 1; a list may be neither an object nor hold a null entry.
    for (const char *bad : {R"({"id":"eighty"})", R"({"hasAvatar":"no"})", R"({"timestamp":1.5})",
                            R"({"links":"https://jira"})", R"({"avatar":{"url144":3}})",
                            R"({"objectType":{"inherited":"false"}})", R"({"attributes":[{"objectAttributeValues":{}}]})",
                            R"({"attributes":[{"objectAttributeValues":[{"referencedObject":"x"}]}]})",
                            R"({"attributes":[{"objectTypeAttribute":{"referenceType":{"removable":1}}}]})",
                            R"({"attributes":[null]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(model::assets::insight::InsightDetailsResponse::fromJson(json(bad)), ReadError);
    }
}

// Boost.JSON compares objects without regard to the order of their keys, so the test compares the
// written texts, where a changed order does show.
TEST(ConfigurationModel, ReadsAndWritesInItsKeyOrder)
{
    using model::element_connect::ConfigurationModel;
    // The input deliberately differs from the written order, with widgetConfiguration first and
    // pleaseSelectText before noResultsText. An order merely carried over from the input would
    // therefore fail.
    const ConfigurationModel configuration = ConfigurationModel::fromJson(json(R"({
        "widgetConfiguration":{"nbColumns":2,"widgetType":"SELECT","columnSizes":[50,50],"minChars":1,
            "i18n":{"pleaseSelectText":"Select","noResultsText":"No results"}},
        "directParentIds":["customfield_2",10300],"customFieldId":"customfield_1","isMultiple":true})"));
    // Parent ids may mix texts and numbers: the number 10300 becomes the text "10300", and the
    // list keeps its order.
    EXPECT_EQ(configuration.directParentIds, (QList<QString>{"customfield_2", "10300"}));
    // Members missing from the input, such as logLevel and the nested maxSuggestions, are written
    // as null and not left out. The expected literal is parsed and written again, which removes
    // its line breaks and indentation before the comparison.
    EXPECT_EQ(text(configuration.toJson()),
              text(json(R"({"customFieldId":"customfield_1","isMultiple":true,"hasUserInputDependency":null,
                  "isAutoSelectAllResults":null,"isAutoSelectUniqueResult":null,"logLevel":null,
                  "directParentIds":["customfield_2","10300"],"widgetConfiguration":{"widgetType":"SELECT",
                  "i18n":{"noResultsText":"No results","pleaseSelectText":"Select"},"minChars":1,
                  "maxSuggestions":null,"nbColumns":2,"columnSizes":[50,50]}})")
                       .as_object()));
    // An empty object is valid input. It gives all eight keys as null, and widgetConfiguration is
    // one null too, not an object full of nulls.
    EXPECT_EQ(text(ConfigurationModel::fromJson(json("{}")).toJson()),
              text(json(R"({"customFieldId":null,"isMultiple":null,"hasUserInputDependency":null,
                  "isAutoSelectAllResults":null,"isAutoSelectUniqueResult":null,"logLevel":null,
                  "directParentIds":null,"widgetConfiguration":null})")
                       .as_object()));
    // The leniency for numbers among the parent ids does not extend further: a flag, a column
    // count or a list written as another kind fails, also inside widgetConfiguration and its i18n
    // record.
    for (const char *bad : {R"({"isMultiple":"true"})", R"({"directParentIds":"customfield_2"})",
                            R"({"widgetConfiguration":{"nbColumns":"2"}})", R"({"widgetConfiguration":{"columnSizes":5}})",
                            R"({"widgetConfiguration":{"i18n":{"noResultsText":false}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ConfigurationModel::fromJson(json(bad)), ReadError);
    }
}

} // namespace
