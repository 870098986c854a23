/*
 * Runs made-up field metadata, screen order HTML and fake site replies through HandleFieldsScreen
 * and checks the models that reach the host. Most tests register their replies, set prefill if
 * needed, call build() and cast the returned models to the expected type. State lasts for a whole
 * test: prefill and session are inputs to the next build, analytics events add up, and host.built
 * is cleared before a further build so that an earlier form cannot pass for the new one.
 */
#include "field_test_support.h"

#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/configs/linked_issue_field_state.h"
#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/configs/select_value_rule.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/element_connect_field_model.h"
#include "core_widgets/fields/models/element_connect_read_only_model.h"
#include "core_widgets/fields/models/linked_issue_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/rest/family_test_fixture.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using model::field_meta::ScreenMetaResponse;
using model::screen_order::ScreenFieldOrderResponse;

// One metadata field of an add-on kind, with the edit HTML its screen order entry carries.
struct AddOnField
{
    // Used as metadata key, "fieldId" and "name" alike, which is why a label can later be compared
    // with an id.
    const char *id;
    // A colon marks an add-on kind; build() uses it to choose between "custom" and "system" in the
    // schema.
    const char *kind;
    const char *editHtml;
    // Further JSON members for the metadata entry, written without the outer braces because
    // build() adds them. Left empty, it yields an empty object.
    const char *extra = "";
};

Reply answer(int status, const char *body)
{
    Reply made;
    made.status = status;
    made.body = body;
    return made;
}

const char *assetsKind = "com.riadalabs.jira.plugins.insight:rlabs-customfield-default-object";
const char *vlinksMultiKind = "net.veniture.jira.vLinks:vLinks-multi-cf";

// The Assets and vLinks builders, through the form builder, against the fake site.
class AddOnFieldsTest : public FamilyTestFixture
{
protected:
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        // The session points at the fake site, so addresses the builders make can be compared with
        // siteUrl(). A test for Cloud fields has to turn cloud on itself.
        session.site = siteUrl(QString());
        session.cloud = false;
    }

    // Builds one form and returns its models, or an empty list if no form reached the host. The
    // metadata has the create shape for every screen; the screen argument changes only
    // screensType. Without withOrder the input has no field order at all, which differs from an
    // order whose HTML is empty.
    FieldModels build(const std::vector<AddOnField> &fields, ScreensEnum screen = ScreensEnum::CreateScreen,
                      bool withOrder = true)
    {
        boost::json::object metaFields;
        boost::json::array order;
        for (const AddOnField &field : fields) {
            // The extra members are parsed first, so "name", "fieldId" and "schema" set below win
            // over them, while "required" is only filled in when missing. An extra of
            // "required":true therefore stays true.
            boost::json::object entry = boost::json::parse(std::string("{") + field.extra + "}").as_object();
            entry["name"] = field.id;
            if (!entry.contains("required"))
                entry["required"] = false;
            entry["fieldId"] = field.id;
            // Jira's own kinds are named by the schema's "system", add-on kinds by its "custom".
            const bool system = !QByteArray(field.kind).contains(':');
            entry["schema"] = boost::json::object{{"type", "any"}, {system ? "system" : "custom", field.kind}};
            // Ids within one build must differ: a repeated id would replace the earlier metadata
            // entry yet leave two entries in the order.
            metaFields[field.id] = entry;
            order.push_back(boost::json::object{{"id", field.id}, {"editHtml", field.editHtml}});
        }
        const boost::json::object meta{
            {"projects", boost::json::array{boost::json::object{
                             {"id", "10000"},
                             {"issuetypes", boost::json::array{boost::json::object{{"id", "10001"}, {"fields", metaFields}}}}}}}};
        FieldsScreenInput input;
        input.createMeta = ScreenMetaResponse::fromJson(meta);
        if (withOrder)
            input.fieldOrder = ScreenFieldOrderResponse::fromJson(boost::json::object{{"fields", order}});
        input.screensType = screen;
        // Copied, so the same prefill applies again to the next build unless the test changes it.
        input.prefillValues = prefill;
        HandleFieldsScreen builder(std::move(input), FieldContext{session, dates, analytics, host, searches, issueLinks, elementConnect, clock});
        // A fatal assertion cannot be used in a function that returns a value, so a builder that
        // does not finish is recorded as a failure and the function goes on.
        EXPECT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
        // An empty result can mean an empty form or no form; tests that care about the difference
        // also check host.built.size().
        return host.built.empty() ? FieldModels() : host.built.back().models;
    }

    // Returns null both when there is not exactly one model and when that model has another type,
    // so callers assert on the result before using it. Only the wrong count is reported here.
    template<typename T>
    static std::shared_ptr<T> only(const FieldModels &models)
    {
        EXPECT_EQ(models.size(), 1u);
        return models.size() == 1 ? std::dynamic_pointer_cast<T>(models.front()) : nullptr;
    }

    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    RecordingHost host;
    SearchApiCalls searches{api};
    IssueLinksApiCalls issueLinks{api};
    ManualClock clock;
    ElementConnectApiCalls elementConnect{api};
    // Keyed by field id, with "value" for what is shown and "wantedValue" for what is sent, except
    // for "createLinkedIssue", which holds an issue key.
    boost::json::object prefill;
};

