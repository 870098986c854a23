/*
 * Runs the search-related API call classes against a fake Jira site and checks both what they send
 * and what they make of the answers. The usual path of a check is to set a reply with on(), start
 * the call, wait for it with await or turn its failure into text with failureOf, then look at the
 * value or at the request the site recorded. A reply set later replaces the earlier one for the
 * same path, so within a test the steps depend on their order. Cloud and Data Center differ in
 * some addresses, and setCloud switches between them on a live fixture.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/search/advanced_search_api_calls.h"
#include "network/extensions/search/autocomplete_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/fields_api_calls.h"
#include "network/extensions/search/issue_picker_api_calls.h"
#include "network/extensions/search/search_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/issue_road_routes.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;

namespace {

// Sheet searches hand their list to a function and give nothing back.
QCoro::Task<bool> finished(QCoro::Task<void> task)
{
    // co_await passes on an exception from the inner task, so true comes back only when the search
    // ended without one. The task is moved because a QCoro::Task cannot be copied.
    co_await std::move(task);
    co_return true;
}

// Gives each test one set of call objects over a common api, plus the routes they need. The
// members are public because the tables below hold functions that take a SearchApiCallsTest &. The
// test bodies are classes derived from it, and C++ does not let a derived class reach protected
// members through a reference to its base.
class SearchApiCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // before the lines below use *site.
        FamilySitesTest::SetUp();
        fake_jira::IssueRoadRoutes::install(*site);
        // The instance lists the seed serves, and the callers' own sheet addresses.
        for (const char *path : {"/rest/api/2/issuetype", "/rest/api/2/status", "/rest/api/2/project"})
            on(*site, QString::fromLatin1(path), Reply{200, R"([{"id":"1","name":"Bug"}])"});
        // Paths are given without a query, yet they also answer requests that carry one: the first
        // is asked for as /rest/api/2/user/picker?query=a. The empty object is enough where only
        // the sent request matters; tests that care about the answer set their own.
        for (const char *path : {"/rest/api/2/user/picker", "/rest/x/search", "/rest/assets/aql", "/rest/vlinks",
                                 "/rest/u", "/rest/g", "/rest/o"})
            on(*site, QString::fromLatin1(path), Reply{200, "{}"});
    }

    // These objects live through the whole test and are not rebuilt when setCloud is called
    // halfway. The tests that switch the deployment count on each call looking it up when it runs,
    // not when its object was built.
    SearchApiCalls sheets{api};
    AutocompleteApiCalls autocomplete{api};
    AdvancedSearchApiCalls advanced{api};
    FieldsApiCalls fields{api};
    IssuePickerApiCalls picker{api};
    ElementConnectApiCalls addOns{api};
};

// The JQL that the issue picker call adds on Cloud only. It is written unescaped, and the literals
// join without a separator, so the space at the end of a piece is part of the text: "!= " and
// "Done" give "!= Done". Both the request table and the typed-text test compare against it, so one
// changed character fails both.
constexpr const char *cloudPickerJql =
    "project IN projectsWhereUserHasPermission(\"Link Issues\") AND (resolution = Unresolved OR statusCategory != "
    "Done) ORDER BY priority DESC, updated DESC";

// Each row makes one call and states the method, target and body it must send. A new call is
// covered by adding a row.
TEST_P(SearchApiCallsTest, EachCallSendsItsRequestOnBothDeployments)
{
    // Two targets are kept because a call may go elsewhere on Cloud. In the rows below only the
    // issue picker and the Assets object differ; the others repeat the same target.
    struct Case
    {
        const char *name;
        // The QString is the site's base address. Sheet searches take a full address and put their
        // path behind it; the other calls build their own path and ignore it.
        std::function<void(SearchApiCallsTest &, const QString &)> call;
        QByteArray method;
        QByteArray dataCenterTarget;
        QByteArray cloudTarget;
        // Stays null in the GET rows, which send no body; the POST rows all set it.
        const char *body = nullptr;
    };
    const Case cases[] = {
        {"sheet search",
         [](auto &t, auto &b) { await(finished(t.sheets.searchInBottomSheet(b + "/rest/api/2/user/picker?query=a", {}, "Sheet"))); },
         "GET", "/rest/api/2/user/picker?query=a", "/rest/api/2/user/picker?query=a"},
        {"sheet post",
         [](auto &t, auto &b) {
             // The empty braces stand where a result function could go, so a search must also work
             // without one. The pairs after them become the JSON body: {"q", "a"} is sent as
             // {"q":"a"}.
             await(finished(t.sheets.searchInBottomSheetMethodPost(b + "/rest/x/search", false, {}, {{"q", "a"}}, "Sheet")));
         },
         "POST", "/rest/x/search", "/rest/x/search", R"({"q":"a"})"},
        {"Assets sheet",
         [](auto &t, auto &b) { await(t.sheets.searchInsightInBottomSheet("Sheet", b + "/rest/assets/aql", {{"qlQuery", "x"}})); },
         "POST", "/rest/assets/aql", "/rest/assets/aql", R"({"qlQuery":"x"})"},
        {"linked issues sheet",
         [](auto &t, auto &b) { await(t.sheets.searchVlinksInBottomSheet("Sheet", b + "/rest/vlinks", {{"k", 1}})); },
         "POST", "/rest/vlinks", "/rest/vlinks", R"({"k":1})"},
        {"users sheet", [](auto &t, auto &b) { await(t.sheets.searchUsersInBottomSheet(b + "/rest/u")); }, "GET",
         "/rest/u", "/rest/u"},
        {"groups sheet", [](auto &t, auto &b) { await(t.sheets.searchGroupsInBottomSheet(b + "/rest/g")); }, "GET",
         "/rest/g", "/rest/g"},
        {"other field sheet", [](auto &t, auto &b) { await(t.sheets.searchOtherFieldInBottomSheet(b + "/rest/o")); },
         "GET", "/rest/o", "/rest/o"},
        {"autocomplete data", [](auto &t, auto &) { await(t.autocomplete.getFilterSearch()); }, "GET",
         "/rest/api/2/jql/autocompletedata", "/rest/api/2/jql/autocompletedata"},
        {"field suggestions", [](auto &t, auto &) { await(t.autocomplete.otherFieldResponse("labels")); }, "GET",
         "/rest/api/2/jql/autocompletedata/suggestions?fieldName=labels&fieldValue=",
         "/rest/api/2/jql/autocompletedata/suggestions?fieldName=labels&fieldValue="},
        {"ordering fields", [](auto &t, auto &) { await(t.advanced.getAdvancedSearchByOrder()); }, "GET",
         "/rest/api/2/field", "/rest/api/2/field"},
        {"issue types", [](auto &t, auto &) { await(t.advanced.getAdvancedSearchType()); }, "GET",
         "/rest/api/2/issuetype", "/rest/api/2/issuetype"},
        {"statuses", [](auto &t, auto &) { await(t.advanced.getAdvancedSearchStatus()); }, "GET", "/rest/api/2/status",
         "/rest/api/2/status"},
        {"projects", [](auto &t, auto &) { await(t.advanced.getAdvancedSearchProject()); }, "GET",
         "/rest/api/2/project", "/rest/api/2/project"},
        {"sorters", [](auto &t, auto &) { await(t.fields.fetchSorters()); }, "GET", "/rest/api/2/field",
         "/rest/api/2/field"},
        {"issue picker", [](auto &t, auto &) { await(t.picker.getIssuePicker("TRL-1", "login")); }, "GET",
         "/rest/api/2/issue/picker?currentProjectId=&showSubTaskParent=true&showSubTasks=true&currentIssueKey=TRL-1"
         "&query=login",
         QByteArray("/rest/api/2/issue/picker?currentProjectId=&showSubTaskParent=true&showSubTasks=true"
                    "&currentIssueKey=TRL-1&currentJQL=") + cloudPickerJql + "&query=login"},
        {"Assets object", [](auto &t, auto &) { await(t.addOns.getInsightNew("88", "ITSM-88", "ws-1")); }, "GET",
         "/rest/insight/1.0/object/ITSM-88", "/gateway/api/jsm/insight/workspace/ws-1/v1/object/88"},
        {"field configuration query", [](auto &t, auto &) { await(t.addOns.getInsightFieldsData("TRL-7")); }, "POST",
         "/rest/graphql/1", "/rest/graphql/1",
         R"({"query":"query fieldConfigurationQuery($issueKey: String) { issue(issueIdOrKey: $issueKey, latestVersion: true, screen: \"view\") { fields { content key schema { type custom customId system renderer } autoCompleteUrl allowedValues operations required editable title } } }","variables":{"issueKey":"TRL-7"}})"},
        {"Elements Connect options",
         [](auto &t, auto &) { await(t.addOns.getOptions({{"fieldId", "customfield_1"}, {"page", 0}}, "Form")); },
         "POST", "/rest/nfeed/3.0/nFeed/field/input/options", "/rest/nfeed/3.0/nFeed/field/input/options",
         R"({"fieldId":"customfield_1","page":0})"},
        {"Elements Connect configuration",
         [](auto &t, auto &) { await(t.addOns.getConfiguration({"customfield_1", "customfield_2"})); }, "GET",
         "/rest/nfeed/3.0/nFeed/field/input/configuration?viewType=EDIT&fieldId=customfield_1&fieldId=customfield_2",
         "/rest/nfeed/3.0/nFeed/field/input/configuration?viewType=EDIT&fieldId=customfield_1&fieldId=customfield_2"},
    };
    // The base address is read when a row is run, not when the table is built, so it is that of
    // the site in use at that moment.
    expectEachCallSends(
        cases, [this](const Case &c) { c.call(*this, base(*site)); },
        [](const Case &c, bool cloud) {
            // For the Assets object row, called with "88", "ITSM-88" and "ws-1", cloud picks the
            // gateway address, which uses the workspace and the id 88. Otherwise the target is the
            // insight address, which uses the key ITSM-88 and no workspace.
            return ExpectedRequest{c.method, cloud ? c.cloudTarget : c.dataCenterTarget, c.body};
        },
        {.headers = true});
}

// First tries the picking functions alone on parsed JSON, then the searches over HTTP, so a
// failure shows whether the picking or the call around it is at fault.
TEST_P(SearchApiCallsTest, SheetSearchesPickTheirListOutOfEveryAnswerShape)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::function<boost::json::value(const boost::json::value &)> pick;
        const char *expected;
    };
    // The functions differ in what they do with an unknown map. userSuggestions gives null for
    // {"other":1}, while usersOrMap hands {"values":[1]} back whole. groupsOf looks two levels
    // deep, under groups and again under groups. With both objects and results present,
    // insightObjects takes objects, so the first Assets row must give id 1 and not 2.
    const Case cases[] = {
        {"users: bare list", R"([{"name":"ann"}])", &SearchApiCalls::userSuggestions, R"([{"name":"ann"}])"},
        {"users: under users", R"({"users":[{"name":"bob"}],"total":1})", &SearchApiCalls::userSuggestions,
         R"([{"name":"bob"}])"},
        {"users: under suggestions", R"({"suggestions":[{"value":"c"}]})", &SearchApiCalls::userSuggestions,
         R"([{"value":"c"}])"},
        {"users: sections otherwise", R"({"sections":[{"id":"s"}]})", &SearchApiCalls::userSuggestions,
         R"([{"id":"s"}])"},
        {"users: nothing known", R"({"other":1})", &SearchApiCalls::userSuggestions, "null"},
        {"sheet: users entry", R"({"users":[1],"header":"x"})", &SearchApiCalls::usersOrMap, "[1]"},
        {"sheet: map without users", R"({"values":[1]})", &SearchApiCalls::usersOrMap, R"({"values":[1]})"},
        {"sheet: list", R"([2,3])", &SearchApiCalls::usersOrMap, "[2,3]"},
        {"groups: nested", R"({"header":"h","groups":{"total":1,"groups":[{"name":"dev"}]}})",
         &SearchApiCalls::groupsOf, R"([{"name":"dev"}])"},
        {"groups: suggestions", R"({"suggestions":[{"label":"dev"}]})", &SearchApiCalls::groupsOf,
         R"([{"label":"dev"}])"},
        {"Assets: objects", R"({"objects":[{"id":"1"}],"results":[{"id":"2"}]})", &SearchApiCalls::insightObjects,
         R"([{"id":"1"}])"},
        {"Assets: results", R"({"results":[{"id":"2"}]})", &SearchApiCalls::insightObjects, R"([{"id":"2"}])"},
    };
    for (const auto &c : cases) {
        // Names the row in a failure message; EXPECT_EQ does not stop the loop, so several rows
        // can fail in one run.
        SCOPED_TRACE(c.name);
        // Both sides are compared as parsed values, so spacing and the order of keys in an object
        // do not count.
        EXPECT_EQ(c.pick(parse(c.answer)), parse(c.expected));
    }

    // The same through the wire, with the result function and an empty answer.
    on(*site, QStringLiteral("/rest/u"), Reply{200, R"({"values":[{"id":"7"}]})"});
    // Starts as JSON null, which also serves as the mark for "the result function was not called"
    // in the steps below.
    boost::json::value handed;
    await(finished(sheets.searchInBottomSheet(siteUrl("/rest/u"), [&handed](const auto &list) { handed = list; }, "Sheet")));
    EXPECT_EQ(handed, parse(R"({"values":[{"id":"7"}]})"));
    // A 200 with no body counts as an empty list and not as an error: the result function is still
    // called, with an empty array. Setting handed back to null first keeps the previous list from
    // being mistaken for this one.
    on(*site, QStringLiteral("/rest/p"), Reply{200, ""});
    handed = nullptr;
    await(finished(sheets.searchInBottomSheetMethodPost(siteUrl("/rest/p"), false, [&handed](const auto &list) { handed = list; },
                                               {}, "Sheet")));
    EXPECT_EQ(handed, boost::json::array());
    // From here the flag is true, and the entries have to be objects. The list is still handed
    // over as JSON, so its keys are read by pointer; at_pointer throws when the path is not there.
    on(*site, QStringLiteral("/rest/p"), Reply{200, R"([{"objectKey":"IT-1","objectType":{"name":"Laptop"}}])"});
    await(finished(sheets.searchInBottomSheetMethodPost(siteUrl("/rest/p"), true, [&handed](const auto &list) { handed = list; },
                                               {}, "Sheet")));
    EXPECT_EQ(handed.at_pointer("/0/objectKey"), "IT-1");
    // With the flag on, a list holding a plain text is refused. The search must fail before it
    // reaches the result function, which is why handed has to be null still at the end of this
    // step.
    on(*site, QStringLiteral("/rest/p"), Reply{200, R"(["not an object"])"});
    handed = nullptr;
    const QString refused = await(failureOf(sheets.searchInBottomSheetMethodPost(
                                      siteUrl("/rest/p"), true, [&handed](const auto &list) { handed = list; }, {},
                                      "Sheet")))
                                .value_or(QString());
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Error "))) << refused.toStdString();
    EXPECT_TRUE(handed.is_null());
    // Only the list under issues comes back from the linked issues search; total is dropped. The
    // other-field search below does the same with results.
    on(*site, QStringLiteral("/rest/vlinks"), Reply{200, R"({"issues":[{"key":"TRL-2"}],"total":1})"});
    EXPECT_EQ(await(sheets.searchVlinksInBottomSheet("Sheet", siteUrl("/rest/vlinks"), {}))->value(),
              parse(R"([{"key":"TRL-2"}])"));
    on(*site, QStringLiteral("/rest/o"), Reply{200, R"({"results":[{"value":"a","displayName":"A"}]})"});
    EXPECT_EQ(await(sheets.searchOtherFieldInBottomSheet(siteUrl("/rest/o")))->value(),
              parse(R"([{"value":"a","displayName":"A"}])"));
}

TEST_P(SearchApiCallsTest, SearchesOnAnotherHostCarryNoCredential)
{
    // The path looks like one of Jira's own, so what keeps the login away here has to be the host
    // and not the path.
    const QString url = foreignUrl(QStringLiteral("/rest/api/2/user/search?query=a"));
    await(sheets.searchUsersInBottomSheet(url));
    await(sheets.searchInsightInBottomSheet("Sheet", foreignUrl(QStringLiteral("/aql")), {{"q", "x"}}));
    // The count is asserted first because a list of credentialed requests is also empty when
    // nothing was sent. Two requests, one GET and one POST, must have reached the other host, and
    // none may have gone to the site instead.
    ASSERT_EQ(foreign->requests().size(), 2);
    EXPECT_TRUE(foreign->credentialedRequests().isEmpty());
    EXPECT_TRUE(site->requests().isEmpty());
}

// Puts each kind of failure before the same calls. They do not agree on how to report one: some
// throw a text, some answer with an empty value, some return an error object, and callers depend
// on these differences.
TEST_P(SearchApiCallsTest, FailuresGiveEachCallsErrorShape)
{
    struct Failure
    {
        const char *name;
        std::optional<Reply> reply; // none: the connection is dropped
        const char *sheetError;     // the start of the sheet search's error
        const char *shortError;     // the autocompletion's error
    };
    // The error texts are beginnings, matched with startsWith, so "Error Response(statusCode: 400"
    // is left open on purpose. The autocompletion tells a 400 apart as "Bad request" and gives
    // "Try Again" for both 500 and 503. A dropped connection shows as SocketException in both.
    const Failure failures[] = {
        {"Jira's error body", Reply{400, R"({"errorMessages":["The query is invalid"],"errors":{}})"},
         "Error Response(statusCode: 400", "Error, Bad request"},
        {"server error", Reply{500, R"({"message":"boom"})"}, "Error Response(statusCode: 500", "Error, Try Again"},
        {"an HTML page", Reply{503, "<html><body>Down for maintenance</body></html>", "text/html"},
         "Error ", "Error, Try Again"},
        {"a dropped connection", std::nullopt, "SocketException", "SocketException"},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        // The dropped connection is a fault that stays on the site until cleared, so clearing it
        // before each row keeps the rows independent of their order.
        site->clearFaults();
        if (f.reply)
            on(*site, QStringLiteral("/*"), *f.reply);
        else
            site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());

        // When the call does not fail, value_or gives an empty text, which starts with none of the
        // expected errors. An unexpected success is therefore reported as well.
        const QString sheet = await(failureOf(sheets.searchUsersInBottomSheet(siteUrl("/rest/u")))).value_or(QString());
        EXPECT_TRUE(sheet.startsWith(QString::fromUtf8(f.sheetError))) << sheet.toStdString();
        const QString shortText = await(failureOf(autocomplete.getFilterSearch())).value_or(QString());
        EXPECT_TRUE(shortText.startsWith(QString::fromUtf8(f.shortError))) << shortText.toStdString();
        // The list calls begin with "Error " in all rows, the dropped connection included, unlike
        // the two calls above.
        const QString listText = await(failureOf(advanced.getAdvancedSearchStatus())).value_or(QString());
        EXPECT_TRUE(listText.startsWith(QStringLiteral("Error "))) << listText.toStdString();

        // The add-on calls do not throw on these failures. Options come back as an empty object,
        // the configuration as no value, and the field query as a value holding an ApiFailure.
        const auto options = await(addOns.getOptions({}, "Form"));
        ASSERT_TRUE(options && *options);
        EXPECT_TRUE((*options)->empty());
        const auto configuration = await(addOns.getConfiguration({"customfield_1"}));
        // Two layers are checked apart: the outer one says that await got a result, the inner one
        // what the call answered. The outer must be there even though the inner is empty.
        ASSERT_TRUE(configuration);
        EXPECT_FALSE(configuration->has_value());
        const auto graph = await(addOns.getInsightFieldsData("TRL-1"));
        ASSERT_TRUE(graph && *graph);
        EXPECT_TRUE(std::holds_alternative<ApiFailure>(**graph));

        // fetchSorters reports status 500 whatever went wrong, so the 400, the 503 and the dropped
        // connection all arrive here as 500.
        const auto sorters = await(fields.fetchSorters());
        ASSERT_TRUE(sorters && sorters->isError());
        EXPECT_EQ(sorters->error().statusCode, 500);
        const auto picked = await(picker.getIssuePicker("TRL-1", "x"));
        ASSERT_TRUE(picked && picked->isError());
    }
}

// Goes through the calls one by one with a full answer, and for several of them also with one of
// the wrong shape. Sizes and optional parts are asserted before they are read, since a failed
// ASSERT ends the test before an empty value is used.
TEST_P(SearchApiCallsTest, AnswersAreReadIntoTheirValues)
{
    // One answer serves two readers, as fetchSorters and getAdvancedSearchByOrder both ask for
    // this path. The second field leaves out orderable, navigable and searchable, which must not
    // make the reading fail.
    on(*site, QStringLiteral("/rest/api/2/field"),
       Reply{200, R"([{"id":"summary","name":"Summary","custom":false,"orderable":true,"navigable":true,
                      "searchable":true,"clauseNames":["summary"],"schema":{"type":"string","system":"summary"}},
                     {"id":"customfield_10000","name":"Team","custom":true,"clauseNames":["cf[10000]","Team"],
                      "schema":{"type":"team","custom":"com.atlassian.teams:rm-teams-custom-field-team","customId":10000}}])"});
    const auto sorters = await(fields.fetchSorters());
    ASSERT_TRUE(sorters && sorters->hasValue());
    ASSERT_EQ(sorters->value().size(), 2);
    EXPECT_EQ(sorters->value().at(1).id, QStringLiteral("customfield_10000"));
    EXPECT_EQ(sorters->value().at(1).clauseNames, QStringList({"cf[10000]", "Team"}));
    const auto ordering = await(advanced.getAdvancedSearchByOrder());
    ASSERT_TRUE(ordering && ordering->has_value());
    ASSERT_EQ((*ordering)->size(), 2);
    const auto &summary = (*ordering)->at(0);
    EXPECT_EQ(summary.orderable, true);
    EXPECT_EQ(summary.clauseNames, QList<QString>{"summary"});
    ASSERT_TRUE(summary.schema);
    EXPECT_EQ(summary.schema->system, QStringLiteral("summary"));
    EXPECT_FALSE((*ordering)->at(1).orderable);

    on(*site, QStringLiteral("/rest/api/2/project"),
       Reply{200, R"([{"expand":"description,lead,issueTypes,url,projectKeys,permissions,insight",
                      "self":"https://jira/rest/api/2/project/10000","id":"10000","key":"TRL","name":"Trelliq",
                      "avatarUrls":{"48x48":"https://jira/a/48","24x24":"https://jira/a/24","16x16":"https://jira/a/16",
                      "32x32":"https://jira/a/32"},"projectCategory":{"self":"https://jira/rest/api/2/projectCategory/10000",
                      "id":"10000","name":"Apps","description":"Mobile apps"},"projectTypeKey":"software","archived":false}])"});
    const auto projects = await(advanced.getAdvancedSearchProject());
    ASSERT_TRUE(projects && projects->has_value());
    ASSERT_EQ((*projects)->size(), 1);
    const auto &project = (*projects)->at(0);
    EXPECT_EQ(project.key, QStringLiteral("TRL"));
    ASSERT_TRUE(project.avatarUrls && project.projectCategory);
    // The address comes from the JSON key "16x16", which could not be a C++ name as it begins with
    // a digit.
    EXPECT_EQ(project.avatarUrls->x16, QStringLiteral("https://jira/a/16"));
    EXPECT_EQ(project.projectCategory->name, QStringLiteral("Apps"));
    EXPECT_FALSE(project.disabled);

    on(*site, QStringLiteral("/rest/api/2/issuetype"),
       Reply{200, R"([{"self":"https://jira/rest/api/2/issuetype/3","id":"3","description":"A task that needs to be done.",
                      "iconUrl":"https://jira/i/task.png","name":"Task","untranslatedName":"Task","subtask":false,
                      "avatarId":10318,"hierarchyLevel":0}])"});
    const auto types = await(advanced.getAdvancedSearchType());
    ASSERT_TRUE(types && types->has_value());
    ASSERT_EQ((*types)->size(), 1);
    EXPECT_EQ((*types)->at(0).avatarId, 10318);
    // Compared with false instead of using EXPECT_FALSE: for an optional, EXPECT_EQ asks for a
    // false that is present, while EXPECT_FALSE would also accept a missing one.
    EXPECT_EQ((*types)->at(0).subtask, false);

    // The second status has only a name and an id, and must read with no category and not fail the
    // whole list. In the first, the status id is a text while the category id is a number.
    on(*site, QStringLiteral("/rest/api/2/status"),
       Reply{200, R"([{"self":"https://jira/rest/api/2/status/10000","description":"","iconUrl":"https://jira/","name":"To Do",
                      "untranslatedName":"To Do","id":"10000","statusCategory":{"self":"https://jira/rest/api/2/statuscategory/2",
                      "id":2,"key":"new","colorName":"blue-gray","name":"To Do"}},{"name":"Legacy","id":"1"}])"});
    const auto statuses = await(advanced.getAdvancedSearchStatus());
    ASSERT_TRUE(statuses && statuses->has_value());
    ASSERT_EQ((*statuses)->size(), 2);
    ASSERT_TRUE((*statuses)->at(0).statusCategory);
    EXPECT_EQ((*statuses)->at(0).statusCategory->id, 2);
    EXPECT_EQ((*statuses)->at(0).statusCategory->colorName, QStringLiteral("blue-gray"));
    EXPECT_FALSE((*statuses)->at(1).statusCategory);
    // The category id is now the text "2" where a number belongs. One mistyped entry fails the
    // whole call; it is neither converted nor skipped.
    on(*site, QStringLiteral("/rest/api/2/status"), Reply{200, R"([{"name":"To Do","statusCategory":{"id":"2"}}])"});
    const QString mistypedStatus = await(failureOf(advanced.getAdvancedSearchStatus())).value_or(QString());
    EXPECT_TRUE(mistypedStatus.startsWith(QStringLiteral("Error "))) << mistypedStatus.toStdString();

    // An object in place of the list also has to fail, and must not pass for an empty list.
    on(*site, QStringLiteral("/rest/api/2/status"), Reply{200, R"({"not":"a list"})"});
    const QString notAList = await(failureOf(advanced.getAdvancedSearchStatus())).value_or(QString());
    EXPECT_TRUE(notAList.startsWith(QStringLiteral("Error "))) << notAList.toStdString();

    on(*site, QStringLiteral("/rest/api/2/issue/picker"),
       Reply{200, R"({"sections":[{"label":"History Search","sub":"Showing 1 of 1","id":"hs",
                      "issues":[{"key":"TRL-3","keyHtml":"TRL-3","summary":"Login","summaryText":"Login"}]}]})"});
    const auto picked = await(picker.getIssuePicker("TRL-1", "log"));
    ASSERT_TRUE(picked && picked->hasValue());
    ASSERT_EQ(picked->value().sections.size(), 1);
    const model::IssuePickerSection &section = picked->value().sections.at(0);
    EXPECT_EQ(section.id, QStringLiteral("hs"));
    EXPECT_EQ(section.sub, QStringLiteral("Showing 1 of 1"));
    ASSERT_EQ(section.issues.size(), 1);
    EXPECT_EQ(section.issues.at(0).key, QStringLiteral("TRL-3"));
    EXPECT_EQ(section.issues.at(0).summaryText, QStringLiteral("Login"));
    // A number as issue key makes the whole answer an error, given back in the result and not
    // thrown.
    on(*site, QStringLiteral("/rest/api/2/issue/picker"), Reply{200, R"({"sections":[{"issues":[{"key":3}]}]})"});
    const auto mistyped = await(picker.getIssuePicker("TRL-1", "log"));
    ASSERT_TRUE(mistyped && mistyped->isError());

    // The raw string needs the delimiter j because the text contains currentUser()" and a plain
    // raw string would end at that bracket and quote.
    on(*site, QStringLiteral("/rest/api/2/jql/autocompletedata"),
       Reply{200, R"j({"visibleFieldNames":[{"value":"assignee","displayName":"assignee"}],
                      "visibleFunctionNames":[{"value":"currentUser()"}],"jqlReservedWords":["and"]})j"});
    const auto data = await(autocomplete.getFilterSearch());
    ASSERT_TRUE(data && data->has_value());
    EXPECT_EQ((*data)->jqlReservedWords, QList<QString>{"and"});
    ASSERT_EQ((*data)->visibleFieldNames.size(), 1);
    EXPECT_EQ((*data)->visibleFieldNames.at(0).value, QStringLiteral("assignee"));
    ASSERT_TRUE((*data)->visibleFunctionNames);
    EXPECT_EQ((*data)->visibleFunctionNames->at(0).value, QStringLiteral("currentUser()"));

    on(*site, QStringLiteral("/rest/api/2/jql/autocompletedata/suggestions"),
       Reply{200, R"({"results":[{"value":"mobile","displayName":"<b>mob</b>ile"}]})"});
    const auto suggestions = await(autocomplete.otherFieldResponse("labels"));
    ASSERT_TRUE(suggestions && suggestions->has_value());
    ASSERT_TRUE((*suggestions)->results);
    ASSERT_EQ((*suggestions)->results->size(), 1);
    // The markup is kept as the server sent it; taking it out is left to whoever shows the text.
    EXPECT_EQ((*suggestions)->results->at(0).displayName, QStringLiteral("<b>mob</b>ile"));
    // The status is 200 but the body is a list where an object belongs. The call reports it with
    // the same text as a server error, here compared in full.
    on(*site, QStringLiteral("/rest/api/2/jql/autocompletedata"), Reply{200, R"(["a list"])"});
    const QString shortText = await(failureOf(autocomplete.getFilterSearch())).value_or(QString());
    EXPECT_EQ(shortText, QStringLiteral("Error, Try Again"));

    on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
       Reply{200, R"({"options":[{"key":"1","value":"One"}],"total":1})"});
    const auto options = await(addOns.getOptions({}, "Form"));
    ASSERT_TRUE(options && *options);
    // Options are handed on as the JSON object itself, so total is looked up by key and not
    // through a field of a record.
    EXPECT_EQ((*options)->at("total"), 1);
    on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"),
       Reply{200, R"([{"customFieldId":"customfield_1","isMultiple":true,"hasUserInputDependency":false,
                      "logLevel":"ERROR","directParentIds":["customfield_2",10300],
                      "widgetConfiguration":{"widgetType":"SELECT","nbColumns":2,"columnSizes":[50,50],
                      "i18n":{"noResultsText":"No results","pleaseSelectText":"Select"}}}])"});
    const auto configuration = await(addOns.getConfiguration({"customfield_1"}));
    ASSERT_TRUE(configuration && configuration->has_value());
    ASSERT_EQ((*configuration)->size(), 1);
    const auto &first = (*configuration)->at(0);
    EXPECT_EQ(first.customFieldId, QStringLiteral("customfield_1"));
    EXPECT_EQ(first.isMultiple, true);
    // The parent ids arrive mixed, a text and the number 10300, and are all read as texts, so
    // 10300 becomes "10300". This is looser than the issue picker above, which refuses a number as
    // key.
    EXPECT_EQ(first.directParentIds, (QList<QString>{"customfield_2", "10300"}));
    ASSERT_TRUE(first.widgetConfiguration);
    EXPECT_EQ(first.widgetConfiguration->widgetType, QStringLiteral("SELECT"));
    EXPECT_EQ(first.widgetConfiguration->nbColumns, 2);
    // An HTTP failure leaves getConfiguration without a value, but a 200 whose content cannot be
    // read makes the call fail. Here isMultiple is the text "yes" and not a boolean.
    on(*site, QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/configuration"),
       Reply{200, R"([{"customFieldId":"customfield_1","isMultiple":"yes"}])"});
    // Without an error callback the failed reading is the call's failure.
    const QString misread = await(failureOf(addOns.getConfiguration({"customfield_1"}))).value_or(QString());
    EXPECT_FALSE(misread.isEmpty()) << "a configuration of the wrong shape must not read as one";

    // The fake site's Assets object, as an issue field shows it (Cloud writes the ids as texts).
    for (const bool cloud : {false, true}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        // Both deployments must give the same record, with the number 88 as id whether the answer
        // writes it as a number or as a text.
        setCloud(cloud);
        const auto object = await(addOns.getInsightNew("88", "ITSM-88", "ws-1"));
        ASSERT_TRUE(object && object->hasValue()) << object->error().message.toStdString();
        EXPECT_EQ(object->value().id, 88);
        EXPECT_EQ(object->value().objectKey, QStringLiteral("ITSM-88"));
        ASSERT_TRUE(object->value().objectType && object->value().objectType->icon);
        EXPECT_EQ(object->value().objectType->icon->url48, site->url(QStringLiteral("/rest/insight/1.0/objecttype/23/icon.png?size=48")).toString());
        ASSERT_EQ(object->value().attributes.size(), 1);
        ASSERT_TRUE(object->value().attributes.at(0).objectAttributeValues);
        EXPECT_EQ(object->value().attributes.at(0).objectAttributeValues->value, QStringLiteral("Laptop 88"));
    }
    on(*site, QStringLiteral("/rest/insight/1.0/object/ITSM-88"), Reply{200, R"({"id":88,"hasAvatar":"no"})"});
    // The loop above ended on Cloud, which asks a different address. Without switching back, the
    // call would not meet the reply just set for the Data Center path.
    setCloud(false);
    const auto odd = await(addOns.getInsightNew("88", "ITSM-88", "ws-1"));
    ASSERT_TRUE(odd && odd->isError());
}

// Sets no replies of its own and reads what the fake site serves by default. The counts and names
// below follow that data, so a change to it has to be made here too.
TEST_P(SearchApiCallsTest, TheDemoSitesAnswersReadIntoTheirRecords)
{
    const auto data = await(autocomplete.getFilterSearch());
    ASSERT_TRUE(data && data->has_value());
    ASSERT_EQ((*data)->visibleFieldNames.size(), 1);
    EXPECT_EQ((*data)->visibleFieldNames.at(0).operators->size(), 6);
    const auto suggestions = await(autocomplete.otherFieldResponse("component"));
    ASSERT_TRUE(suggestions && suggestions->has_value() && (*suggestions)->results);
    EXPECT_EQ((*suggestions)->results->at(0).value, QStringLiteral("ActiveObjects"));
    const auto configurations = await(addOns.getConfiguration({"customfield_10200"}));
    ASSERT_TRUE(configurations && configurations->has_value());
    ASSERT_EQ((*configurations)->size(), 1);
    ASSERT_TRUE((*configurations)->at(0).widgetConfiguration);
    EXPECT_EQ((*configurations)->at(0).widgetConfiguration->widgetType, QStringLiteral("AUTOCOMPLETE"));
    const auto picked = await(picker.getIssuePicker("TRL-1", "sign"));
    ASSERT_TRUE(picked && picked->hasValue());
    ASSERT_EQ(picked->value().sections.size(), 1);
    EXPECT_EQ(picked->value().sections.at(0).issues.at(0).key, QStringLiteral("TRL-2"));
}

TEST_P(SearchApiCallsTest, OutsideTextReachesTheServerExactlyAsTyped)
{
    // Holds characters with a meaning in addresses or JSON, besides a space and a letter outside
    // ASCII. Left unescaped in a query, & would start a new parameter, # would cut off the rest, %
    // would begin an escape and + may be read as a space.
    const QString nasty = QStringLiteral("a&b#c?d/e\"f'g\\h i ü=+%");
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        await(picker.getIssuePicker(nasty, nasty));
        auto request = lastSiteRequest();
        EXPECT_EQ(request.path, QStringLiteral("/rest/api/2/issue/picker"));
        EXPECT_EQ(request.queryValue(QStringLiteral("currentIssueKey")), nasty);
        EXPECT_EQ(request.queryValue(QStringLiteral("query")), nasty);
        // Counting the parameters catches text that spilled into extra ones. Data Center sends the
        // project id, the two sub-task switches, the issue key and the query, which makes 5; Cloud
        // adds currentJQL for 6.
        EXPECT_EQ(request.query.size(), cloud ? 6 : 5);
        EXPECT_EQ(request.queryValue(QStringLiteral("currentJQL")), cloud ? QString::fromUtf8(cloudPickerJql) : QString());

        await(autocomplete.otherFieldResponse(nasty));
        request = lastSiteRequest();
        EXPECT_EQ(request.queryValue(QStringLiteral("fieldName")), nasty);
        EXPECT_EQ(request.queryValue(QStringLiteral("fieldValue")), QString());
        // An absent parameter would compare equal to an empty text too, so the count of 2 is what
        // shows that fieldValue is sent, though empty.
        EXPECT_EQ(request.query.size(), 2);

        await(addOns.getConfiguration({nasty, QStringLiteral("customfield_2")}));
        request = lastSiteRequest();
        // Each id gets its own fieldId parameter, in the order given, so two ids and viewType make
        // 3.
        EXPECT_EQ(request.queryValues(QStringLiteral("fieldId")), QStringList({nasty, QStringLiteral("customfield_2")}));
        EXPECT_EQ(request.query.size(), 3);

        QString captured;
        const QString pattern = cloud ? QStringLiteral("/gateway/api/jsm/insight/workspace/{ws}/v1/object/{id}")
                                      : QStringLiteral("/rest/insight/1.0/object/{id}");
        // Here the text is part of the path, where an unescaped ? would end it and an unescaped /
        // would split it. The route takes the place of the normal answer to get hold of the id as
        // the server decodes it.
        site->route("GET", pattern, [&captured](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &p) {
            captured = p.value(QStringLiteral("id"));
            return fake_jira::FakeResponse::json(R"({"id":"1"})");
        });
        // The same text is passed as id and as key because Cloud puts the first into the path and
        // Data Center the second.
        await(addOns.getInsightNew(nasty, nasty, QStringLiteral("ws-1")));
        EXPECT_EQ(captured, nasty);

        await(addOns.getInsightFieldsData(nasty));
        // The key travels in the variables and not inside the query text, so its quotes and
        // backslash need only JSON escaping and cannot alter the query.
        EXPECT_EQ(bodyOf(lastSiteRequest()).at("variables").at("issueKey"), nasty.toStdString().c_str());
    }
}

// Runs every test above once per deployment. Those that loop over setCloud go through both in each
// run, whichever one the run started with.
INSTANTIATE_TEST_SUITE_P(BothSites, SearchApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace
