/*
 * Drives the create-issue and request-type calls against a fake Jira site and checks both the
 * requests that go out and the values built from the answers. The fixture puts the default routes
 * on the site; a test then lays its own routes, replies or faults over them, picks the deployment
 * with setCloud where that matters, awaits a call and reads the site's record of requests. The two
 * call objects share one api and one site, so routes and recorded requests carry over from step to
 * step within a test. Steps that count requests therefore clear the record first, unless they are
 * the first to send anything.
 */
#include "support/rest/family_test_fixture.h"

#include "model/field_meta/issuetypes.h"
#include "model/field_meta/projects.h"
#include "network/extensions/create/create_api_calls.h"
#include "network/extensions/create/request_types_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/create_routes.h"
#include "support/fake_jira/issue_road_routes.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;
using model::field_meta::ScreenMetaResponsePtr;

namespace {

// Holds the two call objects under test next to what the base fixture provides. GoogleTest builds
// a new instance for each test and parameter, so routes changed in one test do not reach another
// through these members.
class CreateApiCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        // The base set-up comes first because the next line dereferences site.
        FamilySitesTest::SetUp();
        fake_jira::IssueRoadRoutes::install(*site);
    }

    // The one project's one issue type's fields map of a create-meta record.
    static const boost::json::object &fieldsOf(const ScreenMetaResponsePtr &meta)
    {
        // Goes through the first project and its first issue type without checks, so callers
        // assert that the record is there beforehand. The reference points into the record, which
        // must stay alive while the map is read; that is why callers keep the awaited result in a
        // local variable.
        return *meta->projects->first()->issuetypes->first()->fields->fields;
    }

    // Both members are initialised when the fixture is constructed, before SetUp runs, so they may
    // rely on api but not on the routes.
    CreateApiCalls create{api};
    RequestTypesApiCalls requestTypes{api};
};