TEST_F(AddOnFieldsTest, AssetsObjectFieldsSearchUnderTheirConfigurationsSegment)
{
    struct Case
    {
        const char *kind;
        const char *editHtml;
        const char *address; // empty: no field
        const char *references = "";
    };
    // The path takes its number from data-fieldconfig and its segment from the kind and the HTML:
    // the default kind gives "default", the same kind with data-deprecated gives "reference", and
    // the kind without "default" in its name gives "deprecated". A parent field changes only the
    // references, to "customfield_" plus its number.
    const Case cases[] = {
        {assetsKind, R"(<div data-fieldconfig="42">)", "/rest/insight/1.0/customfield/default/42/objects"},
        {assetsKind, R"(<div data-fieldconfig="42" data-deprecated="true">)",
         "/rest/insight/1.0/customfield/reference/42/objects"},
        {"com.riadalabs.jira.plugins.insight:rlabs-customfield-object", R"(<div data-fieldconfig="42">)",
         "/rest/insight/1.0/customfield/deprecated/42/objects"},
        {assetsKind, R"(<div data-fieldconfig="42" data-parent-customfield="10100">)",
         "/rest/insight/1.0/customfield/default/42/objects", "customfield_10100"},
        // The configuration comes from the server's HTML: only a number is taken into the path.
        {assetsKind, R"(<div data-fieldconfig="4/../2?x=1">)", ""},
        {assetsKind, R"(<div data-fieldconfig="">)", ""},
        {assetsKind, "<div>", ""},
    };
    for (const Case &test : cases) {
        host.built.clear();
        const FieldModels models = build({{"customfield_1", test.kind, test.editHtml}});
        // No address means no model, so the checks on the model have to be skipped.
        if (!*test.address) {
            EXPECT_TRUE(models.empty()) << test.editHtml;
            continue;
        }
        const auto assets = only<SelectFieldModel>(models);
        ASSERT_TRUE(assets) << test.editHtml;
        EXPECT_EQ(assets->autoCompleteUrl, siteUrl(QString::fromLatin1(test.address))) << test.editHtml;
        EXPECT_EQ(assets->apiType, FieldApiTypeEnum::GetInsightDefaults);
        EXPECT_EQ(assets->valueType, FieldValueTypeEnum::Insight);
        EXPECT_FALSE(assets->isLocalSearch);
        EXPECT_EQ(assets->references, *test.references ? QStringList{test.references} : QStringList()) << test.editHtml;
    }
    // The event is recorded even when no field results: four of the seven cases build a model and
    // three do not, yet seven events are counted.
    EXPECT_EQ(analytics.events.count(QStringLiteral("insightFieldCreatePageField")), int(std::size(cases)));
}

