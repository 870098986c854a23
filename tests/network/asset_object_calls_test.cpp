// The Assets calls of one object's page against the fake site, and the joins that give a
// server's answers the Cloud shape.
#include "support/rest/family_test_fixture.h"

#include "network/extensions/assets/asset_api_calls.h"
#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

#include <QTimeZone>

#include <functional>

namespace {

// The space makes the workspace id a path segment that must be escaped on the wire, while the
// routes and expected targets below spell it decoded.
const QString kObjectWs = QStringLiteral("ws 1");
// The id is written out again here and in the expected requests, so a change to kObjectWs has to
// be made in all of them.
const QString kObjectPrefix = QStringLiteral("/gateway/api/jsm/assets/workspace/ws 1/v1");

// Every test starts with a cookie account on Cloud. A test about Data Center switches with
// setCloud(false) before it makes its calls.
class AssetObjectCallsTest : public FamilyTestFixture
{
public:
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        signIn(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=site-session"));
        setCloud(true);
    }

    AssetApiCalls calls() { return AssetApiCalls(api); }

    template <class T>
    T finished(QCoro::Task<T> task)
    {
        // run() hands back either the text of a thrown exception or the task's value, and neither
        // when the task did not end. Errors that the calls report in their result are not
        // exceptions, so they pass through here for the test to examine.
        auto outcome = run(std::move(task));
        // The message is streamed only when the expectation fails, so the text is dereferenced
        // only when there is one.
        EXPECT_FALSE(outcome.thrown) << outcome.thrown->toStdString();
        if (!outcome.value)
            ADD_FAILURE() << "the call did not finish";
        return std::move(*outcome.value);
    }
};

boost::json::value parsed(const char *text)
{
    // Malformed text throws, so a typing mistake in a test's JSON fails that test instead of being
    // compared as null.
    return boost::json::parse(text);
}

// A server gives an object and its attributes in two answers, and the join makes one object of
// them. The number 77 becomes the text "77", the text "17" becomes the number 17, the label is
// repeated as the name, and the unknown member "extra" is dropped.
TEST(AssetAnswers, AServersObjectTakesTheCloudShape)
{
    const boost::json::object joined = AssetAnswers::cloudObjectOf(
        parsed(R"({"id":77,"label":"Laptop 77","objectKey":"IT-77","objectType":{"id":23},"created":"c",
                   "updated":"u","hasAvatar":false,"timestamp":"17","_links":{"self":"s"},"extra":1})")
            .get_object(),
        parsed(R"([{"id":1}])"));
    // Comparing the serialized text also fixes the order of the members, which comparing two JSON
    // objects would ignore.
    EXPECT_EQ(boost::json::serialize(joined),
              R"({"id":"77","label":"Laptop 77","objectKey":"IT-77","objectType":{"id":23},"created":"c",)"
              R"("updated":"u","hasAvatar":false,"timestamp":17,"attributes":[{"id":1}],"_links":{"self":"s"},)"
              R"("name":"Laptop 77"})");
    // Poor input shrinks the result rather than failing it: a timestamp that is no number is left
    // out, attributes that are no list become an empty list, a missing id stays missing, and
    // without a label the object keeps its own name.
    const boost::json::object bare =
        AssetAnswers::cloudObjectOf(parsed(R"({"name":"Dock","timestamp":"soon"})").get_object(), parsed("{}"));
    EXPECT_EQ(boost::json::serialize(bare), R"({"attributes":[],"name":"Dock"})");
}

