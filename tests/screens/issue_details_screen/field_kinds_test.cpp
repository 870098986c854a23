/*
 * Pins down two table-driven decisions and a few flags. A field's schema is first mapped to a
 * kind, and then the kind, the field and the viewing context pick the name of a view and the names
 * of the arguments it gets. Both tables build their fields through the same helper, which goes
 * through the model's own JSON parsing. The view tests compute the kind with the very function the
 * first table checks, so a wrong mapping there can fail rows in both. The last test covers the
 * flags a built view carries for cards and for a field being updated.
 */
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

// A null member means that the key is left out of the JSON. An empty Schema therefore gives a
// schema object with no keys, which is a different input from having no schema at all.
struct Schema
{
    const char *type = nullptr;
    const char *custom = nullptr;
    const char *items = nullptr;
    const char *system = nullptr;
};

// Builds a field by way of its JSON form, so that the schema is read as it would be from an
// answer. The id doubles as the name.
model::InstanceField fieldOf(const char *id, std::optional<Schema> schema, boost::json::value value = nullptr)
{
    boost::json::object json{{"id", id}, {"name", id}};
    if (schema) {
        boost::json::object shape;
        if (schema->type)
            shape["type"] = schema->type;
        if (schema->custom)
            shape["custom"] = schema->custom;
        if (schema->items)
            shape["items"] = schema->items;
        if (schema->system)
            shape["system"] = schema->system;
        json["schema"] = std::move(shape);
    }
    model::InstanceField field = model::InstanceField::fromJson(json);
    // Makes "no schema" certain, whatever the parser leaves in a field whose JSON lacks one.
    if (!schema)
        field.schema.reset();
    // Set after parsing, so the value reaches the field exactly as the row gives it.
    field.value = std::move(value);
    return field;
}

struct KindCase
{
    const char *what;
    std::optional<Schema> schema;
    IssueFieldType kind;
};

class FieldKindTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(FieldKindTest, MapsTheSchemaToItsKind)
{
    const KindCase &row = GetParam();
    // The id is the same for every row, so only the schema can make the kinds differ. Comparing
    // the text forms makes a failure print kind names.
    EXPECT_EQ(toString(getIssueFieldType(fieldOf("customfield_1", row.schema))), toString(row.kind)) << row.what;
}

using K = IssueFieldType;
const char *const textKey = "com.atlassian.jira.plugin.system.customfieldtypes:textfield";
const char *const urlKey = "com.atlassian.jira.plugin.system.customfieldtypes:url";

// A known custom key wins over the type: "option" with the URL key is a url. Custom keys must
// match exactly, so the upper-case URL key is not recognised and its type "string" decides,
// whereas types ignore case and "DateTime" is a datetime. Types not known end as text. For arrays
// the system name can matter: "watches" and "votes" get kinds of their own, "labels" stays an
// array. An issuelink counts as an array only when its system name is "parent", which lets it
// reach the parent's view.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldKindTest,
    ::testing::Values(
        KindCase{"no schema is a text", std::nullopt, K::string},
        KindCase{"an empty schema is a text", Schema{}, K::string},
        KindCase{"the custom key decides before the type", Schema{"string", textKey}, K::custom_string},
        KindCase{"a URL field whatever its type", Schema{"option", urlKey}, K::url},
        KindCase{"custom keys are exact", Schema{"string", "COM.ATLASSIAN.JIRA.PLUGIN.SYSTEM.CUSTOMFIELDTYPES:URL"},
                 K::string},
        KindCase{"the last custom-string key", Schema{"option", "com.deniz.jira.customfields:cf-checkbox"},
                 K::custom_string},
        KindCase{"the forms entry", Schema{nullptr, attachedFormsCustomKey}, K::jira_attaced_forms},
        KindCase{"a table grid key", Schema{"any", "de.stagil.jira.stagil-table-field:stagil-table-field"},
                 K::stagil_table},
        KindCase{"a scripted field", Schema{"number", "com.onresolve.jira.groovy.groovyrunner:scripted-field"},
                 K::script_runner},
        KindCase{"types are case-free", Schema{"DateTime"}, K::datetime},
        KindCase{"text is a string", Schema{"text"}, K::string},
        KindCase{"a request type", Schema{"sd-customerrequesttype"}, K::customer_request},
        KindCase{"a security level", Schema{"securitylevel"}, K::security},
        KindCase{"an option with child", Schema{"option-with-child"}, K::option_with_child},
        KindCase{"comments page", Schema{"comments-page"}, K::comments_page},
        KindCase{"a status category", Schema{"statuscategory"}, K::status_category},
        KindCase{"a request language", Schema{"sd-request-lang"}, K::sd_request_language},
        KindCase{"the epic pseudo-field", Schema{"issues_in_epic"}, K::issues_in_epic},
        KindCase{"an unknown type is a text", Schema{"issuelinks"}, K::string},
        KindCase{"older Jira's watchers array", Schema{"array", nullptr, "watcher", "watches"}, K::watches},
        KindCase{"older Jira's votes array", Schema{"array", nullptr, "voter", "votes"}, K::votes},
        KindCase{"another system array stays an array", Schema{"array", nullptr, "string", "labels"}, K::array},
        KindCase{"Jira's parent link goes to the parent's view", Schema{"issuelink", nullptr, nullptr, "parent"},
                 K::array},
        KindCase{"another issue link stays a text", Schema{"issuelink", nullptr, nullptr, "customfield_1"},
                 K::string}));