TEST_F(AddOnFieldsTest, SeveralAssetsStartWithTheConfiguredObjectOfTheDefaultSearch)
{
    // Two objects are offered and data-keys names the second, so choosing the default by position
    // would be noticed.
    on(*site, QStringLiteral("/rest/insight/1.0/customfield/default/42/objects"),
       answer(200, R"({"objects":[{"objectKey":"ITAM-1","label":"Laptop"},{"objectKey":"ITAM-2","label":"Dock"}]})"));
    const char *html = R"(<select multiple="multiple" data-fieldconfig="42" data-keys="ITAM-2">)";
    const auto assets = only<MultiSelectFieldModel>(build({{"customfield_1", assetsKind, html,
                                                            R"("hasDefaultValue":true,"defaultValue":[{"key":"X"}])"}}));
    ASSERT_TRUE(assets);
    // The default is the object as the search returned it, label included, and it takes the place
    // of the metadata's default X.
    EXPECT_EQ(boost::json::value(*assets->defaultValues), json(R"([{"objectKey":"ITAM-2","label":"Dock"}])"));
    EXPECT_EQ(assets->fieldConfigId, QStringLiteral("42"));
    // The search for the default sends an empty query, so the match on the key is made among the
    // returned objects.
    EXPECT_EQ(bodyOf(lastSiteRequest()), json(R"({"query":""})"));

    // No object has the key: Jira's own default applies.
    host.built.clear();
    const char *otherKey = R"(<select multiple="multiple" data-fieldconfig="42" data-keys="ITAM-9">)";
    const auto unmatched = only<MultiSelectFieldModel>(
        build({{"customfield_1", assetsKind, otherKey, R"("hasDefaultValue":true,"defaultValue":[{"key":"X"}])"}}));
    ASSERT_TRUE(unmatched);
    EXPECT_EQ(boost::json::value(*unmatched->defaultValues), json(R"([{"key":"X"}])"));

    // A failed search keeps the field, which may be required, on Jira's own default.
    host.built.clear();
    // Registering the path again changes its reply. The HTML is the first one, whose key did
    // match, so the failed search alone accounts for the fallback.
    on(*site, QStringLiteral("/rest/insight/1.0/customfield/default/42/objects"), answer(500, "{}"));
    const auto failed = only<MultiSelectFieldModel>(
        build({{"customfield_1", assetsKind, html, R"("hasDefaultValue":true,"defaultValue":[{"key":"X"}],
                 "required":true)"}}));
    ASSERT_TRUE(failed);
    EXPECT_EQ(boost::json::value(*failed->defaultValues), json(R"([{"key":"X"}])"));
    EXPECT_TRUE(failed->getIsRequired());
    ASSERT_EQ(host.built.size(), 1u) << "the rest of the form is still handed over";
}

TEST_F(AddOnFieldsTest, PrefilledObjectsPairTheirLabelsWithTheirKeys)
{
    // Both fields get the same prefill, which shows how differently a multiple and a single field
    // treat it.
    prefill = json(R"({"customfield_1":{"value":["A","B"],"wantedValue":[{"key":"K1"},{"key":"K2"}]},
                       "customfield_2":{"value":["A","B"],"wantedValue":[{"key":"K1"},{"key":"K2"}]}})").as_object();
    const FieldModels models = build({{"customfield_1", assetsKind, R"(<s multiple="multiple" data-fieldconfig="4">)"},
                                      {"customfield_2", assetsKind, R"(<s data-fieldconfig="4">)"}},
                                     ScreensEnum::EditScreen);
    ASSERT_EQ(models.size(), 2u);
    const auto several = std::dynamic_pointer_cast<MultiSelectFieldModel>(models[0]);
    ASSERT_TRUE(several);
    // Labels and keys are paired by position: A with K1, B with K2.
    EXPECT_EQ(boost::json::value(*several->defaultValues), json(R"([{"name":"A","key":"K1"},{"name":"B","key":"K2"}])"));
    const auto single = std::dynamic_pointer_cast<SelectFieldModel>(models[1]);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->getDisplayValue()->value, QStringLiteral("A"));
    // The single field shows only the first text, A, but sends the wanted value unchanged with
    // both keys.
    EXPECT_EQ(single->getServerValue(), json(R"([{"key":"K1"},{"key":"K2"}])"));
}

TEST_F(AddOnFieldsTest, ReferenceAndCloudAssetsFields)
{
    const char *reference = "com.riadalabs.jira.plugins.insight:rlabs-customfield-object-reference-multi";
    // This kind holds several values by itself; its HTML has no "multiple" attribute. Its address
    // uses "reference" without data-deprecated.
    const auto linked = only<MultiSelectFieldModel>(
        build({{"customfield_1", reference, R"(<s data-fieldconfig="5" data-parent-customfield="10100">)"}}));
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->fieldType, FieldType::SelectField);
    EXPECT_EQ(linked->autoCompleteUrl, siteUrl(QStringLiteral("/rest/insight/1.0/customfield/reference/5/objects")));
    EXPECT_EQ(linked->references, QStringList{"customfield_10100"});
    host.built.clear();
    EXPECT_TRUE(build({{"customfield_1", reference, R"(<s data-fieldconfig="5">)"}}).empty()) << "no parent field";

    // Stays on until the end of the test, so both builds below run as Cloud.
    session.cloud = true;
    const char *cloud = "com.atlassian.jira.plugins.cmdb:cmdb-object-cftype";
    host.built.clear();
    const auto one = only<SelectFieldModel>(
        build({{"customfield_2", cloud, "", R"("autoCompleteUrl":"https://api.example/assets?q=")"}}, ScreensEnum::CreateScreen,
              false));
    ASSERT_TRUE(one) << "a Cloud field without an order entry is a single choice";
    // The address comes from the metadata as it stands, not from the session's site.
    EXPECT_EQ(one->autoCompleteUrl, QStringLiteral("https://api.example/assets?q="));
    EXPECT_EQ(one->apiType, FieldApiTypeEnum::GetInsightCloud);
    host.built.clear();
    // The order entry here is JSON with its quotes escaped as HTML, so it has to be unescaped
    // before "multiple" can be read. No address is given this time, and the field is built all the
    // same.
    EXPECT_TRUE(only<MultiSelectFieldModel>(build({{"customfield_2", cloud, "{&quot;multiple&quot;:true}"}})));
}

TEST_F(AddOnFieldsTest, VlinksFieldsSearchTheirConfiguredIssuesExceptOnTransitions)
{
    // The number in data-config ends up both as the last part of the path and as fieldConfigId.
    const auto several = only<MultiSelectFieldModel>(build({{"customfield_7", vlinksMultiKind, R"(<s data-config="7">)"}}));
    ASSERT_TRUE(several);
    EXPECT_EQ(several->autoCompleteUrl, siteUrl(QStringLiteral("/rest/vene/1.0/vLinks/availableIssues/7")));
    EXPECT_EQ(several->fieldConfigId, QStringLiteral("7"));
    EXPECT_EQ(several->apiType, FieldApiTypeEnum::VLinksAPI);
    EXPECT_EQ(several->valueType, FieldValueTypeEnum::VLinkValue);

    host.built.clear();
    const auto single =
        only<SelectFieldModel>(build({{"customfield_8", "net.veniture.jira.vLinks:vLinks-single-cf", R"(<s data-config="8">)"}}));
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->references.isEmpty());

    host.built.clear();
    EXPECT_TRUE(build({{"customfield_7", vlinksMultiKind, R"(<s data-config="7/../9?a=b">)"}}).empty())
        << "a configuration from the server's HTML that is not a number never reaches a path";

    // Two separate reasons for no field: an empty configuration on a create screen, and a valid
    // one on a transition screen.
    for (const auto &[html, screen] : {std::pair{R"(<s data-config="">)", ScreensEnum::CreateScreen},
                                       std::pair{R"(<s data-config="7">)", ScreensEnum::TransitionFieldsScreens}}) {
        host.built.clear();
        EXPECT_TRUE(build({{"customfield_7", vlinksMultiKind, html}}, screen).empty()) << html;
    }
    // One event for each of the five builds in this test, including the three that gave no field.
    EXPECT_EQ(analytics.events.count(QStringLiteral("vLinksCreatePageField")), 5);
}

TEST_F(AddOnFieldsTest, AFormOpenedToLinkAnIssueStartsWithTheLinkToIt)
{
    on(*site, QStringLiteral("/rest/api/2/issueLinkType"), answer(200, R"({"issueLinkTypes":[
        {"id":"10000","name":"Blocks","inward":"is blocked by","outward":"blocks"},
        {"id":"10001","name":"Relates","inward":"relates to","outward":"relates to"}]})"));
    // This entry belongs to the form and not to a field id; it names the issue the new one is to
    // be linked to.
    prefill = json(R"({"createLinkedIssue":"ABC-1"})").as_object();
    const FieldModels models = build({{"issuelinks", "issuelinks", ""}, {"customfield_8", vlinksMultiKind, R"(<s data-config="8">)"}});
    // Two fields go in and two come out, with the link field first. Building the link field for
    // the prefill and again for the metadata would make three.
    ASSERT_EQ(models.size(), 2u) << "the metadata's own link field is not built a second time";
    const auto linked = std::dynamic_pointer_cast<LinkedIssueFieldModel>(models[0]);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->preset, std::optional(QStringLiteral("ABC-1")));
    EXPECT_EQ(linked->fieldId, QStringLiteral("issuelinks"));
    // Each type's outward phrase, unless it equals the inward one, then the inward phrase.
    EXPECT_EQ(linked->linkTypeModel->items.size(), 3u);
    EXPECT_EQ(linked->linkTypeModel->getDisplayValue()->value, QStringLiteral("blocks"));
    // The first entry is chosen from the start. It is the outward phrase of Blocks, hence "inward"
    // is false.
    EXPECT_EQ(linked->linkTypeModel->getServerValue(), json(R"({"id":"10000","inward":false})"));
    EXPECT_FALSE(linked->linkTypeModel->updateBlock);
    EXPECT_EQ(boost::json::value(*linked->issuesModel->defaultValues), json(R"([{"key":"ABC-1"}])"));
    // The default is a list of records, but the value sent is a plain list of keys.
    EXPECT_EQ(linked->issuesModel->getServerValue(), json(R"(["ABC-1"])"));
    EXPECT_EQ(linked->issuesModel->getLabelText(), QStringLiteral("Issue"));
    EXPECT_EQ(linked->issuesModel->autoCompleteUrl,
              siteUrl(QStringLiteral("/rest/api/2/issue/picker?currentProjectId=&showSubTaskParent=true"
                                     "&showSubTasks=true&currentIssueKey=null&query=")));
    EXPECT_EQ(analytics.events.count(QStringLiteral("linkedIssuesCreatePageField")), 1);
}