TEST_P(CreateApiCallsTest, EachCallSendsItsRequestOnBothDeployments)
{
    // One row of the table: a call and the request it must produce on either deployment.
    struct Case
    {
        const char *name;
        // Gets the fixture as an argument instead of capturing it, so the rows need no access to
        // the running test and the runner below passes in the current one.
        std::function<void(CreateApiCallsTest &)> call;
        QByteArray method;
        // Targets are path and query together, so parameter order and spelling are part of the
        // expectation.
        QByteArray dataCenterTarget;
        QByteArray cloudTarget;
        // The GET rows leave this null; the POST rows give the exact JSON text.
        const char *body = nullptr;
    };
    // Only two rows differ by deployment: "request types" and "issue's request types" use the edit
    // path on Data Center and the general list on Cloud. The parent id is sent only when the
    // sub-task flag is set and the id is not empty: "777" with false adds nothing, with true it
    // adds parentIssueId=777, and true with an empty id again adds nothing. A missing issue id
    // becomes the word null in the path. The "Details" argument of addRequestType does not show up
    // in the body, which holds just rtId.
    const Case cases[] = {
        {"projects and types", [](auto &t) { await(t.create.getProjectsTypesMetaData()); }, "GET",
         "/rest/api/2/issue/createmeta?expand=projects.issuetypes", "/rest/api/2/issue/createmeta?expand=projects.issuetypes"},
        {"create meta", [](auto &t) { await(t.create.getCreateMetaData("TRL", "10001")); }, "GET",
         "/rest/api/2/issue/createmeta?projectKeys=TRL&issuetypeIds=10001&expand=projects.issuetypes.fields",
         "/rest/api/2/issue/createmeta?projectKeys=TRL&issuetypeIds=10001&expand=projects.issuetypes.fields"},
        {"create meta v9", [](auto &t) { await(t.create.getCreateMetaDataV9("TRL", "10001")); }, "GET",
         "/rest/api/2/issue/createmeta/TRL/issuetypes/10001", "/rest/api/2/issue/createmeta/TRL/issuetypes/10001"},
        {"quick create order", [](auto &t) { await(t.create.getCreateIssueFieldsOrder("10000", "10001", false, "777")); },
         "GET", "/secure/QuickCreateIssue!default.jspa?decorator=none&pid=10000&issuetype=10001",
         "/secure/QuickCreateIssue!default.jspa?decorator=none&pid=10000&issuetype=10001"},
        {"quick create order, sub-task", [](auto &t) { await(t.create.getCreateIssueFieldsOrder("10000", "10003", true, "777")); },
         "GET", "/secure/QuickCreateIssue!default.jspa?decorator=none&pid=10000&issuetype=10003&parentIssueId=777",
         "/secure/QuickCreateIssue!default.jspa?decorator=none&pid=10000&issuetype=10003&parentIssueId=777"},
        {"quick create order, sub-task without parent",
         [](auto &t) { await(t.create.getCreateIssueFieldsOrder("10000", "10003", true, "")); }, "GET",
         "/secure/QuickCreateIssue!default.jspa?decorator=none&pid=10000&issuetype=10003",
         "/secure/QuickCreateIssue!default.jspa?decorator=none&pid=10000&issuetype=10003"},
        {"edit meta", [](auto &t) { await(t.create.getEditMeta("TRL-12")); }, "GET", "/rest/api/2/issue/TRL-12/editmeta",
         "/rest/api/2/issue/TRL-12/editmeta"},
        {"create issue", [](auto &t) { await(t.create.createIssue({{"fields", {{"summary", "New"}}}})); }, "POST",
         "/rest/api/2/issue", "/rest/api/2/issue", R"({"fields":{"summary":"New"}})"},
        {"Cloud request types", [](auto &t) { await(t.requestTypes.getCloudRequestTypes()); }, "GET",
         "/rest/servicedeskapi/requesttype", "/rest/servicedeskapi/requesttype"},
        {"request types", [](auto &t) { await(t.requestTypes.getCloudRequestTypesNew()); }, "GET",
         "/rest/servicedesk/1/servicedesk/request/edit/null/request-types", "/rest/servicedeskapi/requesttype"},
        {"issue's request types", [](auto &t) { await(t.requestTypes.getDCRequestTypes("10001")); }, "GET",
         "/rest/servicedesk/1/servicedesk/request/edit/10001/request-types", "/rest/servicedeskapi/requesttype"},
        {"request fields", [](auto &t) { await(t.requestTypes.getRequestFields("SD", "10010", "2", "25")); }, "GET",
         "/rest/servicedeskapi/servicedesk/2/requesttype/25/field", "/rest/servicedeskapi/servicedesk/2/requesttype/25/field"},
        {"create request", [](auto &t) { await(t.requestTypes.createRequest({{"serviceDeskId", "2"}})); }, "POST",
         "/rest/servicedeskapi/request", "/rest/servicedeskapi/request", R"({"serviceDeskId":"2"})"},
        {"change request type", [](auto &t) { await(t.requestTypes.addRequestType("10001", "25", "Details")); }, "POST",
         "/rest/servicedesk/1/servicedesk/request/10001/request-types",
         "/rest/servicedesk/1/servicedesk/request/10001/request-types", R"({"rtId":"25"})"},
        {"change request type, typed", [](auto &t) { await(t.requestTypes.setRequestTpeNew(10001, "25")); }, "POST",
         "/rest/servicedesk/1/servicedesk/request/10001/request-types",
         "/rest/servicedesk/1/servicedesk/request/10001/request-types", R"({"rtId":"25"})"},
        {"change request type of an issue without id", [](auto &t) { await(t.requestTypes.setRequestTpeNew(std::nullopt, "25")); },
         "POST", "/rest/servicedesk/1/servicedesk/request/null/request-types",
         "/rest/servicedesk/1/servicedesk/request/null/request-types", R"({"rtId":"25"})"},
    };
    // The paged metadata reads on; its first request is the one in the table.
    expectEachCallSends(
        cases, [this](const Case &c) { c.call(*this); },
        [](const Case &c, bool cloud) {
            // Method and body are shared by both deployments; the flag chooses between the two
            // targets only.
            return ExpectedRequest{c.method, cloud ? c.cloudTarget : c.dataCenterTarget, c.body};
        },
        {.firstOfSeveral = true});
}

