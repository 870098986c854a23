/*
 * Runs the form builder from metadata to finished models: Jira-shaped JSON is parsed into a
 * ScreenMetaResponse, HandleFieldsScreen turns it into field models, and a recording host keeps
 * what it was sent for the tests to inspect. Site kind and user come from the session, which a
 * test must set before it builds; project, issue type, screen and prefill come from the input.
 * Later tests call the priority choice directly and check who owns the memory of a select's
 * options once the parsed answer is gone.
 */
#include "field_test_support.h"

#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/fields/models/time_tracking_model.h"

#include "model/json_answer.h"
#include "model/pooled_json.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

using model::field_meta::ScreenMetaResponse;
using model::screen_order::ScreenFieldOrderResponse;

// Create metadata as Jira answers it: a per-key field object under the first issue type.
const char *classicMeta = R"({"expand":"projects","projects":[{"id":"10000","key":"TRL","name":"Trelliq",
  "issuetypes":[{"id":"10001","name":"Task","subtask":false,"fields":{
    "summary":{"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary","key":"summary",
               "hasDefaultValue":false,"operations":["set"]},
    "issuetype":{"required":true,"schema":{"type":"issuetype","system":"issuetype"},"name":"Issue Type"},
    "project":{"required":true,"schema":{"type":"project","system":"project"},"name":"Project"},
    "priority":{"required":false,"schema":{"type":"priority","system":"priority"},"name":"Priority",
                "hasDefaultValue":false,"allowedValues":[{"id":"1","name":"Highest"},{"id":"2","name":"High"},
                {"id":"3","name":"Medium","iconUrl":"https://jira.example/medium.svg"},{"id":"4","name":"Low"}]},
    "labels":{"required":false,"schema":{"type":"array","items":"string","system":"labels"},"name":"Labels",
              "autoCompleteUrl":"https://jira.example/rest/api/1.0/labels/null/suggest?query="},
    "reporter":{"required":true,"schema":{"type":"user","system":"reporter"},"name":"Reporter",
                "autoCompleteUrl":"https://jira.example/rest/api/2/user/search?query="},
    "customfield_10020":{"required":false,"schema":{"type":"array","items":"json",
                "custom":"com.pyxis.greenhopper.jira:gh-sprint","customId":10020},"name":"Sprint"},
    "customfield_10030":{"required":false,"schema":{"type":"array","items":"group",
                "custom":"com.atlassian.jira.plugin.system.customfieldtypes:multigrouppicker","customId":10030},
                "name":"Teams"},
    "customfield_10040":{"required":false,"schema":{"type":"array","items":"user",
                "custom":"com.atlassian.jira.plugin.system.customfieldtypes:multiuserpicker","customId":10040},
                "name":"Approvers"},
    "customfield_10050":{"required":false,"schema":{"type":"number",
                "custom":"com.atlassian.jira.plugin.system.customfieldtypes:float","customId":10050},"name":"Points"},
    "customfield_10060":{"required":false,"schema":{"type":"any","custom":"com.example:unknown","customId":10060},
                "name":"Unknown"},
    "customfield_10070":{"required":false,"schema":{"type":"any",
                "custom":"com.atlassian.servicedesk:sd-request-participants","customId":10070},"name":"Participants"},
    "timetracking":{"required":false,"schema":{"type":"timetracking","system":"timetracking"}},
    "duedate":{"required":false,"schema":{"type":"date","system":"duedate"},"name":"Due date"},
    "attachment":{"required":false,"schema":{"type":"array","items":"attachment","system":"attachment"},
                  "name":"Attachment"}}}]}]})";

// The Data Center 9 answer of the per-issue-type endpoint, wrapped the way the create road hands it on.
const char *v9Meta = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10001","fields":{
  "maxResults":50,"startAt":0,"total":3,"isLast":true,"values":[
    {"required":true,"schema":{"type":"string","system":"summary"},"name":"Summary","fieldId":"summary"},
    {"required":false,"schema":{"type":"array","items":"string","custom":"com.pyxis.greenhopper.jira:gh-epic-link",
      "customId":10008},"name":"Epic Link","fieldId":"customfield_10008"},
    {"required":false,"schema":{"type":"user","system":"assignee"},"name":"Assignee","fieldId":"assignee",
      "autoCompleteUrl":"https://jira.example/rest/api/2/user/assignable/search?issueKey=null&username="}]}}]}]})";

// Holds the collaborators a builder needs, fresh for each test. A test changes session or input
// first, calls build(), then looks at the returned models or at what the host recorded.
class HandleFieldsScreenTest : public ::testing::Test
{
protected:
    // Runs one whole build and returns the models of the newest delivery. Deliveries pile up in
    // host.built, so after an earlier successful build in the same test, a run that sends nothing
    // would return the earlier models. The input is taken by value, which lets a test alter its
    // own copy and build again.
    FieldModels build(const char *meta, FieldsScreenInput input, const char *order = nullptr)
    {
        // This replaces whatever metadata the input already had, so a test that needs a build
        // without metadata, or wants to keep the record, has to make the builder itself.
        input.createMeta = ScreenMetaResponse::fromJson(json(meta));
        if (order)
            input.fieldOrder = ScreenFieldOrderResponse::fromJson(json(order));
        HandleFieldsScreen builder(std::move(input), FieldContext{session, dates, analytics, host, searches, issueLinks, elementConnect, clock});
        // The work finishes asynchronously, so the host may be read only after this wait. A failed
        // wait is reported but does not stop the helper.
        EXPECT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
        return host.built.empty() ? FieldModels() : host.built.back().models;
    }

    // Lists the field ids in form order, so one comparison checks which fields were built, their
    // sequence and any repeats.
    static QStringList ids(const FieldModels &models)
    {
        QStringList out;
        for (const auto &model : models)
            out << model->fieldId;
        return out;
    }

    // Finds the first model with the id and casts it to the kind the test expects. Null means
    // either that no such field was built or that it is of another kind. For a field that appears
    // twice, the later one cannot be reached this way.
    template<typename T>
    static std::shared_ptr<T> at(const FieldModels &models, const char *id)
    {
        for (const auto &model : models)
            if (model->fieldId == QLatin1String(id))
                return std::dynamic_pointer_cast<T>(model);
        return nullptr;
    }

    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    RecordingHost host;
    // Must stay above the three call objects: members are initialised in the order declared, and
    // each of those is made from api.
    ApiService api;
    SearchApiCalls searches{api};
    IssueLinksApiCalls issueLinks{api};
    ElementConnectApiCalls elementConnect{api};
    ManualClock clock{1700000000000};
};

// The metadata describes fifteen fields and eleven are built. Issue type and project get no model
// here, the unknown custom type is skipped, and the request participants field is missing because
// the session is a Cloud one.
TEST_F(HandleFieldsScreenTest, MetadataOrderBuildsTheKnownKindsOnly)
{
    FieldsScreenInput input;
    input.projectId = QStringLiteral("10000");
    input.issueTypeId = QStringLiteral("10001");
    const FieldModels models = build(classicMeta, input);
    EXPECT_EQ(ids(models), (QStringList{"summary", "priority", "labels", "reporter", "customfield_10020",
                                        "customfield_10030", "customfield_10040", "customfield_10050",
                                        "timetracking", "duedate", "attachment"}));
    ASSERT_EQ(host.built.size(), 1u);
    // The input names no screen, so this also pins the create screen as the default.
    EXPECT_EQ(host.built[0].screen, ScreensEnum::CreateScreen);
}

TEST_F(HandleFieldsScreenTest, EachKindGetsItsSourceValueKindAndUrl)
{
    FieldsScreenInput input;
    input.projectId = QStringLiteral("10000");
    input.issueTypeId = QStringLiteral("10001");
    const FieldModels models = build(classicMeta, input);

    const auto priority = at<SelectFieldModel>(models, "priority");
    ASSERT_TRUE(priority);
    // The metadata says priority has no default, yet the form starts on Medium. This is a start
    // choice made by the builder, which is why defaultValue is expected to stay empty below.
    EXPECT_EQ(priority->getDisplayValue()->value, QStringLiteral("Medium"));
    // The icon is listed as an .svg address; the model gets the same address with a request for
    // PNG added.
    EXPECT_EQ(priority->getDisplayValue()->iconUrl, QStringLiteral("https://jira.example/medium.svg?format=png"));
    // Only the id goes to the server; name and icon serve the display.
    EXPECT_EQ(priority->getServerValue(), json(R"({"id":"3"})"));
    EXPECT_FALSE(priority->defaultValue);

    const auto labels = at<MultiSelectFieldModel>(models, "labels");
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->fieldType, FieldType::LabelField);
    EXPECT_EQ(labels->valueType, FieldValueTypeEnum::Labels);
    // The metadata has a literal null path segment between labels and suggest. It has to be cut
    // out, while the open query at the end stays for the typed text to follow.
    EXPECT_EQ(labels->autoCompleteUrl, QStringLiteral("https://jira.example/rest/api/1.0/labels/suggest?query="));

    const auto reporter = at<SelectFieldModel>(models, "reporter");
    ASSERT_TRUE(reporter);
    // On Cloud a user is sent by account id. The server test further down expects the login name
    // for the same user.
    EXPECT_EQ(reporter->getServerValue(), json(R"({"accountId":"acc-1"})"));
    EXPECT_EQ(reporter->getDisplayValue()->value, QStringLiteral("John Doe"));

    const auto sprint = at<SelectFieldModel>(models, "customfield_10020");
    ASSERT_TRUE(sprint);
    EXPECT_EQ(sprint->fieldType, FieldType::Sprint);
    // The sprint's value type depends on the site: an integer on Cloud, a string on a server.
    EXPECT_EQ(sprint->valueType, FieldValueTypeEnum::IntegerValue);

    const auto groups = at<MultiSelectFieldModel>(models, "customfield_10030");
    ASSERT_TRUE(groups);
    // The metadata gives no search address for groups, so the builder makes one from the site, the
    // project and the issue type. The fieldId=null part is literal, and query= comes last so that
    // the typed text can be appended.
    EXPECT_EQ(groups->autoCompleteUrl, QStringLiteral("https://jira.example/rest/api/2/groupuserpicker?fieldId=null"
                                                      "&projectId=10000&issueTypeId=10001&query="));
    EXPECT_EQ(at<MultiSelectFieldModel>(models, "customfield_10040")->valueType, FieldValueTypeEnum::CheckBox);

    const auto points = at<CreateTextFieldModel>(models, "customfield_10050");
    ASSERT_TRUE(points);
    // A float field needs both flags: it is a number, and one that may have a fraction.
    EXPECT_TRUE(points->isNumber && points->isFloat);
    EXPECT_FALSE(points->fieldType);

    const auto tracking = at<TimeTrackingModel>(models, "timetracking");
    ASSERT_TRUE(tracking);
    // The metadata entry for time tracking has no name, so the label has to come from the builder.
    EXPECT_EQ(tracking->getLabelText(), QStringLiteral("Time Tracking"));
}

// Uses ids holding characters that mean something in an address. Left raw, 1&fieldId=x would end
// projectId at 1 and add a second fieldId, and 2/../3 would bring path separators into the query.
TEST_F(HandleFieldsScreenTest, TheFormsIdsGoIntoPickerUrlsEncoded)
{
    // The participants field is built on a server and not on Cloud, and this test needs its
    // address as well.
    session.cloud = false;
    FieldsScreenInput input;
    // Neither id occurs in the metadata, yet the fields are still built. So the form's ids are not
    // required to match the metadata, and the addresses take them from the input.
    input.projectId = QStringLiteral("1&fieldId=x");
    input.issueTypeId = QStringLiteral("2/../3");
    const FieldModels models = build(classicMeta, input);

    const auto groups = at<MultiSelectFieldModel>(models, "customfield_10030");
    ASSERT_TRUE(groups);
    // The ampersand, equals sign and slash become %26, %3D and %2F; the two dots need no encoding
    // and stay.
    EXPECT_EQ(groups->autoCompleteUrl, QStringLiteral("https://jira.example/rest/api/2/groupuserpicker?fieldId=null"
                                                      "&projectId=1%26fieldId%3Dx&issueTypeId=2%2F..%2F3&query="));
    const auto participants = at<MultiSelectFieldModel>(models, "customfield_10070");
    ASSERT_TRUE(participants);
    EXPECT_EQ(participants->autoCompleteUrl,
              QStringLiteral("https://jira.example/rest/servicedesk/1/servicedesk/sd-user-search/participants"
                             "?projectId=1%26fieldId%3Dx&query="));
}