TEST_F(AddOnFieldsTest, WithoutLinkTypesTheLinkFieldWaitsOnItsPlaceholder)
{
    // The link types cannot be read and prefill is empty, so neither part of the field has a
    // value. The field is still built, and both parts answer an empty object.
    on(*site, QStringLiteral("/rest/api/2/issueLinkType"), answer(500, "{}"));
    const auto linked = only<LinkedIssueFieldModel>(build({{"issuelinks", "issuelinks", ""}}));
    ASSERT_TRUE(linked);
    EXPECT_FALSE(linked->preset);
    EXPECT_EQ(linked->linkTypeModel->getServerValue(), json("{}"));
    EXPECT_FALSE(linked->issuesModel->defaultValues);
    EXPECT_EQ(linked->issuesModel->getServerValue(), json("{}"));
}

TEST_F(AddOnFieldsTest, TheLinkValueFollowsTheDirectionAndTheIssues)
{
    const char *twoTypes = R"({"issueLinkTypes":[
        {"id":"10000","name":"Blocks","inward":"is blocked by","outward":"blocks"},
        {"id":"10001","name":"Relates","inward":"relates to","outward":"relates to"}]})";
    // Each step is one change made through the same rule functions the field models share, so a
    // case can list several in order.
    enum class Step { None, ChooseIssue, RemoveAll, PickInward };
    struct Case
    {
        const char *name;
        int status;
        const char *linkTypes;
        const char *preset; // none when empty
        const char *issueKey;
        std::vector<Step> steps;
        // The expected server value before the first step and after the last one.
        const char *atStart;
        const char *atEnd;
    };
    // An issue list that was never filled gives an empty object, while one whose only issue was
    // removed still sends the link type with an empty list. Without link types the value stays
    // empty whatever issue is chosen.
    const Case cases[] = {
        {"a preset issue", 200, twoTypes, "ABC-1", "", {},
         R"({"id":"10000","inward":false,"issues":["ABC-1"],"issueKey":""})",
         R"({"id":"10000","inward":false,"issues":["ABC-1"],"issueKey":""})"},
        {"none until an issue is chosen", 200, twoTypes, "", "TRL-5", {Step::ChooseIssue}, "{}",
         R"({"id":"10000","inward":false,"issues":["ABC-2"],"issueKey":"TRL-5"})"},
        {"every issue removed", 200, twoTypes, "ABC-1", "", {Step::RemoveAll},
         R"({"id":"10000","inward":false,"issues":["ABC-1"],"issueKey":""})",
         R"({"id":"10000","inward":false,"issues":[],"issueKey":""})"},
        {"another direction", 200, twoTypes, "ABC-1", "", {Step::PickInward},
         R"({"id":"10000","inward":false,"issues":["ABC-1"],"issueKey":""})",
         R"({"id":"10000","inward":true,"issues":["ABC-1"],"issueKey":""})"},
        {"a site without link types", 200, R"({"issueLinkTypes":[]})", "ABC-1", "", {Step::ChooseIssue}, "{}", "{}"},
        {"link types that cannot be read", 500, "{}", "ABC-1", "", {Step::ChooseIssue}, "{}", "{}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.built.clear();
        on(*site, QStringLiteral("/rest/api/2/issueLinkType"), answer(c.status, c.linkTypes));
        // Assigned in both branches, because the preset of the case before would otherwise remain.
        prefill = *c.preset ? boost::json::object{{"createLinkedIssue", c.preset}} : boost::json::object();
        const auto linked = only<LinkedIssueFieldModel>(build({{"issuelinks", "issuelinks", ""}}));
        ASSERT_TRUE(linked);
        linked->issueKey = QString::fromLatin1(c.issueKey);
        // The issues' view turns the preset into the selection as it starts.
        MultiSelectValueRule::start(*linked->issuesModel, false);
        // The state is created after the preset has become the selection, so the count covers just
        // the steps. It has to stay alive while they run for the changes to be counted.
        int told = 0;
        LinkedIssueFieldState state(*linked, [&] { ++told; });
        EXPECT_EQ(linked->getServerValue(), json(c.atStart));
        for (Step step : c.steps) {
            if (step == Step::ChooseIssue)
                MultiSelectValueRule::select(*linked->issuesModel, {PickerItem(json(R"({"key":"ABC-2"})"))}, false);
            // ABC-1 is the only issue in this case, so removing the first entry empties the list.
            if (step == Step::RemoveAll)
                MultiSelectValueRule::removeAt(*linked->issuesModel, 0, false);
            // Entry 1 is the inward phrase of the first type: the id stays 10000 and "inward"
            // turns true.
            if (step == Step::PickInward)
                SelectValueRule::pick(*linked->linkTypeModel, PickerItem(linked->linkTypeModel->items.at(1)), false,
                                      session.site);
        }
        EXPECT_EQ(linked->getServerValue(), json(c.atEnd));
        // Holds for the cases without link types too: their value does not change, yet the step is
        // reported.
        EXPECT_EQ(told, int(c.steps.size())) << "each change reaches the form";
    }
}