TEST_P(CreateApiCallsTest, OptInHeadersKeepTheirSpelling)
{
    // Set explicitly, because the steps up to the last one need Cloud and the last one needs it
    // off.
    setCloud(true);
    await(requestTypes.getCloudRequestTypes());
    // The pair is compared byte by byte, so upper and lower case count: this call sends the name
    // in lower case, while the three below send it in mixed case. Merging them into one shared
    // constant would fail here.
    EXPECT_TRUE(lastSiteRequest().headers.contains(qMakePair(QByteArray("x-experimentalapi"), QByteArray("opt-in"))));
    await(requestTypes.getCloudRequestTypesNew());
    EXPECT_TRUE(lastSiteRequest().headers.contains(qMakePair(QByteArray("X-ExperimentalApi"), QByteArray("opt-in"))));
    await(requestTypes.addRequestType("10001", "25", "Details"));
    EXPECT_TRUE(lastSiteRequest().headers.contains(qMakePair(QByteArray("X-ExperimentalApi"), QByteArray("opt-in"))));
    await(requestTypes.setRequestTpeNew(10001, "25"));
    EXPECT_TRUE(lastSiteRequest().headers.contains(qMakePair(QByteArray("X-ExperimentalApi"), QByteArray("opt-in"))));
    await(create.createIssue({}));
    EXPECT_EQ(lastSiteRequest().header("Accept"), "application/json");
    // Off Cloud the same method takes the Data Center path, and the opt-in header must be gone
    // with it.
    setCloud(false);
    await(requestTypes.getCloudRequestTypesNew());
    EXPECT_TRUE(lastSiteRequest().header("X-ExperimentalApi").isEmpty());
}

TEST_P(CreateApiCallsTest, ARequestTypeSwitchGivesTheIssuesCustomerRequest)
{
    // Two layers come back: the outer optional belongs to await and is empty when no result
    // arrived, the inner one holds either the value or an error. Tests check them in that order.
    const auto switched = await(requestTypes.setRequestTpeNew(10001, "25"));
    ASSERT_TRUE(switched && switched->hasValue()) << switched->error().message.toStdString();
    const model::CustomerRequestType &request = switched->value();
    EXPECT_EQ(request.id, QStringLiteral("25"));
    EXPECT_EQ(request.name, QStringLiteral("Get IT help"));
    EXPECT_EQ(request.helpText, QStringLiteral("Tell us what broke"));
    EXPECT_EQ(request.status, QStringLiteral("Waiting for support"));
    EXPECT_EQ(request.web, QStringLiteral("https://help.example.com/servicedesk/customer/portal/2/SD-1"));
    EXPECT_EQ(request.self, QStringLiteral("https://help.example.com/rest/servicedeskapi/servicedesk/2/requesttype/25"));
    ASSERT_TRUE(request.iconUrls);
    EXPECT_EQ(request.iconUrls->x48, QStringLiteral("https://help.example.com/icons/10090/48"));
    // Compares JSON with JSON after a round trip, so a field that fromJson drops would show. One
    // that toJson leaves out would not, and only the checks above can catch that.
    EXPECT_EQ(model::CustomerRequestType::fromJson(request.toJson()).toJson(), request.toJson());

    // A type that cannot be switched to comes back as Jira's error.
    site->route("POST", QStringLiteral("/rest/servicedesk/1/servicedesk/request/{id}/request-types"),
                [](const auto &, const auto &) {
                    // Lies over the route that answered the first switch. It ignores the id and
                    // refuses whatever is sent, so the "99" below has no meaning of its own.
                    return fake_jira::FakeResponse::jiraError(400, QStringLiteral("The request type is not valid"));
                });
    const auto refused = await(requestTypes.setRequestTpeNew(10001, "99"));
    ASSERT_TRUE(refused && refused->isError());
    EXPECT_EQ(refused->error().message, QStringLiteral("The request type is not valid"));
}