// A search address given from the site's root is searched on the site (a site that names its
// addresses so would otherwise send the search nowhere); a full one, or one naming another
// host, is left as it is.
TEST_F(HandleFieldsScreenTest, ASearchAddressFromTheSitesRootIsTheSites)
{
    const char *meta = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10001","fields":{
      "labels":{"required":false,"schema":{"type":"array","items":"string","system":"labels"},"name":"Labels",
                "autoCompleteUrl":"/rest/api/1.0/labels/suggest?query="},
      "reporter":{"required":true,"schema":{"type":"user","system":"reporter"},"name":"Reporter",
                  "autoCompleteUrl":"//elsewhere.example/rest/api/2/user/search?query="},
      "assignee":{"required":false,"schema":{"type":"user","system":"assignee"},"name":"Assignee",
                  "autoCompleteUrl":"https://jira.example/rest/api/2/user/assignable/search?username="}}}]}]})";
    FieldsScreenInput input;
    input.issueTypeId = QStringLiteral("10001");
    const FieldModels models = build(meta, input);
    const auto labels = at<MultiSelectFieldModel>(models, "labels");
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->autoCompleteUrl, QStringLiteral("https://jira.example/rest/api/1.0/labels/suggest?query="));
    const auto reporter = at<SelectFieldModel>(models, "reporter");
    ASSERT_TRUE(reporter);
    // This address starts with a slash too, but the second slash makes what follows a host name. A
    // check for a single leading slash would wrongly put the site in front of it.
    EXPECT_EQ(reporter->autoCompleteUrl, QStringLiteral("//elsewhere.example/rest/api/2/user/search?query="));
    const auto assignee = at<SelectFieldModel>(models, "assignee");
    ASSERT_TRUE(assignee);
    EXPECT_EQ(assignee->autoCompleteUrl, QStringLiteral("https://jira.example/rest/api/2/user/assignable/search?username="));
}

// The order names four fields and two are built: project gets no model, and customfield_99999 has
// no metadata to build from. Fields that only the metadata knows, such as labels, stay out, and
// priority comes before summary although the metadata has them the other way round.
TEST_F(HandleFieldsScreenTest, ScreenOrderDecidesWhichFieldsAndInWhichOrder)
{
    FieldsScreenInput input;
    input.screensType = ScreensEnum::EditScreen;
    const FieldModels models = build(classicMeta, input, R"({"fields":[
        {"id":"priority","label":"Priority"},{"id":"project","label":"Project"},{"id":"customfield_99999"},
        {"id":"summary","label":"Summary","editHtml":"<input>"}],
        "sortedTabs":[{"tab":{"id":1,"label":"Field Tab"},"fields":[]}]})");
    EXPECT_EQ(ids(models), (QStringList{"priority", "summary"}));
    ASSERT_EQ(host.built.size(), 1u);
    EXPECT_EQ(host.built[0].screen, ScreensEnum::EditScreen);
    // The tab is passed on although it lists no fields.
    EXPECT_EQ(host.built[0].tabs, 1);
}

// The order's last place of a field takes its description; an earlier place must still get it whole.
TEST_F(HandleFieldsScreenTest, AFieldTheOrderNamesTwiceIsBuiltWholeAtBothPlaces)
{
    FieldsScreenInput input;
    input.screensType = ScreensEnum::EditScreen;
    const FieldModels models = build(classicMeta, input, R"({"fields":[
        {"id":"priority","editHtml":"<select id=\"first\">"},{"id":"summary","editHtml":"<input>"},
        {"id":"priority","editHtml":"<select id=\"second\">"}],
        "sortedTabs":[{"tab":{"id":1,"label":"Field Tab"},"fields":[]}]})");
    // Stops the test if the list is shorter, because the loop below indexes places 0 and 2
    // directly.
    ASSERT_EQ(ids(models), (QStringList{"priority", "summary", "priority"}));
    // The places are checked by index because a lookup by id would return the first priority both
    // times. Inside the loop the name at is the index and hides the helper.
    for (const std::size_t at : {std::size_t(0), std::size_t(2)}) {
        const auto priority = std::dynamic_pointer_cast<SelectFieldModel>(models[at]);
        ASSERT_TRUE(priority) << at;
        EXPECT_EQ(priority->getLabelText(), QStringLiteral("Priority")) << at;
        // Four options at both places show that neither build emptied the description for the
        // other.
        EXPECT_EQ(priority->items.size(), 4u) << at;
        EXPECT_EQ(priority->getDisplayValue()->value, QStringLiteral("Medium")) << at;
    }
}