struct ViewCase
{
    const char *what;
    std::optional<Schema> schema;
    const char *id;
    FieldViewContext context;
    /// Empty: takes no room.
    const char *view;
    // Compared as an ordered list, so swapping two arguments fails the row.
    QStringList arguments;
    // Last and defaulted to null, so only rows whose view depends on the content need to give it.
    boost::json::value value = nullptr;
};

class FieldViewTest : public ::testing::TestWithParam<ViewCase>
{
};

TEST_P(FieldViewTest, BuildsTheViewWithItsArguments)
{
    const ViewCase &row = GetParam();
    IssueFieldsWidget entry;
    entry.field = fieldOf(row.id, row.schema, row.value);
    // The entry is filled by hand here, so the kind has to be set from the field before the view
    // is built.
    entry.kind = getIssueFieldType(entry.field);
    const FieldView built = entry.createField(row.context, {});
    EXPECT_EQ(built.name, QString::fromLatin1(row.view)) << row.what;
    EXPECT_EQ(built.arguments, row.arguments) << row.what;
}

// The second member says whether the site is Cloud. The first and third contexts differ only in
// their string, so a row that changes between them depends on that string alone.
const FieldViewContext dc{QStringLiteral("trelliq"), false};
const FieldViewContext cloud{QStringLiteral("trelliq"), true};
const FieldViewContext torvale{QStringLiteral("torvale"), false};
// Short names for the argument names the views expect, to keep the rows below readable.
const QString F = QStringLiteral("field");
const QString I = QStringLiteral("issue");
const QString L = QStringLiteral("isIssueList");
const QString W = QStringLiteral("loading");
const char *const epicKey = "com.pyxis.greenhopper.jira:gh-epic-link";
const char *const cmdbKey = "com.atlassian.jira.plugins.cmdb:cmdb-object-cftype";

