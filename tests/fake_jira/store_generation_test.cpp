/*
 * Checks the data a fake site is built from: that generation is repeatable, that attachments match
 * their metadata, that sites do not share state and that time follows an injected clock. The first
 * test builds the seed data directly. The others start a site and send requests through a client,
 * and some also reach into the site's own store, to find what to request or to change it behind
 * the routes.
 */
#include "site_client.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"

#include <boost/json.hpp>

#include <QSet>

#include <gtest/gtest.h>

using fake_jira::FakeJira;
using fake_jira::SeedData;

namespace {

// Serves both as the latest creation time for generated issues and as the starting time of the
// manual clock.
const QDateTime monday(QDate(2024, 3, 11), QTime(9, 0), QTimeZone::utc());

// One string for all issues, so a single comparison covers their fields and their order.
std::string everything(const SeedData &seed)
{
    return boost::json::serialize(seed.issues);
}

TEST(StoreGeneration, TheSameNumberMakesTheSameIssuesAtAnySize)
{
    const SeedData first(SeedData::Generation{600, 7, monday});
    const SeedData again(SeedData::Generation{600, 7, monday});
    // Only the second number differs, so any difference in the issues comes from it.
    const SeedData other(SeedData::Generation{600, 8, monday});
    EXPECT_EQ(everything(first), everything(again));
    EXPECT_NE(everything(first), everything(other));

    ASSERT_EQ(first.issues.size(), 600u);
    QSet<QString> keys;
    QSet<QString> projects;
    // at() throws on a missing member, so an issue lacking one of these fields fails the test.
    for (const auto &issue : first.issues) {
        keys << QString::fromUtf8(issue.at("key").as_string().c_str());
        projects << QString::fromUtf8(issue.at("fields").at("project").at("projectTypeKey").as_string().c_str());
        // The first 19 characters are the date and time down to seconds, as in
        // 2024-03-11T09:00:00; the milliseconds and offset are cut off.
        const QDateTime created = QDateTime::fromString(QString::fromUtf8(issue.at("fields").at("created").as_string().c_str()).left(19),
                                                        Qt::ISODate);
        // The added millisecond makes the bound inclusive: an issue created exactly at the given
        // time passes.
        EXPECT_LT(created.toMSecsSinceEpoch(), monday.toMSecsSinceEpoch() + 1);
    }
    // As many distinct keys as issues, so no key is given twice.
    EXPECT_EQ(keys.size(), 600);
    EXPECT_EQ(projects, QSet<QString>({"software", "service_desk", "business"}));

    // Fewer than the hand-written issues keeps those.
    EXPECT_EQ(SeedData(SeedData::Generation{1, 7, monday}).issues.size(), SeedData().issues.size());
}

TEST(StoreGeneration, GeneratedAttachmentsServeRealFiles)
{
    FakeJira site(FakeJira::Options{.issues = 200});
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    QSet<QByteArray> kinds;
    // The store tells which attachments exist; their bytes are then fetched over HTTP, so metadata
    // and served file are compared.
    for (const auto &issue : site.seed()->issues) {
        for (const auto &attachment : issue.at("fields").at("attachment").as_array()) {
            // Dropping the placeholder leaves a path, which is what the client takes.
            const QString content = QString::fromUtf8(attachment.at("content").as_string().c_str())
                                        .replace(QStringLiteral("{baseUrl}"), QString());
            const SiteAnswer file = client.get(content);
            EXPECT_EQ(file.status, 200);
            EXPECT_EQ(file.body.size(), attachment.at("size").as_int64());
            const QByteArray type = QByteArray(attachment.at("mimeType").as_string().c_str());
            kinds << type;
            // The opening bytes expected for each type. MP4 gets an empty prefix, which matches
            // everything, because its file starts with a four-byte box size; its "ftyp" mark is
            // tested at offset 4 instead.
            const QByteArray signature = type == "image/png" ? QByteArray("\x89PNG") : type == "application/pdf" ? QByteArray("%PDF-")
                                       : type == "video/mp4" ? QByteArray() : QByteArray("Steps");
            EXPECT_TRUE(file.body.startsWith(signature)) << type.constData();
            if (type == "video/mp4") {
                EXPECT_EQ(file.body.mid(4, 4), "ftyp");
            }
        }
    }
    // Each kind must occur at least once, which also shows that the loops above had attachments to
    // look at.
    EXPECT_EQ(kinds, QSet<QByteArray>({"image/png", "application/pdf", "video/mp4", "text/plain"}));
}

TEST(StoreGeneration, EachSiteKeepsItsOwnStore)
{
    FakeJira one(FakeJira::Options{.issues = 10});
    FakeJira two(FakeJira::Options{.issues = 10});
    ASSERT_TRUE(one.start());
    ASSERT_TRUE(two.start());
    SiteClient first(one, one.basicAuthorization());
    SiteClient second(two, two.basicAuthorization());
    EXPECT_EQ(first.put(QStringLiteral("/rest/api/3/issue/TRL-1"), R"({"fields":{"summary":"Only here"}})").status, 204);
    EXPECT_EQ(first.get(QStringLiteral("/rest/api/3/issue/TRL-1")).json().value(u"fields").toObject().value(u"summary").toString(),
              u"Only here");
    EXPECT_NE(second.get(QStringLiteral("/rest/api/3/issue/TRL-1")).json().value(u"fields").toObject().value(u"summary").toString(),
              u"Only here");

    // Sites start from one generated store: a site made after another changed its own starts
    // untouched, its components and filters too.
    one.seed()->tools->components.push_back(boost::json::object{{"id", "99999"}});
    // Both changed parts are reached through a pointer, so a copy of the outer store that merely
    // kept the pointers would share them between sites.
    one.seed()->savedFilters->dashboardCount += 5;
    FakeJira three(FakeJira::Options{.issues = 10});
    // One site made before the change and one made after it; both must lack the extra component
    // and the five extra dashboards.
    for (FakeJira *site : {&two, &three}) {
        EXPECT_EQ(site->seed()->tools->components.size(), one.seed()->tools->components.size() - 1);
        EXPECT_EQ(site->seed()->savedFilters->dashboardCount, one.seed()->savedFilters->dashboardCount - 5);
    }
    ASSERT_TRUE(three.start());
    SiteClient third(three, three.basicAuthorization());
    EXPECT_NE(third.get(QStringLiteral("/rest/api/3/issue/TRL-1")).json().value(u"fields").toObject().value(u"summary").toString(),
              u"Only here");
}

TEST(StoreGeneration, TheStoresTimeComesFromTheInjectedClock)
{
    // Declared before the site, which is given its address, so that it outlives the site.
    ManualClock clock(monday.toMSecsSinceEpoch());
    // Only the hand-written issues, all updated well before the clock's time.
    FakeJira site(FakeJira::Options{.issues = 4, .clock = &clock});
    ASSERT_TRUE(site.start());
    SiteClient client(site, site.basicAuthorization());
    const SiteAnswer created = client.post(QStringLiteral("/rest/api/3/issue"),
                                           R"({"fields":{"project":{"key":"TRL"},"issuetype":{"name":"Task"},"summary":"Timed"}})");
    ASSERT_EQ(created.status, 201);
    const QString key = created.json().value(u"key").toString();
    // An hour and a half, so 09:00 becomes 10:30; only the updated time may move with it.
    clock.advanceMs(90 * 60 * 1000);
    client.put(QStringLiteral("/rest/api/3/issue/") + key, R"({"fields":{"summary":"Timed again"}})");
    const QJsonObject fields = client.get(QStringLiteral("/rest/api/3/issue/") + key).json().value(u"fields").toObject();
    EXPECT_EQ(fields.value(u"created").toString(), u"2024-03-11T09:00:00.000+0000");
    EXPECT_EQ(fields.value(u"updated").toString(), u"2024-03-11T10:30:00.000+0000");

    // Relative dates in a query count from the same clock.
    const auto found = [&](const QString &jql) {
        // The query has blanks and comparison signs, so it is percent-encoded before it joins the
        // URL.
        return client.get(QStringLiteral("/rest/api/3/search?fields=key&jql=") + QString::fromLatin1(QUrl::toPercentEncoding(jql)))
            .json().value(u"total").toInt();
    };
    EXPECT_EQ(found(QStringLiteral("updated >= -1h")), 1);
    // The clock now reads 12:30, so the last hour begins at 11:30 and the change made at 10:30
    // falls outside it.
    clock.advanceMs(2 * 3600 * 1000);
    EXPECT_EQ(found(QStringLiteral("updated >= -1h")), 0);
}

} // namespace