TEST(AssetAnswers, AServersHistoryBecomesOnePageOfCloudActivity)
{
    // One row pairs a single history entry as a server writes it with the activity expected from
    // it.
    struct Case
    {
        const char *name;
        const char *entry;
        const char *activity;
    };
    // The expected text is computed because fromMSecsSinceEpoch gives local time: a fixed string
    // would hold only in one time zone.
    const QString epoch = QDateTime::fromMSecsSinceEpoch(0).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // A serialized JSON string keeps its quotation marks, so the expected text needs them too.
    const std::string epochJson = "\"" + epoch.toStdString() + "\"";
    // The rows cover the aliases and the fallbacks. In the first, "old" is empty and "from"
    // supplies the old value Bob, the text "2" becomes type 2, and an isDeleted that is no boolean
    // disappears. Further down, an author that is mere text gives an empty actor, an unnamed
    // attribute is called "Attribute", and a timestamp beyond the range of dates is kept as its
    // digits.
    const std::vector<Case> cases{
        {"the first names of each alias", R"({"author":{"name":"ann","emailAddress":"a@x","isDeleted":"no"},
            "historyId":5,"attribute":"Owner","old":"","from":"Bob","to":"Cy","eventType":"2","created":"yesterday"})",
         R"({"actor":{"displayName":"ann","name":"ann","emailAddress":"a@x"},"id":"5","affectedAttribute":"Owner",)"
         R"("oldValue":"Bob","newValue":"Cy","type":2,"created":"yesterday","objectId":"77"})"},
        {"an actor and no attribute", R"({"actor":{"userName":"cy","isDeleted":true},"type":"x"})",
         R"({"actor":{"displayName":"cy","name":"cy","isDeleted":true},"affectedAttribute":"Attribute",)"
         R"("objectId":"77"})"},
        {"no one", R"({"author":"ann","id":"9","newValue":3})",
         R"({"actor":{},"id":"9","affectedAttribute":"Attribute","newValue":"3","objectId":"77"})"},
        {"out of the range of dates", R"({"timestamp":99999999999999999})",
         R"({"actor":{},"affectedAttribute":"Attribute","created":"99999999999999999","objectId":"77"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The trailing 7 gives every history a second element that is no object, so a total of 1
        // below shows that only converted entries are counted.
        const std::string history = std::string("[") + c.entry + ",7]";
        const boost::json::object page = AssetAnswers::cloudActivityOf(parsed(history.c_str()), QStringLiteral("77"), 20);
        ASSERT_EQ(page.at("values").as_array().size(), 1u) << "elements that are no objects are left out";
        EXPECT_EQ(page.at("values").at(0).at("activityType"), "history");
        // This compares JSON values, so unlike the serialized checks it does not depend on the
        // order of the members.
        EXPECT_EQ(page.at("values").at(0).at("activity"), parsed(c.activity));
        // The start asked for is echoed even though it lies past the single entry, and the page
        // still holds that entry and calls itself the last.
        EXPECT_EQ(page.at("startAt"), 20);
        EXPECT_EQ(page.at("total"), 1);
        EXPECT_EQ(page.at("maxResults"), 1);
        EXPECT_EQ(page.at("isLast"), true);
    }
    // Zero is a real time and must not be mistaken for a missing timestamp.
    const boost::json::object epochPage =
        AssetAnswers::cloudActivityOf(parsed(R"([{"timestamp":0}])"), QStringLiteral("77"), 0);
    EXPECT_EQ(boost::json::serialize(epochPage.at("values").at(0).at("activity").at("created")), epochJson);
    // A history that is no list gives an empty page that is still marked as the last, so a reader
    // that pages on stops there.
    EXPECT_EQ(boost::json::serialize(AssetAnswers::cloudActivityOf(parsed("null"), QStringLiteral("77"), 0)),
              R"({"startAt":0,"maxResults":0,"total":0,"values":[],"last":true,"isLast":true})");
}

// The server's history takes no paging parameters: the start never appears in the request, and the
// full list comes back for each start.
TEST_F(AssetObjectCallsTest, AServersHistoryComesInOnePageWhateverTheStart)
{
    setCloud(false);
    on(*site, QStringLiteral("/rest/insight/1.0/object/77/history"),
       {200, R"([{"id":1,"affectedAttribute":"Name"},{"id":2},{"id":3}])"});
    // A start of 20 lies beyond the three entries, yet all three are still reported.
    for (qint64 startAt : {0, 20}) {
        SCOPED_TRACE(startAt);
        // expectOneRequest counts what the site has recorded, so the previous pass must be cleared
        // first.
        site->clearRequests();
        AssetApiCalls assets = calls();
        const auto page = finished(assets.getAssetActivity(kObjectWs, QStringLiteral("77"), startAt));
        ASSERT_FALSE(page.isError());
        ASSERT_TRUE(page.value());
        EXPECT_EQ(page.value()->total, model::OptInt(3));
        EXPECT_EQ(page.value()->maxResults, model::OptInt(3));
        EXPECT_EQ(page.value()->isLast, model::OptBool(true));
        EXPECT_EQ(page.value()->startAt, model::OptInt(startAt));
        expectOneRequest("GET", "/rest/insight/1.0/object/77/history", nullptr);
        EXPECT_EQ(lastSiteRequest().header("Accept"), "application/json");
    }
    // The fault matches every GET and leaves the call without an answer. The failure has to arrive
    // as an error in the result, since finished() also fails the test on an exception.
    site->addFault("GET", QStringLiteral("/*"), fake_jira::Fault::drop());
    AssetApiCalls assets = calls();
    const auto dropped = finished(assets.getAssetActivity(kObjectWs, QStringLiteral("77")));
    ASSERT_TRUE(dropped.isError());
    EXPECT_EQ(dropped.error().statusCode, AssetApiCalls::kNotAnswered);
}

