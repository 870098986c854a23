// The Assets form's pure rules: each attribute's field and its defaults when editing, where
// each field searches, and the checks and bodies of a send.
#include "screens/asset_management/object_create_screen/object_create_body.h"
#include "screens/asset_management/object_create_screen/object_create_fields.h"

#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/functions/field_texts.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include "fields/field_test_support.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace object_create_rules_test {

using namespace object_create;
using model::assets::ObjectSchemaAttribute;
using model::assets::details::Attributes;

// Tests write definitions as JSON text and go through the model's own reader. Text that is not
// valid JSON makes parse throw, which fails the test.
ObjectSchemaAttribute attribute(const char *text)
{
    return ObjectSchemaAttribute::fromJson(boost::json::parse(text));
}

// Takes the array of values alone and wraps it in an attribute entry. The id is fixed at "1" even
// where the definition has another id such as "134", because tests hand the entry straight to the
// field it belongs to.
Attributes current(const char *values)
{
    return Attributes::fromJson(boost::json::parse(std::string(R"({"objectTypeAttributeId":"1","objectAttributeValues":)") +
                                                   values + "}"));
}

// Site, media and gateway have different hosts, so an expected address shows which one was chosen.
// The blank in the workspace id "w 1" makes missing escaping visible: it must come out as "w%201".
SearchSite cloudSite()
{
    return SearchSite{QStringLiteral("https://site.example"), true, QStringLiteral("ApiToken"),
                      AssetOrigins{QStringLiteral("https://media.example"), QStringLiteral("https://gateway.example")},
                      QStringLiteral("w 1"), QStringLiteral("3")};
}

// Gives "none" when there is no value at all, which differs from an empty choice printed as "{}".
// Strings keep their quotes, so the text "5" and the number 5 cannot be mixed up.
std::string printed(const ServerValue &value)
{
    return value ? boost::json::serialize(*value) : "none";
}

// Ignores the translation key and returns the default text, so the expected problems can be
// written in English.
QString english(const QString &, const QString &text)
{
    return text;
}

class ObjectCreateFields : public testing::Test
{
protected:
    // A null values pointer builds the field as for a new object; with values the field starts
    // from them, as in an edit.
    FieldModelPtr field(const char *definition, const Attributes *values = nullptr, SearchSite site = cloudSite())
    {
        return fieldFor(attribute(definition), values, site, session);
    }
    TestSession session;
};