TEST_F(AddOnFieldsTest, ElementConnectFieldsTakeTheModelTheirInputKindNeeds)
{
    // Five configurations for the six fields built below; customfield_25 has none. Each of the
    // five asks for a different input kind, the first by naming none.
    on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"), answer(200, R"([
        {"customFieldId":"customfield_20"},
        {"customFieldId":"customfield_21","widgetConfiguration":{"widgetType":"TABLE"}},
        {"customFieldId":"customfield_22","directParentIds":["customfield_20"],
         "widgetConfiguration":{"widgetType":"AUTOCOMPLETE"}},
        {"customFieldId":"customfield_23","widgetConfiguration":{"widgetType":"READONLY"}},
        {"customFieldId":"customfield_24","widgetConfiguration":{"widgetType":"CHECKBOX"}}])"));
    on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"), answer(200, R"({"readonlyDisplay":"<b>Hi</b>"})"));
    // The shown text comes from "values" and the value to send from "wantedValue", so the field
    // needs no search to display Berlin.
    prefill = json(R"({"customfield_22":{"value":[{"values":"Berlin"}],"wantedValue":["7"]}})").as_object();
    const char *standard = "com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type";
    const FieldModels models = build({{"customfield_20", standard, ""}, {"customfield_21", standard, ""},
                                      {"customfield_22", standard, ""}, {"customfield_23", standard, ""},
                                      {"customfield_24", standard, ""}, {"customfield_25", standard, ""}},
                                     ScreensEnum::EditScreen);
    const auto sent = site->requestsTo(QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"));
    ASSERT_EQ(sent.size(), 1) << "one request for every field's configuration";
    // All six ids travel in the one request, as repeated "fieldId" parameters.
    EXPECT_EQ(sent[0].queryValues(QStringLiteral("fieldId")).size(), 6);
    ASSERT_EQ(models.size(), 5u) << "a field without a configuration is left out";

    const auto plain = std::dynamic_pointer_cast<SelectFieldModel>(models[0]);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->apiType, FieldApiTypeEnum::GetElementConnect);
    EXPECT_EQ(plain->valueType, FieldValueTypeEnum::ElementConnect);
    // These are the parameters a search starts from. The text is empty until something is typed,
    // and the project and issue type are empty strings, not left out.
    EXPECT_EQ(plain->apiParam, json(R"({"customFieldId":"customfield_20","userInput":"",
        "fieldContext":{"issueCreateProjectId":"","issueCreateIssueTypeId":""},"formData":{},"view":"EDIT","startIndex":0})"));
    EXPECT_FALSE(plain->apiCallOnInit);

    const auto table = std::dynamic_pointer_cast<SelectFieldModel>(models[1]);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->fieldId, QStringLiteral("customfield_21")) << "a table without its multiple flag holds one value";
    EXPECT_EQ(table->apiType, FieldApiTypeEnum::GetTableElementConnect);
    EXPECT_EQ(table->valueType, FieldValueTypeEnum::NFeedStandard);

    const auto autocomplete = std::dynamic_pointer_cast<SelectFieldModel>(models[2]);
    ASSERT_TRUE(autocomplete);
    // An autocomplete input asks for its options at once, unlike the plain field above. Its
    // "directParentIds" become the references.
    EXPECT_TRUE(autocomplete->apiCallOnInit);
    EXPECT_EQ(autocomplete->references, QStringList{"customfield_20"});
    EXPECT_EQ(autocomplete->getDisplayValue()->value, QStringLiteral("Berlin"));
    EXPECT_EQ(autocomplete->getServerValue(), json(R"(["7"])"));

    const auto readOnly = std::dynamic_pointer_cast<ElementConnectReadOnlyModel>(models[3]);
    ASSERT_TRUE(readOnly);
    // The text was fetched from the options address while the form was being built. It contains
    // tags, so it counts as HTML; no parent ids were configured, so hasParents is false.
    EXPECT_EQ(readOnly->readonlyDisplay, QStringLiteral("<b>Hi</b>"));
    EXPECT_TRUE(readOnly->isHtml);
    EXPECT_FALSE(readOnly->hasParents);

    // Checkboxes take several values although this configuration has no "isMultiple" entry.
    const auto checkboxes = std::dynamic_pointer_cast<MultiSelectFieldModel>(models[4]);
    ASSERT_TRUE(checkboxes);
    EXPECT_TRUE(checkboxes->isHtml);
    EXPECT_EQ(checkboxes->apiType, FieldApiTypeEnum::GetElementConnect);
    // Six events for five models: the field without a configuration is counted as well.
    EXPECT_EQ(analytics.events.count(QStringLiteral("elementConnectCreatePageField")), 6);
}

