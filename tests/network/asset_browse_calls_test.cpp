// The Assets reads of the browse screens against the fake site, on Cloud and Data Center.
#include "support/rest/family_test_fixture.h"

#include "network/extensions/assets/asset_api_calls.h"
#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

#include <functional>

namespace {

// Fixture in which a test starts signed in by cookie on Cloud. Tests of the server side switch
// with setCloud(false), and script the fake site's replies through answerAll or addFault before
// making the call they check.
class AssetBrowseCallsTest : public FamilyTestFixture
{
public:
    // The base set-up comes first because signIn and setCloud act on the fixture it prepares. The
    // same order, signIn and then setCloud, is used again where a test changes account midway.
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        signIn(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=site-session"));
        setCloud(true);
    }

    // Tests keep the returned object in a local until the read is over: a coroutine member
    // function holds only a pointer to its object, so the object must outlive the run inside
    // finished.
    AssetApiCalls calls() { return AssetApiCalls(api); }

    // Drives one coroutine to its end and hands over its value, so the tests read like blocking
    // code. A refusal or a malformed answer must come back inside the Result; an exception counts
    // as a test failure here.
    template <class T>
    T finished(QCoro::Task<T> task)
    {
        auto outcome = run(std::move(task));
        // The streamed text is evaluated only when the expectation fails, so thrown is
        // dereferenced only when it holds something.
        EXPECT_FALSE(outcome.thrown) << outcome.thrown->toStdString();
        if (!outcome.value)
            ADD_FAILURE() << "the call did not finish";
        return std::move(*outcome.value);
    }