// Builds the edit form and then the create form from the same input, so the callback is present
// both times and only the screen decides whether it is handed on.
TEST_F(HandleFieldsScreenTest, OnlyTheEditFormGetsItsAiDescriptionStepBack)
{
    int aiRuns = 0;
    FieldsScreenInput input;
    input.onAiEditDescription = [&aiRuns] { ++aiRuns; };
    for (const ScreensEnum screen : {ScreensEnum::EditScreen, ScreensEnum::CreateScreen})
    {
        input.screensType = screen;
        // Each call passes a copy of the input, so the callback is still there for the second
        // screen. The returned models do not matter; the host's two records do.
        build(classicMeta, input);
    }
    ASSERT_EQ(host.built.size(), 2u);
    ASSERT_TRUE(host.built[0].onAiEditDescription);
    // The builder was local to build() and is already gone, so the callback must work without it.
    host.built[0].onAiEditDescription();
    EXPECT_EQ(aiRuns, 1);
    EXPECT_FALSE(host.built[1].onAiEditDescription) << "the create form has no AI description step";
}

// Builds the same metadata twice, first for a server and then for a Cloud sub-task, to show what
// the site kind and the sub-task flag change.
TEST_F(HandleFieldsScreenTest, SiteKindAndFormDecideTheAddOnFields)
{
    session.cloud = false;
    FieldsScreenInput input;
    input.projectId = QStringLiteral("10000");
    const FieldModels server = build(classicMeta, input);
    // The participants field, missing from the Cloud form built in the metadata order test, is
    // present on a server.
    EXPECT_TRUE(server.size() > 0 && at<MultiSelectFieldModel>(server, "customfield_10070"));
    EXPECT_EQ(at<MultiSelectFieldModel>(server, "customfield_10070")->autoCompleteUrl,
              QStringLiteral("https://jira.example/rest/servicedesk/1/servicedesk/sd-user-search/participants"
                             "?projectId=10000&query="));
    EXPECT_EQ(at<SelectFieldModel>(server, "customfield_10020")->valueType, FieldValueTypeEnum::StringValue);
    EXPECT_EQ(at<SelectFieldModel>(server, "reporter")->getServerValue(), json(R"({"name":"jdoe"})"));

    session.cloud = true;
    input.isSubTask = true;
    const FieldModels subTask = build(classicMeta, input);
    EXPECT_FALSE(at<MultiSelectFieldModel>(subTask, "customfield_10070"));
    // An ordinary Cloud form does get its sprint field, as the metadata order test shows, so it is
    // the sub-task flag that removes it.
    EXPECT_FALSE(at<SelectFieldModel>(subTask, "customfield_10020"));
}

// Here the fields come as a list under values, each naming itself by fieldId, instead of as an
// object keyed by id. Models, ids and order must come out just as they do from the older shape.
TEST_F(HandleFieldsScreenTest, PagedMetadataOfNewServersIsReadToo)
{
    session.cloud = false;
    FieldsScreenInput input;
    input.isVersion9OrUp = true;
    input.projectKey = QStringLiteral("TRL");
    const FieldModels models = build(v9Meta, input);
    EXPECT_EQ(ids(models), (QStringList{"summary", "customfield_10008", "assignee"}));
    const auto assignee = at<SelectFieldModel>(models, "assignee");
    // The address carries issueKey=null, and an issue being created has no key yet. That parameter
    // is replaced by the project key, and username= stays open at the end for the typed text.
    EXPECT_EQ(assignee->autoCompleteUrl,
              QStringLiteral("https://jira.example/rest/api/2/user/assignable/search?project=TRL&username="));
    EXPECT_TRUE(assignee->isNeedActionLabel);
    // The schema calls this an array of strings, much as it does labels; the custom type is what
    // marks it as an epic link and selects the epic search.
    EXPECT_EQ(at<SelectFieldModel>(models, "customfield_10008")->apiType, FieldApiTypeEnum::GetEpics);

    // The click reports to the host under the model's screen, so the screen has to be set before
    // the click.
    assignee->screensType = ScreensEnum::CreateScreen;
    assignee->onActionLabelClick();
    // The click assigns the signed-in user, written by login name because the session is a server
    // one.
    EXPECT_EQ(assignee->getServerValue(), json(R"({"name":"jdoe"})"));
    ASSERT_EQ(host.updates.size(), 1u);
    // Index 2 is the assignee's place after summary and the epic link. The host's own models list
    // is empty in this test, so the position cannot be looked up through formModels.
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::CreateScreen, 2));
}

