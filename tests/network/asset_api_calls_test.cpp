/*
 * Runs the asset calls against two local servers, one acting as the site and one as the media
 * host, and compares the requests each receives. An upload goes in two steps: the file's bytes go
 * to the media host, and the record it answers with supplies the data for the attach request to
 * the site. The tests change the account, the deployment and the answers to see which route is
 * taken and where the sequence stops. A separate test builds the endpoint URLs without any server,
 * and the last one reads an object back.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/assets/asset_api_calls.h"
#include "support/fake_jira/fault.h"

#include <QFile>
#include <QTemporaryDir>

#include <boost/json.hpp>

namespace {

// The size differs from the 18 bytes of the test picture on purpose of comparison: an attach that
// sends 1234 took the size from this answer and not from the file.
const char *kMediaRecord = R"({"data":{"id":"media-7","name":"shot.png","size":1234}})";

class AssetApiCallsTest : public FamilyTestFixture
{
protected:
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        fake_jira::FakeJira::Options options;
        // The media server starts without data and asks for no login, since an upload brings a
        // media token and no account session.
        options.seed = false;
        options.requireLogin = false;
        media = std::make_unique<fake_jira::FakeJira>(options);
        ASSERT_TRUE(media->start());
        ASSERT_TRUE(files.isValid());
        picture = files.filePath(QStringLiteral("shot.png"));
        QFile out(picture);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The explicit length covers the whole literal: 1 byte for \x89 and 17 for the rest. The
        // same 18 is the size expected below when the media host reports none that can be used.
        out.write(QByteArray("\x89PNG picture bytes", 18));
        signIn(QStringLiteral("Cookie"), QStringLiteral("JSESSIONID=site-session"));
        setCloud(true);
    }

    // Both origins lead to local servers. The public gateway is a path on the site's own server,
    // so a test tells the two attach routes apart by their start, /public or /gateway/api.
    AssetApiCalls calls()
    {
        return AssetApiCalls(api, AssetOrigins{media->baseUrl().toString(), base(*site) + QStringLiteral("/public")});
    }

    // Runs one upload to its end with fixed ids, so the tests differ only in the file, the account
    // and the server answers. The id "ws 1" has a space in it to exercise escaping in the path.
    Result<bool> upload(const QString &file)
    {
        AssetApiCalls assets = calls();
        auto outcome = run(assets.uploadAssetAttachment(QStringLiteral("client-1"), file, QStringLiteral("media-token"),
                                                        QStringLiteral("77"), QStringLiteral("ws 1")));
        // The message is evaluated only when the check fails, so the dereference happens only if
        // something was thrown.
        EXPECT_FALSE(outcome.thrown) << outcome.thrown->toStdString();
        // A run without a value becomes an error result, so callers can test isError without
        // looking at an empty optional.
        return outcome.value ? *outcome.value : Result<bool>(ErrorDataModel{0, QStringLiteral("no outcome")});
    }

    std::unique_ptr<fake_jira::FakeJira> media;
    QTemporaryDir files;
    QString picture;
};

TEST_F(AssetApiCallsTest, SendsTheBytesToTheMediaHostThenAttachesThemToTheObject)
{
    on(*media, QStringLiteral("/file/binary"), {201, kMediaRecord});
    // An empty body is enough for a successful attach; the result does not depend on the site
    // answering with JSON.
    on(*site, QStringLiteral("/*"), {200, "", ""});

    const Result<bool> done = upload(picture);
    ASSERT_FALSE(done.isError());
    EXPECT_TRUE(done.value());

    ASSERT_EQ(media->requests().size(), 1);
    const auto sent = media->requests().first();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.queryValue(QStringLiteral("name")), QStringLiteral("shot.png"));
    EXPECT_EQ(sent.body, QByteArray("\x89PNG picture bytes", 18)) << "the bytes themselves, not a form";
    EXPECT_EQ(sent.header("Content-Type"), "image/png");
    EXPECT_EQ(sent.header("Authorization"), "Bearer media-token");
    EXPECT_EQ(sent.header("X-Client-Id"), "client-1");
    EXPECT_FALSE(sent.hasHeader("Cookie")) << "nothing of the account goes to the media host";

    ASSERT_EQ(site->requests().size(), 1);
    const auto attach = lastSiteRequest();
    // The path is compared in decoded form, as a raw space could not stand in the request line.
    // The content type comes from the upload, since the media record has none.
    expectRequest(attach, "POST", "/gateway/api/jsm/assets/workspace/ws 1/v1/attachments/object/77",
                  R"({"attachments":[{"contentType":"image/png","filename":"shot.png","mediaId":"media-7",
                      "size":1234,"comment":""}]})");
    EXPECT_EQ(attach.header("Origin"), base(*site).toUtf8());
    EXPECT_EQ(attach.header("Sec-Fetch-Mode"), "cors");
    EXPECT_EQ(attach.header("Sec-Fetch-Site"), "cross-site");
    EXPECT_EQ(attach.header("Cookie"), "JSESSIONID=site-session");
    // The two credentials stay apart in both directions: the media token must not reach the site,
    // just as the cookie must not reach the media host.
    EXPECT_FALSE(attach.header("Authorization").contains("media-token"));
}

TEST_F(AssetApiCallsTest, AccountsWithoutACookieAttachThroughThePublicGateway)
{
    signIn(QStringLiteral("generate_token"), QStringLiteral("Basic ZGVtbzp0b2tlbg=="));
    // The deployment is set again after the new sign-in, in the same order as in SetUp.
    setCloud(true);
    on(*media, QStringLiteral("/file/binary"), {200, kMediaRecord});
    on(*site, QStringLiteral("/*"), {201, "{}"});
    const Result<bool> done = upload(picture);
    ASSERT_FALSE(done.isError());
    EXPECT_TRUE(done.value());
    ASSERT_EQ(site->requests().size(), 1);
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/public/jsm/assets/workspace/ws 1/v1/attachments/object/77"));
    EXPECT_FALSE(media->requests().first().header("Authorization").contains("ZGVtbzp0b2tlbg=="));

    // Every read still goes through the site's own gateway.
    site->clearRequests();
    // The public gateway is used for the attach only: the same account now reads an object, and
    // the path must start with /gateway/api again.
    on(*site, QStringLiteral("/*"), {200, R"({"id":"77","label":"Laptop 77"})"});
    AssetApiCalls assets = calls();
    ASSERT_TRUE(run(assets.getAssetDetails(QStringLiteral("ws 1"), QStringLiteral("77"))).value);
    ASSERT_EQ(site->requests().size(), 1);
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/gateway/api/jsm/assets/workspace/ws 1/v1/object/77"));
}

// A failed media step is reported as a result holding false, not as an error, so each row first
// checks isError and then the value.
TEST_F(AssetApiCallsTest, MediaAnswersDecideWhetherAndWhatIsAttached)
{
    struct Case
    {
        const char *name;
        Reply mediaReply;
        bool attached;
        const char *size; // the size the attach sends, as JSON; null when nothing is attached
    };
    // The first row pairs a complete record with status 500, which shows that the status counts
    // even when the body could be used. In the later rows, a size sent as the text "42" goes out
    // as the number 42, while "big" or no size falls back to the file's 18 bytes.
    const QList<Case> cases{
        {"refused by the media host", {500, kMediaRecord}, false, nullptr},
        {"not JSON", {200, "uploaded", "text/plain"}, false, nullptr},
        {"a list, not an object", {200, "[1,2]"}, false, nullptr},
        {"no data record", {200, R"({"id":"media-7"})"}, false, nullptr},
        {"a size as text", {200, R"({"data":{"id":"m","name":"n","size":"42"}})"}, true, "42"},
        {"no size: the file's length", {200, R"({"data":{"id":"m","name":"n"}})"}, true, "18"},
        {"a size that is no number", {200, R"({"data":{"id":"m","name":"n","size":"big"}})"}, true, "18"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        media->clearRequests();
        site->clearRequests();
        on(*media, QStringLiteral("/file/binary"), c.mediaReply);
        on(*site, QStringLiteral("/*"), {200, "{}"});
        const Result<bool> done = upload(picture);
        ASSERT_FALSE(done.isError());
        EXPECT_EQ(done.value(), c.attached);
        EXPECT_EQ(media->requests().size(), 1);
        // Rows without an attach have no body to read, and their null size must not reach parse
        // below.
        if (!c.size) {
            EXPECT_TRUE(site->requests().isEmpty()) << "no attach after a failed upload";
            continue;
        }
        ASSERT_EQ(site->requests().size(), 1);
        const auto body = bodyOf(lastSiteRequest());
        EXPECT_EQ(body.at("attachments").at(0).at("size"), parse(c.size));
    }
}

// Separates two kinds of failure: a refusal by the site and an unsupported deployment give false,
// while an unreadable local file gives an error.
TEST_F(AssetApiCallsTest, ARefusedAttachDataCenterAndAMissingFileAreNotSuccesses)
{
    on(*media, QStringLiteral("/file/binary"), {200, kMediaRecord});
    on(*site, QStringLiteral("/*"), {403, R"({"errorMessages":["no"]})"});
    const Result<bool> refused = upload(picture);
    ASSERT_FALSE(refused.isError());
    EXPECT_FALSE(refused.value()) << "a refused attach";

    media->clearRequests();
    site->clearRequests();
    const Result<bool> missing = upload(files.filePath(QStringLiteral("gone.png")));
    EXPECT_TRUE(missing.isError()) << "a file that cannot be read";
    EXPECT_TRUE(site->requests().isEmpty());

    // The recorded requests are not cleared here, so the empty checks at the end also prove that
    // the missing file sent nothing to the media host.
    setCloud(false);
    const Result<bool> dataCenter = upload(picture);
    ASSERT_FALSE(dataCenter.isError());
    EXPECT_FALSE(dataCenter.value());
    EXPECT_TRUE(media->requests().isEmpty()) << "nothing is sent for a Data Center account";
    EXPECT_TRUE(site->requests().isEmpty());
}

TEST(AssetEndpointsTest, UrlsByFormAndValues)
{
    // One set of values is changed step by step, so each later check keeps the earlier settings;
    // the Data Center checks still run with the PAT type.
    AssetEndpointValues values;
    values.workspaceId = QStringLiteral("w/1");
    values.objectId = QStringLiteral("9");
    // Only the last part of the path goes into the URL, and its # must become %23, or the rest of
    // the name would be read as a fragment.
    values.file = QStringLiteral("/tmp/a b/#photo.jpg");
    const AssetOrigins origins{QStringLiteral("https://media.example"), QStringLiteral("https://gateway.example")};
    const QString site = QStringLiteral("https://site.example");
    EXPECT_EQ(getStringRepresentation(AssetEndpoints::uploadAssetAttachment, site, values, origins),
              QStringLiteral("https://media.example/file/binary?name=%23photo.jpg"));
    EXPECT_EQ(getStringRepresentation(AssetEndpoints::getObjectAttachments, site, values, origins),
              QStringLiteral("https://site.example/gateway/api/jsm/assets/workspace/w%2F1/v1/attachments/object/9"));
    // This type moves the attach to the gateway origin, which replaces both the site's host and
    // its /gateway/api prefix. The slash in "w/1" stays %2F in both forms, so the id remains one
    // path segment.
    values.authenticationType = QStringLiteral("PAT");
    EXPECT_EQ(getStringRepresentation(AssetEndpoints::getObjectAttachments, site, values, origins),
              QStringLiteral("https://gateway.example/jsm/assets/workspace/w%2F1/v1/attachments/object/9"));
    values.environmentType = EnvironmentType::dataCenter;
    // Data Center has no URL for this endpoint, so the result is empty rather than a wrong
    // address.
    EXPECT_FALSE(getStringRepresentation(AssetEndpoints::getObjectAttachments, site, values, origins));
    EXPECT_TRUE(getStringRepresentation(AssetEndpoints::uploadAssetAttachment, site, values, origins))
        << "the media host is the same in every form";
}

} // namespace

// Covers three outcomes of a read: an object, a successful result with an empty optional when the
// body is not an object, and an error when the site refuses or cannot be reached.
TEST_F(AssetApiCallsTest, ReadsOneObjectByDeploymentAndTellsNothingFromAnUnreachableSite)
{
    struct Case
    {
        const char *name;
        bool cloud;
        Reply reply;
        const char *path;
        std::optional<QString> label;
        std::optional<QString> name_;
    };
    // The Cloud row gives name and label different values, so a mix-up would show. The ids come as
    // text in one row and as a number in the other, and both must be readable.
    const std::vector<Case> cases{
        {"Cloud object", true, {200, R"({"id":"77","objectKey":"IT-77","label":"Laptop 77","name":"Laptop"})"},
         "/gateway/api/jsm/assets/workspace/ws 1/v1/object/77", QStringLiteral("Laptop 77"), QStringLiteral("Laptop")},
        {"Data Center object", false, {200, R"({"id":77,"objectKey":"IT-77","label":"Laptop 77"})"},
         "/rest/insight/1.0/object/77/attributes", QStringLiteral("Laptop 77"), QStringLiteral("Laptop 77")},
        {"not an object", false, {200, "[]"}, "/rest/insight/1.0/object/77", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCloud(c.cloud);
        site->clearRequests();
        answerAll(c.reply);
        AssetApiCalls assets = calls();
        auto outcome = run(assets.getAssetDetails(QStringLiteral("ws 1"), QStringLiteral("77")));
        ASSERT_TRUE(outcome.value);
        ASSERT_FALSE(outcome.value->isError());
        // A server's object takes two requests, so the last path ends in /attributes. With the
        // body "[]" the read stops after the first, and the path stays without that ending.
        ASSERT_EQ(site->requests().size(), c.cloud || !c.label ? 1 : 2) << "a server's object, then its attributes";
        EXPECT_EQ(lastSiteRequest().path, QString::fromLatin1(c.path));
        const std::optional<model::assets::details::ObjectDetails> &object = outcome.value->value();
        ASSERT_EQ(object.has_value(), c.label.has_value());
        if (object) {
            EXPECT_EQ(object->label, c.label);
            EXPECT_EQ(object->name, c.name_) << "a server's object without a name is named by its label";
            EXPECT_EQ(object->objectKey, QStringLiteral("IT-77"));
        }
    }

    setCloud(true);
    site->clearRequests();
    answerAll({404, R"({"errorMessages":["No object"]})"});
    {
        AssetApiCalls assets = calls();
        auto missing = run(assets.getAssetDetails(QStringLiteral("ws 1"), QStringLiteral("77")));
        ASSERT_TRUE(missing.value && missing.value->isError());
        EXPECT_EQ(missing.value->error().statusCode, 404) << "a refusal keeps its status";
    }

    site->addFault("GET", QStringLiteral("/*"), fake_jira::Fault::drop());
    AssetApiCalls assets = calls();
    auto outcome = run(assets.getAssetDetails(QStringLiteral("ws 1"), QStringLiteral("77")));
    // The run itself must still finish with a value: a dropped connection is reported inside the
    // result, with no HTTP status to compare.
    ASSERT_TRUE(outcome.value);
    EXPECT_TRUE(outcome.value->isError());
}