TEST_P(CreateApiCallsTest, VersionNineMetadataReadsEveryPage)
{
    // Counted inside the handler, which holds a reference to this local; the route must not be
    // called once the test body has ended.
    int pages = 0;
    site->route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{p}/issuetypes/{t}"),
                [&pages](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                    ++pages;
                    // The first request carries no startAt, and toInt turns the empty text into 0,
                    // so it gets the first page.
                    const int start = request.queryValue(QStringLiteral("startAt")).toInt();
                    boost::json::array values;
                    // Five fields in pages of two: start 0 gives f0 and f1, start 2 gives f2 and
                    // f3, start 4 gives f4 alone because min cuts 6 down to 5.
                    for (int i = start; i < std::min(start + 2, 5); ++i)
                        values.push_back(boost::json::object{{"fieldId", "f" + std::to_string(i)}, {"required", false}});
                    // isLast is false for starts 0 and 2 (2 and 4 are below 5) and true for start
                    // 4 (6 is not), so a correct reader stops after three requests.
                    boost::json::object page{{"startAt", start}, {"maxResults", 2}, {"total", 5},
                                             {"isLast", start + 2 >= 5}, {"values", values}};
                    return fake_jira::FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(page)));
                });
    const auto meta = await(create.getCreateMetaDataV9("TRL", "10001"));
    ASSERT_TRUE(meta && *meta);
    EXPECT_EQ(pages, 3);
    ASSERT_EQ(site->requests().size(), 3);
    // The first page is asked for without any query, which is also what the request table expects
    // of this call.
    EXPECT_EQ(site->requests().at(0).rawQuery, QByteArray());
    EXPECT_EQ(site->requests().at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("4"));
    const auto &project = (**meta)->projects->first();
    // The served pages name neither project nor issue type, so both values must have been filled
    // in from the call's arguments.
    EXPECT_EQ(project->key, QStringLiteral("TRL"));
    EXPECT_EQ(project->issuetypes->first()->id, QStringLiteral("10001"));
    const auto fields = project->issuetypes->first()->fields->toListV9();
    ASSERT_EQ(fields.size(), 5);
    // The pages are merged into a single "values" array in server order; index 4 is the lone field
    // of the third page.
    EXPECT_EQ(fieldsOf(**meta).at("values").as_array().at(4).at("fieldId"), "f4");

    // A server that ignores the start index ends the reading instead of looping.
    on(*site, QStringLiteral("/rest/api/2/issue/createmeta/TRL/issuetypes/10002"),
       Reply{200, R"({"startAt":0,"maxResults":1,"total":3,"isLast":false,"values":[{"fieldId":"a"}]})"});
    // Drops the three requests from above so that the count below starts at zero.
    site->clearRequests();
    const auto stuck = await(create.getCreateMetaDataV9("TRL", "10002"));
    ASSERT_TRUE(stuck && *stuck);
    // The reply says more is to come but starts at 0 whatever is asked. The second request shows
    // that nothing advances, and no third one follows.
    EXPECT_EQ(site->requests().size(), 2);
    // The repeated page is not appended, so field "a" appears once rather than twice.
    EXPECT_EQ(fieldsOf(**stuck).at("values").as_array().size(), 1u);
}

TEST_P(CreateApiCallsTest, VersionNineFieldPagesThatNeverEndStopAtABound)
{
    fake_jira::CreateRoutes::serveEndlessFieldPages(*site);
    // Running into the bound is a failure with a message, not a shortened list. An await without
    // result gives empty text here, which cannot match the expected message.
    const QString failure = await(failureOf(create.getCreateMetaDataV9("TRL", "10001"))).value_or(QString());
    EXPECT_EQ(failure, QStringLiteral("The field list did not end after 100 pages"));
    // The hundredth page is still requested; the call gives up before sending number 101.
    EXPECT_EQ(site->requests().size(), 100);
}