// A prefill entry can carry two sides: value and image are for showing, wantedValue is what gets
// sent. Each kind of field has to convert them into its own form.
TEST_F(HandleFieldsScreenTest, PrefillReplacesTheStartValues)
{
    FieldsScreenInput input;
    input.screensType = ScreensEnum::TransitionFieldsScreens;
    input.projectId = QStringLiteral("10000");
    input.prefillValues = json(R"({
        "reporter":{"value":"Ann","image":"https://a/ann.png","wantedValue":{"accountId":"ann"}},
        "labels":{"wantedValue":["a","b"]},
        "customfield_10050":{"value":12.0,"wantedValue":12.0},
        "duedate":{"value":"2024-05-01","wantedValue":"2024-05-01"}})").as_object();
    const FieldModels models = build(classicMeta, input);
    // Without a prefill the reporter would start as the signed-in user, acc-1; the prefill has to
    // win over that.
    EXPECT_EQ(at<SelectFieldModel>(models, "reporter")->getServerValue(), json(R"({"accountId":"ann"})"));
    EXPECT_EQ(at<SelectFieldModel>(models, "reporter")->getDisplayValue()->iconUrl, QStringLiteral("https://a/ann.png"));
    // Labels arrive as plain strings and have no value to show, so the list of selected entries is
    // made from wantedValue.
    EXPECT_EQ(*at<MultiSelectFieldModel>(models, "labels")->defaultValues,
              json(R"([{"label":"a","isSelected":true},{"label":"b","isSelected":true}])").as_array());
    // The JSON number is 12.0, but the text box shows 12 without the empty fraction.
    EXPECT_EQ(at<CreateTextFieldModel>(models, "customfield_10050")->text(), QStringLiteral("12"));
    // The d: prefix comes from TestDates and shows that the date was formatted without a time.
    EXPECT_EQ(at<DateTimeFieldModel>(models, "duedate")->getDisplayValue()->value, QStringLiteral("d:2024-05-01"));
    EXPECT_EQ(host.built[0].screen, ScreensEnum::TransitionFieldsScreens);
}

// Three forms of the same text stay apart: message is the plain text, markdownValue is HTML that
// is parsed into the editor document, and wantedValue is what is sent. Mixing them up would send
// HTML or show markup.
TEST_F(HandleFieldsScreenTest, RichTextFieldsReadTheirHtmlIntoTheEditorDocument)
{
    FieldsScreenInput input;
    input.screensType = ScreensEnum::EditScreen;
    input.prefillValues = json(R"({"description":{
        "value":{"message":"Shown","markdownValue":"<p>From <em>AI</em> <img src=\"/rest/api/3/attachment/content/7\" alt=\"a.png\"/></p>"},
        "wantedValue":"From _AI_"}})").as_object();
    const FieldModels models = build(R"({"projects":[{"id":"10000","issuetypes":[{"id":"10001","fields":{
        "description":{"required":false,"schema":{"type":"string","system":"description"},"name":"Description"},
        "environment":{"required":true,"schema":{"type":"string","system":"environment"},"name":"Environment",
                       "hasDefaultValue":true,"defaultValue":"Linux"}}}]}]})", input);

    const auto description = at<MarkdownFieldModel>(models, "description");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->text, QStringLiteral("Shown"));
    // A Cloud account's attachment gets the account's site in front.
    EXPECT_EQ(boost::json::value(description->document.toJson()), json(R"([{"insert":"From "},
        {"insert":"AI","attributes":{"italic":true}},{"insert":" "},
        {"insert":{"image":"https://jira.example/rest/api/3/attachment/content/7"},
         "attributes":{"style":{"width":"200.0","height":"200.0"},"name":"a.png"}},{"insert":"\n\n"}])"));
    // Reading the HTML into the document must not change what is sent: this is still the
    // wantedValue from the prefill.
    EXPECT_EQ(description->getServerValue(), json(R"("From _AI_")"));

    // Without a value to read the document is one empty line, and the default is what is sent.
    const auto environment = at<MarkdownFieldModel>(models, "environment");
    ASSERT_TRUE(environment);
    EXPECT_EQ(boost::json::value(environment->document.toJson()), json(R"([{"insert":"\n"}])"));
    EXPECT_EQ(environment->text, QStringLiteral("Linux"));
    // The default is sent even though the editor document above is empty, so the value sent does
    // not come from the document here.
    EXPECT_EQ(environment->getServerValue(), json(R"("Linux")"));
}

