/*
 * Checks how service desk data turns into what the issue screen displays: rows for SLA cycles, a
 * comment that links an article, the details of a customer request and a link into a customer app.
 * JSON literals play the part of field values. The customer request also needs a channel object
 * and a translator, both handed in by the test, so no server or language file is involved.
 */
#include "screens/issue_details_screen/view/issue_fields/service_desk_views.h"

#include "model/instance_field.h"

#include <boost/json.hpp>

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Takes the place of a translator: it ignores the first argument and returns the text handed in,
// so expectations can name the English wording.
QString fallbackText(const QString &, const QString &text)
{
    return text;
}

// Joins each row's name and icon with a slash, so one list comparison checks the number, order and
// content of the rows. A key the row lacks reads as empty.
QStringList slaNames(const QVariantList &rows)
{
    QStringList names;
    for (const QVariant &row : rows)
        names << row.toMap().value(QStringLiteral("name")).toString() + QLatin1Char('/') + row.toMap().value(QStringLiteral("icon")).toString();
    return names;
}

TEST(ServiceDeskViewsTest, SlaRowsByCycle)
{
    const auto rows = [](const char *json) { return slaNames(service_desk_views::slaRows(boost::json::parse(json).as_array())); };
    // A running cycle wins over completed ones; paused shows the pause icon.
    EXPECT_EQ(rows(R"([{"name":"First response","ongoingCycle":{"breached":false,"paused":true},
                        "completedCycles":[{"breached":true}]}])"),
              QStringList({QStringLiteral("First response/pause")}));
    // Without a running cycle each completed one gets its own row, in order: cross when breached,
    // check otherwise.
    EXPECT_EQ(rows(R"([{"name":"Resolve","completedCycles":[{"breached":true},{"breached":false},{"breached":false}]}])"),
              QStringList({QStringLiteral("Resolve/cross"), QStringLiteral("Resolve/check"), QStringLiteral("Resolve/check")}));
    // An empty ongoingCycle object still counts as running, and with neither flag set it shows the
    // clock. Idle has no cycle key at all.
    EXPECT_EQ(rows(R"([{"name":"Idle"},{"ongoingCycle":{}}])"), QStringList({QStringLiteral("/clock")}))
        << "no cycle, no row; a missing name is empty";
    EXPECT_TRUE(rows("[]").isEmpty());
}

TEST(ServiceDeskViewsTest, AnArticleIsSharedAsItsWikiLink)
{
    EXPECT_EQ(service_desk_views::articleComment(QStringLiteral("Reset a password"), QStringLiteral("https://wiki.example/x")),
              QStringLiteral("[Reset a password| https://wiki.example/x]"));
}

TEST(ServiceDeskViewsTest, CustomerRequestWithItsStatusAndChannel)
{
    model::InstanceField field;
    field.value = boost::json::parse(R"({"requestType":{"id":"11","name":"Get IT help","serviceDeskId":"2",
        "icon":{"_links":{"iconUrls":{"48x48":"https://jira.example.com/icon/11"}}}},"currentStatus":{"status":"Waiting for support"}})");
    // The channel is not part of the field's value. It comes from this separate object, where the
    // dotted name is a single key and not a path.
    auto withChannel = std::make_shared<boost::json::object>(boost::json::parse(R"({"request.channel.type":{"value":"portal"}})").as_object());
    const auto shown = service_desk_views::customerRequest(field, withChannel, fallbackText);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->value(QStringLiteral("name")), QStringLiteral("Get IT help"));
    EXPECT_EQ(shown->value(QStringLiteral("status")), QStringLiteral("Waiting for support"));
    EXPECT_EQ(shown->value(QStringLiteral("channel")), QStringLiteral("portal"));
    EXPECT_EQ(shown->value(QStringLiteral("icon")).toString(), QStringLiteral("https://jira.example.com/icon/11"));

    // An id alone is enough for a result: the name falls back to the translated text, the status
    // is empty, and the channel key is left out because no object was passed.
    field.value = boost::json::parse(R"({"requestType":{"id":"11"}})");
    const auto bare = service_desk_views::customerRequest(field, nullptr, fallbackText);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->value(QStringLiteral("name")), QStringLiteral("No data found"));
    EXPECT_EQ(bare->value(QStringLiteral("status")), QString());
    EXPECT_FALSE(bare->contains(QStringLiteral("channel")));

    // A JSON null gives no result, unlike the bare request above.
    field.value = nullptr;
    EXPECT_FALSE(service_desk_views::customerRequest(field, nullptr, fallbackText));
}

TEST(ServiceDeskViewsTest, TheCustomerAppLinkEncodesEveryValue)
{
    service_desk_views::CustomerAppRequest request;
    // This URL has a query of its own. Left unencoded, its & would end the baseurl value early and
    // make y a seventh parameter.
    request.baseUrl = QStringLiteral("https://jira.example.com/sub?x=1&y=2");
    request.userName = QStringLiteral("ann&role=admin #1");
    request.portalId = QStringLiteral("2");
    request.issueKey = QStringLiteral("SD-1");
    request.issueId = QStringLiteral("10001");
    request.requestTypeId = QStringLiteral("11");
    const QString link = service_desk_views::customerAppLink(request);
    EXPECT_TRUE(link.startsWith(QStringLiteral("vantry://vantry_url_scheme/details?baseurl="))) << link.toStdString();
    EXPECT_FALSE(link.contains(QLatin1Char(' ')));
    EXPECT_FALSE(link.contains(QStringLiteral("&role="))) << "a value cannot add a parameter";
    // The link's own query starts at the first question mark, as the one inside baseurl is
    // encoded.
    const QUrlQuery query(link.mid(link.indexOf(QLatin1Char('?')) + 1));
    EXPECT_EQ(query.queryItems().size(), 6);
    // The value is fetched still encoded and decoded exactly once, so the comparison shows that
    // the original text survives the round trip.
    EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("username"), QUrl::FullyEncoded).toUtf8()),
              QStringLiteral("ann&role=admin #1"));
    EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("baseurl"), QUrl::FullyEncoded).toUtf8()),
              request.baseUrl);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("issueKey")), QStringLiteral("SD-1"));
}

} // namespace
