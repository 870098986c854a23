/*
 * Checks the rules that turn notification entries into what the list shows: the day group an entry
 * joins, what its row says and opens, which entries are left out, and how an age reads. The rules
 * are called directly on values built here, with no site or component. The helpers note and entry
 * build those values, one by date and the other by text. The day test depends on the process's
 * time zone, which its fixture changes and puts back.
 */
#include "model/notifications/notifications_response.h"
#include "screens/notification_screen/notification_days.h"
#include "model/fields.h"
#include "model/issue.h"
#include "screens/notification_screen/notification_row.h"
#include "screens/notification_screen/relative_time.h"

#include <boost/json/parse.hpp>

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Without a date and a stamp the entry has no time at all, which is a case of its own. The message
// is the same for all of them, so they differ by date alone.
model::SingleNotification note(std::optional<QString> date, std::optional<qint64> stamp = std::nullopt)
{
    model::SingleNotification n;
    n.notificationDate = std::move(date);
    n.notificationDateAsTimestamp = stamp;
    n.message = QStringLiteral("m");
    return n;
}

// The days of a place with daylight saving: the night the clocks go
// forward is 23 hours long and must still be one calendar day.
class NotificationDaysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *zone = std::getenv("TZ");
        // Copied, because setenv may invalidate the pointer getenv returned. The optional keeps an
        // unset variable apart from an empty one, so that either can be restored.
        m_oldZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "Europe/Berlin", 1);
        // The C library may go on using the zone it read earlier until tzset reads TZ again.
        tzset();
    }
    void TearDown() override
    {
        if (m_oldZone)
            setenv("TZ", m_oldZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_oldZone;
};

TEST_F(NotificationDaysTest, CalendarDaysAcrossTheSpringChangeAndTimestampsByTheirDigits)
{
    // 2026-03-29 is the change in Berlin; "today" is the Monday after.
    const QDate today(2026, 3, 30);
    // The two stamps go into the same field, this one in milliseconds (13 digits) and the next in
    // seconds (10 digits), so the unit has to be told from the number itself.
    const qint64 sundayEveningMs = QDateTime(QDate(2026, 3, 29), QTime(23, 30)).toMSecsSinceEpoch();
    const qint64 saturdayNoonS = QDateTime(QDate(2026, 3, 28), QTime(12, 0)).toSecsSinceEpoch();
    // The third entry is the one that counting 24-hour days would misplace: Sunday has 23 hours,
    // so from Saturday 00:01 to Monday 00:00 is 46 h 59 min, one whole day, yet by the calendar it
    // is two days back and belongs to earlier.
    const QList<model::SingleNotification> entries{
        {note(QStringLiteral("2026-03-30 08:00"))},
        {note(QStringLiteral("2026-03-29 23:59"))},
        {note(QStringLiteral("2026-03-28 00:01"))},
        {note(std::nullopt, sundayEveningMs)},
        {note(std::nullopt, saturdayNoonS)},
        {note(std::nullopt)},
        {note(QStringLiteral("2026-04-02 10:00"))},
    };
    NotificationGroups groups;
    NotificationDays::addTo(groups, entries, today);
    EXPECT_EQ(groups.today, (QList<model::SingleNotification>{entries[0], entries[5], entries[6]}))
        << "no date at all and a future date are today";
    EXPECT_EQ(groups.yesterday, (QList<model::SingleNotification>{entries[1], entries[3]}));
    EXPECT_EQ(groups.earlier, (QList<model::SingleNotification>{entries[2], entries[4]}));
    // Ten digits are multiplied by 1000 and thirteen are left alone, so both calls give the same
    // moment.
    EXPECT_EQ(NotificationDays::timestampMs(1772442000), 1772442000000);
    EXPECT_EQ(NotificationDays::timestampMs(1772442000000), 1772442000000);
}

// A null argument leaves its field absent. Converting it regardless would give a field that is
// present but empty, which is a different input.
model::SingleNotification entry(const char *message, const char *title = nullptr, const char *maker = nullptr,
                        const char *key = "ABC-1", const char *custom = nullptr)
{
    model::SingleNotification n;
    n.message = QString::fromUtf8(message);
    if (title)
        n.title = QString::fromUtf8(title);
    if (maker)
        n.actionMaker = QString::fromUtf8(maker);
    if (key)
        n.issueKey = QString::fromUtf8(key);
    if (custom)
        n.isCustomEvent = QString::fromUtf8(custom);
    return n;
}

struct RowCase
{
    const char *name;
    model::SingleNotification entry;
    QString actor;
    QString action;
    QString issueKey;
    int tab;
};

TEST(NotificationRow, ActorActionKeyAndTab)
{
    // The action keeps the space after its word: "commented " has one, "updated" at the end of its
    // message has none. A given action maker wins over the text, so "Bo Rin" and not "Bo ". A
    // custom event shows its title in both places and drops the key, although the entry has ABC-1.
    // Tab 1 goes with commented and mentioned, 0 with the others.
    const RowCase cases[] = {
        {"commented", entry("Ann Lee commented on ABC-1"), QStringLiteral("Ann Lee "), QStringLiteral("commented "),
         QStringLiteral("ABC-1"), 1},
        {"word at the start counts as none", entry("created the issue", "ABC-1 was created"),
         QStringLiteral("created the issu"), QStringLiteral("created"), QStringLiteral("ABC-1"), 0},
        {"word at the end", entry("Ann updated", "x"), QStringLiteral("Ann "), QStringLiteral("updated"),
         QStringLiteral("ABC-1"), 0},
        {"action maker", entry("Bo assigned ABC-1 to you", nullptr, "Bo Rin"), QStringLiteral("Bo Rin"),
         QStringLiteral("assigned "), QStringLiteral("ABC-1"), 0},
        {"custom event", entry("Release is out", "Release 2.0", nullptr, "ABC-1", "TRUE"), QStringLiteral("Release 2.0"),
         QStringLiteral("Release 2.0"), QString(), 0},
        {"no key", entry("Ann Lee mentioned you", nullptr, nullptr, nullptr), QStringLiteral("Ann Lee "),
         QStringLiteral("mentioned "), QString(), 1},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.name);
        const NotificationRow row = NotificationRow::from(c.entry);
        EXPECT_EQ(row.actor, c.actor);
        EXPECT_EQ(row.action, c.action);
        EXPECT_EQ(row.issueKey, c.issueKey);
        EXPECT_EQ(row.tab, c.tab);
        EXPECT_EQ(row.opensIssue(), !c.issueKey.isEmpty()) << "no key, no chevron and no tap";
    }
}

TEST(NotificationRow, PicturesAreAskedForInTheirPngForm)
{
    model::SingleNotification decorated = entry("Ann Lee commented on ABC-1");
    decorated.avatar = QStringLiteral("https://jira.example/secure/useravatar/ann.svg");
    auto issue = std::make_shared<model::Issue>();
    issue->fields = std::make_shared<model::Fields>();
    model::IssueType type;
    // The two pictures are rewritten differently: the avatar keeps its path and gains format=png,
    // while the type icon has .svg turned into .png and its size raised from xsmall to xxxlarge.
    type.iconUrl = QStringLiteral("https://jira.example/images/icons/bug.svg?size=xsmall");
    issue->fields->issuetype = type;
    issue->fields->summary = QStringLiteral("Crash");
    decorated.issue = issue;
    const NotificationRow row = NotificationRow::from(decorated);
    EXPECT_EQ(row.avatar, QStringLiteral("https://jira.example/secure/useravatar/ann.svg?format=png"));
    EXPECT_EQ(row.issueTypeIcon, QStringLiteral("https://jira.example/images/icons/bug.png?size=xxxlarge"));

    // A row without them shows the app's mark and no issue line.
    model::SingleNotification blank = entry("Ann Lee commented on ABC-1");
    blank.avatar = QString();
    const NotificationRow bare = NotificationRow::from(blank);
    EXPECT_EQ(bare.avatar, QString());
    EXPECT_EQ(bare.issueTypeIcon, QString());
}

TEST(NotificationRow, OnlyAnAbsentEmptyOrNullMessageIsLeftOut)
{
    // The whole message is compared with "null", not its beginning, so "nullified" stays listed.
    EXPECT_TRUE(NotificationRow::isListed(entry("Ann nullified the estimate")));
    EXPECT_FALSE(NotificationRow::isListed(entry("null")));
    EXPECT_FALSE(NotificationRow::isListed(entry("")));
    // Starts as an entry that has a message, so its absence is the only reason for leaving it out.
    model::SingleNotification absent = entry("x");
    absent.message.reset();
    EXPECT_FALSE(NotificationRow::isListed(absent));
}

TEST(NotificationPage, AnUnreadableEntryIsLeftOutNotThePage)
{
    // The second value has a number where the text belongs and is dropped by itself, so two
    // entries remain although total says 3. The numeric id 1 is accepted and read as text.
    const auto page = model::NotificationsResponse::fromJson(boost::json::parse(
        R"j({"data":{"total":3,"values":[{"id":1,"Message":"first"},{"id":"2","Message":5},{"id":"3","Message":"third"}]},"status":"Success"})j"));
    const QList<model::SingleNotification> entries = page.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).id, QStringLiteral("1"));
    EXPECT_EQ(entries.at(1).message, QStringLiteral("third"));
}

TEST(RelativeTime, SaysHowLongAgo)
{
    const auto english = [](const QString &, const QString &text) { return text; };
    // Passing the present in keeps the ages exact: 5 * 60'000 ms is five minutes, 3'600'000 an
    // hour and 3 * 86'400'000 three days.
    const qint64 now = 1'800'000'000'000;
    EXPECT_EQ(RelativeTime::since(now - 30'000, now, english), QStringLiteral("just now"));
    EXPECT_EQ(RelativeTime::since(now - 5 * 60'000, now, english), QStringLiteral("5 minutes ago"));
    EXPECT_EQ(RelativeTime::since(now - 3'600'000, now, english), QStringLiteral("an hour ago"));
    EXPECT_EQ(RelativeTime::since(now - 3 * 86'400'000LL, now, english), QStringLiteral("3 days ago"));
}

} // namespace
