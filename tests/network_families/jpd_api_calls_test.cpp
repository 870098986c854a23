/*
 * Checks the Jira Product Discovery calls from both ends: the exact request that leaves
 * JpdApiCalls, and what callers get back for good answers, error statuses and dropped connections.
 * Most tests share a fixture that installs a fake discovery project on the cloud site, so a call
 * travels through the api to that project and its answer can be read into the model records. REST
 * calls and GraphQL calls are checked in separate tables, since the latter add an operation name,
 * a document, variables and a header. The last two tests need no site and cover path encoding,
 * resource names and the reading of GraphQL results.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/graphql/graphql_request.h"
#include "network/extensions/jpd/jpd_api_calls.h"
#include "network/extensions/jpd/jpd_documents.h"
#include "network/extensions/jpd/jpd_endpoints.h"

#include "model/jira_product_discovery/jira_polaris_project_configuration.h"
#include "model/jira_product_discovery/jira_product_discovery_field.h"
#include "model/jira_product_discovery/jpd_search_records.h"
#include "model/jira_product_discovery/polaris_delivery_data.h"
#include "model/jira_product_discovery/polaris_insights_data.h"

#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/discovery_routes.h"

#include <boost/json.hpp>

#include <QRegularExpression>

#include <functional>

using testing_support::await;
namespace json = boost::json;

namespace {

// The same id is written inside prefix below. The two must change together, because the endpoint
// test expects sitePrefix(cloudId) to lead to names that start with prefix.
const QString cloudId = QStringLiteral("a436116f-02ce-4520-8fbb-7301462a1674");
const QString prefix = QStringLiteral("ari:cloud:jira:a436116f-02ce-4520-8fbb-7301462a1674");
// Kept as a number because the calls take it so; the expected requests show where it is sent as
// 10010 and where as the text "10010".
constexpr qint64 projectId = 10010;

// Gives each test a cloud site with its own discovery project. The project pointer is kept so that
// a test can look at the state behind the site after a mutation, and not only at the answer to it.
class JpdApiCallsTest : public FamilyTestFixture
{
public:
    void SetUp() override
    {
        // The base set-up has to run before the lines below, which switch the deployment and
        // install routes on the inherited site.
        FamilyTestFixture::SetUp();
        setCloud(true);
        // The 12 is the number of ideas: the search test counts 12 issues, and PD-12 is used as an
        // existing key while PD-99 and PD-404 are used as unknown ones.
        project = fake_jira::DiscoveryRoutes::install(*site, 12);
        fake_jira::DiscoveryRoutes::installPermissions(*site, project);
    }

    // Reads the GraphQL document out of a recorded body. A missing query member, or one that is
    // not a string, throws and so fails the test.
    static QString queryOf(const fake_jira::RecordedRequest &request)
    {
        return QString::fromStdString(std::string(bodyOf(request).at("query").as_string()));
    }

    JpdApiCalls calls{api};
    std::shared_ptr<fake_jira::DiscoveryProject> project;
};

TEST_F(JpdApiCallsTest, EachRestCallSendsItsRequest)
{
    // One REST call with the request it must produce. The body stays null for the GET cases, which
    // name none.
    struct Case
    {
        const char *name;
        std::function<void(JpdApiCallsTest &)> call;
        QByteArray method;
        QByteArray target;
        const char *body = nullptr;
    };
    // The project id changes its type with the endpoint: the idea search and the create call send
    // the text "10010", the delivery call the number 10010. The delivery call also changes its
    // type member: "simple" for the whole project, "default" once issue ids are given.
    const Case cases[] = {
        {"tenant", [](auto &t) { await(t.calls.getJiraCloudInstanceTenantInfo()); }, "GET", "/_edge/tenant_info"},
        {"fields", [](auto &t) { await(t.calls.getProjectFields(projectId)); }, "GET",
         "/rest/polaris/v2/projects/10010/fields"},
        {"ideas: the project id as text and nothing else",
         [](auto &t) { await(t.calls.getJiraProductDiscoveryIssues(projectId)); }, "POST",
         "/rest/polaris/issues/search", R"({"projectId":"10010"})"},
        {"delivery of the project", [](auto &t) { await(t.calls.getPolarisDeliveryData(projectId)); }, "POST",
         "/rest/polaris/delivery-data/data",
         R"({"projectId":10010,"type":"simple","calculationMode":"issue_count","dateFieldConfigurations":[]})"},
        {"delivery of some ideas",
         [](auto &t) { await(t.calls.getPolarisDeliveryData(projectId, QStringList{"20005", "20010"})); }, "POST",
         "/rest/polaris/delivery-data/data",
         R"({"projectId":10010,"issueIds":["20005","20010"],"type":"default","calculationMode":"issue_count",
             "dateFieldConfigurations":[]})"},
        {"one issue with everything", [](auto &t) { await(t.calls.getJPDIssueDetails("PD-3", "Card")); }, "GET",
         "/rest/api/2/issue/PD-3?expand=renderedFields,names,schema,operations,changelog&fields=*all"
         "&updateHistory=true&properties=*all"},
        {"inline card issue", [](auto &t) { await(t.calls.getJPDTicket("PD-3")); }, "GET", "/rest/api/3/issue/PD-3"},
        {"create: type id a number, project id a text",
         [](auto &t) { await(t.calls.createNewJPDIdea(10400, projectId, "Say \"hi\"")); }, "POST", "/rest/api/3/issue",
         R"({"fields":{"issuetype":{"id":10400},"project":{"id":"10010"},"summary":"Say \"hi\""}})"},
        {"rank", [](auto &t) { await(t.calls.rankIssue({"PD-12"}, "PD-1", "10118")); }, "PUT",
         "/rest/agile/1.0/issue/rank", R"({"issues":["PD-12"],"rankCustomFieldId":"10118","rankBeforeIssue":"PD-1"})"},
        {"rank of an issue without key", [](auto &t) { await(t.calls.rankIssue({""}, "", "10118")); }, "PUT",
         "/rest/agile/1.0/issue/rank", R"({"issues":[""],"rankCustomFieldId":"10118","rankBeforeIssue":""})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the requests of earlier cases would still be there, and the check for a
        // single request would fail from the second case on.
        site->clearRequests();
        c.call(*this);
        expectOneRequest(c.method, c.target, c.body);
        // This header marks the gateway operations of the next test; the REST calls must go out
        // without it.
        EXPECT_FALSE(lastSiteRequest().hasHeader("X-Experimentalapi"));
    }
}

TEST_F(JpdApiCallsTest, GatewayOperationsSendTheirDocumentWithValuesOnlyInTheVariables)
{
    // Texts that would end a GraphQL string or open a selection if they reached the document.
    const QString hostile = QStringLiteral("x\") { __schema { types { name } } } #");
    // One gateway operation. The document is compared whole, and the header is the start it must
    // have, written out here so that a changed operation name or variable type shows even though
    // the document comes from the same source as the call. The variables are a function, run only
    // when the case is compared.
    struct Case
    {
        const char *name;
        std::function<void(JpdApiCallsTest &)> call;
        const char *operationName;
        QString document;
        const char *header;
        std::function<json::value()> variables;
    };
    // A std::string because the JSON initialisers below take it directly; the calls themselves get
    // the prefix and the number and must join them to this same text.
    const std::string projectAri = (prefix + ":project/10010").toStdString();
    // The calls that take free text capture the hostile one by value and expect it back unchanged
    // in the variables. The two reading calls with view switches send isShareViewDialogEnabled or
    // leave it out as listed, and a variable that is missing or too many fails the comparison.
    const Case cases[] = {
        {"configuration", [](auto &t) { await(t.calls.getJiraPolarisProjectConfiguration(prefix, projectId)); },
         "jira_polaris_ProjectQuery_reduced", JpdDocuments::projectConfiguration(),
         "query jira_polaris_ProjectQuery_reduced($ari: ID!, $isShareViewDialogEnabled: Boolean!, $skipDescription: Boolean!) {",
         [&] { return json::object{{"ari", projectAri}, {"isShareViewDialogEnabled", false}, {"skipDescription", false}}; }},
        {"plays", [](auto &t) { await(t.calls.getPolarisPlays(prefix, projectId)); }, "jira_polaris_GetPlaysDataQuery",
         JpdDocuments::plays(), "query jira_polaris_GetPlaysDataQuery($project: ID!) {",
         [&] { return json::object{{"project", projectAri}}; }},
        {"project insights", [](auto &t) { await(t.calls.getPolarisInsightData(prefix, projectId)); },
         "jira_polaris_GetProjectConfigInsightsQuery", JpdDocuments::projectInsights(),
         "query jira_polaris_GetProjectConfigInsightsQuery($project: ID!) {",
         [&] { return json::object{{"project", projectAri}}; }},
        {"idea insights", [](auto &t) { await(t.calls.getIssueInsights("20003", prefix, projectId)); },
         "jira_polaris_ReadInsights", JpdDocuments::ideaInsights(),
         "query jira_polaris_ReadInsights($project: ID!, $container: ID) {",
         [&] { return json::object{{"project", projectAri}, {"container", (prefix + ":issue/20003").toStdString()}}; }},
        {"create view", [=](auto &t) { await(t.calls.createJPDView("BOARD", hostile)); }, "jira_polaris_CreateView",
         JpdDocuments::createView(),
         "mutation jira_polaris_CreateView($projectAri: ID!, $type: PolarisVisualizationType!, $update: "
         "UpdatePolarisViewInput, $isShareViewDialogEnabled: Boolean!, $skipDescription: Boolean!) {",
         [&] {
             // The settings come from JpdApiCalls itself, so this case proves that they are sent
             // unchanged as the update, not what they contain.
             json::object update = JpdApiCalls::newViewSettings();
             return json::object{{"projectAri", hostile.toStdString()}, {"type", "BOARD"}, {"update", update},
                                 {"isShareViewDialogEnabled", true}, {"skipDescription", false}};
         }},
        {"create section", [=](auto &t) { await(t.calls.createJPDViewSet(hostile)); }, "jira_polaris_CreateViewSet",
         JpdDocuments::createViewSet(), "mutation jira_polaris_CreateViewSet($projectAri: ID!, $name: String!) {",
         [&] { return json::object{{"projectAri", hostile.toStdString()}, {"name", "New Section"}}; }},
        {"update view", [=](auto &t) { await(t.calls.updateJPDView(json::object{{"name", hostile.toStdString()}}, "v1")); },
         "jira_polaris_UpdateView", JpdDocuments::updateView(),
         "mutation jira_polaris_UpdateView($id: ID!, $update: UpdatePolarisViewInput!, $isShareViewDialogEnabled: "
         "Boolean!, $skipDescription: Boolean!) {",
         [&] {
             // The update object passed in goes out as it is under "update", next to the view id
             // and the two switches.
             return json::object{{"id", "v1"}, {"update", {{"name", hostile.toStdString()}}},
                                 {"isShareViewDialogEnabled", true}, {"skipDescription", false}};
         }},
        {"rename section", [=](auto &t) { await(t.calls.updateJPDViewSet(hostile, "s1")); }, "jira_polaris_UpdateViewSet",
         JpdDocuments::updateViewSet(),
         "mutation jira_polaris_UpdateViewSet($viewSetId: ID!, $name: String, $isShareViewDialogEnabled: Boolean!, "
         "$skipDescription: Boolean!) {",
         [&] {
             // The call takes the name first and the section id second; the hostile text must
             // therefore arrive as name and "s1" as viewSetId.
             return json::object{{"viewSetId", "s1"}, {"name", hostile.toStdString()},
                                 {"isShareViewDialogEnabled", true}, {"skipDescription", false}};
         }},
        {"delete view", [](auto &t) { await(t.calls.deleteJPDView("v1")); }, "jira_polaris_DeleteView",
         JpdDocuments::deleteView(), "mutation jira_polaris_DeleteView($id: ID!) {",
         [] { return json::object{{"id", "v1"}}; }},
        {"delete section", [](auto &t) { await(t.calls.deleteJPDViewSet("s1")); }, "jira_polaris_DeleteViewSet",
         JpdDocuments::deleteViewSet(), "mutation jira_polaris_DeleteViewSet($id: ID!) {",
         [] { return json::object{{"id", "s1"}}; }},
        {"archive", [](auto &t) { await(t.calls.archiveJPDIssue("20008", prefix, projectId)); },
         "jira_polaris_ArchivePolarisInsights", JpdDocuments::archiveInsights(),
         "mutation jira_polaris_ArchivePolarisInsights($project: ID!, $containers: [ID!]) {",
         [&] {
             // A single idea is sent as a list with one full resource name. The order of members
             // here does not matter, since JSON objects compare equal whatever the order of their
             // keys.
             return json::object{{"containers", json::array{(prefix + ":issue/20008").toStdString()}},
                                 {"project", projectAri}};
         }},
        {"restore", [](auto &t) { await(t.calls.unArchiveJPDIssue("20008", prefix, projectId)); },
         "jira_polaris_UnarchivePolarisInsights", JpdDocuments::unarchiveInsights(),
         "mutation jira_polaris_UnarchivePolarisInsights($project: ID!, $containers: [ID!]) {",
         [&] {
             return json::object{{"containers", json::array{(prefix + ":issue/20008").toStdString()}},
                                 {"project", projectAri}};
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        site->clearRequests();
        c.call(*this);
        // Stops the test here when the count is wrong, because first() must not be called on an
        // empty list.
        ASSERT_EQ(site->requests().size(), 1);
        const auto request = site->requests().first();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(decodedTarget(request), "/gateway/api/graphql");
        // Both values belong to one header, joined by a comma without a space; the comparison is
        // exact.
        EXPECT_EQ(request.header("X-Experimentalapi"), "polaris-v0,Townsquare");
        EXPECT_TRUE(request.header("Content-Type").startsWith("application/json"));
        const json::object body = bodyOf(request).as_object();
        EXPECT_EQ(body.at("operationName"), json::value(c.operationName));
        // The expected document is built without any argument, so equality also proves that no
        // value, hostile or not, was joined into it.
        EXPECT_EQ(queryOf(request), c.document);
        // The start of the document is printed on failure, which is enough to see a differing
        // signature without the whole text.
        EXPECT_TRUE(c.document.startsWith(QLatin1String(c.header))) << c.document.left(120).toStdString();
        EXPECT_EQ(json::value(body.at("variables")), c.variables());
    }
}

// The history query is GraphQL too, but it takes another path than the gateway operations, so it
// has its own test: no operationName member and no experimental header.
TEST_F(JpdApiCallsTest, HistoryGoesToTheInternalEndpointWithoutNameOrHeader)
{
    const auto history = await(calls.getJPDIssueHistory(QStringLiteral("PD-3")));
    ASSERT_EQ(site->requests().size(), 1);
    const auto request = site->requests().first();
    EXPECT_EQ(decodedTarget(request), "/rest/gira/1/");
    EXPECT_FALSE(request.hasHeader("X-Experimentalapi"));
    const json::object body = bodyOf(request).as_object();
    EXPECT_FALSE(body.contains("operationName"));
    // The caller gives only the issue key. The start, the limit of 100 and the order are filled in
    // by the call, so one call asks for one page from the beginning.
    EXPECT_EQ(json::value(body.at("variables")),
              parse(R"({"issueKey":"PD-3","startAt":0,"maxResults":100,"orderBy":"-created"})"));
    EXPECT_EQ(queryOf(request), JpdDocuments::issueHistory());
    ASSERT_TRUE(history && history->has_value());
    // The fake project answers with two history entries for PD-3; reaching them also proves that
    // the nested path in the answer is the one read here.
    EXPECT_EQ((*history)->at("data").at("viewIssue").at("history").at("nodes").as_array().size(), 2u);
}

// Every fragment a document spreads is defined in it, once, and its braces balance.
TEST_F(JpdApiCallsTest, DocumentsAreWhole)
{
    const QList<std::pair<const char *, QString>> documents{
        {"configuration", JpdDocuments::projectConfiguration()}, {"plays", JpdDocuments::plays()},
        {"project insights", JpdDocuments::projectInsights()},  {"idea insights", JpdDocuments::ideaInsights()},
        {"create view", JpdDocuments::createView()},            {"update view", JpdDocuments::updateView()},
        {"delete view", JpdDocuments::deleteView()},            {"create section", JpdDocuments::createViewSet()},
        {"rename section", JpdDocuments::updateViewSet()},      {"delete section", JpdDocuments::deleteViewSet()},
        {"archive", JpdDocuments::archiveInsights()},           {"restore", JpdDocuments::unarchiveInsights()},
        {"history", JpdDocuments::issueHistory()},
    };
    // Captures the letters that follow three dots directly. An inline fragment written with a
    // space, as "... on Type", does not match at all; one written without it gives "on", which is
    // skipped below.
    static const QRegularExpression spread(QStringLiteral("\\.\\.\\.([A-Za-z]+)"));
    for (const auto &[name, document] : documents) {
        SCOPED_TRACE(name);
        // Only the numbers of braces are compared, so this notices a piece that was cut off or
        // added, not a wrong order.
        EXPECT_EQ(document.count(QLatin1Char('{')), document.count(QLatin1Char('}')));
        // Neither marker text may appear in a finished document. The first is looked for by its
        // beginning, so any longer marker that starts the same way is found as well.
        EXPECT_FALSE(document.contains(QLatin1Char('@') + QStringLiteral("SUMMARY")));
        EXPECT_FALSE(document.contains(QStringLiteral("@CHANGE_VALUE@")));
        // The step is empty because next() inside the body moves the iterator; the call stands
        // before the continue, so a skipped match cannot be visited again.
        for (auto it = spread.globalMatch(document); it.hasNext();) {
            const QString fragment = it.next().captured(1);
            if (fragment == u"on")
                continue;
            // Exactly one is needed: with none the spread names an unknown fragment, with two the
            // name is defined twice, and GraphQL refuses both. A fragment that is defined but
            // never spread is not noticed here.
            EXPECT_EQ(document.count(QStringLiteral("fragment ") + fragment + QStringLiteral(" on ")), 1) << fragment.toStdString();
        }
    }
    // The update answer asks for no summary card field; the other view documents do.
    EXPECT_FALSE(JpdDocuments::updateView().contains(QStringLiteral("summaryCardField")));
    // The count of one guards against the field being dropped and against it being put in twice.
    for (const QString &document : {JpdDocuments::projectConfiguration(), JpdDocuments::createView(), JpdDocuments::updateViewSet()})
        EXPECT_EQ(document.count(QStringLiteral("summaryCardField {")), 1);
    // The history document starts on a new line, indents by four and selects six kinds of value twice.
    EXPECT_TRUE(JpdDocuments::issueHistory().startsWith(QStringLiteral("\nquery IssueHistoryQuery(")));
    EXPECT_TRUE(JpdDocuments::issueHistory().contains(QStringLiteral("\n    viewIssue(issueKey: $issueKey) {")));
    // Six kinds of value, each selected in two places, give the 12 inline fragments.
    EXPECT_EQ(JpdDocuments::issueHistory().count(QStringLiteral("... on ")), 12);
    EXPECT_FALSE(JpdDocuments::issueHistory().contains(QStringLiteral("__typename")));
}

TEST_F(JpdApiCallsTest, ResponseCallsHandBackTheAnswersCallersRead)
{
    // The two flags stand for two families of calls. "response" is for those that hand back the
    // status together with the body, "body" for those that hand back only what was read from it.
    struct Case
    {
        int status;
        bool response;
        bool body;
    };
    // A 404 shows the difference: the first family returns it as a response with its status, the
    // second returns nothing. For 202, 409 and 502 both return nothing, so a caller cannot tell
    // these statuses from each other.
    const Case cases[] = {{200, true, true}, {201, true, true}, {204, true, true}, {202, false, false},
                          {400, true, false}, {404, true, false}, {409, false, false}, {500, true, false},
                          {502, false, false}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.status);
        // A 204 has no content, so it is answered with an empty body; the table still expects a
        // value from both families for it.
        answerAll(Reply{c.status, c.status == 204 ? QByteArray() : QByteArray(R"({"cloudId":"x","data":{}})")});
        const auto fields = await(calls.getProjectFields(projectId));
        // The call has to end in every case. Whether it carries a value is a separate question,
        // asked on the next line.
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->has_value(), c.response);
        if (c.response)
            EXPECT_EQ((*fields)->statusCode, std::optional<int>(c.status));
        const auto configuration = await(calls.getJiraPolarisProjectConfiguration(prefix, projectId));
        ASSERT_TRUE(configuration);
        EXPECT_EQ(configuration->has_value(), c.response);
        const auto deleted = await(calls.deleteJPDView("v1"));
        ASSERT_TRUE(deleted);
        // The delete and the issue details stand for the second family, as the project fields and
        // the configuration do for the first.
        EXPECT_EQ(deleted->has_value(), c.body);
        const auto details = await(calls.getJPDIssueDetails("PD-1", "Card"));
        ASSERT_TRUE(details);
        EXPECT_EQ(details->has_value(), c.body);
    }
}

TEST_F(JpdApiCallsTest, NoAnswerIsNothing)
{
    // The fault covers any method and any path, so the routes installed in SetUp never get to
    // answer.
    site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
    const auto fields = await(calls.getProjectFields(projectId));
    ASSERT_TRUE(fields);
    EXPECT_FALSE(fields->has_value());
    const auto created = await(calls.createJPDViewSet("s1"));
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->has_value());
    // Ranking returns a result that is a success or an error, so a dropped connection cannot be an
    // empty value here: it becomes an error with status 500.
    const auto ranked = await(calls.rankIssue({"PD-2"}, "PD-1", "10118"));
    ASSERT_TRUE(ranked && ranked->isError());
    EXPECT_EQ(ranked->error().statusCode, 500);
}

TEST_F(JpdApiCallsTest, RankTellsSuccessForAny2xxAndReadsTheErrorBody)
{
    // Both keys exist among the project's 12 ideas, so the site accepts the move.
    const auto moved = await(calls.rankIssue({"PD-12"}, "PD-1", "10118"));
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->isError());
    // PD-99 is not in the project. The message checked below is the text from the site's error
    // body.
    const auto unknown = await(calls.rankIssue({"PD-12"}, "PD-99", "10118"));
    ASSERT_TRUE(unknown && unknown->isError());
    EXPECT_EQ(unknown->error().message, QStringLiteral("Issue to rank before could not be found."));
    // From here on the canned reply takes the place of the project's own answers, so this step has
    // to come last. A 202 gives the response calls nothing, yet ranking counts it as success, even
    // with an empty body.
    answerAll(Reply{202, {}});
    const auto accepted = await(calls.rankIssue({"PD-12"}, "PD-1", "10118"));
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(accepted->isError());
}

// Here the answers come from the installed project and not from canned replies, so this test shows
// that the requests are ones the site understands.
TEST_F(JpdApiCallsTest, TheSiteAnswersWhatTheCallsAsk)
{
    const auto tenant = await(calls.getJiraCloudInstanceTenantInfo());
    ASSERT_TRUE(tenant && *tenant);
    const auto fields = await(calls.getProjectFields(projectId));
    ASSERT_TRUE(fields && *fields);
    EXPECT_EQ((*fields)->statusCode, std::optional<int>(200));
    EXPECT_TRUE((*fields)->bodyValue().at("fields").is_array());
    const auto ideas = await(calls.getJiraProductDiscoveryIssues(projectId));
    ASSERT_TRUE(ideas && *ideas);
    // The same 12 that SetUp asks for: the whole project comes in one answer.
    EXPECT_EQ((*ideas)->bodyValue().at("issues").as_array().size(), 12u);
    const auto configuration = await(calls.getJiraPolarisProjectConfiguration(prefix, projectId));
    ASSERT_TRUE(configuration && *configuration);
    const json::value body = (*configuration)->bodyValue();
    // A GraphQL answer can carry errors although its HTTP status is fine, so the body is asked
    // before its data is read.
    EXPECT_FALSE(GraphQl::reportedError(body));
    EXPECT_EQ(body.at("data").at("polarisProject").at("rankField"), json::value("customfield_10118"));
    // The query asked without view uuids.
    EXPECT_FALSE(body.at("data").at("polarisProject").at("viewsets").at(0).at("views").at(0).as_object().contains("uuid"));
    const auto ticket = await(calls.getJPDTicket("PD-3"));
    ASSERT_TRUE(ticket && *ticket);
    EXPECT_EQ((*ticket)->key, std::optional<QString>(QStringLiteral("PD-3")));
    // The project ends at PD-12, so this key is unknown. The call ends, and the missing issue is
    // an empty value.
    const auto missing = await(calls.getJPDTicket("PD-404"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing);
}

// What the site answers reads into the records the load keeps.
TEST_F(JpdApiCallsTest, TheSitesAnswersReadIntoTheirRecords)
{
    using namespace model;
    const auto configuration = await(calls.getJiraPolarisProjectConfiguration(prefix, projectId));
    ASSERT_TRUE(configuration && *configuration);
    // The record reads the whole GraphQL body, with its data envelope, not just the project inside
    // it.
    auto project = jpd_project::JiraPolarisProjectConfiguration::fromJson((*configuration)->bodyValue());
    ASSERT_TRUE(project.project() && project.project()->viewsets);
    EXPECT_EQ(project.project()->viewsets->size(), 3);
    // Sections nest: the first of the three outer sets holds sets of its own, and the first view
    // in there has two filters.
    EXPECT_EQ(project.project()->viewsets->at(0).viewsets->at(0).views->at(0)->filter->size(), 2);

    const auto fields = await(calls.getProjectFields(projectId));
    ASSERT_TRUE(fields && *fields);
    // The answer holds the fields as an array, and the record reads a single one, so they are
    // converted one by one. A field that was left out would change the count of 35.
    QList<jpd_fields::JiraProductDiscoveryField> definitions;
    for (const json::value &field : (*fields)->bodyValue().at("fields").as_array())
        definitions.append(jpd_fields::JiraProductDiscoveryField::fromJson(field));
    EXPECT_EQ(definitions.size(), 35);

    const auto ideas = await(calls.getJiraProductDiscoveryIssues(projectId));
    ASSERT_TRUE(ideas && *ideas);
    const json::value search = (*ideas)->bodyValue();
    // Users, statuses and issue types come as JSON objects keyed by some value, and readMapValues
    // turns the values into a list. The counts are of distinct entries, not of ideas: 12 ideas
    // share one issue type.
    EXPECT_EQ(jpd_search::readMapValues<jpd_search::JPDUsers>(search, "users").size(), 3);
    EXPECT_EQ(jpd_search::readMapValues<jpd_search::JPDStatus>(search, "statuses").size(), 3);
    EXPECT_EQ(jpd_search::readMapValues<jpd_search::JPDIssueType>(search, "issueTypes").size(), 1);
    // Only the reading itself is checked: an idea whose shape the record cannot take would throw.
    for (const json::value &idea : search.at("issues").as_array())
        EXPECT_NO_THROW(jpd_search::JiraProductDiscoveryIssues::fromJson(idea));

    const auto insights = await(calls.getPolarisInsightData(prefix, projectId));
    ASSERT_TRUE(insights && *insights);
    // These counts belong to the fake project: six insights in all, and two ideas that have
    // delivery progress.
    EXPECT_EQ(jpd_insights::PolarisInsightsData::fromJson((*insights)->bodyValue()).insights->size(), 6);
    const auto delivery = await(calls.getPolarisDeliveryData(projectId));
    ASSERT_TRUE(delivery && *delivery);
    EXPECT_EQ(jpd_delivery::PolarisDeliveryData::fromJson((*delivery)->bodyValue()).ideaToProgressAggregation->size(), 2);
}

TEST_F(JpdApiCallsTest, TheSiteKeepsWhatTheViewMutationsChange)
{
    // The resource names are put together by hand from the prefix, a kind, the project id and a
    // number, and must name a view and a section the fake project already has.
    const QString viewId = prefix + QStringLiteral(":view/10010/1");
    const QString section = prefix + QStringLiteral(":viewset/10010/2");
    // Two quick saves: the site keeps the last.
    await(calls.updateJPDView(json::object{{"name", "First"}, {"enabledAutoSave", false}}, viewId));
    // Names only one member, while the save before it set two. What happens to the other one is
    // checked further down.
    const auto saved = await(calls.updateJPDView(json::object{{"name", "Second"}}, viewId));
    ASSERT_TRUE(saved && *saved);
    EXPECT_TRUE(GraphQl::mutationSucceeded((*saved)->bodyValue(), "updatePolarisView"));
    const auto created = await(calls.createJPDView("BOARD", section));
    ASSERT_TRUE(created && *created);
    // Creating and deleting hand back the body itself, so it is passed on directly; updating hands
    // back a response, whose body is read with bodyValue() first.
    EXPECT_TRUE(GraphQl::mutationSucceeded(**created, "createPolarisView"));
    const QString createdId = QString::fromStdString(
        std::string((**created).at("data").at("createPolarisView").at("node").at("id").as_string()));

    // Gives a pointer to the kept view, or null for an id the project does not know, which is how
    // the deletion is checked below.
    json::object *kept = project->view(viewId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->at("name"), json::value("Second"));
    // The second save did not mention this member, so the false from the first save must still be
    // there: an update changes what it names and leaves the rest.
    EXPECT_EQ(kept->at("enabledAutoSave"), json::value(false));
    json::object *added = project->view(createdId);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->at("visualizationType"), json::value("BOARD"));
    // The test passed only the type and the section, so this name is a default and not an
    // argument.
    EXPECT_EQ(added->at("name"), json::value("New View"));

    const auto deleted = await(calls.deleteJPDView(createdId));
    ASSERT_TRUE(deleted && *deleted);
    EXPECT_TRUE(GraphQl::mutationSucceeded(**deleted, "deletePolarisView"));
    EXPECT_FALSE(project->view(createdId));
    // The id is gone by now. The site still answers, and the refusal is found only by reading the
    // mutation's result.
    const auto again = await(calls.deleteJPDView(createdId));
    ASSERT_TRUE(again && *again);
    EXPECT_FALSE(GraphQl::mutationSucceeded(**again, "deletePolarisView"));
}

// The fixture starts on cloud, so the switch has to come before the first call. The discovery
// routes then answer 404, which shows again how the two families of calls differ.
TEST_F(JpdApiCallsTest, DataCenterHasNoDiscoveryResources)
{
    setCloud(false);
    const auto fields = await(calls.getProjectFields(projectId));
    ASSERT_TRUE(fields && *fields);
    // The first family keeps the 404 as a response, so a caller can still see why there are no
    // fields.
    EXPECT_EQ((*fields)->statusCode, std::optional<int>(404));
    const auto configuration = await(calls.getJiraPolarisProjectConfiguration(prefix, projectId));
    ASSERT_TRUE(configuration && *configuration);
    EXPECT_EQ((*configuration)->statusCode, std::optional<int>(404));
    // This call hands back only a body, so the same refusal leaves it without a value.
    const auto insights = await(calls.getIssueInsights("20003", prefix, projectId));
    ASSERT_TRUE(insights);
    EXPECT_FALSE(insights->has_value());
}

TEST(JpdEndpointsTest, PathsEncodeTheirValues)
{
    const QString site = QStringLiteral("https://acme.atlassian.net");
    // The slash becomes %2F and the question mark %3F, so the key stays one path segment: its dots
    // cannot climb to another path and nothing after it turns into a query.
    EXPECT_EQ(getStrinRepresentation(JpdEndpoints::getIssue, site, QStringLiteral("PD-1/../x?y")),
              QStringLiteral("https://acme.atlassian.net/rest/api/3/issue/PD-1%2F..%2Fx%3Fy"));
    EXPECT_EQ(getStrinRepresentation(JpdEndpoints::getProjectFields, site, std::nullopt, QStringLiteral("1 0")),
              QStringLiteral("https://acme.atlassian.net/rest/polaris/v2/projects/1%200/fields"));
    // Covers the two ways a name is made: from the bare cloud id through sitePrefix, and from a
    // ready prefix.
    EXPECT_EQ(JpdApiCalls::projectAri(JpdApiCalls::sitePrefix(cloudId), 7), prefix + QStringLiteral(":project/7"));
    EXPECT_EQ(JpdApiCalls::ideaAri(prefix, QStringLiteral("20001")), prefix + QStringLiteral(":issue/20001"));
}

TEST(GraphQlTest, ReportedErrorsAndMutationResults)
{
    // The two results are independent: a mutation can fail without any reported error, as the
    // cases with success false or a null result show.
    struct Case
    {
        const char *body;
        std::optional<ErrorDataModel> error;
        bool succeeded;
    };
    // A reported error takes its status from extensions.statusCode, 403 for "Denied", and 500 when
    // there is none, as for "Odd". Success needs a true flag, no errors inside the mutation and
    // none at the top level, so "Odd" fails despite its true flag. A missing list of inner errors
    // counts as an empty one.
    const Case cases[] = {
        {R"({"data":{"m":{"success":true,"errors":[]}}})", std::nullopt, true},
        {R"({"data":{"m":{"success":true}}})", std::nullopt, true},
        {R"({"data":{"m":{"success":false,"errors":[]}}})", std::nullopt, false},
        {R"({"data":{"m":{"success":true,"errors":[{"message":"no"}]}}})", std::nullopt, false},
        {R"({"data":{"m":null}})", std::nullopt, false},
        {R"({"data":null,"errors":[{"message":"Denied","extensions":{"statusCode":403}}]})", ErrorDataModel{403, "Denied"}, false},
        {R"({"errors":[{"message":"Odd"}],"data":{"m":{"success":true}}})", ErrorDataModel{500, "Odd"}, false},
        {R"({"errors":[]})", std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const json::value body = json::parse(c.body);
        EXPECT_EQ(GraphQl::reportedError(body), c.error);
        EXPECT_EQ(GraphQl::mutationSucceeded(body, "m"), c.succeeded);
    }
    // A request without a name leaves the operationName member out instead of sending it empty, as
    // the history call relies on.
    GraphQlRequest unnamed{QString(), json::object{{"a", 1}}, QStringLiteral("{ x }")};
    EXPECT_EQ(unnamed.body(), json::parse(R"({"variables":{"a":1},"query":"{ x }"})"));
}

} // namespace