    // Reads one page of type 23 in schema 3 with a single filter. The header and page tests share
    // it, so they can compare answers without repeating the arguments; the page defaults to the
    // first.
    Result<NavlistPage> navlistPage(int page = 1)
    {
        AssetApiCalls assets = calls();
        return finished(assets.getObjectsByNavlist(boost::json::array{boost::json::object{{"attr", "x"}}},
                                                   QStringLiteral("23"), page, QStringLiteral("ws 1"),
                                                   QStringLiteral("3")));
    }
};

// The space is deliberate: it can't travel raw in a request line, while the expected targets below
// show it decoded, as in "workspace/ws 1/v1".
const QString kWs = QStringLiteral("ws 1");

// One read with the request it must produce on each deployment. The call takes the fixture as an
// argument because the captureless lambdas need finished, and it discards the result since only
// the request matters.
struct RequestCase
{
    const char *name;
    std::function<void(AssetBrowseCallsTest &, AssetApiCalls &)> call;
    ExpectedRequest cloud;
    /// Nothing is sent on Data Center when the target is empty.
    ExpectedRequest dataCenter;
};

TEST_F(AssetBrowseCallsTest, EachReadSendsItsRequestOnEachDeployment)
{
    using A = AssetBrowseCallsTest;
    // Bodies are written as exact text, so key order and null count too: a navlist without a
    // schema sends "objectSchemaId":null and keeps the key. The two deployments get identical
    // navlist bodies and differ only in the path, where the server form has no workspace.
    const std::vector<RequestCase> cases{
        {"workspace", [](A &t, AssetApiCalls &c) { t.finished(c.getAssetsWorkspace()); },
         {"GET", "/rest/servicedeskapi/assets/workspace"}, {}},
        {"schemas", [](A &t, AssetApiCalls &c) { t.finished(c.getListOfObjectSchemas(QStringLiteral("X"), kWs)); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/objectschema/list"},
         {"GET", "/rest/insight/1.0/objectschema/list"}},
        {"types", [](A &t, AssetApiCalls &c) { t.finished(c.getListOfObjecttypes(QStringLiteral("3"), kWs)); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/objectschema/3/objecttypes/flat?includeObjectCounts=true"},
         {"GET", "/rest/insight/1.0/objectschema/3/objecttypes/flat"}},
        {"concrete types",
         [](A &t, AssetApiCalls &c) { t.finished(c.getObjectTypesExecludesAbstracts(QStringLiteral("3"), kWs)); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/objectschema/3/objecttypes?excludeAbstract=true"},
         {"GET", "/rest/insight/1.0/objectschema/3/objecttypes/flat"}},
        {"type search", [](A &t, AssetApiCalls &c) { t.finished(c.rapidSearchObjecttypes(QStringLiteral("a &b"), kWs)); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/rapidsearch/objecttype?searchTerm=a &b"}, {}},
        {"object search", [](A &t, AssetApiCalls &c) { t.finished(c.rapidSearchObjects(QStringLiteral("lap"), kWs)); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/rapidsearch/object?searchTerm=lap"}, {}},
        {"navlist page 2",
         [](A &t, AssetApiCalls &c) {
             // The page number travels in the body, not in the URL: asking for page 2 gives
             // "page":2 beside the fixed 25 results per page.
             t.finished(c.getObjectsByNavlist(boost::json::array{boost::json::object{{"attr", "x"}}},
                                              QStringLiteral("23"), 2, kWs, QStringLiteral("3")));
         },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/navlist",
          R"({"filters":[{"attr":"x"}],"page":2,"asc":1,"resultsPerPage":25,"objectSchemaId":"3","objectTypeId":"23"})"},
         {"POST", "/rest/insight/1.0/object/navlist",
          R"({"filters":[{"attr":"x"}],"page":2,"asc":1,"resultsPerPage":25,"objectSchemaId":"3","objectTypeId":"23"})"}},
        {"navlist without a schema",
         [](A &t, AssetApiCalls &c) { t.finished(c.getObjectsByNavlist({}, QStringLiteral("23"), 1, kWs)); },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/navlist",
          R"({"filters":[],"page":1,"asc":1,"resultsPerPage":25,"objectSchemaId":null,"objectTypeId":"23"})"},
         {"POST", "/rest/insight/1.0/object/navlist",
          R"({"filters":[],"page":1,"asc":1,"resultsPerPage":25,"objectSchemaId":null,"objectTypeId":"23"})"}},
        {"aql navlist",
         [](A &t, AssetApiCalls &c) {
             // The quotes in the query are escaped once, by the JSON writer, so Name like "a"
             // arrives unchanged after parsing. This body has its own key order, with the page
             // last.
             t.finished(c.getObjectsByAqlNavlist(QStringLiteral("Name like \"a\""), QStringLiteral("3"),
                                                 QStringLiteral("23"), 3, kWs));
         },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/navlist/aql",
          R"({"qlQuery":"Name like \"a\"","resultsPerPage":25,"objectSchemaId":"3","objectTypeId":"23","page":3})"},
         {"POST", "/rest/insight/1.0/object/navlist/aql",
          R"({"qlQuery":"Name like \"a\"","resultsPerPage":25,"objectSchemaId":"3","objectTypeId":"23","page":3})"}},
        {"aql in a schema",
         [](A &t, AssetApiCalls &c) {
             // The caller's query is put in parentheses before the schema condition is joined to
             // it. Without them AND would bind tighter than OR, and Name = B would match outside
             // schema 3. An id such as 1" OR 1=1 goes in as one quoted, escaped string, so it
             // can't add a condition of its own.
             t.finished(c.getObjectsByAql(QStringLiteral("Name = A OR Name = B"), QStringLiteral("3"), kWs));
         },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/aql",
          R"J({"qlQuery":"objectSchemaId = 3 AND (Name = A OR Name = B)"})J"},
         {}},
        {"aql anywhere",
         [](A &t, AssetApiCalls &c) { t.finished(c.getObjectsByAql(QStringLiteral("Key = \"IT-1\""), std::nullopt, kWs)); },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/aql", R"({"qlQuery":"Key = \"IT-1\""})"}, {}},
        {"aql of a schema alone",
         [](A &t, AssetApiCalls &c) { t.finished(c.getObjectsByAql(QString(), QStringLiteral("1\" OR 1=1"), kWs)); },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/aql",
          R"({"qlQuery":"objectSchemaId = \"1\\\" OR 1=1\""})"},
         {}},
        {"delete attachment", [](A &t, AssetApiCalls &c) { t.finished(c.deleteAssetAttachment(kWs, QStringLiteral("77"), 5)); },
         {"DELETE", "/gateway/api/jsm/assets/workspace/ws 1/v1/attachments", R"({"objectId":"77","attachmentIds":[5]})"},
         {}},
    };
    // An empty object isn't a valid answer to several of these reads. That does no harm, because
    // they report it as an error in their Result and the request has already been recorded.
    answerAll({200, "{}"});
    for (bool cloud : {true, false}) {
        setCloud(cloud);
        for (const RequestCase &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (cloud ? " on Cloud" : " on Data Center"));
            // Cleared before each case, so that the single-request check and the no-request check
            // see this call alone and not the one before it.
            site->clearRequests();
            AssetApiCalls assets = calls();
            c.call(*this, assets);
            const ExpectedRequest &expected = cloud ? c.cloud : c.dataCenter;
            // An empty target is the table's mark for a call that must stay silent on this
            // deployment. The continue skips the request check, which would otherwise look for a
            // request that was never sent.
            if (expected.target.isEmpty()) {
                EXPECT_TRUE(site->requests().isEmpty()) << "a Cloud-only read sends nothing to a server";
                continue;
            }
            expectOneRequest(expected.method, expected.target, expected.body);
        }
    }
}

// Covers three requests in turn: a navlist and a delete under the cookie account, then a navlist
// under a token account. The origin headers must be there for the first two and gone for the
// third.
TEST_F(AssetBrowseCallsTest, NavlistAndWritesCarryTheSiteOriginHeadersOnlyForACookieAccount)
{
    answerAll({200, R"({"objectEntries":[],"objectTypeAttributes":[],"totalFilterCount":0})"});
    ASSERT_FALSE(navlistPage().isError());
    fake_jira::RecordedRequest sent = lastSiteRequest();
    EXPECT_EQ(sent.header("Accept"), "application/json");
    EXPECT_EQ(sent.header("Origin"), base(*site).toUtf8());
    EXPECT_EQ(sent.header("Sec-Fetch-Mode"), "cors");
    EXPECT_EQ(sent.header("Sec-Fetch-Site"), "cross-site");
    // Compared as bytes and not as parsed JSON, so a change in key order fails even when the
    // content is equal.
    EXPECT_EQ(sent.body, QByteArray(R"({"filters":[{"attr":"x"}],"page":1,"asc":1,"resultsPerPage":25,)"
                                    R"("objectSchemaId":"3","objectTypeId":"23"})"))
        << "the server's key order";

    AssetApiCalls assets = calls();
    finished(assets.deleteAssetAttachment(kWs, QStringLiteral("77"), 5));
    EXPECT_EQ(lastSiteRequest().header("Origin"), base(*site).toUtf8());
    // Passes when Accept is absent or holds something else, because the network stack may add a
    // default of its own. Only an explicit application/json on the delete fails.
    EXPECT_FALSE(lastSiteRequest().hasHeader("Accept") &&
                 lastSiteRequest().header("Accept") == "application/json");

    // After the switch to a token login the navlist must keep its gateway path and its JSON
    // Accept, and drop Origin and Sec-Fetch-Mode.
    signIn(QStringLiteral("generate_token"), QStringLiteral("Basic ZGVtbzp0b2tlbg=="));
    setCloud(true);
    ASSERT_FALSE(navlistPage().isError());
    sent = lastSiteRequest();
    EXPECT_EQ(sent.path, QStringLiteral("/gateway/api/jsm/assets/workspace/ws 1/v1/object/navlist"))
        << "a token account reads through the site's gateway too";
    EXPECT_EQ(sent.header("Accept"), "application/json");
    EXPECT_FALSE(sent.hasHeader("Origin"));
    EXPECT_FALSE(sent.hasHeader("Sec-Fetch-Mode"));
}

TEST_F(AssetBrowseCallsTest, SchemasAreReadFromEitherDeploymentsAnswer)
{
    // ids and idsAsInt run in parallel, one entry per schema in the answer. A null idsAsInt entry
    // means the answer had no numeric id.
    struct Case
    {
        const char *name;
        bool cloud;
        const char *answer;
        QStringList ids;
        QList<std::optional<qint64>> idsAsInt;
    };
    // Cloud sends "3" as text, which leaves idAsInt empty; a server sends 3, which fills both
    // forms. An entry without an id is kept with an empty one, so the second row yields two
    // schemas. A Cloud answer without values is an empty list, not an error.
    const std::vector<Case> cases{
        {"Cloud values", true, R"({"values":[{"id":"3","name":"IT","workspaceId":"ws 1","objectCount":4}]})", {"3"},
         {std::nullopt}},
        {"Cloud without values", true, R"({"startAt":0})", {}, {}},
        {"server object", false, R"({"objectschemas":[{"id":3,"name":"IT","objectCount":4},{"name":"No id"}]})",
         {"3", ""}, {3, std::nullopt}},
        {"server bare list", false, R"([{"id":7,"name":"HR","status":"Ok"}])", {"7"}, {7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCloud(c.cloud);
        answerAll({200, c.answer});
        AssetApiCalls assets = calls();
        const auto read = finished(assets.getListOfObjectSchemas(QStringLiteral("ObjectSchemasListBloc"), kWs));
        ASSERT_FALSE(read.isError()) << read.error().message.toStdString();
        // Must be an ASSERT: the loop indexes the result by the expected count, so a shorter list
        // has to stop the test here.
        ASSERT_EQ(read.value().size(), c.ids.size());
        for (qsizetype i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(read.value().at(i).id, c.ids.at(i));
            EXPECT_EQ(read.value().at(i).idAsInt, c.idsAsInt.at(i));
            if (!c.cloud)
                EXPECT_EQ(read.value().at(i).workspaceId, QString()) << "a server has no workspace";
        }
    }

    // A 200 answer that can't be read gets the same kNotAnswered status as a lost connection, so
    // callers can't tell the two apart by status. The strictness belongs to this read: the type
    // list below accepts an objectCount of "12".
    setCloud(false);
    answerAll({200, R"({"objectschemas":[{"id":3,"objectCount":"4"}]})"});
    AssetApiCalls assets = calls();
    const auto wrongKind = finished(assets.getListOfObjectSchemas(QString(), kWs));
    ASSERT_TRUE(wrongKind.isError()) << "a count sent as text fails the strict schema";
    EXPECT_EQ(wrongKind.error().statusCode, AssetApiCalls::kNotAnswered);
    // The Cloud key is no substitute on a server, and a missing list is an error there, unlike the
    // Cloud row above that gives an empty list.
    answerAll({200, R"({"values":[]})"});
    EXPECT_TRUE(finished(assets.getListOfObjectSchemas(QString(), kWs)).isError())
        << "a server's answer must hold its list";
}

// Callers tell a refusal from silence by statusCode: the HTTP status is passed on as it came, and
// kNotAnswered stands for a request that got no reply.
TEST_F(AssetBrowseCallsTest, RefusalsKeepTheirStatusAndADropIsNoAnswer)
{
    answerAll({403, R"({"errorMessages":["Assets is not configured"]})"});
    AssetApiCalls assets = calls();
    const auto workspace = finished(assets.getAssetsWorkspace());
    ASSERT_TRUE(workspace.isError());
    EXPECT_EQ(workspace.error().statusCode, 403);
    // The 403 set above still stands, since answerAll lasts until it is called again. One setting
    // therefore serves both reads.
    const auto schemas = finished(assets.getListOfObjectSchemas(QString(), kWs));
    ASSERT_TRUE(schemas.isError());
    EXPECT_EQ(schemas.error().statusCode, 403);

    answerAll({404, R"({"errorMessages":["gone"]})"});
    const auto types = finished(assets.getListOfObjecttypes(QStringLiteral("3"), kWs));
    ASSERT_TRUE(types.isError());
    EXPECT_EQ(types.error().statusCode, 404);

    // The fault wins over the 404 answer that is still set, and its pattern covers the path of any
    // GET.
    site->addFault("GET", QStringLiteral("/*"), fake_jira::Fault::drop());
    const auto dropped = finished(assets.getListOfObjectSchemas(QString(), kWs));
    ASSERT_TRUE(dropped.isError());
    EXPECT_EQ(dropped.error().statusCode, AssetApiCalls::kNotAnswered);
}

// On a server the workspace answer is made locally in the Cloud shape, with one entry whose id is
// empty. Callers can then read values[0].workspaceId without asking which deployment they are on.
TEST_F(AssetBrowseCallsTest, AServerGetsItsOneEmptyWorkspaceUnasked)
{
    setCloud(false);
    AssetApiCalls assets = calls();
    const auto workspace = finished(assets.getAssetsWorkspace());
    ASSERT_FALSE(workspace.isError());
    EXPECT_EQ(boost::json::serialize(workspace.value()), R"({"values":[{"workspaceId":""}]})");
    EXPECT_TRUE(site->requests().isEmpty());

    // The same AssetApiCalls object is used again on purpose: it must follow the deployment set
    // after it was made, and now ask the site.
    setCloud(true);
    answerAll({200, R"({"size":1,"values":[{"workspaceId":"ws-9"}]})"});
    const auto cloud = finished(assets.getAssetsWorkspace());
    ASSERT_FALSE(cloud.isError());
    EXPECT_EQ(cloud.value().at("values").at(0).at("workspaceId"), "ws-9");
}

TEST_F(AssetBrowseCallsTest, TypesAreAListOrNothing)
{
    // An empty optional means the read succeeded but held no list, which is neither an error nor
    // an empty list.
    struct Case
    {
        const char *name;
        bool cloud;
        const char *answer;
        std::optional<QStringList> ids;
    };
    // Cloud accepts only a bare array, while a server may also wrap it in objectTypes. Ids become
    // text whichever way they are sent, so 24 reads as "24", and an empty body counts as no list.
    const std::vector<Case> cases{
        {"Cloud list", true, R"([{"id":"23","name":"Laptop","objectCount":"12"},{"id":24,"parentObjectTypeId":23}])",
         QStringList{"23", "24"}},
        {"Cloud wrapped", true, R"({"objectTypes":[{"id":"23"}]})", std::nullopt},
        {"server list", false, R"([{"id":23}])", QStringList{"23"}},
        {"server wrapped", false, R"({"objectTypes":[{"id":23},{"id":24}]})", QStringList{"23", "24"}},
        {"server other", false, R"({"values":[]})", std::nullopt},
        {"no body", true, "", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCloud(c.cloud);
        answerAll({200, c.answer});
        AssetApiCalls assets = calls();
        const auto read = finished(assets.getListOfObjecttypes(QStringLiteral("3"), kWs));
        ASSERT_FALSE(read.isError()) << read.error().message.toStdString();
        // Once both sides agree on having a list, the continue below leaves only rows where
        // dereferencing the result and the expected ids is valid.
        ASSERT_EQ(read.value().has_value(), c.ids.has_value());
        if (!c.ids)
            continue;
        QStringList ids;
        for (const auto &type : *read.value())
            ids.append(type.id.value_or(QString()));
        EXPECT_EQ(ids, *c.ids);
    }
}

// The server URL carries no abstract filter, so the call has to drop abstract types itself. Cloud
// gets the same unfiltered answer here, which proves the filtering doesn't rely on the site.
TEST_F(AssetBrowseCallsTest, TheTypesToCreateInAreNeverAbstract)
{
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "server");
        setCloud(cloud);
        // A server answers with every type of the schema.
        answerAll({200, R"([{"id":"20","abstractObjectType":true},{"id":"23","abstractObjectType":false},{"id":"24"}])"});
        AssetApiCalls assets = calls();
        const auto read = finished(assets.getObjectTypesExecludesAbstracts(QStringLiteral("3"), kWs));
        ASSERT_FALSE(read.isError()) << read.error().message.toStdString();
        ASSERT_TRUE(read.value());
        QStringList ids;
        for (const auto &type : *read.value())
            ids.append(type.id.value_or(QString()));
        // Type 20 is dropped for its true flag. Type 24 has no flag at all and stays, so a missing
        // flag counts as not abstract.
        EXPECT_EQ(ids, QStringList({"23", "24"}));
    }
}

// Feeds the same answer to the plain and the AQL navlist, which share a page type but differ in
// what they require. Both need objectEntries and objectTypeAttributes; only the plain one also
// needs totalFilterCount.
TEST_F(AssetBrowseCallsTest, NavlistPagesNeedTheirListsAndTheFilterCountNeedsItsCount)
{
    struct Case
    {
        const char *name;
        const char *answer;
        bool navlistFails;
        bool aqlFails;
    };
    // The "no count" row is the only one where the two reads part ways. In the first row the count
    // "60" is text and still reads as 60, whereas a column flag sent as "no" makes the whole page
    // fail.
    const std::vector<Case> cases{
        {"whole", R"({"objectEntries":[{"id":1,"label":"A"}],"objectTypeAttributes":[{"id":"134","hidden":false}],
                      "totalFilterCount":"60"})", false, false},
        {"no count", R"({"objectEntries":[],"objectTypeAttributes":[]})", true, false},
        {"no entries", R"({"objectTypeAttributes":[],"totalFilterCount":1})", true, true},
        {"no columns", R"({"objectEntries":[],"totalFilterCount":1})", true, true},
        {"a column flag as text", R"({"objectEntries":[],"objectTypeAttributes":[{"hidden":"no"}],
                                      "totalFilterCount":1})", true, true},
        {"not an object", "[]", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answerAll({200, c.answer});
        const Result<NavlistPage> page = navlistPage();
        EXPECT_EQ(page.isError(), c.navlistFails);
        AssetApiCalls assets = calls();
        const Result<NavlistPage> aql = finished(
            assets.getObjectsByAqlNavlist(QStringLiteral("Name = A"), QStringLiteral("3"), QStringLiteral("23"), 1, kWs));
        EXPECT_EQ(aql.isError(), c.aqlFails);
        if (!page.isError()) {
            ASSERT_EQ(page.value().objects.size(), 1);
            EXPECT_EQ(page.value().objects.at(0).id, QStringLiteral("1"));
            ASSERT_EQ(page.value().attributes.size(), 1);
            EXPECT_EQ(page.value().attributes.at(0).id, QStringLiteral("134"));
            EXPECT_EQ(page.value().totalFilterCount, model::OptInt(60));
        }
        // Narrows the check to the row without a count: the AQL page must leave it unset, not
        // report zero.
        if (!aql.isError() && c.navlistFails)
            EXPECT_EQ(aql.value().totalFilterCount, std::nullopt);
    }

    // The navlist is a POST, so a fault on GET would not touch it.
    site->addFault("POST", QStringLiteral("/*"), fake_jira::Fault::drop());
    const Result<NavlistPage> dropped = navlistPage();
    ASSERT_TRUE(dropped.isError());
    EXPECT_EQ(dropped.error().statusCode, AssetApiCalls::kNotAnswered);
}

// One answer serves all three searches, as each takes its list from values and picks the fields it
// knows.
TEST_F(AssetBrowseCallsTest, SearchesReadTheirValues)
{
    answerAll({200, R"({"values":[{"id":"88","objectKey":"IT-88","name":"Laptop"}]})"});
    AssetApiCalls assets = calls();
    const auto objects = finished(assets.rapidSearchObjects(QStringLiteral("lap"), kWs));
    ASSERT_FALSE(objects.isError());
    ASSERT_TRUE(objects.value() && objects.value()->size() == 1);
    EXPECT_EQ(objects.value()->at(0).objectKey, QStringLiteral("IT-88"));
    const auto aql = finished(assets.getObjectsByAql(QStringLiteral("Name = Laptop"), std::nullopt, kWs));
    ASSERT_TRUE(!aql.isError() && aql.value() && aql.value()->size() == 1);
    const auto types = finished(assets.rapidSearchObjecttypes(QStringLiteral("lap"), kWs));
    ASSERT_TRUE(!types.isError() && types.value() && types.value()->size() == 1);
    EXPECT_EQ(types.value()->at(0).name, QStringLiteral("Laptop"));

    answerAll({200, R"({"total":0})"});
    const auto none = finished(assets.getObjectsByAql(QStringLiteral("Name = X"), std::nullopt, kWs));
    ASSERT_FALSE(none.isError());
    EXPECT_FALSE(none.value()) << "an answer without values is no list";

    answerAll({400, R"({"errorMessages":["bad AQL"]})"});
    const auto bad = finished(assets.getObjectsByAql(QStringLiteral("Name = ("), std::nullopt, kWs));
    ASSERT_TRUE(bad.isError());
    EXPECT_EQ(bad.error().statusCode, 400);

    // The Cloud searches above have left requests behind, so they are cleared before checking that
    // a server is asked nothing. The result is a success without a list.
    setCloud(false);
    site->clearRequests();
    const auto server = finished(assets.rapidSearchObjects(QStringLiteral("lap"), kWs));
    ASSERT_FALSE(server.isError());
    EXPECT_FALSE(server.value());
    EXPECT_TRUE(site->requests().isEmpty());
}

TEST_F(AssetBrowseCallsTest, ARefusedDeleteIsReportedNotTakenAsDone)
{
    struct Case
    {
        int status;
        bool done;
    };
    // The status decides, not the body: the 200 row carries an errorMessages body and still counts
    // as done, and 204 has no body to read.
    for (const Case c : {Case{204, true}, Case{200, true}, Case{403, false}, Case{404, false}}) {
        SCOPED_TRACE(c.status);
        answerAll({c.status, c.status == 204 ? "" : R"({"errorMessages":["no"]})"});
        AssetApiCalls assets = calls();
        const Result<bool> deleted = finished(assets.deleteAssetAttachment(kWs, QStringLiteral("77"), 5));
        EXPECT_EQ(!deleted.isError() && deleted.value(), c.done);
        if (!c.done) {
            ASSERT_TRUE(deleted.isError());
            EXPECT_EQ(deleted.error().statusCode, c.status);
        }
    }
    // On a server nothing is sent and the Result is a success holding false. Callers must
    // therefore check the value as well as isError before treating the attachment as deleted.
    setCloud(false);
    site->clearRequests();
    AssetApiCalls assets = calls();
    const Result<bool> server = finished(assets.deleteAssetAttachment(kWs, QStringLiteral("77"), 5));
    ASSERT_FALSE(server.isError());
    EXPECT_FALSE(server.value());
    EXPECT_TRUE(site->requests().isEmpty());
}

} // namespace
