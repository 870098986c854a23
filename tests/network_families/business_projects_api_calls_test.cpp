/*
 * Checks the calls for business projects: plain REST requests for creating and editing issues, and
 * GraphQL requests posted to the site's gateway for fields, filters and list rows. SetUp installs
 * the project's routes on a fake site in Cloud mode, and the tests compare the recorded requests
 * and the awaited results with what they expect. List rows are read by cursor, page by page,
 * optionally through a sink that can stop the reading. Much of the rest concerns failures, because
 * the gateway can report an error inside a 200 answer. Two tests turn to Data Center, where the
 * Cloud calls must end as errors.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/business_projects/cloud_issue_list_project_mode_api_calls.h"

#include "support/fake_jira/business_project_routes.h"
#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;
using namespace model;
namespace json = boost::json;

namespace {

// Not parameterised, unlike the board tests: the Cloud mode is set once in SetUp, and a test that
// wants Data Center switches by itself.
class BusinessProjectsApiCallsTest : public FamilyTestFixture
{
public:
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        // The returned handle stays connected to the routes, so a test can set rowCount later and
        // the next answers follow it.
        business = fake_jira::BusinessProjectRoutes::install(*site);
        setCloud(true);
        // The key comes from the fake's own project, so requests name a project the routes know.
        // The tables below spell it out as "BP" and have to agree with it.
        project.key = business->projectKey;
    }

    /// The request's GraphQL variables and the name its query declares.
    static json::object variablesOf(const fake_jira::RecordedRequest &request)
    {
        // Returns an object of its own, which outlives the body parsed for this call. A request
        // without variables makes at() throw, and the test fails there.
        return bodyOf(request).at("variables").as_object();
    }
    static QString queryOf(const fake_jira::RecordedRequest &request)
    {
        return QString::fromStdString(std::string(bodyOf(request).at("query").as_string()));
    }

    CloudIssueListProjectModeApiCalls calls{api};
    std::shared_ptr<fake_jira::BusinessProject> business;
    Project project;
};

// Covers the REST half of the family; the GraphQL calls are checked separately because their
// address says little and their variables say most.
TEST_F(BusinessProjectsApiCallsTest, EachRestCallSendsItsRequest)
{
    struct Case
    {
        const char *name;
        std::function<void(BusinessProjectsApiCallsTest &)> call;
        QByteArray method;
        QByteArray target;
        const char *body = nullptr;
    };
    IssueType task;
    task.name = QStringLiteral("Task");
    // createIssue takes two optional types, and the first one wins. With task and bug both given
    // the body names "Task"; with std::nullopt and bug it names "Bug", taken from jqlTerm.
    FilterIssueType bug;
    bug.jqlTerm = QStringLiteral("Bug");
    // The field name given to editCloudIssue decides the shape of the body. Labels go under
    // "update" as a set operation, and a priority is wrapped as {"name":"High"}. For
    // timeoriginalestimate the given object becomes the whole of "fields", so its own key is the
    // one sent. Other names, such as duedate, go under "fields" with the value as it stands.
    // Unassigning sends an explicit null accountId and does not leave the key out.
    const Case cases[] = {
        {"cloud id", [](auto &t) { await(t.calls.getCloudId()); }, "GET", "/_edge/tenant_info"},
        {"quick create from the list", [=](auto &t) { await(t.calls.createIssue(t.project, "New", std::nullopt, bug)); },
         "POST", "/rest/api/3/issue", R"({"fields":{"project":{"key":"BP"},"summary":"New","issuetype":{"name":"Bug"}}})"},
        {"quick create names the calendar's type first",
         [=](auto &t) { await(t.calls.createIssue(t.project, "New", task, bug)); }, "POST", "/rest/api/3/issue",
         R"({"fields":{"project":{"key":"BP"},"summary":"New","issuetype":{"name":"Task"}}})"},
        {"assignee", [](auto &t) { await(t.calls.editCloudIssueAssignee(QString("5b10a"), "BP-1")); }, "PUT",
         "/rest/api/3/issue/BP-1/assignee", R"({"accountId":"5b10a"})"},
        {"unassign", [](auto &t) { await(t.calls.editCloudIssueAssignee(std::nullopt, "BP-1")); }, "PUT",
         "/rest/api/3/issue/BP-1/assignee", R"({"accountId":null})"},
        {"estimate", [](auto &t) { await(t.calls.editCloudIssue("timeoriginalestimate", "BP-1",
                                                                json::parse(R"({"aggregatetimeoriginalestimate":"2h"})"))); },
         "PUT", "/rest/api/3/issue/BP-1", R"({"fields":{"aggregatetimeoriginalestimate":"2h"}})"},
        {"labels", [](auto &t) { await(t.calls.editCloudIssue("labels", "BP-1", json::array{"a", "b"})); }, "PUT",
         "/rest/api/3/issue/BP-1", R"({"update":{"labels":[{"set":["a","b"]}]}})"},
        {"priority", [](auto &t) { await(t.calls.editCloudIssue("priority", "BP-1", "High")); }, "PUT",
         "/rest/api/3/issue/BP-1", R"({"fields":{"priority":{"name":"High"}}})"},
        {"any other field", [](auto &t) { await(t.calls.editCloudIssue("duedate", "BP-1", "2026-03-01")); }, "PUT",
         "/rest/api/3/issue/BP-1", R"({"fields":{"duedate":"2026-03-01"}})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The check below expects one request, so those of the previous row have to be gone.
        site->clearRequests();
        c.call(*this);
        expectOneRequest(c.method, c.target, c.body);
        EXPECT_FALSE(lastSiteRequest().header("Authorization").isEmpty());
    }
}

// A gateway request names its operation in up to three places: the address, the operationName
// member and the query text. The names need not match, as the filter values row shows, so each is
// checked on its own.
TEST_F(BusinessProjectsApiCallsTest, GatewayRequestsNameTheirOperationAndVariables)
{
    // The calls send the id held by the fake, while the expected variables spell it out, so a
    // change of one needs a change of the other.
    const QString cloudId = business->cloudId;
    struct Case
    {
        const char *name;
        std::function<void(BusinessProjectsApiCallsTest &)> call;
        QByteArray target;
        // nullptr means that the body must not have an operationName member at all.
        const char *operationName;
        // A prefix that ends in the opening parenthesis, so a longer name with the same beginning
        // does not match.
        const char *declaredQuery;
        // Compared as parsed JSON, so line breaks and the order of members in the literal do not
        // matter, while a missing or additional variable does.
        const char *variables;
    };
    // The filter row uses the raw string delimiter j because its text contains a closing
    // parenthesis followed by a quote, which would end a plain raw string early. In the list row
    // the single column "summary" goes out with rank and issuekey behind it, and the JQL given by
    // the caller is sent unchanged.
    const Case cases[] = {
        {"available fields", [](auto &t) { await(t.calls.getAvailableFields(t.project)); },
         "/rest/gira/1/?operation=JiraBusinessAvailableFieldsListView", "JiraBusinessAvailableFieldsListView",
         "query JiraBusinessAvailableFieldsListView(",
         R"({"projectKey":"BP","issueOperation":"VIEW","first":100})"},
        {"filter values", [=](auto &t) { await(t.calls.getCloudProjectListFilters(cloudId, t.project)); },
         "/rest/gira/1/?operation=JWMInitialFilterFieldValues", nullptr, "query JwmInitialFilterValues(",
         R"j({"cloudId":"a436116f-02ce-4520-8fbb-7301462a1674","first":50,"jql":"project = \"BP\"",
             "shouldFetchSoftwareFields":true,"shouldFetchGoalsField":false,"goalsJqlTerm":"",
             "sprintsJqlContext":"project = \"BP\" AND (sprint in openSprints() OR sprint in futureSprints())"})j"},
        {"list rows", [=](auto &t) { await(t.calls.getCloudIssueList(cloudId, {"summary"}, QString("type = Task"), t.project)); },
         "/rest/gira/1/?operation=JWMListViewItems", "JWMListViewItems", "query JWMListViewItems(",
         R"({"isUnreadCommentsEnabled":true,"cloudId":"a436116f-02ce-4520-8fbb-7301462a1674","jql":"type = Task",
             "first":25,"fieldIds":["summary","rank","issuekey"],"withConfluenceLinks":false,"includeDoneItems":true,
             "isParentFieldVisible":true,"isDevSummaryFieldVisible":true,"includeIsVerifiedInTeamFragment":true})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        site->clearRequests();
        c.call(*this);
        // A call may send more than one request, so at least one is asked for and the first is
        // examined. The assertion also guards first(), which must not be called on an empty list.
        ASSERT_GE(site->requests().size(), 1);
        const auto request = site->requests().first();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(decodedTarget(request), c.target);
        EXPECT_TRUE(request.header("Content-Type").startsWith("application/json"));
        const json::object body = bodyOf(request).as_object();
        // Works in both directions: the member has to be there when a name is expected and absent
        // when none is.
        EXPECT_EQ(body.contains("operationName"), c.operationName != nullptr);
        if (c.operationName) {
            EXPECT_EQ(body.at("operationName"), json::value(c.operationName));
        }
        EXPECT_TRUE(queryOf(request).startsWith(QLatin1String(c.declaredQuery))) << queryOf(request).left(80).toStdString();
        // The object is wrapped in a json::value so that both sides of the comparison have the
        // same type.
        EXPECT_EQ(json::value(variablesOf(request)), parse(c.variables));
    }
}

// Reads the routes' own data through the calls. Many of the fields are optional, so the expected
// values are wrapped in OptString and an absent field fails the comparison.
TEST_F(BusinessProjectsApiCallsTest, AnswersAreReadIntoTheirRecords)
{
    const auto tenant = await(calls.getCloudId());
    ASSERT_TRUE(tenant && tenant->hasValue());
    EXPECT_EQ(tenant->value().cloudId, OptString(business->cloudId));

    const auto fields = await(calls.getAvailableFields(project));
    // The streamed text is evaluated only when the assertion fails, so error() is not called on a
    // good result.
    ASSERT_TRUE(fields && fields->hasValue()) << fields->error().message.toStdString();
    ASSERT_EQ(fields->value().edges.size(), 1);

    const auto filters = await(calls.getCloudProjectListFilters(business->cloudId, project));
    ASSERT_TRUE(filters && filters->hasValue()) << filters->error().message.toStdString();
    const FilterData &filter = filters->value();
    // Each filter list can be absent on its own, and the lines below dereference them, so they are
    // asserted together first.
    ASSERT_TRUE(filter.assignees && filter.statuses && filter.issueTypes && filter.labels && filter.priorities);
    EXPECT_EQ(filter.assignees->first().displayName, OptString(QStringLiteral("Demo User")));
    ASSERT_EQ(filter.statuses->size(), 2);
    EXPECT_EQ(filter.statuses->at(1).statusCategoryId, OptString(QStringLiteral("3")));
    EXPECT_EQ(filter.issueTypes->first().jqlTerm, OptString(QStringLiteral("Task")));
    EXPECT_EQ(filter.labels->size(), 1);
}

// Rows come 25 a page, and each later request passes on the cursor of the page before it.
TEST_F(BusinessProjectsApiCallsTest, ListRowsFollowTheCursorPastOnePage)
{
    struct Case
    {
        int rows;
        int requests;
    };
    // The counts sit around the page border. Exactly 25 rows need one request, so a full page
    // alone does not cause another; 26 need a second for a single row, and 60 come as 25, 25 and
    // 10.
    for (const Case c : {Case{3, 1}, Case{25, 1}, Case{26, 2}, Case{60, 3}}) {
        SCOPED_TRACE(c.rows);
        business->rowCount = c.rows;
        site->clearRequests();
        const auto list = await(calls.getCloudIssueList(business->cloudId, {}, std::nullopt, project));
        ASSERT_TRUE(list && list->hasValue()) << list->error().message.toStdString();
        ASSERT_EQ(list->value().edges.size(), c.rows);
        // Ids run upwards from 10001, so comparing each position finds a row that was lost,
        // doubled or moved where two pages meet.
        for (int n = 0; n < c.rows; ++n)
            ASSERT_EQ(list->value().edges.at(n).issueId, 10001 + n);
        ASSERT_EQ(site->requests().size(), c.requests);
        for (int page = 0; page < c.requests; ++page) {
            const json::object variables = variablesOf(site->requests().at(page));
            EXPECT_EQ(variables.at("first"), json::value(25));
            if (page == 0) {
                // The first page has no cursor yet, and the variable is left out instead of being
                // sent empty.
                EXPECT_FALSE(variables.contains("after"));
            } else {
                // The cursor is text and counts the rows already read: "25" for the second page,
                // "50" for the third.
                EXPECT_EQ(variables.at("after"), json::value(std::to_string(page * 25)));
            }
        }
    }
}

// The optional last argument of getCloudIssueList is a sink that gets each page as it arrives,
// which lets a caller show rows before the whole list is there.
TEST_F(BusinessProjectsApiCallsTest, EachPageIsHandedOverBeforeTheNextIsAskedFor)
{
    business->rowCount = 60;
    site->clearRequests();
    QList<int> requestsAtEachPage;
    QList<qsizetype> pageSizes;
    const auto list = await(calls.getCloudIssueList(business->cloudId, {}, std::nullopt, project,
                                                    [&](const JiraIssueList &page) {
                                                        // Notes how many requests the site had seen when
                                                        // this page was handed over. The expected 1, 2, 3
                                                        // proves the interleaving; reading all pages first
                                                        // would give 3, 3, 3.
                                                        requestsAtEachPage << int(site->requests().size());
                                                        pageSizes << page.edges.size();
                                                        return true;
                                                    }));
    ASSERT_TRUE(list && list->hasValue());
    // The sink does not take the rows away: the final result still holds all 60.
    EXPECT_EQ(list->value().edges.size(), 60);
    EXPECT_EQ(requestsAtEachPage, (QList<int>{1, 2, 3}));
    EXPECT_EQ(pageSizes, (QList<qsizetype>{25, 25, 10}));

    // A sink that declines ends the reading: no further page is asked for.
    site->clearRequests();
    const auto first = await(calls.getCloudIssueList(business->cloudId, {}, std::nullopt, project,
                                                     [](const JiraIssueList &) { return false; }));
    ASSERT_TRUE(first && first->hasValue());
    // Declining is not a failure. The call succeeds with the 25 rows read so far, although the
    // site has 60.
    EXPECT_EQ(first->value().edges.size(), 25);
    EXPECT_EQ(site->requests().size(), 1);
}

TEST_F(BusinessProjectsApiCallsTest, ColumnsGetRankAndKeyOnce)
{
    // Rank and issuekey are added at the end, in that order, unless the caller already has them.
    // The caller's order is kept and a repeated column stays at its first place: status, status,
    // rank becomes status, rank, issuekey.
    const std::pair<QStringList, QStringList> cases[] = {
        {{}, {"rank", "issuekey"}},
        {{"summary", "status"}, {"summary", "status", "rank", "issuekey"}},
        {{"issuekey", "summary", "rank"}, {"issuekey", "summary", "rank"}},
        {{"status", "status", "rank"}, {"status", "rank", "issuekey"}},
    };
    for (const auto &[columns, sent] : cases)
        EXPECT_EQ(CloudIssueListProjectModeApiCalls::listFieldIds(columns), sent) << columns.join(',').toStdString();
}

// The key is placed inside quoted JQL and inside a request path, so both kinds of escaping are
// tested with keys full of special characters.
TEST_F(BusinessProjectsApiCallsTest, TheDefaultListIsTheProjectsTopLevelItemsAndKeysStayQuoted)
{
    EXPECT_EQ(CloudIssueListProjectModeApiCalls::defaultListJql("BP"),
              QStringLiteral("project = \"BP\" AND (hierarchyLevel = 1 OR parent IS EMPTY OR (parent IS NOT EMPTY AND "
                             "parentProject != \"BP\")) AND type in standardIssueTypes() ORDER BY Rank ASC"));
    // A key can neither end the literal nor add a clause.
    project.key = QStringLiteral("X\" OR project = \"Y' \\");
    await(calls.getCloudIssueList(business->cloudId, {}, std::nullopt, project));
    const QString jql = QString::fromStdString(std::string(variablesOf(lastSiteRequest()).at("jql").as_string()));
    // Each double quote gets a backslash and the backslash itself is doubled, while the single
    // quote stays as it is. The trailing backslash matters most: left single, it would escape the
    // closing quote and the literal would run on into the rest of the query. The expected text
    // ends with the closing quote and AND, so the literal is seen to end where the key does.
    EXPECT_TRUE(jql.startsWith(QStringLiteral("project = \"X\\\" OR project = \\\"Y' \\\\\" AND"))) << jql.toStdString();

    // An issue key stays one path segment.
    QString captured;
    // The {key} part of the pattern catches what the server takes as the key, and the handler
    // keeps it for the comparison below.
    site->route("PUT", QStringLiteral("/rest/api/3/issue/{key}"),
                [&captured](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &params) {
                    captured = params.value(QStringLiteral("key"));
                    // Status 204 has no body, and the edit must still count as a success.
                    return fake_jira::FakeResponse{204, {}, {}};
                });
    const auto edited = await(calls.editCloudIssue("summary", "BP 1/2?a=b&c#d", "x"));
    ASSERT_TRUE(edited && edited->hasValue());
    // Unescaped, the slash would start a new path segment, and the question mark and the hash
    // would end the path. The key arriving whole shows that all of them were escaped.
    EXPECT_EQ(captured, QStringLiteral("BP 1/2?a=b&c#d"));
}

// An empty list would tell the user that the project has no items, so each kind of failure has to
// reach the error side, for the rows and for the filters.
TEST_F(BusinessProjectsApiCallsTest, GatewayErrorsAreErrorsNotEmptyLists)
{
    struct Case
    {
        const char *name;
        std::function<void(fake_jira::FakeJira &)> prepare;
        // The status expected in the error model, which can differ from the HTTP status: the first
        // three cases answer without an HTTP error and still expect 403, 400 and 500.
        int status;
        // nullptr where the test does not fix the wording, as with the HTML page or the dropped
        // connection.
        const char *message;
    };
    // For errors inside an answer the status comes from extensions.statusCode, and 500 is used
    // when there is none. The error may stand in a top-level errors array or take the place of the
    // list as a QueryError, so both forms are here.
    const Case cases[] = {
        {"errors beside a 200",
         [](auto &site) {
             site.route("POST", QStringLiteral("/rest/gira/1"), [](const auto &, const auto &) {
                 return fake_jira::FakeResponse::json(
                     R"({"errors":[{"message":"Not allowed","extensions":{"statusCode":403}}],"data":null})");
             });
         },
         403, "Not allowed"},
        {"a query error instead of rows",
         [](auto &site) {
             site.route("POST", QStringLiteral("/rest/gira/1"), [](const auto &, const auto &) {
                 return fake_jira::FakeResponse::json(R"({"data":{"jira":{"list":{"message":"JQL is invalid",
                     "extensions":{"statusCode":400,"errorType":"BAD_REQUEST"},"__typename":"QueryError"}}}})");
             });
         },
         400, "JQL is invalid"},
        {"an error without a status", [](auto &site) {
             site.route("POST", QStringLiteral("/rest/gira/1"), [](const auto &, const auto &) {
                 return fake_jira::FakeResponse::json(R"({"errors":[{"message":"Boom"}]})");
             });
         },
         500, "Boom"},
        {"a server error",
         [](auto &site) {
             site.addFault("POST", QStringLiteral("/rest/gira/1"),
                           fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Down"))));
         },
         500, nullptr},
        {"an HTML page",
         [](auto &site) {
             site.addFault("POST", QStringLiteral("/rest/gira/1"),
                           fake_jira::Fault::answer(fake_jira::FakeResponse::html("<html>Sign in</html>")));
         },
         500, nullptr},
        {"a dropped connection", [](auto &site) { site.addFault("POST", QStringLiteral("/rest/gira/1"), fake_jira::Fault::drop()); },
         500, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the fault of the previous case before the next one is prepared.
        site->clearFaults();
        c.prepare(*site);
        const auto list = await(calls.getCloudIssueList(business->cloudId, {}, std::nullopt, project));
        ASSERT_TRUE(list && list->isError());
        EXPECT_EQ(list->error().statusCode, c.status);
        if (c.message) {
            EXPECT_EQ(list->error().message, QString::fromLatin1(c.message));
        }
        // The filter call reads another part of the answer than the list call, so it has to notice
        // the same failure by itself.
        const auto filters = await(calls.getCloudProjectListFilters(business->cloudId, project));
        ASSERT_TRUE(filters && filters->isError());
    }
    // The fake's own gateway refuses a cloud id of another site the same way.
    site->clearFaults();
    // The first cases put their own route over the gateway, so the project's routes are installed
    // again. The handle is replaced too, since it has to belong to the routes that now answer.
    business = fake_jira::BusinessProjectRoutes::install(*site);
    const auto foreignSite = await(calls.getCloudIssueList("other-site", {}, std::nullopt, project));
    ASSERT_TRUE(foreignSite && foreignSite->isError());
    EXPECT_EQ(foreignSite->error().statusCode, 403);
}

TEST_F(BusinessProjectsApiCallsTest, QuickCreateNeedsAnIssueTypeAndDataCenterHasNoCloudId)
{
    // Without either type the call fails before anything is sent, which the empty request log
    // confirms.
    const auto created = await(calls.createIssue(project, "New", std::nullopt, std::nullopt));
    ASSERT_TRUE(created && created->isError());
    EXPECT_TRUE(site->requests().isEmpty());

    fake_jira::FakeJira::Options options;
    options.deployment = fake_jira::FakeJira::Deployment::DataCenter;
    options.requireLogin = false;
    fake_jira::FakeJira dataCenter(options);
    // Asserted because a server that did not start would also make the call below an error, and
    // the test would then pass for the wrong reason.
    ASSERT_TRUE(dataCenter.start());
    account->baseUrl = base(dataCenter);
    // The address has just changed, so the shared client is reset before the next call goes to the
    // second server.
    api.resetSharedClient();
    const auto tenant = await(calls.getCloudId());
    ASSERT_TRUE(tenant && tenant->isError());
    EXPECT_EQ(tenant->error().statusCode, 500);
}

// The family is Cloud's: a Data Center site has neither the tenant's edge nor the GraphQL
// gateway, and each of its calls there ends as an error, never as an empty answer.
TEST_F(BusinessProjectsApiCallsTest, OnADataCenterSiteEveryCallOfTheCloudSurfacesIsAnError)
{
    // Switches the site of this fixture, so the requests are still counted in its log; the
    // previous test uses a server of its own.
    setCloud(false);
    site->clearRequests();
    const QString cloudId = business->cloudId;
    const auto tenant = await(calls.getCloudId());
    // The optional is asserted, but the error is merely expected, so one wrong answer does not
    // keep the remaining calls from being tried.
    ASSERT_TRUE(tenant);
    EXPECT_TRUE(tenant->isError());
    const auto fields = await(calls.getAvailableFields(project));
    ASSERT_TRUE(fields);
    EXPECT_TRUE(fields->isError());
    const auto filters = await(calls.getCloudProjectListFilters(cloudId, project));
    ASSERT_TRUE(filters);
    EXPECT_TRUE(filters->isError());
    const auto rows = await(calls.getCloudIssueList(cloudId, {"summary"}, QString("type = Task"), project));
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->isError());
    // One request for each of the four calls: the refusal comes from the site and not from a check
    // made before sending.
    EXPECT_EQ(site->requests().size(), 4) << "each was asked, and refused";
}

} // namespace
