/*
 * Loads pictures through the image loader from two local test servers, one acting as the account's
 * own site and one as a foreign host, and judges the result by the pixels and by the requests the
 * servers recorded. The request logs show what a returned picture cannot: which address was asked,
 * whether the account's authorization went along, and whether the cache answered instead. Tests
 * register routes first and then load. The service reads the account through a callback, so a test
 * switches accounts by changing the fixture's copy and resetting the shared client.
 */
#include "core_widgets/image/image_loader.h"

#include "network/app_service/api_service.h"
#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/foreign_host.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace {

using fake_jira::FakeJira;
using fake_jira::FakeResponse;
using testing_support::await;

// The buffer writes straight into the returned array and has to be open before save() can encode
// into it.
QByteArray pngBytes(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Its own size is 16 by 16, so a result of 32 by 32 shows that it was drawn at the asked size.
const QByteArray kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
                        "<rect width=\"16\" height=\"16\" fill=\"#FF0000\"/></svg>";

FakeResponse bytes(QByteArray body, QByteArray type)
{
    FakeResponse response;
    response.body = std::move(body);
    response.withHeader("Content-Type", type);
    return response;
}

// The account's own site and a foreign host; the loader sends through the
// service's shared client, which carries the account's authorization.
class ImageLoaderTest : public testing::Test
{
protected:
    // The site starts first because the account takes its address and authorization from it. The
    // shared client is reset last, so that the next one is built with this account.
    void SetUp() override
    {
        FakeJira::Options options;
        options.seed = false;
        site = std::make_unique<FakeJira>(options);
        ASSERT_TRUE(site->start());
        ASSERT_TRUE(foreign.start());
        ApiAccount signedIn;
        signedIn.baseUrl = site->baseUrl().toString();
        signedIn.authenticationType = QStringLiteral("Basic");
        signedIn.authentication = QString::fromLatin1(site->basicAuthorization());
        account = signedIn;
        api.resetSharedClient();
    }

    // Joins two levels of optional: an await without a result and a load that found no picture
    // both come back as no value. Tests that need to tell them apart await the task themselves.
    std::optional<QImage> load(const QString &url, QSize size = {})
    {
        auto image = await(loader.load(url, size));
        return image ? *image : std::nullopt;
    }

    // The order of these members matters. The loader refers to the service, and the service's
    // callback reads the account through this object, so both must be destroyed before the account
    // and the servers, which reverse declaration order ensures.
    std::unique_ptr<FakeJira> site;
    fake_jira::ForeignHost foreign;
    std::optional<ApiAccount> account;
    // The callback returns the account as it is at the time of the call, so changes a test makes
    // to it reach the service without building a new one.
    ApiService api{{[this] { return account; }, {}, {}}};
    ImageLoader loader{api};
};

TEST_F(ImageLoaderTest, OwnSitePicturesCarryTheAccountsHeaderForeignOnesDoNot)
{
    site->route("GET", QStringLiteral("/secure/useravatar"),
                [](const auto &, const auto &) { return bytes(pngBytes({24, 24}, Qt::blue), "image/png"); });
    // Anonymous access lets the foreign host answer a request without credentials, which is how
    // the loader has to ask it.
    foreign.server().route("GET", QStringLiteral("/avatar/abc"),
                           [](const auto &, const auto &) { return bytes(pngBytes({8, 8}, Qt::green), "image/png"); },
                           FakeJira::Access::Anonymous);

    const auto own = load(site->url(QStringLiteral("/secure/useravatar?avatarId=10")).toString());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->size(), QSize(24, 24));
    ASSERT_FALSE(site->requests().isEmpty());
    EXPECT_EQ(site->requests().last().header("Authorization"), site->basicAuthorization());
    // The PNG form was asked for.
    EXPECT_EQ(site->requests().last().queryValue(QStringLiteral("format")), QStringLiteral("png"));

    const auto other = load(foreign.url(QStringLiteral("/avatar/abc")).toString());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->pixelColor(0, 0), QColor(Qt::green));
    // Without this check the next one would also pass if no request had reached the foreign host
    // at all.
    EXPECT_FALSE(foreign.requests().isEmpty());
    EXPECT_TRUE(foreign.credentialedRequests().isEmpty());
}

TEST_F(ImageLoaderTest, AFailedPngFallsBackToTheSvgAtTheRawUrl)
{
    // Jira answers the PNG form of an SVG icon with an error; the icon itself is SVG.
    site->route("GET", QStringLiteral("/images/icons/bug.png"),
                [](const auto &, const auto &) { return FakeResponse::jiraError(404, QStringLiteral("none")); });
    site->route("GET", QStringLiteral("/images/icons/bug.svg"),
                [](const auto &, const auto &) { return bytes(kSvg, "image/svg+xml"); });

    // The address names the SVG, yet the first request goes to bug.png. After its 404 the loader
    // asks for the address as given, which makes exactly two requests in a fixed order.
    const auto image = load(site->url(QStringLiteral("/images/icons/bug.svg?size=medium")).toString(), {32, 32});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(32, 32));
    EXPECT_EQ(image->pixelColor(16, 16), QColor(Qt::red));
    ASSERT_EQ(site->requests().size(), 2);
    EXPECT_EQ(site->requests().at(0).path, QStringLiteral("/images/icons/bug.png"));
    EXPECT_EQ(site->requests().at(1).path, QStringLiteral("/images/icons/bug.svg"));
    // The second attempt goes to the account's own site as well, so it must carry the
    // authorization like the first.
    EXPECT_EQ(site->requests().at(1).header("Authorization"), site->basicAuthorization());
}

// Data Center gives its own root as the icon of a status without one: no
// picture, and nothing is asked for it.
TEST_F(ImageLoaderTest, TheSitesRootAddressIsNoPicture)
{
    struct Case {
        const char *base;
        const char *icon;
        bool asked;
    };
    // A trailing slash on either side makes no difference: "/jira" and "/jira/" are the same root.
    // A query or a longer path makes it an ordinary address, and so does "/jira/" when the site's
    // root is the bare host.
    const Case cases[] = {
        {"/jira", "/jira/", false},
        {"/jira/", "/jira", false},
        {"", "/", false},
        {"", "", false},
        {"/jira", "/jira/?format=png", true},
        {"/jira", "/jira/images/icons/status.png", true},
        {"", "/jira/", true},
    };
    for (const Case &c : cases) {
        account->baseUrl = site->url(QString::fromLatin1(c.base)).toString();
        // Clearing the log lets each case be judged by its own requests. No case yields a picture,
        // so only the log tells a skipped address from one that was asked and failed.
        site->clearRequests();
        const QString icon = site->url(QString::fromLatin1(c.icon)).toString();
        EXPECT_FALSE(load(icon)) << c.base << " " << c.icon;
        EXPECT_EQ(!site->requests().isEmpty(), c.asked) << c.base << " " << c.icon;
    }
}

TEST_F(ImageLoaderTest, ARemoteSvgIsDrawnWithoutTheLocalFilesItNames)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret.png"));
    // The file really exists and can be read, so a missing red area below means that the reference
    // was not followed, not that there was nothing to draw.
    ASSERT_TRUE(QImage::fromData(pngBytes({16, 16}, Qt::red)).save(secret));
    const QString fileUrl = QUrl::fromLocalFile(secret).toString();
    // The same file is named in four ways: as a plain path, as a file URL, through href without
    // the xlink prefix, and with a leading space before the path.
    const QStringList references{
        QStringLiteral("xlink:href=\"%1\"").arg(secret),
        QStringLiteral("xlink:href=\"%1\"").arg(fileUrl),
        QStringLiteral("href=\"%1\"").arg(secret),
        QStringLiteral("xlink:href=\" %1\"").arg(secret),
    };
    for (qsizetype i = 0; i < references.size(); ++i) {
        const QString &reference = references.at(i);
        const QString path = QStringLiteral("/hostile-%1.svg").arg(i);
        // The left half is a green rectangle and the right half is the referenced image. Pixel (4,
        // 8) therefore shows that the document was drawn, and a transparent pixel (12, 8) that the
        // image was left out.
        const QByteArray svg = QStringLiteral("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"16\" height=\"16\">"
                                              "<rect width=\"8\" height=\"16\" fill=\"#00FF00\"/>"
                                              "<g><image x=\"8\" width=\"8\" height=\"16\" %1/></g></svg>")
                                   .arg(reference)
                                   .toUtf8();
        // The lambda copies the document because the route outlives this pass of the loop.
        site->route("GET", path, [svg](const auto &, const auto &) { return bytes(svg, "image/svg+xml"); });
        const auto image = load(site->url(path).toString(), {16, 16});
        ASSERT_TRUE(image) << reference.toStdString();
        EXPECT_EQ(image->pixelColor(4, 8), QColor(Qt::green)) << "the rest is drawn";
        EXPECT_EQ(image->pixelColor(12, 8).alpha(), 0) << reference.toStdString();
    }
    // The document's own fragments and inlined pictures stay.
    const QByteArray own = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                           "width=\"16\" height=\"16\"><defs><rect id=\"r\" width=\"16\" height=\"16\" fill=\"#0000FF\"/></defs>"
                           "<use xlink:href=\"#r\"/></svg>";
    // Decoding is called directly, without a server. The rectangle is only defined under an id and
    // drawn by the reference to it, so dropping all references would leave the centre without its
    // blue.
    const auto drawn = ImageLoader::decode(own, {16, 16}, true);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->pixelColor(8, 8), QColor(Qt::blue));
}

TEST_F(ImageLoaderTest, GarbageGivesNoPictureAndNoCrash)
{
    // The length is given because the data contains a zero byte, where a plain C string would end.
    // It starts like a PNG, so it is the decoder that has to reject it.
    site->route("GET", QStringLiteral("/broken/*"),
                [](const auto &, const auto &) { return bytes(QByteArray("\x89PNG garbage \x00\x01", 16), "image/png"); });
    EXPECT_FALSE(load(site->url(QStringLiteral("/broken/a.png")).toString()));
    // An address with a quote in it and a null one must both end as no picture, like the broken
    // file above.
    EXPECT_FALSE(load(QStringLiteral("https://host/x\"onerror=\"y.png")));
    EXPECT_FALSE(load(QString()));
}

TEST_F(ImageLoaderTest, LoadedPicturesComeFromTheCache)
{
    site->route("GET", QStringLiteral("/icon"),
                [](const auto &, const auto &) { return bytes(pngBytes({4, 4}, Qt::blue), "image/png"); });
    const QString url = site->url(QStringLiteral("/icon")).toString();
    ASSERT_TRUE(load(url));
    ASSERT_TRUE(load(url));
    EXPECT_EQ(site->requests().size(), 1);
}

TEST_F(ImageLoaderTest, LoadsOfAPictureOnItsWayShareOneRequestAndADroppedOneLeavesTheOthers)
{
    site->route("GET", QStringLiteral("/icon"),
                [](const auto &, const auto &) { return bytes(pngBytes({4, 4}, Qt::blue), "image/png"); });
    // The hold keeps the answers back, so the loads below overlap for certain and do not depend on
    // timing.
    const auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", QStringLiteral("/icon"), fake_jira::Fault::normal().heldBy(hold));
    const QString url = site->url(QStringLiteral("/icon")).toString();

    std::vector<QCoro::Task<std::optional<QImage>>> loads;
    for (int i = 0; i < 4; ++i)
        loads.push_back(loader.load(url, {4, 4}));
    // Another size is another picture.
    auto other = loader.load(url, {2, 2});
    // Five loads are waiting but only two requests are held: one shared by the four loads at 4 by
    // 4, and one for 2 by 2. Waiting for both makes sure that the load dropped next is already on
    // its way.
    ASSERT_TRUE(testing_support::waitUntil([&] { return hold->heldCount() == 2; }));
    // The load that asked first gives up; the others still get the picture.
    loads.erase(loads.begin());
    // Released only after the first load is gone, so the shared answer arrives when the one that
    // started the request no longer waits for it.
    hold->release();
    for (auto &load : loads) {
        const auto image = await(std::move(load));
        // The outer optional tells whether the load finished, the inner one whether it found a
        // picture.
        ASSERT_TRUE(image && *image);
        EXPECT_EQ((*image)->pixelColor(0, 0), QColor(Qt::blue));
    }
    const auto small = await(std::move(other));
    ASSERT_TRUE(small && *small);
    EXPECT_EQ((*small)->size(), QSize(2, 2));
    // Still two after all loads have finished: dropping the first load did not make the others ask
    // again.
    EXPECT_EQ(site->requestsTo(QStringLiteral("/icon")).size(), 2);

    // Once it has come, the picture is the cache's: no request more.
    EXPECT_TRUE(load(url, {4, 4}));
    EXPECT_EQ(site->requestsTo(QStringLiteral("/icon")).size(), 2);
}

TEST_F(ImageLoaderTest, AnotherAccountIsNotShownTheFirstAccountsProtectedPicture)
{
    site->route("GET", QStringLiteral("/secure/thumbnail/10/shot.png"),
                [](const auto &, const auto &) { return bytes(pngBytes({4, 4}, Qt::blue), "image/png"); });
    foreign.server().route("GET", QStringLiteral("/public.png"),
                           [](const auto &, const auto &) { return bytes(pngBytes({4, 4}, Qt::green), "image/png"); },
                           FakeJira::Access::Anonymous);
    const QString thumbnail = site->url(QStringLiteral("/secure/thumbnail/10/shot.png")).toString();
    const QString picture = foreign.url(QStringLiteral("/public.png")).toString();
    // The two accounts share one site address and differ in row id and credential, so the address
    // alone cannot tell their pictures apart.
    account->rowId = 1;
    ASSERT_TRUE(load(thumbnail));
    ASSERT_TRUE(load(picture));

    // A second account of the same site, whose credential the site refuses.
    account->rowId = 2;
    account->authentication = QStringLiteral("Basic b3RoZXI6d3Jvbmc=");
    // Without this reset the service could go on using a client made for the first account.
    api.resetSharedClient();
    const auto asked = [&] { return site->requestsTo(QStringLiteral("/secure/thumbnail/10/shot.png")).size(); };
    EXPECT_FALSE(load(thumbnail));
    // The count is kept instead of a fixed number because a refused load may ask more than once,
    // as when it falls back from the PNG form to the address as given.
    const qsizetype afterSecond = asked();
    EXPECT_GT(afterSecond, 1) << "the site was asked again";
    // A picture of another host is no account's: it stays.
    EXPECT_TRUE(load(picture));
    // Still one request, so the second load of the foreign picture came from the cache despite the
    // switch of accounts.
    EXPECT_EQ(foreign.server().requestsTo(QStringLiteral("/public.png")).size(), 1);

    // Back to the first account: the switch dropped its picture, which comes from the site again.
    account->rowId = 1;
    account->authentication = QString::fromLatin1(site->basicAuthorization());
    api.resetSharedClient();
    EXPECT_TRUE(load(thumbnail));
    // Exactly one request more shows that the first account's picture was fetched anew and arrived
    // at the first attempt.
    EXPECT_EQ(asked(), afterSecond + 1);
}

TEST_F(ImageLoaderTest, LargePicturesAreScaledToTheAskedSize)
{
    site->route("GET", QStringLiteral("/big"),
                [](const auto &, const auto &) { return bytes(pngBytes({200, 100}, Qt::blue), "image/png"); });
    const auto image = load(site->url(QStringLiteral("/big")).toString(), {40, 40});
    ASSERT_TRUE(image);
    // The picture keeps its proportions inside the asked box: 200 by 100 shrinks by a factor of 5
    // to fit the width of 40, which makes it 20 high.
    EXPECT_EQ(image->size(), QSize(40, 20));
}

} // namespace