// An empty view name means the field is hidden, which is not the same as DefaultFieldWidget, a
// view that is built without arguments. Several rows fix the order of the checks for arrays by
// matching two rules at once: items "user" beats the sprint key, and the system name "parent"
// beats items "option". An Assets array needs content: one object with an objectId gives
// AssetFieldWidget, while an empty array falls to the default. The epic link key has its own view
// only off Cloud.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldViewTest,
    ::testing::Values(
        ViewCase{"a field without schema is a text", std::nullopt, "customfield_1", dc, "TextFieldWidget", {F, L}},
        ViewCase{"a number is a text", Schema{"number"}, "customfield_2", dc, "TextFieldWidget", {F, L}},
        ViewCase{"a table grid takes no room", Schema{"string", "tge.cloud:idalko-table-grid-custom-field-key"},
                 "customfield_3", dc, "", {}},
        ViewCase{"Torvale hides the description", Schema{"string", nullptr, nullptr, "description"}, "description",
                 torvale, "", {}},
        ViewCase{"Torvale hides floats", Schema{"number", "com.atlassian.jira.plugin.system.customfieldtypes:float"},
                 "customfield_4", torvale, "", {}},
        ViewCase{"others show the description", Schema{"string"}, "description", dc, "TextFieldWidget", {F, L}},
        ViewCase{"the epic link on Data Center", Schema{"any", epicKey}, "customfield_5", dc, "EpicLinkFieldWidget",
                 {F, L}},
        ViewCase{"the epic link on Cloud falls to the default", Schema{"any", epicKey}, "customfield_5", cloud,
                 "DefaultFieldWidget", {}},
        ViewCase{"an Assets key of kind any", Schema{"any", cmdbKey}, "customfield_6", cloud, "AssetFieldWidget", {F}},
        ViewCase{"an Assets array with objects", Schema{"array", cmdbKey, "any"}, "customfield_7", cloud,
                 "AssetFieldWidget", {F}, boost::json::array{boost::json::object{{"objectId", "1"}}}},
        ViewCase{"an Assets array empty", Schema{"array", cmdbKey, "any"}, "customfield_7", cloud,
                 "DefaultFieldWidget", {}, boost::json::array{}},
        ViewCase{"array: users come first", Schema{"array", "com.pyxis.greenhopper.jira:gh-sprint", "user"},
                 "customfield_8", dc, "UsersFieldWidget", {F}},
        ViewCase{"array: a sprint", Schema{"array", "com.pyxis.greenhopper.jira:gh-sprint", "json"}, "customfield_9",
                 dc, "SprintFieldWidget", {F, L}},
        ViewCase{"array: the parent before options", Schema{"array", nullptr, "option", "parent"}, "parent", dc,
                 "ParentFieldWidget", {F}},
        ViewCase{"Jira's parent link", Schema{"issuelink", nullptr, nullptr, "parent"}, "parent", cloud,
                 "ParentFieldWidget", {F}},
        ViewCase{"array: components", Schema{"array", nullptr, "component", "components"}, "components", dc,
                 "ComponentsFieldWidget", {F, L}},
        ViewCase{"array: labels", Schema{"array", nullptr, "string", "labels"}, "labels", dc, "LabelsFieldWidget",
                 {F, L}},
        ViewCase{"array: Torvale hides labels", Schema{"array", nullptr, "string", "labels"}, "labels", torvale, "",
                 {}},
        ViewCase{"array: attachments", Schema{"array", nullptr, "attachment", "attachment"}, "attachment", dc,
                 "AttachmentsFieldWidget", {I, F, W}},
        ViewCase{"array: links", Schema{"array", nullptr, "issuelinks", "issuelinks"}, "issuelinks", dc,
                 "IssueLinksFieldWidget", {F, I}},
        ViewCase{"array: sub-tasks", Schema{"array", nullptr, "issuelinks", "subtasks"}, "subtasks", dc,
                 "SubtasksFieldWidget", {F, I}},
        ViewCase{"array: anything else", Schema{"array", nullptr, "json"}, "customfield_10", dc, "DefaultFieldWidget",
                 {}},
        ViewCase{"Torvale hides the reporter", Schema{"user", nullptr, nullptr, "reporter"}, "reporter", torvale, "",
                 {}},
        ViewCase{"Torvale keeps the assignee", Schema{"user", nullptr, nullptr, "assignee"}, "assignee", torvale,
                 "UserFieldWidget", {I, F, L, W}},
        ViewCase{"Torvale hides votes", Schema{"votes"}, "votes", torvale, "", {}},
        ViewCase{"others show votes", Schema{"votes"}, "votes", dc, "VotesFieldWidget", {I, F, L}},
        ViewCase{"watches", Schema{"watches"}, "watches", cloud, "WatchesFieldWidget", {I, F, W, L}},
        ViewCase{"Torvale hides the status-category change date", Schema{"datetime"}, "statuscategorychangedate",
                 torvale, "", {}},
        ViewCase{"Torvale hides the status category", Schema{"statuscategory"}, "statusCategory", torvale, "", {}},
        ViewCase{"others show the status category's default", Schema{"statuscategory"}, "statusCategory", dc,
                 "DefaultFieldWidget", {}},
        ViewCase{"a request type", Schema{"sd-customerrequesttype"}, "customfield_11", cloud,
                 "CustomerRequestFieldWidget", {F, I, QStringLiteral("properties"), L, W}},
        ViewCase{"the forms entry", Schema{nullptr, attachedFormsCustomKey}, "", cloud, "FormsExpandableList",
                 {QStringLiteral("forms"), I, QStringLiteral("cloudId")}}));

// Both flags depend on the field as well as on the options passed in, so two fields of different
// kinds are tried against the same options.
TEST(FieldViewFlags, CardsGetTheOneLineFormAndTheUpdatedFieldShowsProgress)
{
    IssueFieldsWidget labels;
    labels.field = fieldOf("customfield_12", Schema{"array", nullptr, "string"});
    labels.kind = getIssueFieldType(labels.field);
    IssueFieldsWidget status;
    status.field = fieldOf("status", Schema{"status", nullptr, nullptr, "status"});
    status.kind = getIssueFieldType(status.field);

    IssueFieldsWidget::Options card;
    card.isIssueList = true;
    // The card option is a request that the kind can overrule: an array of strings stays in full
    // form, while the status below follows the option.
    EXPECT_FALSE(labels.createField(dc, card).isIssueList) << "a text list shows its full form on cards";
    EXPECT_TRUE(status.createField(dc, card).isIssueList);

    IssueFieldsWidget::Options updating;
    // Progress belongs to the one field being updated. The status view reports loading while this
    // names the status field, and stops once it names the labels field.
    updating.fieldLoading = status.field;
    EXPECT_TRUE(status.createField(dc, updating).loading);
    updating.fieldLoading = labels.field;
    EXPECT_FALSE(status.createField(dc, updating).loading);
}

} // namespace