TEST_F(AddOnFieldsTest, TableInputsTakeTheirModelByTheMultipleFlag)
{
    const char *user = "com.valiantys.jira.plugins.SQLFeed:com.valiantys.jira.plugins.sqlfeed.user.customfield.type";
    const char *unplugged = "com.valiantys.jira.plugins.SQLFeed:nfeed-unplugged-customfield-type";
    struct Case
    {
        const char *name;
        // Carries its own trailing comma, since it is pasted in front of the next member. An empty
        // string therefore still leaves valid JSON.
        const char *multiple; // the configuration's "isMultiple" entry, empty for none
        const char *kind;
        bool several;
        FieldValueTypeEnum valueType;
    };
    // The flag decides between the single and the multiple model, with a missing flag read as
    // single, and the kind alone decides the value type: users give userNFeed and unplugged fields
    // stringArray, whatever the flag.
    const Case cases[] = {
        {"single users", R"("isMultiple":false,)", user, false, FieldValueTypeEnum::userNFeed},
        {"no flag", "", unplugged, false, FieldValueTypeEnum::stringArray},
        {"several users", R"("isMultiple":true,)", user, true, FieldValueTypeEnum::userNFeed},
        {"several unplugged", R"("isMultiple":true,)", unplugged, true, FieldValueTypeEnum::stringArray},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.built.clear();
        const std::string configuration = std::string(R"([{"customFieldId":"customfield_21",)") + c.multiple
            + R"("widgetConfiguration":{"widgetType":"TABLE"}}])";
        on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"), answer(200, configuration.c_str()));
        const FieldModels models = build({{"customfield_21", c.kind, ""}});
        ASSERT_EQ(models.size(), 1u);
        // The field keeps its own id in both shapes, so this check comes before the cases part.
        EXPECT_EQ(models[0]->fieldId, QStringLiteral("customfield_21"));
        if (c.several) {
            const auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(models[0]);
            ASSERT_TRUE(multi);
            EXPECT_EQ(multi->valueType, c.valueType);
            continue;
        }
        const auto single = std::dynamic_pointer_cast<SelectFieldModel>(models[0]);
        ASSERT_TRUE(single);
        EXPECT_EQ(single->apiType, FieldApiTypeEnum::GetTableElementConnect);
        EXPECT_EQ(single->valueType, c.valueType);
    }
}