// On a server the details take two reads, the object and then its attributes. The test tells apart
// an attributes read that is refused, which leaves the object usable, and one that gets no answer,
// which fails the whole call.
TEST_F(AssetObjectCallsTest, AServersObjectIsReadWithWhateverItsAttributesAnswer)
{
    setCloud(false);
    // This answer holds no attributes, so any that are read must have come from the second
    // request.
    on(*site, QStringLiteral("/rest/insight/1.0/object/77"), {200, R"({"id":77,"label":"Laptop 77"})"});
    on(*site, QStringLiteral("/rest/insight/1.0/object/77/attributes"),
       {200, R"([{"id":1,"objectTypeAttribute":{"name":"Serial"},"objectAttributeValues":[{"value":"SN-1"}]}])"});
    AssetApiCalls assets = calls();
    const auto read = finished(assets.getAssetDetails(kObjectWs, QStringLiteral("77")));
    ASSERT_TRUE(!read.isError() && read.value());
    ASSERT_TRUE(read.value()->attributes);
    EXPECT_EQ(read.value()->attributes->at(0).objectTypeAttribute->name, QStringLiteral("Serial"));
    EXPECT_EQ(lastSiteRequest().header("Accept"), "application/json");

    // Registering the path again replaces its earlier answer, while the object itself is still
    // served as before.
    on(*site, QStringLiteral("/rest/insight/1.0/object/77/attributes"), {404, R"({"errorMessages":["gone"]})"});
    const auto refused = finished(assets.getAssetDetails(kObjectWs, QStringLiteral("77")));
    ASSERT_TRUE(!refused.isError() && refused.value()) << "attributes that do not come read as none";
    EXPECT_TRUE(refused.value()->attributes && refused.value()->attributes->isEmpty());

    // Only the attributes path is dropped. The object read still succeeds, so the error can only
    // come from the second request.
    site->addFault("GET", QStringLiteral("/rest/insight/1.0/object/77/attributes"), fake_jira::Fault::drop());
    const auto dropped = finished(assets.getAssetDetails(kObjectWs, QStringLiteral("77")));
    ASSERT_TRUE(dropped.isError()) << "no answer at all fails the read";
    EXPECT_EQ(dropped.error().statusCode, AssetApiCalls::kNotAnswered);
}

// The call receives the fixture because finished() is a member of it. The expected request is
// compared on the Cloud pass only, and GET rows leave out the body.
struct OnlyCloudCase
{
    const char *name;
    std::function<void(AssetObjectCallsTest &, AssetApiCalls &)> call;
    ExpectedRequest cloud;
};