TEST_F(ObjectCreateFields, EachAttributeKindGetsItsField)
{
    struct Case
    {
        const char *definition;
        const char *kind;
        // Empty when the field has no server search of its own.
        std::optional<FieldApiTypeEnum> search;
    };
    // For the kinds searched on the site, the maximum decides between one and several: -1, 2 and 3
    // give a multiple choice, while 0, 1 and a missing maximum give a single one. Type 7 stays
    // single even with -1. Type 0 without a default type becomes a searched choice, and types 5
    // and 8 get no field.
    const Case cases[] = {
        {R"({"id":"1","type":0,"defaultType":{"name":"Text"}})", "text", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"Textarea"}})", "text", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"URL"}})", "text", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"Email"}})", "text", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"Float"}})", "decimal", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"Integer"}})", "whole", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"Date"}})", "date", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"DateTime"}})", "datetime", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"Boolean"}})", "select", std::nullopt},
        {R"({"id":"1","type":0,"defaultType":{"name":"Select"},"maximumCardinality":-1})", "multi", FieldApiTypeEnum::GetObjectTypeAttribute},
        {R"({"id":"1","type":0,"maximumCardinality":1})", "select", FieldApiTypeEnum::GetObjectTypeAttribute},
        {R"({"id":"1","type":1,"maximumCardinality":2})", "multi", FieldApiTypeEnum::GetObjectTypeAttributeObjRef},
        {R"({"id":"1","type":1,"maximumCardinality":1})", "select", FieldApiTypeEnum::GetObjectTypeAttributeObjRef},
        {R"({"id":"1","type":1,"maximumCardinality":0})", "select", FieldApiTypeEnum::GetObjectTypeAttributeObjRef},
        {R"({"id":"1","type":2,"maximumCardinality":-1})", "multi", FieldApiTypeEnum::GetObjectTypeAttributeUser},
        {R"({"id":"1","type":2,"maximumCardinality":1})", "select", FieldApiTypeEnum::GetObjectTypeAttributeUser},
        {R"({"id":"1","type":4,"maximumCardinality":3})", "multi", FieldApiTypeEnum::GetObjectTypeAttributeGroup},
        {R"({"id":"1","type":4})", "select", FieldApiTypeEnum::GetObjectTypeAttributeGroup},
        {R"({"id":"1","type":6,"maximumCardinality":-1})", "multi", FieldApiTypeEnum::GetObjectTypeAttributeProject},
        {R"({"id":"1","type":6,"maximumCardinality":1})", "select", FieldApiTypeEnum::GetObjectTypeAttributeProject},
        {R"({"id":"1","type":7,"maximumCardinality":-1})", "select", FieldApiTypeEnum::GetObjectTypeAttributeStatus},
        {R"({"id":"1","type":8,"maximumCardinality":1})", "none", std::nullopt},
        {R"({"id":"1","type":5})", "none", std::nullopt},
    };
    for (const Case &c : cases) {
        const FieldModelPtr made = field(c.definition);
        // A null model fails each cast below and so stays "none", the expected result for the
        // kinds without a field.
        QString kind = QStringLiteral("none");
        // The decimal flag is asked before the number flag, so a field with both counts as
        // "decimal" and "whole" means a number that is not a decimal.
        if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(made.get()))
            kind = text->isFloat ? QStringLiteral("decimal") : text->isNumber ? QStringLiteral("whole") : QStringLiteral("text");
        else if (const auto *date = dynamic_cast<const DateTimeFieldModel *>(made.get()))
            kind = date->isDateAndTime ? QStringLiteral("datetime") : QStringLiteral("date");
        else if (dynamic_cast<const MultiSelectFieldModel *>(made.get()))
            kind = QStringLiteral("multi");
        else if (dynamic_cast<const SelectFieldModel *>(made.get()))
            kind = QStringLiteral("select");
        EXPECT_EQ(kind, QString::fromLatin1(c.kind)) << c.definition;
        // Kinds without a field have no model to ask, so the search is compared only where one was
        // made.
        if (made)
            EXPECT_EQ(made->apiType, c.search) << c.definition;
    }
}

TEST_F(ObjectCreateFields, TheBasicsComeFromTheAttribute)
{
    const FieldModelPtr named = field(R"({"id":"134","name":"Name","label":true,"description":"What it is called",
                                          "type":0,"defaultType":{"name":"Text"}})");
    EXPECT_EQ(named->fieldId, QStringLiteral("134"));
    EXPECT_EQ(named->getLabelText(), QStringLiteral("Name"));
    // The definition has no minimum cardinality, so the label flag alone makes the field required.
    EXPECT_TRUE(named->getIsRequired()) << "the label attribute names the object";
    EXPECT_EQ(named->description, QStringLiteral("What it is called"));

    const FieldModelPtr plain = field(R"({"id":"135","name":"Serial","label":false,"description":"","type":1})");
    EXPECT_FALSE(plain->getIsRequired());
    EXPECT_FALSE(plain->description) << "an empty description shows none";

    const auto boolean = std::dynamic_pointer_cast<SelectFieldModel>(field(R"({"id":"2","type":0,"defaultType":{"name":"Boolean"}})"));
    // The two choices are strings and not JSON booleans, which is why an edit starts from "true"
    // in quotes and a create sends "false" in quotes.
    EXPECT_EQ(boost::json::serialize(boolean->items), R"(["true","false"])");
    EXPECT_TRUE(boolean->isLocalSearch);
}

