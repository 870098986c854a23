// Field metadata, transitions, create and edit metadata and the screen field order.
#include "model_test_support.h"

#include "model/field_meta/screen_meta_response.h"
#include "model/insight_field.h"
#include "model/instance_field.h"
#include "model/project_picker/projects_meta_data_model.h"
#include "model/screen_order/screen_field_order_response.h"
#include "model/transition_destination_response.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// Reads the first entry of the fixture list, then small hand-written objects for the cases that
// entry leaves out: absent members, a null schema and a schema of the wrong JSON kind.
TEST(InstanceField, SiteFieldList)
{
    const boost::json::value answerValue = answer("fields.json");
    const auto &list = answerValue.as_array();
    const InstanceField description = InstanceField::fromJson(list.at(0));
    EXPECT_EQ(description.id, OptString(QStringLiteral("description")));
    EXPECT_EQ(description.clauseNames, QList<QString>{QStringLiteral("description")});
    EXPECT_EQ(description.schema->system, OptString(QStringLiteral("description")));
    EXPECT_EQ(description.orderable, OptBool(true));
    EXPECT_EQ(description.order, OptInt(0));

    // With only an id given, clauseNames reads as an empty list and schema as a record that is
    // present but has every member unset. Code that dereferences schema after a read relies on
    // this.
    const InstanceField bare = InstanceField::fromJson(json(R"({"id":"x"})"));
    EXPECT_TRUE(bare.clauseNames.isEmpty());
    ASSERT_TRUE(bare.schema.has_value());
    EXPECT_FALSE(bare.schema->type || bare.schema->items || bare.schema->custom || bare.schema->customId
                 || bare.schema->system);
    // Null counts as nothing given and yields an empty schema, while an array is the wrong kind
    // and throws.
    EXPECT_TRUE(InstanceFieldSchema::fromJson(boost::json::value()).type == std::nullopt);
    EXPECT_THROW(InstanceFieldSchema::fromJson(json("[]")), ReadError);

    // content keeps the JSON value as it came, here the array [1,2], and the unknown member x does
    // not make the read fail.
    const InsightField insight = InsightField::fromJson(json(R"({"key":"customfield_1","content":[1,2],"x":1})"));
    EXPECT_EQ(insight.content, json("[1,2]"));
}