TEST_P(CreateApiCallsTest, CloudRequestTypesReadEveryPage)
{
    site->route("GET", QStringLiteral("/rest/servicedeskapi/requesttype"),
                [](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                    // This API pages with start and isLastPage, where the create metadata uses
                    // startAt and isLast. An absent start again reads as 0.
                    const int start = request.queryValue(QStringLiteral("start")).toInt();
                    boost::json::array values;
                    for (int i = start; i < std::min(start + 2, 5); ++i)
                        values.push_back(boost::json::object{{"id", std::to_string(20 + i)}, {"name", "Type " + std::to_string(i)}});
                    // size is the number of entries on this page (2, 2, then 1), not the overall
                    // number; no total is sent, so the end can be told only from isLastPage.
                    const boost::json::object page{{"size", values.size()}, {"start", start}, {"limit", 2},
                                                   {"isLastPage", start + 2 >= 5}, {"values", values}};
                    return fake_jira::FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(page)));
                });
    setCloud(true);
    const auto types = await(requestTypes.getCloudRequestTypesNew());
    ASSERT_TRUE(types && types->hasValue());
    ASSERT_EQ(types->value().size(), 5);
    EXPECT_EQ(types->value().last().name, QStringLiteral("Type 4"));
    // Filtered by path, so other requests would not disturb the count.
    const auto sent = site->requestsTo(QStringLiteral("/rest/servicedeskapi/requesttype"));
    ASSERT_EQ(sent.size(), 3);
    EXPECT_FALSE(sent.at(0).hasQueryItem(QStringLiteral("start")));
    EXPECT_EQ(sent.at(2).queryValue(QStringLiteral("start")), QStringLiteral("4"));

    // The paged route stays in place; only the record is emptied, so the second method can be
    // counted on its own. It returns the merged entries as a plain JSON array instead of typed
    // request types.
    site->clearRequests();
    const auto values = await(requestTypes.getCloudRequestTypes());
    ASSERT_TRUE(values && *values);
    ASSERT_EQ((*values)->as_array().size(), 5u);
    EXPECT_EQ((*values)->as_array().at(4).at("name"), "Type 4");
    EXPECT_EQ(site->requests().size(), 3);

    // A server that ignores the start ends the reading instead of looping.
    on(*site, QStringLiteral("/rest/servicedeskapi/requesttype"),
       Reply{200, R"({"size":1,"start":0,"limit":1,"isLastPage":false,"values":[{"id":"25","name":"Only"}]})"});
    site->clearRequests();
    const auto stuck = await(requestTypes.getCloudRequestTypes());
    ASSERT_TRUE(stuck && *stuck);
    EXPECT_EQ((*stuck)->as_array().size(), 1u);
    // One request for the page and one that brings the same page back; its entry is not added a
    // second time.
    EXPECT_EQ(site->requests().size(), 2);
}