TEST_F(AssetObjectCallsTest, CloudOnlyCallsSendTheirRequestsThereAndNothingToAServer)
{
    using A = AssetObjectCallsTest;
    // The key in the first row is escaped twice: IT-"1" has its quotation marks escaped for the
    // query language, and the finished query is then escaped again as a JSON string. Without the
    // first step a quotation mark in a key would end the literal early.
    const std::vector<OnlyCloudCase> cases{
        {"inbound references",
         [](A &t, AssetApiCalls &c) {
             t.finished(c.getInboundReferencesObjects(QStringLiteral("IT-\"1\""), QStringLiteral("23"), kObjectWs));
         },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/aql",
          R"({"qlQuery":"object HAVING outR(Key = \"IT-\\\"1\\\"\") AND objectTypeId = 23"})"}},
        {"attribute entries",
         [](A &t, AssetApiCalls &c) {
             t.finished(c.getAttributeEntries(QStringLiteral("134"), QStringLiteral("23"), kObjectWs));
         },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/objectattributefilter/filterlist",
          R"({"objectTypeId":"23","objectTypeAttributeId":"134","query":""})"}},
        {"media credentials", [](A &t, AssetApiCalls &c) { t.finished(c.getObjectJWTToken(QStringLiteral("77"), kObjectWs)); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/attachments/object/77/credentials"}},
        {"attachments", [](A &t, AssetApiCalls &c) { t.finished(c.getObjectAttachments(QStringLiteral("77"), kObjectWs)); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/attachments/object/77"}},
        {"connected issues",
         [](A &t, AssetApiCalls &c) { t.finished(c.getObjectConnectedTickets(kObjectWs, QStringLiteral("77"))); },
         {"GET", "/gateway/api/jsm/assets/workspace/ws 1/v1/objectconnectedtickets/77/tickets"}},
        {"comment",
         [](A &t, AssetApiCalls &c) {
             t.finished(c.addCommentToObject(boost::json::object{{"version", 1}, {"type", "doc"}},
                                             QStringLiteral("77"), kObjectWs));
         },
         {"POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/objectcomment",
          R"({"role":0,"objectId":"77","body":{"version":1,"type":"doc"}})"}},
    };
    // One empty object answers everything, because this test looks at what is sent and not at what
    // is read. A call must still finish without throwing on such an answer.
    answerAll({200, "{}"});
    // The same rows run on both deployments. On Data Center a call must still complete, but
    // without touching the network.
    for (bool cloud : {true, false}) {
        setCloud(cloud);
        for (const OnlyCloudCase &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (cloud ? " on Cloud" : " on Data Center"));
            site->clearRequests();
            AssetApiCalls assets = calls();
            c.call(*this, assets);
            if (cloud)
                expectOneRequest(c.cloud.method, c.cloud.target, c.cloud.body);
            else
                EXPECT_TRUE(site->requests().isEmpty());
        }
    }
}

// Each call gets one well-formed answer first and an odd one afterwards. The results have three
// outcomes to keep apart: an error, a success without a value, and a success with one.
TEST_F(AssetObjectCallsTest, ObjectPageAnswersAreReadIntoTheirRecords)
{
    on(*site, kObjectPrefix + QStringLiteral("/attachments/object/77"),
       {200, R"([{"id":"5","filename":"shot.png","size":12}])"});
    // The list sits inside a "tickets" member, which the call unwraps, so the result is indexed
    // directly.
    on(*site, kObjectPrefix + QStringLiteral("/objectconnectedtickets/77/tickets"),
       {200, R"({"tickets":[{"key":"SD-1","status":{"colorName":"green"}}],"allTicketsQuery":"x"})"});
    on(*site, kObjectPrefix + QStringLiteral("/object/77/referenceinfo"),
       {200, R"([{"numberOfReferencedObjects":"2","objectType":{"id":"30"}}])"});
    on(*site, kObjectPrefix + QStringLiteral("/objectattributefilter/filterlist"),
       {200, R"({"attributeValueEntries":[{"value":"a","displayValue":"A"}]})"});
    on(*site, kObjectPrefix + QStringLiteral("/objecttype/23/attributes"), {200, R"([{"id":"134","name":"Serial"}])"});
    AssetApiCalls assets = calls();

    const auto attachments = finished(assets.getObjectAttachments(QStringLiteral("77"), kObjectWs));
    ASSERT_TRUE(!attachments.isError() && attachments.value());
    EXPECT_EQ(attachments.value()->at(0).size, model::OptInt(12));
    const auto tickets = finished(assets.getObjectConnectedTickets(kObjectWs, QStringLiteral("77")));
    ASSERT_TRUE(!tickets.isError() && tickets.value());
    EXPECT_EQ(tickets.value()->at(0).status->colorName, QStringLiteral("green"));
    const auto references = finished(assets.objectReferenceInfo(QStringLiteral("77"), kObjectWs));
    ASSERT_FALSE(references.isError());
    // The count arrives as the text "2" and is read as a number here, whereas the same leniency is
    // not given to an attachment's size further down.
    EXPECT_EQ(references.value().at(0).numberOfReferencedObjects, model::OptInt(2));
    // lastSiteRequest() gives the newest request, so each header check has to follow its own call
    // before another one is made.
    EXPECT_EQ(lastSiteRequest().header("Accept"), "application/json");
    const auto entries = finished(assets.getAttributeEntries(QStringLiteral("134"), QStringLiteral("23"), kObjectWs,
                                                             QStringLiteral("a")));
    ASSERT_TRUE(!entries.isError() && entries.value());
    EXPECT_EQ(entries.value()->at(0).displayValue, QStringLiteral("A"));
    EXPECT_EQ(lastSiteRequest().header("Origin"), base(*site).toUtf8()) << "a cookie account's origin";
    EXPECT_NE(lastSiteRequest().header("Accept"), "application/json") << "the filter list asks for no JSON accept";
    const auto editable = finished(assets.getObjectTypeAttributesOnlyEditable(QStringLiteral("23"), kObjectWs));
    ASSERT_TRUE(!editable.isError() && editable.value());
    EXPECT_EQ(editable.value()->at(0).name, QStringLiteral("Serial"));
    // The answer is registered by path alone, so only this check shows that the restriction to
    // editable attributes was really sent.
    EXPECT_EQ(lastSiteRequest().queryValue(QStringLiteral("onlyValueEditable")), QStringLiteral("true"));

    // Wrong kinds: the attachments' size fails the whole list; an editable attribute gives none.
    on(*site, kObjectPrefix + QStringLiteral("/attachments/object/77"), {200, R"([{"id":"5","size":"12"}])"});
    EXPECT_TRUE(finished(assets.getObjectAttachments(QStringLiteral("77"), kObjectWs)).isError());
    on(*site, kObjectPrefix + QStringLiteral("/objecttype/23/attributes"), {200, R"([{"hidden":"no"}])"});
    const auto unread = finished(assets.getObjectTypeAttributesOnlyEditable(QStringLiteral("23"), kObjectWs));
    // An unreadable answer is a success without a value, so both the absence of an error and the
    // absence of a value have to be checked.
    ASSERT_FALSE(unread.isError());
    EXPECT_FALSE(unread.value());
    // This result is a plain list and not an optional one, so an answer of the wrong shape reads
    // as no references.
    on(*site, kObjectPrefix + QStringLiteral("/object/77/referenceinfo"), {200, R"({"none":1})"});
    const auto noList = finished(assets.objectReferenceInfo(QStringLiteral("77"), kObjectWs));
    ASSERT_FALSE(noList.isError());
    EXPECT_TRUE(noList.value().isEmpty());
    // An empty body with status 200 is no error either; it reads as no value.
    on(*site, kObjectPrefix + QStringLiteral("/objectconnectedtickets/77/tickets"), {200, "", ""});
    const auto noBody = finished(assets.getObjectConnectedTickets(kObjectWs, QStringLiteral("77")));
    ASSERT_FALSE(noBody.isError());
    EXPECT_FALSE(noBody.value());
}

// Reads and writes treat a refusal differently. A 403 on the credentials turns into no value,
// while a write returns the response whatever its status, so its caller must check the status code
// and not just isError().
TEST_F(AssetObjectCallsTest, RefusedMediaCredentialsAreNoneAndWritesHandBackTheAnswer)
{
    on(*site, kObjectPrefix + QStringLiteral("/attachments/object/77/credentials"), {403, R"({"errorMessages":["no"]})"});
    AssetApiCalls assets = calls();
    const auto refused = finished(assets.getObjectJWTToken(QStringLiteral("77"), kObjectWs));
    ASSERT_FALSE(refused.isError());
    EXPECT_FALSE(refused.value());
    on(*site, kObjectPrefix + QStringLiteral("/attachments/object/77/credentials"),
       {200, R"({"clientId":"c","mediaJwtToken":"j","tokenLifespanInMinutes":60})"});
    const auto granted = finished(assets.getObjectJWTToken(QStringLiteral("77"), kObjectWs));
    ASSERT_TRUE(!granted.isError() && granted.value());
    EXPECT_EQ(granted.value()->mediaJwtToken, QStringLiteral("j"));

    const boost::json::object body{{"objectTypeId", "23"}, {"attributes", boost::json::array()}};
    on(*site, kObjectPrefix + QStringLiteral("/object/create"), {400, R"({"errors":{"name":"required"}})"});
    const auto created = finished(assets.createObject(body, kObjectWs));
    ASSERT_FALSE(created.isError()) << "the caller reads the refusal itself";
    EXPECT_EQ(created.value().statusCode, 400);
    // The body goes out exactly as the caller built it.
    expectRequest(lastSiteRequest(), "POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/object/create",
                  R"({"objectTypeId":"23","attributes":[]})");
    EXPECT_EQ(lastSiteRequest().header("Sec-Fetch-Site"), "cross-site");

    // The same AssetApiCalls now writes to the server's path, so the deployment is looked up for
    // each call and not fixed when the object is made. The workspace passed in plays no part in
    // that path.
    setCloud(false);
    on(*site, QStringLiteral("/rest/insight/1.0/object/77"), {200, R"({"id":77})"});
    const auto edited = finished(assets.editObject(QStringLiteral("77"), body, kObjectWs));
    ASSERT_FALSE(edited.isError());
    EXPECT_EQ(edited.value().statusCode, 200);
    expectRequest(lastSiteRequest(), "PUT", "/rest/insight/1.0/object/77", R"({"objectTypeId":"23","attributes":[]})");
}

} // namespace