// Follows a transition from the answer down to its target status and screen fields, then pins the
// id rule and the much smaller form that is written back.
TEST(Transitions, CloudExampleIdsAndFields)
{
    const TransitionDestinationResponse response = TransitionDestinationResponse::fromJson(answer("transitions.json"));
    ASSERT_EQ(response.transitions.size(), 2);
    const Transitions &close = response.transitions.at(0);
    EXPECT_EQ(close.id, 2);
    EXPECT_EQ(close.to->name, OptString(QStringLiteral("In Progress")));
    EXPECT_EQ(close.to->statusCategory->id, OptInt(1));
    ASSERT_TRUE(close.fields);
    // The fields envelope is turned into a list of entries only when toList is called; for a
    // custom field like this one schemaKey is the full custom type key.
    const auto fields = close.fields->toList();
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields.at(0).schemaKey, OptString(QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:multiselect")));
    EXPECT_EQ(response.transitions.at(1).id, 711);
    EXPECT_EQ(response.transitions.at(1).fields->toList().size(), 2);
    // Only id and name are written. The target status and the fields that were just read are
    // dropped, so the written text cannot restore the whole record.
    EXPECT_EQ(text(response.toJson()),
              R"({"transitions":[{"id":2,"name":"Close Issue"},{"id":711,"name":"QA Review"}]})");

    // The id is a plain integer, not an optional, so -1 marks a transition without one. Text "31"
    // and number 31 both give 31; an absent and a null id both give -1.
    struct Case
    {
        const char *json;
        qint64 id;
    } cases[] = {{R"({"id":"31"})", 31}, {R"({"id":31})", 31}, {R"({})", -1}, {R"({"id":null})", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(Transitions::fromJson(json(c.json)).id, c.id) << c.json;
    // Text that is no number is an error, not -1, and one such transition fails the reading of the
    // whole response.
    EXPECT_THROW(TransitionDestinationResponse::fromJson(json(R"({"transitions":[{"id":"abc"}]})")), ReadError);

    // The text id "4" is written back as the number 4, and the description is accepted on reading
    // but not written.
    const Transitions noTarget = Transitions::fromJson(json(R"({"id":"4","name":"Start","description":"d"})"));
    EXPECT_FALSE(noTarget.to.has_value());
    EXPECT_EQ(text(noTarget.toJson()), R"({"id":4,"name":"Start"})");
    // An absent transitions member becomes an empty list and is written as [], not left out.
    EXPECT_EQ(text(TransitionDestinationResponse::fromJson(json("{}")).toJson()), R"({"transitions":[]})");
}

// Walks the create metadata from response to project to issue type to field, each level held by
// pointer, and compares what is read with what each level writes.
TEST(ScreenMetaResponse, CreateMetaExample)
{
    const auto response = field_meta::ScreenMetaResponse::fromJson(answer("createmeta.json"));
    ASSERT_EQ(response->projects->size(), 1);
    const field_meta::ProjectsPtr &project = response->projects->first();
    EXPECT_EQ(project->key, OptString(QStringLiteral("ED")));
    EXPECT_EQ(project->avatarUrls->x16,
              OptString(QStringLiteral("https://your-domain.atlassian.net/secure/projectavatar?size=xsmall&pid=10000&avatarId=10011")));
    const field_meta::IssuetypesPtr &bug = project->issuetypes->first();
    EXPECT_EQ(bug->name, OptString(QStringLiteral("Bug")));
    EXPECT_EQ(bug->subtask, OptBool(false));
    const auto fields = bug->fields->toList();
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields.at(0).required, OptBool(true));
    // data gives access to the entry's JSON object, so members without a field of their own, such
    // as key, can still be looked up by name.
    EXPECT_EQ(fields.at(0).data->at("key"), boost::json::value("issuetype"));
    // fields is written as {} although this issue type holds one field: the field metadata is for
    // reading and does not travel back.
    EXPECT_EQ(text(bug->toJson()),
              R"({"id":"1","description":"An error in the code","iconUrl":"https://your-domain.atlassian.net/images/icons/issuetypes/bug.png",)"
              R"("name":"Bug","subtask":false,"fields":{}})");
    // Looks only for the start of the avatar object, which pins the written order of the sizes:
    // 48x48 comes first, then 24x24.
    EXPECT_NE(text(response->toJson()).find(R"("avatarUrls":{"48x48":"https://your-domain.atlassian.net/secure/projectavatar?pid=10000&avatarId=10011","24x24")"),
              std::string::npos);
}

// Builds the tree by hand from shared pointers and changes the JSON underneath afterwards, to show
// that the records and envelopes refer to the same objects instead of holding snapshots.
TEST(ScreenMetaResponse, EnvelopesAreSharedAndChangedInPlace)
{
    // Here an absent list stays unset and is left out of the written object, unlike the
    // transitions response, which writes an empty array.
    const auto response = field_meta::ScreenMetaResponse::fromJson(json("{}"));
    EXPECT_FALSE(response->projects.has_value());
    EXPECT_EQ(text(response->toJson()), "{}");

    // The test keeps its own pointer to this object and gives the same pointer to the envelope
    // below; the later push_back reaches the envelope only because of that.
    auto pagedAnswer = std::make_shared<boost::json::object>(json(R"({"values":[]})").as_object());
    auto type = std::make_shared<field_meta::Issuetypes>();
    type->id = QStringLiteral("10004");
    type->fields = std::make_shared<field_meta::IssueTypesFields>(pagedAnswer);
    auto project = std::make_shared<field_meta::Projects>();
    project->key = QStringLiteral("OPS");
    project->issuetypes = QList<field_meta::IssuetypesPtr>{type};
    response->projects = QList<field_meta::ProjectsPtr>{project};

    // toListV9 reads the paged form, where the entries sit in a values array, while toList reads
    // the form with one member per field key.
    EXPECT_TRUE(type->fields->toListV9().isEmpty());
    // The entry is added after the envelope was built and after a first toListV9 returned nothing.
    // The next call, made through response, finds it, so a list must not be remembered from the
    // first read without breaking this.
    pagedAnswer->at("values").as_array().push_back(json(R"({"fieldId":"summary","name":"Summary","required":true})"));
    const auto seen = response->projects->first()->issuetypes->first()->fields->toListV9();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.at(0).fieldId, OptString(QStringLiteral("summary")));
    // Unset plain members such as id and name are written as null, but the unset avatarUrls is
    // left out altogether.
    EXPECT_EQ(text(project->toJson()), R"({"id":null,"key":"OPS","name":null,"issuetypes":[{"id":"10004",)"
                                       R"("description":null,"iconUrl":null,"name":null,"subtask":null,"fields":{}}]})");
    // Without an envelope the fields member disappears from the output; with one it is {},
    // whatever the envelope holds.
    type->fields.reset();
    EXPECT_EQ(text(type->toJson()), R"({"id":"10004","description":null,"iconUrl":null,"name":null,"subtask":null})");
    // An answer without a values array is unreadable in the paged form. It does not pass for an
    // empty page, which would be {"values":[]}.
    EXPECT_THROW(field_meta::IssueTypesFields(std::make_shared<boost::json::object>()).toListV9(), ReadError);
}

// A check that read every entry hands its fields to the builder: the list it kept is the one
// read for its own form; the other form still reads the entries.
TEST(IssueTypesFields, AKeptListIsHandedOutForItsOwnFormOnly)
{
    // The answer has one entry named Summary in the per-key form and no values array, while the
    // kept field is named Kept, so the name in a result tells which source it came from. The local
    // variable hides the answer() helper within this test.
    auto answer = std::make_shared<boost::json::object>(json(R"({"summary":{"fieldId":"summary","name":"Summary"}})").as_object());
    field_meta::IssueTypesFields fields(answer);
    const field_meta::SingleIssueField kept(
        std::make_shared<boost::json::object>(json(R"({"fieldId":"customfield_1","name":"Kept"})").as_object()));
    // The flag says which form the list was read for, true being the paged one. Asking with true
    // then returns the kept field, although the answer itself has nothing to offer in that form.
    fields.keepSharedList(true, {kept});
    const auto paged = fields.sharedList(true);
    ASSERT_EQ(paged.size(), 1);
    EXPECT_EQ(paged.at(0).name, OptString(QStringLiteral("Kept")));
    EXPECT_EQ(paged.at(0).data, kept.data);
    // Asking for the other form must not return the kept list; it reads the per-key entries and
    // finds Summary.
    const auto perKey = fields.sharedList(false);
    ASSERT_EQ(perKey.size(), 1);
    EXPECT_EQ(perKey.at(0).name, OptString(QStringLiteral("Summary")));
}

// Checks which of schema and jiraSchema describes a field, how schemaKey is chosen from it, and
// which malformed entries make the reading throw.
TEST(SingleIssueField, SchemaAndJiraSchemaRule)
{
    // Each entry covers one case: both schemas present, a custom schema with a null system,
    // jiraSchema alone, and no schema at all. The list keeps the order of the members, so the
    // indexes below follow it.
    const auto metadata = std::make_shared<boost::json::object>(json(R"({
        "summary":{"fieldId":"summary","name":"Summary","schema":{"type":"string","system":"summary"},
                   "jiraSchema":{"type":"number","system":"other"}},
        "customfield_1":{"fieldId":"summary-is-not-used","name":"Pick","schema":{"type":"option","system":null,
                   "custom":"com.atlassian.jira.plugin.system.customfieldtypes:select"},
                   "allowedValues":[{"id":"1","value":"A"}],"defaultValue":{"id":"1"},"autoCompleteUrl":"u"},
        "requestField":{"fieldId":"customfield_2","jiraSchema":{"type":"user","custom":"userpicker"},
                   "validValues":[],"visible":true},
        "plain":{"name":"No schema"}})").as_object());
    const auto fields = field_meta::IssueTypesFields(metadata).toList();
    ASSERT_EQ(fields.size(), 4);
    // With both present, schema wins: the key is summary and the type string, not the other and
    // number given by jiraSchema.
    EXPECT_EQ(fields.at(0).schemaKey, OptString(QStringLiteral("summary")));
    EXPECT_EQ(fields.at(0).type, OptString(QStringLiteral("string")));
    EXPECT_EQ(fields.at(0).schema(), metadata->at("summary").at("schema"));
    // The id comes from the entry's own fieldId, not from the member name customfield_1 it is
    // stored under.
    EXPECT_EQ(fields.at(1).fieldId, OptString(QStringLiteral("summary-is-not-used")));
    // system is null here, so the key falls back to the custom type.
    EXPECT_EQ(fields.at(1).schemaKey, OptString(QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:select")));
    EXPECT_EQ(fields.at(1).allowedValues.size(), 1u);
    EXPECT_EQ(fields.at(1).defaultValue, json(R"({"id":"1"})"));
    // Without a schema member jiraSchema takes its place, both for schemaKey and for what schema()
    // returns.
    EXPECT_EQ(fields.at(2).schemaKey, OptString(QStringLiteral("userpicker")));
    EXPECT_EQ(fields.at(2).schema(), metadata->at("requestField").at("jiraSchema"));
    EXPECT_EQ(fields.at(2).data->at("visible"), boost::json::value(true));
    // A field without either schema is still readable: key and type stay unset, schema() is null
    // and allowedValues is empty.
    EXPECT_FALSE(fields.at(3).schemaKey || fields.at(3).type);
    EXPECT_TRUE(fields.at(3).schema().is_null());
    EXPECT_TRUE(fields.at(3).allowedValues.empty());
    // Compares just the label part: "FieldLabel : " has 13 characters and "No schema" 9, which
    // makes the 22 taken from the left.
    EXPECT_EQ(fields.at(3).toString().left(22), QStringLiteral("FieldLabel : No schema"));

    // In turn a number as name, an object as allowedValues, a text as schema, and an entry that is
    // no object. Each must throw instead of being skipped or read as unset.
    const char *failing[] = {R"({"f":{"name":3}})", R"({"f":{"allowedValues":{}}})", R"({"f":{"schema":"x"}})",
                             R"({"f":"not an entry"})"};
    // Inside the loop text names the current case and hides the text() helper.
    for (const char *text : failing)
        EXPECT_THROW(field_meta::IssueTypesFields(std::make_shared<boost::json::object>(json(text).as_object())).toList(),
                     ReadError)
            << text;
}

// Reads the same fixture as the create metadata test, but into the project picker's records, which
// are held by value and write self and expand and no fields.
TEST(ProjectPicker, ReadingCopyAndSharedIssueTypes)
{
    const auto model = project_picker::ProjectsMetaDataModel::fromJson(answer("createmeta.json"));
    ASSERT_EQ(model.projects->size(), 1);
    const project_picker::ProjectMetaData &project = model.projects->first();
    EXPECT_EQ(project.avatarUrls->medium,
              OptString(QStringLiteral("https://your-domain.atlassian.net/secure/projectavatar?size=medium&pid=10000&avatarId=10011")));
    ASSERT_EQ(project.issuetypes->size(), 1);
    EXPECT_EQ(text(project.issuetypes->first().toJson()),
              R"({"self":"https://your-domain.atlassian.net/rest/api/3/issueType/1","id":"1","description":"An error in the code",)"
              R"("iconUrl":"https://your-domain.atlassian.net/images/icons/issuetypes/bug.png","name":"Bug","subtask":false,"expand":null})");

    // copyWith replaces the label when one is given; called without an argument, as in the next
    // line, it keeps the label already set.
    const project_picker::ProjectMetaData grouped = project.copyWith(QStringLiteral("Recent projects"));
    const project_picker::ProjectMetaData again = grouped.copyWith();
    EXPECT_EQ(again.label, OptString(QStringLiteral("Recent projects")));
    // Equal data pointers mean both lists still share one buffer through Qt's implicit sharing, so
    // labelling a project does not duplicate its issue types. constData is used because it does
    // not detach the list.
    EXPECT_EQ(again.issuetypes->constData(), project.issuetypes->constData());
    EXPECT_FALSE(project_picker::ProjectsMetaDataModel::fromJson(json("{}")).projects.has_value());
}

// Checks the quick edit answer with its fields, tabs and tokens, including which members are left
// out when unset and which are written as null.
TEST(ScreenFieldOrder, QuickEditAnswer)
{
    const auto order = screen_order::ScreenFieldOrderResponse::fromJson(answer("quick_edit.json"));
    ASSERT_EQ(order.fields->size(), 3);
    EXPECT_EQ(order.fields->at(1).tab->position, OptInt(1));
    // The third field has no tab. Its tab stays unset, and the written form below has no tab
    // member.
    EXPECT_FALSE(order.fields->at(2).tab.has_value());
    EXPECT_EQ(order.atlToken, OptString(QStringLiteral("B3WY-Q6NA-JZ3X-5Y6K_5a4c2e8f_lin")));
    EXPECT_EQ(order.sortedTabs->at(1).fields->first().id, OptString(QStringLiteral("customfield_10500")));
    EXPECT_EQ(text(order.fields->at(2).toJson()),
              R"({"id":"comment","label":"Comment","required":false,"editHtml":"<textarea id=\"comment\"></textarea>"})");
    // Writes, reads and writes again. Equal texts show that the reader understands everything the
    // writer produces; a member lost in the first write would not be noticed here.
    const std::string written = text(order.toJson());
    EXPECT_EQ(written, text(screen_order::ScreenFieldOrderResponse::fromJson(json(written)).toJson()));
    EXPECT_TRUE(order.toString().startsWith(QStringLiteral("Fields : [Id: summary + label: Summary + required: true")));

    const auto bare = screen_order::ScreenFieldOrderResponse::fromJson(json(R"({"fields":[{"id":"summary"}]})"));
    EXPECT_FALSE(bare.sortedTabs.has_value());
    // Unset label, required, editHtml and both tokens are written as null, whereas an unset tab
    // and unset sortedTabs are left out.
    EXPECT_EQ(text(bare.toJson()), R"({"fields":[{"id":"summary","label":null,"required":null,"editHtml":null}],)"
                                   R"("formToken":null,"atl_token":null})");
    // A tab position must be a whole number: 2.5 is neither rounded nor cut off but makes the
    // whole answer unreadable.
    EXPECT_THROW(screen_order::ScreenFieldOrderResponse::fromJson(json(R"({"fields":[{"tab":{"position":2.5}}]})")),
                 ReadError);
}

} // namespace