TEST_F(ObjectCreateFields, AnEditStartsFromTheCurrentValues)
{
    struct Case
    {
        const char *definition;
        const char *values;
        // What a person reads in the field: the text, or the choice's name followed by its icon
        // address.
        const char *shown;
        const char *value;
    };
    // A single field takes the first of several values, so "SN-1" and "SN-2" start as "SN-1".
    // Numbers arrive as text and are converted: "2.5" prints as 2.5E0, while "five" leaves the
    // field empty without a value. A choice shows the name but keeps the identifier: Bob is held
    // as "ITSM-2", project Trelliq as "10000". Where the name or the identifier needed for that is
    // absent, the choice starts empty and its value is "{}".
    const Case cases[] = {
        {R"({"id":"1","type":0,"defaultType":{"name":"Text"}})", R"([{"value":"SN-1"},{"value":"SN-2"}])", "SN-1", R"("SN-1")"},
        {R"({"id":"1","type":0,"defaultType":{"name":"Float"}})", R"([{"value":"2.5"}])", "2.5", "2.5E0"},
        {R"({"id":"1","type":0,"defaultType":{"name":"Integer"}})", R"([{"value":"5"}])", "5", "5"},
        {R"({"id":"1","type":0,"defaultType":{"name":"Integer"}})", R"([{"value":"five"}])", "", "none"},
        {R"({"id":"1","type":0,"defaultType":{"name":"Boolean"}})", R"([{"value":"true"}])", "true", R"("true")"},
        {R"({"id":"1","type":0,"maximumCardinality":1})", R"([{"value":"Large"}])", "Large", R"("Large")"},
        {R"({"id":"1","type":1})", R"([{"value":"ITSM-2","referencedObject":{"name":"Bob","objectKey":"ITSM-2","avatar":{"url48":"https://a/b.png"}}}])",
         "Bob https://a/b.png", R"("ITSM-2")"},
        {R"({"id":"1","type":1})", R"([{"value":"ITSM-2","referencedObject":{"objectKey":"ITSM-2"}}])", "", "{}"},
        {R"({"id":"1","type":2})", R"([{"value":"demo","user":{"displayName":"Demo User","key":"demo","avatarUrl":"https://a/u.png"}}])",
         "Demo User https://a/u.png", R"("demo")"},
        {R"({"id":"1","type":2})", R"([{"value":"demo"}])", "", "{}"},
        {R"({"id":"1","type":4})", R"([{"value":"jira-users","group":{"name":"jira-users"}}])", "jira-users", R"("jira-users")"},
        {R"({"id":"1","type":6})", R"([{"value":"Trelliq","project":{"id":"10000","name":"Trelliq","avatarUrl":"https://a/p.png"}}])",
         "Trelliq https://a/p.png", R"("10000")"},
        {R"({"id":"1","type":7})", R"([{"value":"Active","status":{"id":"1","name":"Active"}}])", "Active", R"("1")"},
        {R"({"id":"1","type":7})", R"([{"value":"Active","status":{"name":"Active"}}])", "", "{}"},
        {R"({"id":"1","type":7})", R"([])", "", "{}"},
    };
    for (const Case &c : cases) {
        // The field gets a pointer to these values, so they are kept in a named variable that
        // outlives the checks.
        const Attributes values = current(c.values);
        const FieldModelPtr made = field(c.definition, &values);
        // Stays empty when a choice displays nothing or just its placeholder, so the cases need
        // not know the placeholder's wording.
        QString shown;
        if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(made.get())) {
            shown = text->text();
        } else if (const std::optional<SelectFieldParam> display = made->getDisplayValue();
                   display && display->value != FieldTexts::selectPlaceholder(session)) {
            // A choice without an icon would end in a blank, as in "Large ", so the result is
            // trimmed.
            shown = (display->value + QLatin1Char(' ') + display->iconUrl).trimmed();
        }
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.definition << " " << c.values;
        EXPECT_EQ(printed(made->getServerValue()), c.value) << c.definition << " " << c.values;
    }
}

TEST_F(ObjectCreateFields, AnEditOfAMultipleChoiceStartsWithEveryCurrentValue)
{
    struct Case
    {
        const char *definition;
        const char *values;
        const char *chosen;
    };
    // The identifier kept depends on the kind: the value itself for plain options, the object key
    // for references, the user key, the group name, the project id. An entry without its own
    // object is dropped, so the user list with "demo" and a bare "lost" starts as "demo" alone.
    const Case cases[] = {
        {R"({"id":"1","type":0,"maximumCardinality":-1})", R"([{"value":"Small"},{"value":"Large"}])", R"(["Small","Large"])"},
        {R"({"id":"1","type":1,"maximumCardinality":-1})",
         R"([{"referencedObject":{"objectKey":"ITSM-1","name":"Ann"}},{"referencedObject":{"objectKey":"ITSM-2","name":"Bob"}}])",
         R"(["ITSM-1","ITSM-2"])"},
        {R"({"id":"1","type":2,"maximumCardinality":-1})", R"([{"user":{"key":"demo","displayName":"Demo"}},{"value":"lost"}])",
         R"(["demo"])"},
        {R"({"id":"1","type":4,"maximumCardinality":-1})", R"([{"group":{"name":"jira-users"}}])", R"(["jira-users"])"},
        {R"({"id":"1","type":6,"maximumCardinality":-1})", R"([{"project":{"id":"10000","name":"Trelliq"}}])", R"(["10000"])"},
    };
    for (const Case &c : cases) {
        const Attributes values = current(c.values);
        auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(field(c.definition, &values));
        // The cast gives null if the definition produced a single choice, and the next line
        // dereferences the result.
        ASSERT_TRUE(multi) << c.definition;
        // The start rule has to run before the value is read; the fixture for sends does the same
        // when it adds a field.
        MultiSelectValueRule::start(*multi, true);
        EXPECT_EQ(printed(multi->getServerValue()), c.chosen) << c.definition;
    }
}

TEST(ObjectCreateSearches, EachKindSearchesItsOwnAddress)
{
    struct Case
    {
        const char *definition;
        const char *url;
        const char *body;
    };
    // Options, users and statuses go to the gateway host, objects to the gateway path on the site,
    // groups and projects to the site's REST address. Addresses with a query string end in
    // "query=", and searches with a body carry the query there instead. Ids are escaped, so "7 a"
    // becomes "7%20a" and the list "1,2" becomes "1%2C2". Without type values the groups or ids
    // are still present, but empty.
    const Case cases[] = {
        {R"({"id":"7 a","type":0})", "https://gateway.example/jsm/assets/workspace/w%201/v1/objecttypeattribute/7%20a/options?query=", "none"},
        {R"({"id":"8","type":1,"referenceObjectTypeId":"25","includeChildObjectTypes":true})",
         "https://site.example/gateway/api/jsm/assets/workspace/w%201/v1/objecttype/25/objects",
         R"({"includeChildren":" true","selectedAttribute":"8","query":""})"},
        {R"({"id":"8","type":1,"referenceObjectTypeId":"25"})",
         "https://site.example/gateway/api/jsm/assets/workspace/w%201/v1/objecttype/25/objects",
         R"({"includeChildren":" false","selectedAttribute":"8","query":""})"},
        {R"({"id":"9","type":2,"typeValueMulti":["jira-users","admins"]})", "https://gateway.example/jsm/assets/workspace/w%201/v1/user/picker",
         R"({"excludes":"","groups":"jira-users,admins","query":""})"},
        {R"({"id":"9","type":2})", "https://gateway.example/jsm/assets/workspace/w%201/v1/user/picker",
         R"({"excludes":"","groups":"","query":""})"},
        {R"({"id":"10","type":4})", "https://site.example/rest/api/3/groups/picker?query=", "none"},
        {R"({"id":"11","type":6})", "https://site.example/rest/api/3/project/search?orderBy=NAME&query=", "none"},
        {R"({"id":"12","type":7,"typeValueMulti":["1","2"]})",
         "https://gateway.example/jsm/assets/workspace/w%201/v1/config/statustype/picker?ids=1%2C2&objectSchemaId=3&query=", "none"},
        {R"({"id":"12","type":7})",
         "https://gateway.example/jsm/assets/workspace/w%201/v1/config/statustype/picker?ids=&objectSchemaId=3&query=", "none"},
    };
    for (const Case &c : cases) {
        const ObjectSchemaAttribute definition = attribute(c.definition);
        EXPECT_EQ(searchUrl(definition, cloudSite()), QString::fromLatin1(c.url)) << c.definition;
        // The body depends on the attribute alone and not on the site. No body means that the
        // address carries the whole search.
        const std::optional<boost::json::object> body = searchBody(definition);
        EXPECT_EQ(body ? boost::json::serialize(*body) : "none", c.body) << c.definition;
    }
}