TEST_P(CreateApiCallsTest, AnswersAreWrappedIntoCreateMetaRecords)
{
    on(*site, QStringLiteral("/rest/api/2/issue/ABC-12/editmeta"),
       Reply{200, R"({"fields":{"summary":{"required":true,"name":"Summary","key":"summary"},
                                 "labels":{"required":false,"name":"Labels","key":"labels"}}})"});
    const auto edit = await(create.getEditMeta("ABC-12"));
    ASSERT_TRUE(edit && *edit);
    // The answer has no project in it; the key is the part of "ABC-12" before the dash.
    EXPECT_EQ((**edit)->projects->first()->key, QStringLiteral("ABC"));
    // The edit answer does not tell the issue type, so the id stays unset instead of becoming an
    // empty string.
    EXPECT_FALSE((**edit)->projects->first()->issuetypes->first()->id.has_value());
    EXPECT_EQ(fieldsOf(**edit).size(), 2u);
    // The server's order must survive: "summary" was sent first, whereas a map sorted by name
    // would begin with "labels".
    EXPECT_EQ(fieldsOf(**edit).begin()->key(), "summary");
    on(*site, QStringLiteral("/rest/api/2/issue/ABC-12/editmeta"), Reply{404, R"({"errorMessages":["gone"]})"});
    const auto refused = await(create.getEditMeta("ABC-12"));
    ASSERT_TRUE(refused);
    // For this call a refusal is an empty inner optional. The outer one is still filled, since the
    // call itself did finish.
    EXPECT_FALSE(refused->has_value());

    // %1 stands outside quotes because arg puts a bare true or false there, which makes it a JSON
    // boolean.
    const char *fields = R"({"canRaiseOnBehalfOf":%1,"canAddRequestParticipants":true,"requestTypeFields":[
        {"fieldId":"summary","name":"Summary","required":true,"validValues":[],"jiraSchema":{"type":"string","system":"summary"}},
        {"fieldId":"description","name":"Description","required":false,"validValues":[]}]})";
    for (const bool onBehalf : {false, true}) {
        SCOPED_TRACE(onBehalf ? "may raise for others" : "for oneself only");
        on(*site, QStringLiteral("/rest/servicedeskapi/servicedesk/2/requesttype/25/field"),
           Reply{200, QString::fromUtf8(fields).arg(onBehalf ? "true" : "false").toUtf8()});
        const auto meta = await(requestTypes.getRequestFields("SD", "10010", "2", "25"));
        ASSERT_TRUE(meta && *meta);
        EXPECT_EQ((**meta)->projects->first()->key, QStringLiteral("SD"));
        EXPECT_EQ((**meta)->projects->first()->issuetypes->first()->id, QStringLiteral("10010"));
        const auto &map = fieldsOf(**meta);
        // With the permission an extra field is made up by the client and placed before the two
        // from the server, giving 3; without it the 2 remain as sent.
        ASSERT_EQ(map.size(), onBehalf ? 3u : 2u);
        EXPECT_EQ(map.begin()->key(), onBehalf ? "raiseOnBehalfOf" : "summary");
        if (onBehalf) {
            const auto &first = map.at("raiseOnBehalfOf").as_object();
            EXPECT_EQ(first.at("required"), true);
            // The address for looking up users is absolute and built on the site's own base, with
            // the search text left open at the end.
            EXPECT_EQ(first.at("autoCompleteUrl"), (base(*site) + "/rest/api/2/user/search?query=").toStdString().c_str());
            EXPECT_EQ(first.at("schema"), parse(R"({"type":"raiseOnBehalfOf","system":"raiseOnBehalfOf"})"));
        }
    }

    on(*site, QStringLiteral("/rest/servicedeskapi/requesttype"),
       Reply{200, R"({"size":1,"start":0,"limit":50,"isLastPage":true,"values":[{"id":"25","name":"Get IT help","serviceDeskId":"2"}]})"});
    setCloud(true);
    const auto types = await(requestTypes.getCloudRequestTypesNew());
    ASSERT_TRUE(types && types->hasValue());
    ASSERT_EQ(types->value().size(), 1);
    EXPECT_EQ(types->value().first().name, QStringLiteral("Get IT help"));
    // The id arrives as the text "25" and is read as a number.
    EXPECT_EQ(types->value().first().id, 25);
    const auto values = await(requestTypes.getCloudRequestTypes());
    ASSERT_TRUE(values && *values);
    EXPECT_EQ((*values)->as_array().size(), 1u);

    // On Cloud this call would go to the general list, so the deployment has to change before the
    // issue's own request types can be read.
    setCloud(false);
    const auto offered = await(requestTypes.getDCRequestTypes("10001"));
    ASSERT_TRUE(offered && offered->hasValue()) << offered->error().message.toStdString();
    ASSERT_EQ(offered->value().validRequestTypes.size(), 1);
    const model::RequestType &help = offered->value().validRequestTypes.at(0);
    EXPECT_EQ(help.id, 25);
    EXPECT_EQ(help.key, QStringLiteral("itHelp"));
    EXPECT_EQ(help.icon, 10500);
    EXPECT_EQ(help.descriptionHtml, QStringLiteral("<p>Get assistance for general IT problems</p>"));
    // A request type of the wrong shape fails the whole list.
    on(*site, QStringLiteral("/rest/servicedesk/1/servicedesk/request/edit/10001/request-types"),
       Reply{200, R"({"validRequestTypes":[{"id":"twenty-five"}]})"});
    // Numeric text is accepted as an id, as "25" showed above; "twenty-five" is not, and it yields
    // an error rather than a list without that entry.
    const auto mistyped = await(requestTypes.getDCRequestTypes("10001"));
    ASSERT_TRUE(mistyped && mistyped->isError());
}

