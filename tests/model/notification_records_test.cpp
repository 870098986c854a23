// The notification pages of the add-on and the cloud backend, and the badge count's reading.
#include "model_test_support.h"

#include "model/notifications/notification_list_response.h"
#include "model/notifications/notifications_response.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// One record serves two senders with different member names. The test reads both, and pins that
// writing uses one set of names in a fixed order.
TEST(SingleNotification, ReadsBothPeersNamesAndWritesTheAddOnsInOrder)
{
    // The id comes as a number and the timestamp as text, the reverse of how the record holds
    // them: id becomes "7" and the timestamp the integer 1772442000000.
    const SingleNotification servlet = SingleNotification::fromJson(json(
        R"({"id":7,"Title":"T","Message":"M","ActionMaker":"Ann","IssueKey":"ABC-1","IsCustomEvent":"false",
            "Avatar":"https://a.example/ann.png","NotificationDate":"2026-03-01 10:00",
            "NotificationDateAsTimestamp":"1772442000000"})"));
    EXPECT_EQ(servlet.id, QStringLiteral("7"));
    EXPECT_EQ(servlet.notificationDateAsTimestamp, OptInt(1772442000000));
    // The order is the writer's own, not that of the input: Title came second but is written after
    // Message and ActionMaker.
    EXPECT_EQ(text(servlet.toJson()),
              R"({"id":"7","NotificationDateAsTimestamp":1772442000000,"NotificationDate":"2026-03-01 10:00",)"
              R"("Message":"M","ActionMaker":"Ann","Title":"T","IssueKey":"ABC-1","IsCustomEvent":"false",)"
              R"("Avatar":"https://a.example/ann.png"})");
    // The written form has a text id and a numeric timestamp, so equality here also shows that the
    // reader accepts both kinds for these members.
    EXPECT_EQ(SingleNotification::fromJson(servlet.toJson()), servlet);

    // The cloud names differ for title, message, key and date, but the timestamp keeps the name
    // NotificationDateAsTimestamp.
    const SingleNotification cloud = SingleNotification::fromJson(json(
        R"({"id":"c1","notificationTitle":"T","notificationMessage":"M","issueKey":"ABC-2",
            "notificationDate":"2026-03-01T10:00:00Z","NotificationDateAsTimestamp":1772442000})"));
    EXPECT_EQ(cloud.title, QStringLiteral("T"));
    EXPECT_EQ(cloud.message, QStringLiteral("M"));
    EXPECT_EQ(cloud.issueKey, QStringLiteral("ABC-2"));
    EXPECT_EQ(cloud.notificationDate, QStringLiteral("2026-03-01T10:00:00Z"));
    // The number is stored as received. Ten digits stay ten digits, although the add-on's
    // timestamp above has thirteen, so code comparing timestamps of both senders has to know the
    // unit.
    EXPECT_EQ(cloud.notificationDateAsTimestamp, OptInt(1772442000));
    EXPECT_EQ(cloud.actionMaker, std::nullopt);

    // The add-on's own name wins over the backend's when both are there.
    EXPECT_EQ(SingleNotification::fromJson(json(R"({"Message":"add-on","notificationMessage":"backend"})")).message,
              QStringLiteral("add-on"));
}

// Separates two kinds of bad input: text that holds no number leaves the timestamp unset, while a
// value of the wrong JSON kind throws.
TEST(SingleNotification, ATimestampTextWithoutANumberIsNoTimestampAMistypedTextIsUnreadable)
{
    EXPECT_EQ(SingleNotification::fromJson(json(R"({"NotificationDateAsTimestamp":"soon"})")).notificationDateAsTimestamp,
              std::nullopt);
    // The last case is an array in place of the notification object itself; the others have one
    // mistyped member.
    for (const char *bad : {R"({"Message":5})", R"({"Title":true})", R"({"IssueKey":{}})",
                            R"({"NotificationDateAsTimestamp":[1]})", R"([])"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SingleNotification::fromJson(json(bad)), ReadError);
    }
}

// A notification is custom only if its marker is the word true in any letter case, and eligible
// only if it is not custom and has an issue key.
TEST(SingleNotification, CustomEventsAndEligibleEntries)
{
    struct Case
    {
        const char *custom;
        const char *key;
        bool isCustom;
        bool isEligible;
    };
    // The rows cover both conditions. "TRUE" with ABC-1 is custom and so not eligible in spite of
    // its key; "yes" does not count as true, so that entry stays eligible; with neither marker nor
    // key it is not custom and still not eligible.
    const Case cases[] = {
        {nullptr, "ABC-1", false, true}, {"TRUE", "ABC-1", true, false}, {"True", nullptr, true, false},
        {"false", "ABC-1", false, true}, {"yes", "ABC-1", false, true},  {nullptr, nullptr, false, false},
    };
    for (const Case &c : cases) {
        // The dash replaces a null pointer, from which a std::string must not be built.
        SCOPED_TRACE(std::string(c.custom ? c.custom : "-") + " " + (c.key ? c.key : "-"));
        SingleNotification n;
        // Set only when the case gives a text, so a null case tests an unset member and not an
        // empty string.
        if (c.custom)
            n.isCustomEvent = QString::fromLatin1(c.custom);
        if (c.key)
            n.issueKey = QString::fromLatin1(c.key);
        EXPECT_EQ(n.isCustom(), c.isCustom);
        EXPECT_EQ(n.isEligible(), c.isEligible);
    }
}

// decoratedWith returns a new notification with an issue attached and leaves the one it is called
// on unchanged.
TEST(SingleNotification, ADecoratedCopyCarriesTheIssueButNotTheId)
{
    SingleNotification n;
    n.id = QStringLiteral("9");
    n.message = QStringLiteral("M");
    n.issueKey = QStringLiteral("ABC-1");
    auto issue = std::make_shared<Issue>();
    issue->key = QStringLiteral("ABC-1");

    const SingleNotification found = n.decoratedWith(issue);
    // The id "9" is not carried over, so a decorated copy cannot be matched to its source by id;
    // message and issue key are kept.
    EXPECT_EQ(found.id, std::nullopt);
    EXPECT_EQ(found.message, n.message);
    EXPECT_EQ(found.issueKey, n.issueKey);
    EXPECT_EQ(found.issue, issue);
    EXPECT_EQ(n.issue, nullptr) << "the original stays undecorated";

    // Passing null gives the copy an empty issue whose key is unset. A null issue therefore means
    // the notification was not decated yet, an issue without a key that none was found.
    const SingleNotification missing = n.decoratedWith(nullptr);
    ASSERT_NE(missing.issue, nullptr) << "not found is an empty issue, not none";
    EXPECT_EQ(missing.issue->key, std::nullopt);
    // The id is removed from the comparison copy because decoratedWith drops it; otherwise the
    // texts would differ in "9" against null, hiding what is tested here.
    SingleNotification plain = n;
    plain.id.reset();
    EXPECT_EQ(text(missing.toJson()), text(plain.toJson())) << "the issue is never written";
}

// Brings the add-on's page object and the cloud's bare array into the same response type, so that
// entries() works alike for both.
TEST(NotificationsResponse, AddOnPagesAndTheCloudHistory)
{
    // The counters come partly as texts and partly as numbers, and both must be accepted.
    const NotificationsResponse page = NotificationsResponse::fromJson(json(
        R"({"status":"Success","data":{"total":"2","maxResult":20,"startAt":"0","values":[{"id":1},{"id":2}]}})"));
    ASSERT_TRUE(page.data && page.data->values);
    EXPECT_EQ(page.entries().size(), 2);
    // Only the values are written: status, total, maxResult and startAt do not appear. Reading the
    // text back restores the entries but not the paging numbers.
    EXPECT_EQ(text(page.toJson()), R"({"data":{"values":[)"
                                   R"({"id":"1","NotificationDateAsTimestamp":null,"NotificationDate":null,"Message":null,)"
                                   R"("ActionMaker":null,"Title":null,"IssueKey":null,"IsCustomEvent":null,"Avatar":null},)"
                                   R"({"id":"2","NotificationDateAsTimestamp":null,"NotificationDate":null,"Message":null,)"
                                   R"("ActionMaker":null,"Title":null,"IssueKey":null,"IsCustomEvent":null,"Avatar":null}]}})");
    EXPECT_EQ(NotificationsResponse::fromJson(page.toJson()).entries(), page.entries());

    // Without a data member data is unset and written as null, yet entries() can still be called
    // and returns an empty list.
    const NotificationsResponse noData = NotificationsResponse::fromJson(json(R"({"status":"Success"})"));
    EXPECT_FALSE(noData.data);
    EXPECT_TRUE(noData.entries().isEmpty());
    EXPECT_EQ(text(noData.toJson()), R"({"data":null})");
    // A data object without values is a different state: data is set and values inside it is not.
    // Check both before dereferencing.
    const NotificationsResponse noValues = NotificationsResponse::fromJson(json(R"({"data":{"total":0}})"));
    ASSERT_TRUE(noValues.data);
    EXPECT_FALSE(noValues.data->values);

    // The cloud answer is an array at the top level without status or counters, hence the separate
    // reading function.
    const NotificationsResponse cloud = NotificationsResponse::cloudFromJson(
        json(R"([{"id":"a","notificationMessage":"one"},{"id":"b","notificationMessage":"two"},{"id":"c"}])"));
    ASSERT_EQ(cloud.entries().size(), 3);
    EXPECT_EQ(cloud.entries().at(1).message, QStringLiteral("two"));
    EXPECT_TRUE(NotificationsResponse::cloudFromJson(json("[]")).entries().isEmpty());
}

TEST(NotificationsResponse, AMistypedMemberMakesThePageUnreadable)
{
    // Status and the counters are checked for their kind even though they are not written back, so
    // a total of true spoils the page as much as values that are no array.
    for (const char *bad : {R"({"status":1})", R"({"data":[]})", R"({"data":{"values":{}}})",
                            R"({"data":{"total":true}})", R"({"data":{"startAt":{}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(NotificationsResponse::fromJson(json(bad)), ReadError);
    }
    // The cloud reader insists on the array and does not accept a wrapped page.
    EXPECT_THROW(NotificationsResponse::cloudFromJson(json(R"({"values":[]})")), ReadError);
}

// Unlike the page above, this response writes its status and counters too, so its written form can
// be read again without losing them.
TEST(NotificationListResponse, TheBadgeCountsAnswerRoundTrips)
{
    const NotificationListResponse list = NotificationListResponse::fromJson(json(
        R"({"status":"Success","data":{"total":12,"maxResult":"1","startAt":0,"values":[
            {"id":"x","NotificationDateAsTimestamp":"1772442000000","NotificationDate":"2026-03-01","Message":"M",
             "Title":"T","IssueKey":"ABC-1","Avatar":"av","Summary":"S","IssueTypeUrl":"bug.png",
             "Status":{"name":"Done"},"IsCustomEvent":"false","ActionMaker":"Ann"}]}})"));
    ASSERT_TRUE(list.data);
    EXPECT_EQ(list.data->total, OptInt(12));
    // maxResult and startAt are held as text and total as an integer, whichever kind arrives: the
    // number 0 becomes "0".
    EXPECT_EQ(list.data->maxResult, QStringLiteral("1"));
    EXPECT_EQ(list.data->startAt, QStringLiteral("0"));
    ASSERT_TRUE(list.data->values && list.data->values->size() == 1);
    const SingleJiraNotification &entry = list.data->values->at(0);
    EXPECT_EQ(entry.notificationDateAsTimestamp, OptInt(1772442000000));
    EXPECT_EQ(entry.summary, QStringLiteral("S"));
    EXPECT_EQ(entry.issueTypeUrl, QStringLiteral("bug.png"));
    EXPECT_EQ(list.status, QStringLiteral("Success"));
    // The entry's id "x" is not written, the Status object comes through unchanged, and startAt
    // follows values whatever its place in the input.
    EXPECT_EQ(text(list.toJson()),
              R"({"data":{"total":12,"maxResult":"1","values":[{"NotificationDateAsTimestamp":1772442000000,)"
              R"("NotificationDate":"2026-03-01","Message":"M","Title":"T","IssueKey":"ABC-1","Avatar":"av",)"
              R"("Summary":"S","IssueTypeUrl":"bug.png","Status":{"name":"Done"},"IsCustomEvent":"false",)"
              R"("ActionMaker":"Ann"}],"startAt":"0"},"status":"Success"})");
    // Compares texts of the first and second writing, which shows that the reader takes the
    // converted kinds, such as startAt as "0".
    EXPECT_EQ(text(NotificationListResponse::fromJson(list.toJson()).toJson()), text(list.toJson()));

    // An empty data object is kept as an object and written with each member null, not collapsed
    // to a null data.
    const NotificationListResponse bare = NotificationListResponse::fromJson(json(R"({"data":{}})"));
    ASSERT_TRUE(bare.data);
    EXPECT_EQ(bare.data->total, std::nullopt);
    EXPECT_FALSE(bare.data->values);
    EXPECT_EQ(text(bare.toJson()),
              R"({"data":{"total":null,"maxResult":null,"values":null,"startAt":null},"status":null})");

    // The last case has a single entry with a numeric Summary; it fails the whole answer instead
    // of being left out.
    for (const char *bad : {R"({"status":true})", R"({"data":"none"})", R"({"data":{"values":"none"}})",
                            R"({"data":{"maxResult":[]}})", R"({"data":{"values":[{"Summary":3}]}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(NotificationListResponse::fromJson(json(bad)), ReadError);
    }
}

} // namespace