TEST(ObjectCreateSearches, ACookieSessionStaysOnItsSiteAndDataCenterAsksNoGateway)
{
    SearchSite cookie = cloudSite();
    // The sign-in kind is the one thing changed here, and it moves the same searches from the
    // gateway host to the "/gateway/api" path of the site itself.
    cookie.authenticationType = QStringLiteral("Cookie");
    EXPECT_EQ(searchUrl(attribute(R"({"id":"7","type":0})"), cookie),
              QStringLiteral("https://site.example/gateway/api/jsm/assets/workspace/w%201/v1/objecttypeattribute/7/options?query="));
    EXPECT_EQ(searchUrl(attribute(R"({"id":"9","type":2})"), cookie),
              QStringLiteral("https://site.example/gateway/api/jsm/assets/workspace/w%201/v1/user/picker"));

    SearchSite server = cloudSite();
    // The gateway address is still filled in, so the empty results below come from the cloud flag
    // and not from a missing host.
    server.cloud = false;
    for (const char *definition : {R"({"id":"7","type":0})", R"({"id":"9","type":2})", R"({"id":"12","type":7})"})
        EXPECT_EQ(searchUrl(attribute(definition), server), QString()) << definition;
    // Groups are asked on the site's own REST address, so they stay searchable without Cloud.
    EXPECT_EQ(searchUrl(attribute(R"({"id":"10","type":4})"), server), QStringLiteral("https://site.example/rest/api/3/groups/picker?query="));
}

// Builds a small form by hand and runs the send rules on it. add makes a field and records what it
// started with, tests then change fields through at, and body or problems build the send from the
// state at that moment. An index in at follows the order of the add calls.
class ObjectCreateSend : public ObjectCreateFields
{
protected:
    void add(const char *definition, const Attributes *values = nullptr)
    {
        const ObjectSchemaAttribute made = attribute(definition);
        // The send rules look definitions up by id. A definition without an id would land under
        // the empty key, so two of them would replace each other.
        attributes.insert(made.id.value_or(QString()), made);
        FieldModelPtr model = fieldFor(made, values, cloudSite(), session);
        // A multiple choice takes on its starting values here, before they are recorded below. In
        // the other order the record would miss them, and an untouched field could pass for a
        // changed one in an edit.
        if (auto *multi = dynamic_cast<MultiSelectFieldModel *>(model.get()))
            MultiSelectValueRule::start(*multi, true);
        // A field that gives no values gets no entry, so a missing entry means that there was
        // nothing to start from.
        if (const std::optional<boost::json::array> start = valuesOf(*model))
            loaded.insert(model->fieldId, *start);
        // Moved last, because the model is still used above and the pointer is null afterwards.
        fields.push_back(std::move(model));
    }
    template<typename Model>
    Model &at(std::size_t index)
    {
        // Casting to a reference throws if the field is of another kind, and the vector's at
        // throws for a bad index, so a wrong test setup fails instead of reading a null pointer.
        return dynamic_cast<Model &>(*fields.at(index));
    }
    // Nothing is cached: a test can change a field and call again to get a new result from the
    // same form.
    Sending sending(bool isEdit) const { return buildBody(QStringLiteral("23"), fields, attributes, loaded, isEdit, &english); }
    std::string body(bool isEdit) const
    {
        const Sending built = sending(isEdit);
        // A body is meaningful only without problems, so they are reported here with their texts
        // instead of showing up as a puzzling difference in the JSON.
        EXPECT_TRUE(built.problems.isEmpty()) << built.problems.join(QStringLiteral(" | ")).toStdString();
        return boost::json::serialize(built.body);
    }
    // The problems are joined in the order the send reports them, so a comparison checks their
    // order as well as their words.
    QString problems(bool isEdit = false) const { return sending(isEdit).problems.join(QStringLiteral(" | ")); }