TEST_F(AddOnFieldsTest, MultiColumnFieldsStartEachColumnOnItsDistinctTexts)
{
    // Rows 1 and 2 share Europe and France and differ only in the last column, so these rows show
    // whether repeated texts are dropped and whether a prefilled id finds its own row.
    const char *places = R"({"options":[{"id":"1","values":["Europe","France","Paris"]},
        {"id":"2","values":["Europe","France","Lyon"]},{"id":"3","values":["Asia","Japan","Tokyo"]}]})";
    const char *standard = "com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type";
    struct Case
    {
        const char *name;
        const char *multiple;
        const char *options;
        const char *prefill; // empty: none
        bool built;
        const char *kindText;
        std::vector<QString> shown; // per column; the models' chosen texts for MULTI
    };
    // The text of a column with nothing chosen: the last column asks for the choice itself, the
    // ones before it only filter.
    const QString filter = QStringLiteral("Filter With");
    const QString last = QStringLiteral("Please Select");
    // A prefilled id is looked up among the rows and spread over the columns: id 2 gives Europe,
    // France, Lyon. With several ids each column collects one text per row, so 1 and 3 give Europe
    // and Asia in the first. If one of several ids is gone, nothing is chosen, not even for the id
    // that exists.
    const Case cases[] = {
        {"single choices", "false", places, "", true, "SELECT", {filter, filter, last}},
        {"a prefill found", "false", places, R"({"value":["2"],"wantedValue":["2"]})", true, "SELECT",
         {"Europe", "France", "Lyon"}},
        {"a prefill that is gone", "false", places, R"({"value":["9"],"wantedValue":["9"]})", true, "SELECT",
         {filter, filter, last}},
        {"several choices", "true", places, R"({"value":["1","3"],"wantedValue":["1","3"]})", true, "MULTI",
         {"Europe,Asia", "France,Japan", "Paris,Tokyo"}},
        {"several choices, one gone", "true", places, R"({"value":["1","9"],"wantedValue":["1","9"]})", true,
         "MULTI", {"", "", ""}},
        {"options that are not a list", "false", R"({"options":{}})", "", false, "", {}},
        {"options that cannot be read", "false", "", "", false, "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.built.clear();
        // "multiple" is pasted in without quotes, so the case's text has to be a JSON true or
        // false.
        const std::string configuration = std::string(R"([{"customFieldId":"customfield_70","isMultiple":)")
            + c.multiple + R"(,"widgetConfiguration":{"widgetType":"SELECT","nbColumns":3}}])";
        on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"), answer(200, configuration.c_str()));
        // A case with no options text stands for a failed request.
        on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
           *c.options ? answer(200, c.options) : answer(500, "{}"));
        prefill = *c.prefill ? boost::json::object{{"customfield_70", json(c.prefill)}} : boost::json::object();
        const FieldModels models = build({{"customfield_70", standard, ""}}, ScreensEnum::EditScreen);
        if (!c.built) {
            EXPECT_TRUE(models.empty());
            continue;
        }
        const auto field = only<ElementConnectFieldModel>(models);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->displayKind, QString::fromLatin1(c.kindText));
        EXPECT_EQ(field->fieldId, QStringLiteral("customfield_70"));
        // The outer field stays empty even with a prefill, although its single-choice columns
        // already hold the prefilled id.
        EXPECT_EQ(field->getServerValue(), json("{}")) << "nothing is sent until a column changes";
        ASSERT_EQ(field->columns.size(), 3u);
        // Each text appears once, in the order of its first row: Europe, Europe, Asia becomes
        // Europe, Asia.
        const char *offered[] = {R"(["Europe","Asia"])", R"(["France","Japan"])", R"(["Paris","Lyon","Tokyo"])"};
        for (std::size_t column = 0; column < 3; ++column) {
            SCOPED_TRACE(column);
            const FieldModelPtr &model = field->columns[column];
            // Columns have no id of their own, and only the first carries the field's label, so
            // the label is not repeated across them.
            EXPECT_TRUE(model->fieldId.isEmpty());
            EXPECT_EQ(boost::json::value(model->items), json(offered[column]));
            EXPECT_EQ(model->getLabelText(), column == 0 ? QStringLiteral("customfield_70") : QString());
            if (const auto multi = std::dynamic_pointer_cast<MultiSelectFieldModel>(model)) {
                EXPECT_EQ(multi->valueType, FieldValueTypeEnum::NFeedStandard);
                // The chosen texts are held as defaults until this call moves them into the
                // selection, which is what gets read next.
                MultiSelectValueRule::applyDefaults(*multi);
                QStringList chosen;
                for (const PickerItem &item : multi->selection)
                    chosen << ValueText::textOf(item.value);
                EXPECT_EQ(chosen.join(QLatin1Char(',')), c.shown[column]);
                continue;
            }
            const auto single = std::dynamic_pointer_cast<SelectFieldModel>(model);
            ASSERT_TRUE(single);
            EXPECT_EQ(single->getDisplayValue()->value, c.shown[column]);
            // Comparing the first column with its placeholder tells a prefill that was found from
            // one that is gone. If found, all three columns hold the row's id 2 and not their own
            // text; otherwise they hold nothing.
            EXPECT_EQ(single->getServerValue(), json(*c.prefill && c.shown[0] != filter ? R"(["2"])" : "{}"));
        }
    }
}