// Covers two ways to end without a delivery: an input with nothing to build from, and a screen for
// which this builder makes no fields even with full metadata.
TEST_F(HandleFieldsScreenTest, NeitherMetadataNorOrderSendsNothing)
{
    // The builder is made by hand because build() would add metadata. Having nothing to do must
    // still count as finishing, so the wait is expected to succeed.
    HandleFieldsScreen builder(FieldsScreenInput{}, FieldContext{session, dates, analytics, host, searches, issueLinks, elementConnect, clock});
    EXPECT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
    EXPECT_TRUE(host.built.empty());

    FieldsScreenInput asset;
    asset.screensType = ScreensEnum::ObjectCreateScreen;
    // The helper returns an empty list here because the host has still received nothing.
    EXPECT_TRUE(build(classicMeta, asset).empty());
    EXPECT_TRUE(host.built.empty());
}

// A choice offers the values its metadata lists, read into the model once; the on/off add-on field
// offers "on" and "off" instead, and the metadata it was read from keeps its own list.
TEST_F(HandleFieldsScreenTest, AChoiceOffersItsListedValuesAndAnOnOffFieldItsTwo)
{
    const char *meta = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10001","fields":{
        "customfield_1":{"required":false,"name":"Flag","key":"customfield_1","allowedValues":[{"id":"9","value":"Yes"}],
                         "schema":{"type":"option","custom":"com.deniz.jira.customfields:cf-checkbox","customId":1}},
        "customfield_2":{"required":false,"name":"Pick","key":"customfield_2",
                         "allowedValues":[{"id":"1","value":"A"},{"id":"2","value":"B"}],
                         "schema":{"type":"option","custom":"com.atlassian.jira.plugin.system.customfieldtypes:select",
                                   "customId":2}}}}]}]})";
    FieldsScreenInput input;
    input.projectId = QStringLiteral("10000");
    input.issueTypeId = QStringLiteral("10001");
    input.createMeta = ScreenMetaResponse::fromJson(json(meta));
    // A second owner of the same record, taken before the input is moved into the builder. Through
    // it the test can look at the metadata after the build.
    const model::field_meta::ScreenMetaResponsePtr kept = input.createMeta;
    HandleFieldsScreen builder(std::move(input), FieldContext{session, dates, analytics, host, searches, issueLinks, elementConnect, clock});
    ASSERT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
    ASSERT_FALSE(host.built.empty());
    const FieldModels &models = host.built.back().models;

    const auto flag = at<SelectFieldModel>(models, "customfield_1");
    ASSERT_TRUE(flag);
    // The listed option Yes is not offered at all; both entries use the same word as id and value.
    EXPECT_EQ(boost::json::value(flag->items), json(R"([{"value":"on","id":"on"},{"value":"off","id":"off"}])"));
    const auto pick = at<SelectFieldModel>(models, "customfield_2");
    ASSERT_TRUE(pick);
    EXPECT_EQ(boost::json::value(pick->items), json(R"([{"id":"1","value":"A"},{"id":"2","value":"B"}])"));

    const auto &fields = *kept->projects->front()->issuetypes->front()->fields->fields;
    // The list must be unchanged here: writing on and off into the shared record would alter it
    // for its other holders.
    EXPECT_EQ(fields.at("customfield_1").at("allowedValues"), json(R"([{"id":"9","value":"Yes"}])"));
}

// Calls the priority choice directly, with option lists that have a Medium by name, no Medium at
// all, a translated one, and nothing.
TEST(PriorityStart, MediumByIdOrNameElseTheMiddleOption)
{
    // Wraps an option list into the smallest field description the function can read. The entry is
    // shared, so the field that is returned can outlive this lambda.
    const auto field = [](const char *options) {
        auto entry = std::make_shared<boost::json::object>(
            json((std::string(R"({"schema":{"system":"priority"},"allowedValues":)") + options + "}").c_str()).as_object());
        return model::field_meta::SingleIssueField(entry);
    };
    EXPECT_EQ(FieldBuilders::getPriorityValue(field(R"([{"name":"Highest"},{"name":"High"},{"name":"Medium"},
        {"name":"Low"},{"name":"Lowest"}])")), json(R"({"name":"Medium"})"));
    // No option is called Medium, so the middle one is taken: 4 / 2 = 2, and index 2 is C, the
    // upper of the two middle options.
    EXPECT_EQ(FieldBuilders::getPriorityValue(field(R"([{"name":"A"},{"name":"B"},{"name":"C"},{"name":"D"}])")),
              json(R"({"name":"C"})"));
    // The names are in another language, so the word Medium cannot match. The option with id 3 is
    // expected, returned whole with its name; the cut down to the id seen in the form tests
    // happens later.
    EXPECT_EQ(FieldBuilders::getPriorityValue(field(R"([{"id":"2","name":"Hoch"},{"id":"3","name":"Mittel"}])")),
              json(R"({"id":"3","name":"Mittel"})"));
    // With no options the result is an empty JSON string, not null, and the middle index is never
    // read.
    EXPECT_EQ(FieldBuilders::getPriorityValue(field("[]")), json(R"("")"));
}

} // namespace

