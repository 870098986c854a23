/*
 * Runs a fake Jira site inside the test process and checks over real HTTP that the addresses in
 * its JSON answers belong to the site and that its pictures load. Two recursive walkers gather
 * addresses from parsed answers into a set, and the tests then compare each gathered address with
 * the site's base URL; the seeded test also downloads each one and decodes the PNGs. Each test
 * builds its own site and starts it before asking for a URL, so no state passes from one test to
 * another.
 */
#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_road_routes.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

// Every picture an answer of the seed points at is there: a view that shows an avatar or an
// icon gets a picture, and no answer holds a URL still waiting for its site.
namespace {

using fake_jira::FakeJira;

struct Fetched
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Sends one GET and blocks until it finishes. The wait is checked with EXPECT because the ASSERT
// macros need a function returning void. After a timeout the function therefore still returns, and
// a reply without a status line gives status 0, since an invalid QVariant converts to 0; callers
// comparing with 200 then fail as well.
Fetched fetch(QNetworkAccessManager &http, const QUrl &url, const QByteArray &authorization = {})
{
    QNetworkRequest request(url);
    // An empty value sends no Authorization header at all, which is how the picture requests go
    // out anonymously.
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    // The caller owns the reply that get() returns. Here it is deleted on leaving the function,
    // while the manager it came from still exists.
    std::unique_ptr<QNetworkReply> reply(http.get(request));
    EXPECT_TRUE(testing_support::waitUntil([&] { return reply->isFinished(); })) << url.toString().toStdString();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Type"),
            reply->readAll()};
}

// The picture URLs of an answer: "iconUrl" and "avatarUrl" members and every member of
// "avatarUrls" and "iconUrls".
void collectPictures(const QJsonValue &value, bool pictures, QSet<QString> &out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            const QString key = member.key();
            const bool picture = key == u"iconUrl" || key == u"avatarUrl";
            collectPictures(member.value(), picture || key == u"avatarUrls" || key == u"iconUrls", out);
        }
    } else if (value.isArray()) {
        // Items start again with the flag off: a bare string in an array is not gathered, but
        // objects in it are still walked.
        for (const QJsonValue &item : value.toArray())
            collectPictures(item, false, out);
    } else if (pictures && value.isString() && !value.toString().isEmpty()) {
        // The set keeps one copy of an address repeated across answers, so the later size check
        // counts distinct pictures.
        out.insert(value.toString());
    }
}

TEST(PictureRoutes, EveryPictureOfTheSeedsAnswersIsServedOnBothSites)
{
    for (const auto deployment : {FakeJira::Deployment::Cloud, FakeJira::Deployment::DataCenter}) {
        const bool cloud = deployment == FakeJira::Deployment::Cloud;
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        FakeJira site(FakeJira::Options{.deployment = deployment, .issues = 40});
        ASSERT_TRUE(site.start());
        QNetworkAccessManager http;
        QSet<QString> pictures;
        const QString version = cloud ? QStringLiteral("3") : QStringLiteral("2");
        // The paths are joined to the version, for example "/rest/api/3/myself" on Cloud and
        // "/rest/api/2/myself" on Data Center.
        for (const QString &path : {QStringLiteral("/myself"), QStringLiteral("/project"), QStringLiteral("/project/TRL"),
                                    QStringLiteral("/issuetype"), QStringLiteral("/priority"), QStringLiteral("/status"),
                                    QStringLiteral("/issue/TRL-1"), QStringLiteral("/search?jql=order%20by%20key&maxResults=40")}) {
            const Fetched answer = fetch(http, site.url(QStringLiteral("/rest/api/") + version + path), site.basicAuthorization());
            ASSERT_EQ(answer.status, 200) << path.toStdString();
            // An unreplaced placeholder is searched for in the raw body, so it is found under any
            // key, not just those the walker knows.
            EXPECT_FALSE(answer.body.contains("{baseUrl}")) << path.toStdString();
            EXPECT_FALSE(answer.body.contains("{api}")) << path.toStdString();
            // The top level may be an array or an object. A body that is not JSON becomes an empty
            // object here and adds nothing.
            collectPictures(QJsonDocument::fromJson(answer.body).isArray()
                                ? QJsonValue(QJsonDocument::fromJson(answer.body).array())
                                : QJsonValue(QJsonDocument::fromJson(answer.body).object()),
                            false, pictures);
        }
        // Users, projects, issue types, priorities and statuses each bring theirs.
        EXPECT_GE(pictures.size(), 10);
        for (const QString &url : pictures) {
            SCOPED_TRACE(url.toStdString());
            // The added slash ends the port number: without it, a base ending in ":80" would also
            // match an address on ":8080". A failure here ends the whole test, including a
            // deployment not yet reached.
            ASSERT_TRUE(url.startsWith(site.baseUrl().toString() + u'/')) << "a picture of another host";
            // Without credentials, as a view loads it.
            const Fetched picture = fetch(http, QUrl(url));
            EXPECT_EQ(picture.status, 200);
            // The type is compared whole, so an SVG sent with a charset parameter would fall to
            // the PNG branch and fail there.
            if (picture.contentType == "image/svg+xml") {
                EXPECT_TRUE(picture.body.startsWith("<svg"));
            } else {
                EXPECT_EQ(picture.contentType, "image/png");
                EXPECT_FALSE(QImage::fromData(picture.body, "PNG").isNull());
            }
        }
    }
}

// The addresses of a JSON answer's resources: "self", "iconUrl", "avatarUrl", "url48" and
// "autoCompleteUrl" members and every member of "avatarUrls" and "iconUrls".
void collectAddresses(const QJsonValue &value, bool addresses, QSet<QString> &out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            const QString key = member.key();
            const bool address = key == u"self" || key == u"iconUrl" || key == u"avatarUrl" || key == u"url48"
                || key == u"autoCompleteUrl" || key == u"avatarUrls" || key == u"iconUrls";
            collectAddresses(member.value(), address, out);
        }
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectAddresses(item, false, out);
    } else if (addresses && value.isString()) {
        // Unlike the picture walker, this one keeps empty strings, so an empty address reaches the
        // prefix check and fails it.
        out.insert(value.toString());
    }
}

// The stand-in answers of a site without a store (create metadata of both styles, votes,
// watchers, Assets objects, remote links and creation) name the site's resources by absolute
// addresses, as Jira does.
TEST(IssueRoadAnswers, NameTheSitesResourcesByAbsoluteAddresses)
{
    // Login is off because the requests below carry no credentials.
    FakeJira site(FakeJira::Options{.deployment = FakeJira::Deployment::DataCenter, .seed = false, .requireLogin = false});
    fake_jira::IssueRoadRoutes::install(site);
    ASSERT_TRUE(site.start());
    QNetworkAccessManager http;
    QSet<QString> addresses;
    // Adds the addresses of one answer to the shared set. A failed ASSERT leaves only this lambda,
    // so the remaining requests are still made.
    const auto collect = [&](const QByteArray &method, const QString &path) {
        QNetworkRequest request(site.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // Any method other than "GET" is sent as a POST with an empty JSON object as its body.
        std::unique_ptr<QNetworkReply> reply(method == "GET" ? http.get(request) : http.post(request, QByteArray("{}")));
        ASSERT_TRUE(testing_support::waitUntil([&] { return reply->isFinished(); })) << path.toStdString();
        const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
        // A null document means the body did not parse, as with an empty one. The HTTP status is
        // not looked at.
        ASSERT_FALSE(answer.isNull()) << path.toStdString();
        collectAddresses(answer.isArray() ? QJsonValue(answer.array()) : QJsonValue(answer.object()), false, addresses);
    };
    collect("GET", QStringLiteral("/rest/api/2/issue/createmeta?projectKeys=TRL&issuetypeIds=10001"
                                  "&expand=projects.issuetypes.fields"));
    // The same list is asked for from three offsets, so addresses that appear only further on are
    // gathered too.
    for (const char *start : {"0", "3", "6"})
        collect("GET", QStringLiteral("/rest/api/2/issue/createmeta/TRL/issuetypes/10001?startAt=") + QLatin1String(start));
    collect("GET", QStringLiteral("/rest/api/2/issue/TRL-1/votes"));
    collect("GET", QStringLiteral("/rest/api/2/issue/TRL-1/watchers"));
    collect("GET", QStringLiteral("/rest/api/2/issue/TRL-1/editmeta"));
    collect("GET", QStringLiteral("/rest/insight/1.0/object/ITSM-88"));
    collect("POST", QStringLiteral("/rest/api/2/issue/TRL-1/remotelink"));
    collect("POST", QStringLiteral("/rest/api/2/issue"));
    // Priorities, the project, its type, labels, votes, watchers, their avatars and more.
    EXPECT_GE(addresses.size(), 12);
    for (const QString &address : addresses)
        EXPECT_TRUE(address.startsWith(site.baseUrl().toString() + u'/')) << address.toStdString();
}

// Two pictures are told apart: each has a colour of its own.
TEST(PictureRoutes, EachPictureIsOneOfItsOwn)
{
    FakeJira site;
    ASSERT_TRUE(site.start());
    QNetworkAccessManager http;
    const Fetched first = fetch(http, site.url(QStringLiteral("/secure/useravatar?avatarId=10122")));
    const Fetched second = fetch(http, site.url(QStringLiteral("/secure/useravatar?avatarId=10123")));
    const QImage one = QImage::fromData(first.body, "PNG");
    const QImage two = QImage::fromData(second.body, "PNG");
    // Both images must have decoded before their pixels are read, as a null image has no valid
    // position (0, 0).
    ASSERT_FALSE(one.isNull() || two.isNull());
    EXPECT_EQ(one.size(), QSize(48, 48));
    // Only the top left pixel is compared, so the two pictures have to differ in that corner.
    EXPECT_NE(one.pixel(0, 0), two.pixel(0, 0));
    EXPECT_EQ(fetch(http, site.url(QStringLiteral("/images/icons/priorities/high.svg"))).contentType, "image/svg+xml");
}

} // namespace