TEST_F(AddOnFieldsTest, ElementConnectReadOnlyTextWithoutTagsIsPlain)
{
    on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"),
       answer(200, R"([{"customFieldId":"customfield_23","directParentIds":["customfield_1"],
                        "widgetConfiguration":{"widgetType":"READONLY"}}])"));
    // The text contains a "<" that opens no tag, so looking for that character alone would wrongly
    // give HTML.
    on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"), answer(200, R"({"readonlyDisplay":"Plain 5 < 6"})"));
    const auto readOnly = only<ElementConnectReadOnlyModel>(
        build({{"customfield_23", "com.valiantys.jira.plugins.SQLFeed:nfeed-unplugged-customfield-type", ""}}));
    ASSERT_TRUE(readOnly);
    EXPECT_FALSE(readOnly->isHtml);
    // One configured parent id is enough to set this, and the id itself is kept as written.
    EXPECT_TRUE(readOnly->hasParents);
    EXPECT_EQ(readOnly->directParentIds, QStringList{"customfield_1"});
}

TEST_F(AddOnFieldsTest, AnUnreadableElementConnectConfigurationLeavesItsFieldsOutOfAFinishedForm)
{
    // Both bodies are valid JSON sent with status 200 but have the wrong shape: an object where a
    // list belongs, and a list entry with a number as id and a string as widget configuration.
    for (const char *body : {R"({"values":[]})", R"([{"customFieldId":20,"widgetConfiguration":"TABLE"}])"}) {
        SCOPED_TRACE(body);
        host.built.clear();
        on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"), answer(200, body));
        const FieldModels models =
            build({{"customfield_20", "com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type", ""}});
        // build() returns an empty list for a missing form too, so this count is what proves that
        // an empty form was delivered.
        EXPECT_EQ(host.built.size(), 1u) << "the form is still handed over";
        EXPECT_TRUE(models.empty());
    }
}

} // namespace