namespace {

// A choice's options as the answer holding them is parsed: into a pool its values count (the
// untyped answers), or one they do not (the typed ones), which is gone with the answer.
struct OptionsPoolCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // characters a GoogleTest name allows.
    const char *name;
    // Selects the parser: true goes through PooledJson, false through JsonAnswer.
    bool counted;
};

// Adds only the parameter interface, because the fixture already derives from Test; TestWithParam
// would bring in that base a second time.
class ChoiceOptionsPoolTest : public HandleFieldsScreenTest, public ::testing::WithParamInterface<OptionsPoolCase>
{
};

// Follows a select's options past the life of the answer they were parsed from. With a counted
// pool the model may share it, since its own reference keeps the pool alive. With an uncounted one
// the options have to be copied into other storage.
TEST_P(ChoiceOptionsPoolTest, TheOptionsOutliveTheirAnswerAndShareItsPoolOnlyWhenItIsCounted)
{
    // The first option's text is too long for Boost.JSON to keep inside the string object, so its
    // characters lie in the pool. Short texts alone could still look right after the pool was
    // gone.
    const char *meta = R"({"projects":[{"id":"10000","key":"TRL","issuetypes":[{"id":"10001","fields":{
        "customfield_2":{"required":false,"name":"Pick","key":"customfield_2",
                         "allowedValues":[{"id":"1","value":"An option named at some length"},{"id":"2","value":"B"}],
                         "schema":{"type":"option","custom":"com.atlassian.jira.plugin.system.customfieldtypes:select",
                                   "customId":2}}}}]}]})";
    boost::system::error_code error;
    std::shared_ptr<model::JsonAnswer> typed;
    boost::json::value pooled;
    if (GetParam().counted)
        pooled = model::PooledJson::parse(meta, error);
    else
        typed = model::JsonAnswer::parse(meta, error);
    ASSERT_FALSE(error);
    const boost::json::value &answer = GetParam().counted ? pooled : typed->root();
    // Kept only to compare addresses; it does not own the pool or keep it alive.
    const boost::json::memory_resource *answerPool = answer.storage().get();
    FieldsScreenInput input;
    input.projectId = QStringLiteral("10000");
    input.issueTypeId = QStringLiteral("10001");
    input.createMeta = ScreenMetaResponse::fromJson(answer);
    // Declared outside the block so that it outlives the builder and the input moved into it.
    std::shared_ptr<SelectFieldModel> pick;
    {
        HandleFieldsScreen builder(std::move(input), FieldContext{session, dates, analytics, host, searches, issueLinks,
                                                                  elementConnect, clock});
        ASSERT_TRUE(testing_support::awaitDone(builder.showScreenFields()));
        ASSERT_FALSE(host.built.empty());
        pick = at<SelectFieldModel>(host.built.back().models, "customfield_2");
        // The host's record holds the models as well; clearing it removes that owner before the
        // answer is released.
        host.built.clear();
    }
    ASSERT_TRUE(pick);
    // Both sides are booleans: the counted case must use the answer's pool, and the uncounted case
    // must use a different one.
    EXPECT_EQ(pick->items.storage().get() == answerPool, GetParam().counted)
        << "a counted pool holds the copies; an uncounted one would leave them dangling";
    // The answer and its records go; the model's options stay readable.
    pooled = nullptr;
    // Releases the test's hold on the uncounted answer. In the counted case typed is already null
    // and this does nothing.
    typed.reset();
    // Reads the options after the release. This is the point where options still lying in a
    // destroyed pool would show as garbage or a crash.
    EXPECT_EQ(boost::json::value(pick->items),
              json(R"([{"id":"1","value":"An option named at some length"},{"id":"2","value":"B"}])"));
}

// Runs the test once for each kind of pool and names the runs Counted and Uncounted instead of 0
// and 1, so a failure says which rule was broken.
INSTANTIATE_TEST_SUITE_P(Answers, ChoiceOptionsPoolTest,
                         ::testing::Values(OptionsPoolCase{"Counted", true}, OptionsPoolCase{"Uncounted", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