    FieldModels fields;
    QHash<QString, ObjectSchemaAttribute> attributes;
    QHash<QString, boost::json::array> loaded;
};

TEST_F(ObjectCreateSend, ACreateSendsTheFieldsThatHoldAValueInTheirKinds)
{
    add(R"({"id":"134","name":"Name","label":true,"type":0,"defaultType":{"name":"Text"}})");
    add(R"({"id":"136","name":"Cost","type":0,"defaultType":{"name":"Integer"}})");
    add(R"({"id":"150","name":"Weight","type":0,"defaultType":{"name":"Float"}})");
    add(R"({"id":"137","name":"Active","type":0,"defaultType":{"name":"Boolean"}})");
    add(R"({"id":"139","name":"Owners","type":1,"maximumCardinality":-1})");
    add(R"({"id":"135","name":"Serial","type":0,"defaultType":{"name":"Text"}})");
    // Positions 0 to 4 are Name, Cost, Weight, Active and Owners in the order added. Serial, at
    // position 5, is left untouched on purpose.
    at<CreateTextFieldModel>(0).setServerValue(boost::json::value("Laptop 9"));
    at<CreateTextFieldModel>(1).setServerValue(boost::json::value(5));
    at<CreateTextFieldModel>(2).setServerValue(boost::json::value(2.0));
    at<SelectFieldModel>(3).setServerValue(boost::json::value("false"));
    // The second entry is the text "{}", the mark of a choice without a value. It still takes a
    // place in the list, but goes out as null and not as that text.
    at<MultiSelectFieldModel>(4).setServerValue(boost::json::parse(R"(["ITSM-1","{}"])"));
    // Attributes follow the order of the form and not their ids, so 150 comes before 137. Cost
    // goes as the number 5 and Weight as the decimal 2E0, while the boolean stays the string
    // "false".
    EXPECT_EQ(body(false),
              R"({"objectTypeId":"23","attributes":[)"
              R"({"objectTypeAttributeId":"134","objectAttributeValues":[{"value":"Laptop 9"}]},)"
              R"({"objectTypeAttributeId":"136","objectAttributeValues":[{"value":5}]},)"
              R"({"objectTypeAttributeId":"150","objectAttributeValues":[{"value":2E0}]},)"
              R"({"objectTypeAttributeId":"137","objectAttributeValues":[{"value":"false"}]},)"
              R"({"objectTypeAttributeId":"139","objectAttributeValues":[{"value":"ITSM-1"},{"value":null}]}]})")
        << "the empty Serial is left out; a choice without a value is null";

    // A number still held as text is sent as the decimal it reads as.
    at<CreateTextFieldModel>(2).setServerValue(boost::json::value("2"));
    // Just the part for Weight is searched for, as the other fields have not changed since the
    // full comparison. It must be the number 2E0 and not the string "2".
    EXPECT_NE(body(false).find(R"({"objectTypeAttributeId":"150","objectAttributeValues":[{"value":2E0}]})"), std::string::npos);
}