TEST_P(CreateApiCallsTest, CreationSucceedsOnEvery2xxAndReportsFieldErrors)
{
    // 204 comes with no body, so success must not depend on there being JSON to parse.
    for (const int status : {200, 201, 204}) {
        SCOPED_TRACE(status);
        on(*site, QStringLiteral("/rest/api/2/issue"),
           Reply{status, status == 204 ? QByteArray() : QByteArray(R"({"id":"10050","key":"TRL-50","self":"s"})")});
        // Empty text means no failure. The fallback is a non-empty word so that an await without
        // result cannot pass as success.
        const QString failure = await(failureOf(create.createIssue({}))).value_or(QString("timeout"));
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
    on(*site, QStringLiteral("/rest/api/2/issue"), Reply{201, R"({"id":"10050","key":"TRL-50"})"});
    EXPECT_EQ(await(create.createIssue({}))->value().at("key"), "TRL-50");

    struct Case
    {
        const char *name;
        // Without a reply the connection is dropped instead of answered.
        std::optional<Reply> reply;
        // Only the beginning of the message is compared, so the HTML row can leave out what
        // follows the status code.
        const char *expected;
    };
    // Field errors take precedence: the first row also has the message "x", yet the text starts
    // with the field name and its error. Without field errors the messages are joined by a comma.
    // A body that is not JSON falls back to a general text with the status.
    const Case cases[] = {
        {"field errors", Reply{400, R"({"errorMessages":["x"],"errors":{"summary":"You must specify a summary of the issue."}})"},
         "summary : You must specify a summary of the issue."},
        {"messages", Reply{400, R"({"errorMessages":["Project is archived","Try later"]})"}, "Project is archived, Try later"},
        {"HTML", Reply{500, "<html>down</html>", "text/html"}, "Error Response(statusCode: 500"},
        {"dropped", std::nullopt, "Error SocketException"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps a dropped connection from reaching into the next row. At present only the last row
        // adds one, but the order of the rows then does not matter.
        site->clearFaults();
        if (c.reply)
            on(*site, QStringLiteral("/*"), *c.reply);
        else
            site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
        const QString text = await(failureOf(create.createIssue({}))).value_or(QString());
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.expected))) << text.toStdString();
        // The remaining calls run under the same reply or fault. Here it matters only that a
        // failure is reported, not how it is worded.
        const QString request = await(failureOf(requestTypes.createRequest({}))).value_or(QString());
        EXPECT_FALSE(request.isEmpty());
        const QString order = await(failureOf(create.getCreateMetaDataV9("TRL", "1"))).value_or(QString());
        EXPECT_FALSE(order.isEmpty());
        // This method reports failure as an empty optional without a message. The fallback value 1
        // stands for an await without result, so that case does not look like the expected
        // nullopt.
        EXPECT_EQ(await(requestTypes.getCloudRequestTypes()).value_or(boost::json::value(1)), std::nullopt);
        const auto changed = await(requestTypes.addRequestType("10001", "25", "Details"));
        ASSERT_TRUE(changed);
        // Unlike the others, this call hands back a response for 400 and 500 too; it is empty only
        // when the connection was dropped. Callers cannot take a filled result for success.
        EXPECT_EQ(changed->has_value(), c.reply.has_value());
    }
}

TEST_P(CreateApiCallsTest, OutsideTextReachesTheServerExactlyAsTyped)
{
    // Mixes characters that separate parts of a URL, ones that JSON must escape, a space, a
    // percent sign, a plus and a letter outside ASCII.
    const QString nasty = QStringLiteral("a&b#c?d/e\"f'g\\h i ü=+%");
    await(create.getCreateMetaData(nasty, nasty));
    auto request = lastSiteRequest();
    EXPECT_EQ(request.queryValue(QStringLiteral("projectKeys")), nasty);
    EXPECT_EQ(request.queryValue(QStringLiteral("issuetypeIds")), nasty);
    // Exactly projectKeys, issuetypeIds and expand. An unescaped & in a value would split it and
    // raise the number.
    EXPECT_EQ(request.query.size(), 3);
    await(create.getCreateIssueFieldsOrder(nasty, nasty, true, nasty));
    request = lastSiteRequest();
    EXPECT_EQ(request.queryValue(QStringLiteral("parentIssueId")), nasty);
    // decorator, pid, issuetype and parentIssueId, the last one because the sub-task flag is set.
    EXPECT_EQ(request.query.size(), 4);
    QString captured;
    site->route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{p}/issuetypes/{t}"),
                [&captured](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &p) {
                    // Here the text is part of the path, so its slash must be escaped or the
                    // segments would no longer line up with the pattern. The bar can join the two
                    // parts because the text does not contain one.
                    captured = p.value(QStringLiteral("p")) + QLatin1Char('|') + p.value(QStringLiteral("t"));
                    return fake_jira::FakeResponse::json(R"({"values":[],"isLast":true})");
                });
    await(create.getCreateMetaDataV9(nasty, nasty));
    EXPECT_EQ(captured, nasty + QLatin1Char('|') + nasty);
    await(requestTypes.addRequestType("1", nasty, "Details"));
    // In the body the quote and the backslash are what needs escaping; parsing the JSON again must
    // give the same text.
    EXPECT_EQ(bodyOf(lastSiteRequest()).at("rtId"), nasty.toStdString().c_str());
}

// Runs every test above once per value from bothSites, with siteName supplying the name suffix.
// Parameterised tests do not run without such an instantiation.
INSTANTIATE_TEST_SUITE_P(BothSites, CreateApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace
