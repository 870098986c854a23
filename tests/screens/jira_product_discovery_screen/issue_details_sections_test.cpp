#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details_sections.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

// What the sections of an idea's details show, from answers written by hand.
namespace issue_details_sections_test {

namespace json = boost::json;
using namespace model::jpd_details;
using namespace jpd_details_sections;

// Appears in the expected texts as "11 March 2024" wherever an answer has no usable creation time,
// and gives the history test its day.
const QDate today(2024, 3, 11);

model::Watcher watcher(const char *text)
{
    return model::Watcher::fromJson(json::parse(text));
}

TEST(IssueDetailsSectionsTest, WatchingComparesTheAccountIdElseTheDecodedIdOfTheAddress)
{
    // A watcher's JSON and whether it stands for the account "5b10:ac8d".
    struct Case
    {
        const char *watcher;
        bool watching;
    };
    // An account id decides alone, even when the address names the wanted account, as in the
    // second case. Otherwise the accountId parameter is decoded, "5b10%3Aac8d" becoming
    // "5b10:ac8d", and compared whole: it ends at "&", a trailing "x" makes it differ, and a
    // username parameter does not count.
    const Case cases[] = {
        {R"({"accountId": "5b10:ac8d", "avatarUrls": {}})", true},
        {R"({"accountId": "someone-else", "self": "https://x/user?accountId=5b10:ac8d", "avatarUrls": {}})", false},
        {R"({"self": "https://x/rest/api/2/user?accountId=5b10%3Aac8d", "avatarUrls": {}})", true},
        {R"({"self": "https://x/rest/api/2/user?accountId=5b10%3Aac8d&expand=groups", "avatarUrls": {}})", true},
        {R"({"self": "https://x/rest/api/2/user?accountId=5b10%3Aac8dx", "avatarUrls": {}})", false},
        {R"({"self": "https://x/rest/api/2/user?username=5b10:ac8d", "avatarUrls": {}})", false},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.watcher);
        EXPECT_EQ(isWatching({watcher(one.watcher)}, QStringLiteral("5b10:ac8d")), one.watching);
    }
    // The same watcher matches in the first case, so only the empty account id makes the result
    // false.
    EXPECT_FALSE(isWatching({watcher(cases[0].watcher)}, QString())) << "nobody signed in watches nothing";
    EXPECT_FALSE(isWatching({}, QStringLiteral("5b10:ac8d")));
}

TEST(IssueDetailsSectionsTest, InsightsShowTheirDescriptionsPlainAndTheirSourcesByHowManyThereAre)
{
    // Three insights with different sources: "a" has one with an address, "b" has four of mixed
    // content, and "c" has one with properties but no address.
    const auto read = JPDIssueInsights::fromJson(json::parse(R"({"data": {"polarisInsights": [
        {"id": "a", "created": "2024-03-01T10:00:00.000Z", "account": {"name": "Mia", "picture": "https://p/m.png"},
         "description": {"type": "doc", "version": 1, "content": [{"type": "paragraph", "attrs": {"x": 1},
             "content": [{"type": "text", "text": "Bold", "marks": [{"type": "strong"}],
                          "content": [{"type": "text", "text": "deeper"}]}]}]},
         "snippets": [{"url": "https://one.example", "properties": {"impact": {"value": 4}}}]},
        {"id": "b", "snippets": [{"url": "https://two.example"},
                                 {"properties": {"other": {"value": 1}, "labels": {"value": ["ux", 7, "mobile"]}}},
                                 {"properties": {"impact": {"value": 9}}},
                                 {}]},
        {"id": "c", "snippets": [{"properties": {"impact": {"value": 3}}}]}
    ]}})"));
    const QVariantList rows = insightRows(read, today);
    ASSERT_EQ(rows.size(), 3);

    const QVariantMap first = rows.at(0).toMap();
    EXPECT_EQ(first.value("name"), QStringLiteral("Mia"));
    EXPECT_EQ(first.value("avatar"), QStringLiteral("https://p/m.png"));
    EXPECT_EQ(first.value("date"), QStringLiteral("01 March 2024"));
    // The paragraph and its text are the two levels kept below the document; "deeper" sits on a
    // third and is cut. Both sides are parsed, so key order plays no part.
    EXPECT_EQ(json::parse(first.value("description").toString().toStdString()),
              json::parse(R"({"type": "doc", "content": [{"content": [{"text": "Bold", "type": "text"}], "type": "paragraph"}],
                              "version": 1})"))
        << "two levels kept, attributes and marks dropped";
    // One addressed source: a blank impact and "None", whatever its properties say.
    const QVariantList single = first.value("sources").toList();
    // The three entries are the address, an impact and the labels. The impact has no filled dots
    // although the source's properties say 4.
    ASSERT_EQ(single.size(), 3);
    EXPECT_EQ(single.at(0).toMap().value("text"), QStringLiteral("https://one.example"));
    EXPECT_EQ(single.at(1).toMap().value("filled"), 0);
    EXPECT_TRUE(single.at(2).toMap().value("none").toBool());

    // Several: an address alone; properties in their order with the missing impact last; other keys nothing.
    const QVariantMap second = rows.at(1).toMap();
    EXPECT_EQ(second.value("date"), QStringLiteral("11 March 2024")) << "no creation time: today";
    EXPECT_EQ(second.value("description"), QString());
    QStringList kinds;
    for (const QVariant &source : second.value("sources").toList())
        kinds << source.toMap().value("kind").toString();
    // The first source gives "url". The second has labels but no impact, so an empty impact
    // follows. The third has an impact but no labels, so empty labels follow. The last, an empty
    // object, adds nothing, and neither does the key "other".
    EXPECT_EQ(kinds, QStringList({"url", "labels", "impact", "impact", "labels"}));
    const QVariantList several = second.value("sources").toList();
    // The 7 among the labels is not text and is left out.
    EXPECT_EQ(several.at(1).toMap().value("labels").toStringList(), QStringList({"ux", "mobile"}));
    EXPECT_FALSE(several.at(1).toMap().value("none").toBool());
    EXPECT_EQ(several.at(2).toMap().value("filled"), 0) << "added as 0";
    // The stored impact is 9, which is cut to 5.
    EXPECT_EQ(several.at(3).toMap().value("filled"), 5) << "at most five dots";
    EXPECT_TRUE(several.at(4).toMap().value("labels").toStringList().isEmpty());

    EXPECT_TRUE(rows.at(2).toMap().value("sources").toList().isEmpty()) << "one source without an address shows nothing";

    EXPECT_TRUE(insightRows(std::nullopt, today).isEmpty());
    // An answer with only errors and no data is read without throwing and gives no rows.
    EXPECT_TRUE(insightRows(JPDIssueInsights::fromJson(json::parse(R"({"errors": []})")), today).isEmpty());
}

// The text is pasted in unchanged as the value of "meta", so it must be a complete JSON value. The
// issue id 20038, issue type 10400 and status 10301 are what the delivery test refers to.
JPDIssueDetailsResponse details(const char *meta)
{
    return JPDIssueDetailsResponse::fromJson(json::parse(std::string(R"({"issue": {"id": 20038, "key": "PD-38", "meta": )") + meta + R"(},
        "issueTypes": {"10400": {"id": "10400", "iconUrl": "https://site/icon?size=medium"}},
        "statuses": {"10301": {"id": "10301", "name": "Discovery", "statusCategory": {"id": 4}}}})"));
}

TEST(IssueDetailsSectionsTest, CommentsShowNewestFirstAsManyAsTheCountSays)
{
    // The count is deliberately lower than the number of comments, and the last one has an empty
    // creation time and an author who is not among the users.
    const char *meta = R"({"comments": {"count": 2, "comments": [
        {"id": "1", "author": "a1", "created": "2024-03-02T10:00:00.000+0000", "body": "{\"type\":\"doc\"}"},
        {"id": "2", "author": "a2", "created": "2024-03-04T10:00:00.000+0000", "body": {"type": "doc", "content": []}},
        {"id": "3", "author": "nobody", "created": ""}]}})";
    // Neither the empty entry nor the user who wrote nothing may stop the search before Ana is
    // found in last place.
    QList<std::optional<model::jpd_search::JPDUsers>> users{
        std::nullopt, model::jpd_search::JPDUsers::fromJson(json::parse(
                          R"({"accountId": "nobody-else", "displayName": "X", "avatarUrls": {}})")),
        model::jpd_search::JPDUsers::fromJson(json::parse(
            R"({"accountId": "a2", "displayName": "Ana", "avatarUrls": {"48x48": "https://p/a.png"}})"))};
    const QVariantList rows = commentRows(details(meta), users, today);
    ASSERT_EQ(rows.size(), 2) << "the count, not the list";
    // With no matching user, the row shows the fixed text "username" and no avatar.
    EXPECT_EQ(rows.at(0).toMap().value("name"), QStringLiteral("username")) << "the newest, whose author the project lacks";
    EXPECT_EQ(rows.at(0).toMap().value("avatar"), QString());
    // This is the third comment: its empty creation time is shown as today. Comment 2 follows, and
    // comment 1 falls outside the count of 2.
    EXPECT_EQ(rows.at(0).toMap().value("date"), QStringLiteral("11 March 2024"));
    EXPECT_EQ(rows.at(1).toMap().value("name"), QStringLiteral("Ana"));
    EXPECT_EQ(rows.at(1).toMap().value("avatar"), QStringLiteral("https://p/a.png"));
    EXPECT_EQ(rows.at(1).toMap().value("date"), QStringLiteral("04 March 2024"));
    // The body arrives as an object and is handed on as JSON text, hence the parsing before the
    // comparison.
    EXPECT_EQ(json::parse(rows.at(1).toMap().value("body").toString().toStdString()), json::parse(R"({"type": "doc", "content": []})"));

    // A count of 9 with a single comment must not lead to reading past the end of the list.
    EXPECT_EQ(commentRows(details(R"({"comments": {"count": 9, "comments": [{"id": "1"}]}})"), users, today).size(), 1)
        << "never more than the list holds";
    EXPECT_TRUE(commentRows(std::nullopt, users, today).isEmpty());
    EXPECT_EQ(details("{}").commentCount, 0) << "missing objects read as empty ones";
}

TEST(IssueDetailsSectionsTest, HistoryWordsEachChangeAndItsTimeAgo)
{
    // The timestamp is in milliseconds and stands for 09:00 UTC on 11 March 2024. The second entry
    // has no actor, time or target value, and its "from" is null.
    const auto history = JPDHistoryResponse::fromJson(json::parse(R"({"data": {"viewIssue": {"history": {"nodes": [
        {"fieldDisplayName": "Status", "timestamp": 1710147600000,
         "actor": {"displayName": "Mia", "avatarUrls": {"large": "https://p/l.png"}},
         "from": {"displayValue": "Parking lot"}, "to": {"displayValue": "Discovery"}},
        {"fieldDisplayName": "Summary", "from": null}]}}}})"));
    // Built in UTC, so the distance to the timestamp is three hours whatever time zone the machine
    // uses.
    const qint64 now = QDateTime(today, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    // The lookup returns the fallback it is given, so the texts expected below are the built-in
    // ones and need no translations.
    const QVariantList rows = historyRows(history, now, [](const QString &, const QString &fallback) { return fallback; });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toMap().value("text"), QStringLiteral("Mia changed the Status "));
    EXPECT_EQ(rows.at(0).toMap().value("time"), QStringLiteral("3 hour/s ago"));
    EXPECT_EQ(rows.at(0).toMap().value("avatar"), QStringLiteral("https://p/l.png"));
    EXPECT_EQ(rows.at(0).toMap().value("from"), QStringLiteral("Parking lot"));
    EXPECT_EQ(rows.at(0).toMap().value("to"), QStringLiteral("Discovery"));
    // Without an actor the name is empty, which leaves the space that would have followed it at
    // the start.
    EXPECT_EQ(rows.at(1).toMap().value("text"), QStringLiteral(" changed the Summary "));
    EXPECT_EQ(rows.at(1).toMap().value("from"), QString());

    // Unlike the missing values above, a null "viewIssue" or "nodes" given as an object instead of
    // an array is an error the reader throws on.
    EXPECT_THROW(JPDHistoryResponse::fromJson(json::parse(R"({"data": {"viewIssue": null}})")), std::exception);
    EXPECT_THROW(JPDHistoryResponse::fromJson(json::parse(R"({"data": {"viewIssue": {"history": {"nodes": {}}}}})")),
                 std::exception);
}

TEST(IssueDetailsSectionsTest, DeliveryListsTheInwardTicketsAndTheProgressOfTheIdea)
{
    // DEV-2 is third in the list and must still appear although the count is 2, so the list cannot
    // simply be cut to the first two links.
    const char *meta = R"({"issueLinks": {"count": 2, "links": [
        {"id": "l1", "inwardIssue": {"key": "DEV-1", "summary": "Build it", "issueTypeId": "10400", "statusId": "10301"}},
        {"id": "l2", "outwardIssue": {"key": "PD-38"}},
        {"id": "l3", "inwardIssue": {"key": "DEV-2", "statusId": "99"}}]}})";
    model::jpd_delivery::PolarisDeliveryData data =
        model::jpd_delivery::PolarisDeliveryData::fromJson(json::parse(R"({"ideaToProgressAggregation": {"20038": [2, 0, 1.7]}})"));
    // The idea's id selects its entry in the progress data, whose keys are ids in text form.
    const QVariantMap shown = delivery(details(meta), data, QStringLiteral("20038"));
    const QVariantList tickets = shown.value("tickets").toList();
    ASSERT_EQ(tickets.size(), 2) << "inward issues only";
    const QVariantMap first = tickets.at(0).toMap();
    EXPECT_EQ(first.value("key"), QStringLiteral("DEV-1"));
    EXPECT_EQ(first.value("summary"), QStringLiteral("Build it"));
    EXPECT_EQ(first.value("status"), QStringLiteral("DISCOVERY"));
    // The address already has a query, so the format is joined with "&" rather than "?".
    EXPECT_EQ(first.value("icon"), QStringLiteral("https://site/icon?size=medium&format=png"));
    // The colours follow from the status's category, which is 4 for "Discovery" in details().
    EXPECT_EQ(first.value("foreground"), QStringLiteral("FirstStatusCategoryForeground"));
    EXPECT_EQ(first.value("background"), QStringLiteral("FirstStatusCategoryBackground"));
    EXPECT_EQ(tickets.at(1).toMap().value("status"), QString()) << "a status the answer lacks";
    EXPECT_EQ(tickets.at(1).toMap().value("icon"), QString()) << "no address asks nothing";

    // Reversed: done (1), in progress (0, no part), to do (2).
    const QVariantList parts = shown.value("parts").toList();
    // From [2, 0, 1.7] only two parts remain, because a share of 0 gets none.
    ASSERT_EQ(parts.size(), 2);
    // 1.7 is cut down to 1, not rounded up to 2.
    EXPECT_EQ(parts.at(0).toMap().value("share"), 1);
    EXPECT_TRUE(parts.at(0).toMap().value("roundStart").toBool());
    EXPECT_EQ(parts.at(1).toMap().value("share"), 2);
    EXPECT_TRUE(parts.at(1).toMap().value("roundEnd").toBool());
    EXPECT_NE(parts.at(0).toMap().value("color"), parts.at(1).toMap().value("color"));

    EXPECT_TRUE(delivery(details(meta), std::nullopt, QStringLiteral("20038")).value("parts").toList().isEmpty())
        << "no data: no progress";
    // Progress data alone brings no tickets, since those come from the issue's links.
    EXPECT_TRUE(delivery(std::nullopt, data, QStringLiteral("20038")).value("tickets").toList().isEmpty());
}

} // namespace issue_details_sections_test