TEST_F(ObjectCreateSend, AnEditSendsOnlyWhatChanged)
{
    const Attributes name = current(R"([{"value":"Laptop 1"}])");
    const Attributes cost = current(R"([{"value":"5"}])");
    const Attributes serial = current(R"([{"value":"SN-1"}])");
    // A user value without its user object, which the form cannot turn into a choice.
    const Attributes owner = current(R"([{"value":"lost"}])");
    add(R"({"id":"134","name":"Name","label":true,"type":0,"defaultType":{"name":"Text"}})", &name);
    add(R"({"id":"136","name":"Cost","type":0,"defaultType":{"name":"Integer"}})", &cost);
    add(R"({"id":"135","name":"Serial","type":0,"defaultType":{"name":"Text"}})", &serial);
    add(R"({"id":"140","name":"User","type":2})", &owner);
    // Cost came as the text "5" and is held as the number 5, yet it does not count as changed: the
    // comparison is with what the field itself held after loading, not with the site's raw text.
    EXPECT_EQ(body(true), R"({"objectTypeId":"23","attributes":[]})")
        << "nothing changed: a user value the form could not read is not cleared on the site";

    // Serial started as "SN-1", so clearing it is a change that must be sent. In a create an empty
    // field is left out instead.
    at<CreateTextFieldModel>(2).clearValue();
    at<CreateTextFieldModel>(0).setServerValue(boost::json::value("Laptop One"));
    // Name was changed after Serial but comes first, because the body follows the form's order.
    // Cost and User are absent, the one unchanged and the other empty from the start.
    EXPECT_EQ(body(true), R"({"objectTypeId":"23","attributes":[)"
                          R"({"objectTypeAttributeId":"134","objectAttributeValues":[{"value":"Laptop One"}]},)"
                          R"({"objectTypeAttributeId":"135","objectAttributeValues":[]}]})")
        << "an emptied attribute goes with an empty list";
}

TEST_F(ObjectCreateSend, TheProblemsStopTheSend)
{
    // Both the label flag and the minimum of 1 fail for the empty Name. Serial has the same
    // minimum without the flag, which shows the two wordings side by side.
    add(R"({"id":"134","name":"Name","label":true,"minimumCardinality":1,"type":0,"defaultType":{"name":"Text"}})");
    add(R"({"id":"135","name":"Serial","minimumCardinality":1,"type":0,"defaultType":{"name":"Text"}})");
    add(R"({"id":"139","name":"Owners","type":1,"maximumCardinality":3})");
    add(R"({"id":"141","name":"Groups","type":4,"maximumCardinality":-1,"minimumCardinality":2})");
    add(R"({"id":"136","name":"Cost","type":0,"defaultType":{"name":"Integer"}})");
    // Four values against a maximum of three, and below it one group against a minimum of two.
    at<MultiSelectFieldModel>(2).setServerValue(boost::json::parse(R"(["A-1","A-2","A-3","A-4"])"));
    at<MultiSelectFieldModel>(3).setServerValue(boost::json::parse(R"(["g1"])"));
    // Set as typed text and not as a value, because "12x" has no number to hold. The field must
    // still report it and not pass as empty.
    at<CreateTextFieldModel>(4).setText(QStringLiteral("12x"));
    // The check does not stop at the first problem: the five fields give one message each, in the
    // form's order. The blanks belong to the expected text, including the double ones around the
    // minimum.
    EXPECT_EQ(problems(), QStringLiteral("Attribute : Name is required | Attribute 'Serial'  requires at least  1 value/s | "
                                         "Attribute 'Owners' can only contain max 3 value/s | "
                                         "Attribute 'Groups'  requires at least  2 value/s | Attribute 'Cost' is not a number"))
        << "the label attribute shows only that it is required";

    // This translation returns the key in angle brackets. What stays outside them, the names,
    // numbers, quotes and colon, is put in by the rules, and a word left untranslated would stand
    // out.
    EXPECT_EQ(buildBody(QStringLiteral("23"), fields, attributes, loaded, false,
                        [](const QString &key, const QString &) { return QLatin1Char('<') + key + QLatin1Char('>'); })
                  .problems.join(QStringLiteral(" | ")),
              QStringLiteral("<Attribute> : Name <isRequired> | <Attribute> 'Serial'  <requiresAtLeast>  1 <values> | "
                             "<Attribute> 'Owners' <canContainMax> 3 <values> | "
                             "<Attribute> 'Groups'  <requiresAtLeast>  2 <values> | <Attribute> 'Cost' <isNotANumber>"))
        << "the words come from the translations";

    // The limit itself is allowed: three values pass where four did not.
    at<MultiSelectFieldModel>(2).setServerValue(boost::json::parse(R"(["A-1","A-2","A-3"])"));
    // The other fields still have their problems, so the test looks for the name Owners and does
    // not expect an empty list.
    EXPECT_FALSE(problems().contains(QStringLiteral("Owners"))) << "three of at most three";
}

} // namespace object_create_rules_test
