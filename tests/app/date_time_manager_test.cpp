/*
 * Checks how DateTimeManager reads the date texts Jira sends and writes them in the user's zone
 * and locale. Two zones matter throughout: the device's, set here through TZ, which gives meaning
 * to texts without an offset, and the user's, set by configure(), in which the result is shown.
 * The current time comes from an injected clock, so relative phrases and two-digit years have
 * fixed answers. Tests that never call configure() run without a user zone.
 */
#include "app/date_time_manager/date_time_manager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Runs each test with the device in a chosen zone and a fixed "now".
class DateTimeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTz = qgetenv("TZ");
        setDeviceZone("Europe/Riga");
        // The lambda reads the member at each call, so the manager sees whatever value it holds at
        // that time.
        manager.setClock([this] { return now; });
    }

    void TearDown() override
    {
        // An unset variable is read back as an empty array, so empty means that TZ is removed
        // again instead of being set to nothing.
        if (m_savedTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_savedTz);
        // The zone belongs to the whole process; without this the C library could keep the test's
        // zone for the tests that follow.
        tzset();
    }

    static void setDeviceZone(const char *zone)
    {
        qputenv("TZ", zone);
        // Changing the variable alone is not enough: tzset() makes the C library read it again.
        tzset();
    }

    // By default asks for date and time on the twelve-hour clock, without relative phrases.
    QString format(const char *text, bool dateAndTime = true, bool use24 = false, bool relative = false)
    {
        return manager.formatCommonDate(use24, dateAndTime, relative, QString::fromUtf8(text));
    }

    DateTimeManager manager;
    // Noon UTC on 1 March 2026, the point from which ages and the two-digit year window are
    // counted.
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

private:
    QByteArray m_savedTz;
};

TEST_F(DateTimeManagerTest, OffsetTextInTheUsersZone)
{
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("en"));
    // +0300 is 12:45 UTC; Riga is two hours ahead in January.
    EXPECT_EQ(format("2024-01-12T15:45:00.000+0300"), QStringLiteral("1/12/2024 2:45 PM"));
    EXPECT_EQ(format("2024-01-12T15:45:00.000+0300", true, true), QStringLiteral("1/12/2024 14:45"));
    EXPECT_EQ(format("2024-01-12T15:45:00.000+0300", false), QStringLiteral("1/12/2024"));
}

TEST_F(DateTimeManagerTest, TheSameMomentAcrossZones)
{
    struct Case
    {
        const char *zone;
        const char *expected;
    };
    // The moment is 12:45 UTC. Kolkata adds 5:30 and gets 18:15, St John's takes off 3:30 and gets
    // 9:15, and Kiritimati adds 14 hours, which moves it to 2:45 on the next day.
    for (const Case &c : {Case{"UTC", "1/12/2024 12:45 PM"}, Case{"Asia/Kolkata", "1/12/2024 6:15 PM"},
                          Case{"America/Los_Angeles", "1/12/2024 4:45 AM"}, Case{"Pacific/Kiritimati", "1/13/2024 2:45 AM"},
                          Case{"America/St_Johns", "1/12/2024 9:15 AM"}}) {
        manager.configure(QString::fromLatin1(c.zone), QStringLiteral("en"));
        EXPECT_EQ(format("2024-01-12T15:45:00+03:00"), QString::fromUtf8(c.expected)) << c.zone;
        // The same moment written in UTC must give the same text, so the offset in the input
        // leaves no trace in the output.
        EXPECT_EQ(format("2024-01-12T12:45:00Z"), QString::fromUtf8(c.expected)) << c.zone;
    }
    // Summer time: Riga is three hours ahead in July.
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("en"));
    EXPECT_EQ(format("2024-07-12T12:45:00Z", true, true), QStringLiteral("7/12/2024 15:45"));
}

TEST_F(DateTimeManagerTest, WithoutAZoneOffsetTextsStayInUtcAndOthersInDeviceTime)
{
    // With no user zone, 15:45 at +03:00 is shown as 12:45 in UTC, while the next text, which has
    // no offset, keeps its 15:45.
    EXPECT_EQ(format("2024-01-12T15:45:00+03:00"), QStringLiteral("1/12/2024 12:45 PM"));
    EXPECT_EQ(format("2024-01-12 15:45"), QStringLiteral("1/12/2024 3:45 PM"));
}

TEST_F(DateTimeManagerTest, JiraShortFormReadsAsTheDevicesTime)
{
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("en"));
    EXPECT_EQ(format("12/Jan/24 3:45 PM"), QStringLiteral("1/12/2024 3:45 PM"));
    // Midnight and noon are the hours where AM and PM are easily mixed up: 12:05 AM is 00:05, but
    // 12:05 PM stays 12:05.
    EXPECT_EQ(format("12/Jan/24 12:05 AM", true, true), QStringLiteral("1/12/2024 00:05"));
    EXPECT_EQ(format("12/Jan/24 12:05 PM", true, true), QStringLiteral("1/12/2024 12:05"));
    // Two-digit years fall within 80 years before and 20 after now (2026).
    EXPECT_EQ(format("12/Jan/99 3:45 PM", false), QStringLiteral("1/12/1999"));
    EXPECT_EQ(format("12/Jan/45 3:45 PM", false), QStringLiteral("1/12/2045"));
    // The window turns between these two years: 45 still becomes 2045, and 46 already goes back to
    // 1946.
    EXPECT_EQ(format("12/Jan/46 3:45 PM", false), QStringLiteral("1/12/1946"));
}

TEST_F(DateTimeManagerTest, NumericFormsAndTheTrailingAt)
{
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("en"));
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // The year may come first or last; when it comes last, the day precedes the month, so
    // 12/01/2024 is 12 January. A trailing "at" with digits is dropped, whatever the spacing
    // around it.
    for (const Case &c : {Case{"2024/01/12 9:05 at 3", "1/12/2024 09:05"}, Case{"2024/01/12 09:05", "1/12/2024 09:05"},
                          Case{"2024/01/12 9:05  at  15", "1/12/2024 09:05"}, Case{"12/01/2024 21:05", "1/12/2024 21:05"},
                          Case{"12/01/2024 9:05 at 3", "1/12/2024 09:05"}, Case{"12/01/24 9:05", "1/12/2024 09:05"}}) {
        EXPECT_EQ(format(c.text, true, true), QString::fromUtf8(c.expected)) << c.text;
    }
    // One NUL right after the digits goes with the trailing part.
    const QString withNul = QStringLiteral("2024/01/12 9:05 at 3") + QChar(0);
    // Calls the manager directly, because format() takes a C string, which would end at the NUL.
    EXPECT_EQ(manager.formatCommonDate(true, true, false, withNul), QStringLiteral("1/12/2024 09:05"));
}

TEST_F(DateTimeManagerTest, TextsNoReaderAcceptsComeBackUnchanged)
{
    // Impossible dates such as 30 February are not rolled over into the next month, and 13:45 PM
    // is not taken for 13:45. An "at" without digits and an offset without a time are refused too.
    // The caller gets its own text back, even an empty one.
    for (const char *text : {"next Tuesday", "", "2024-13-01", "2024-02-30T10:00:00Z", "31/02/2024 10:00",
                             "12/Foo/24 3:45 PM", "2024/01/12 9:05 at", "12/Jan/24 13:45 PM", "2024-01-12+0300"}) {
        EXPECT_EQ(format(text), QString::fromUtf8(text)) << text;
    }
}

TEST_F(DateTimeManagerTest, DateOnlyTextIsDeviceMidnightMovedIntoTheZone)
{
    // Device in Riga; a zone west of it shows the previous day.
    manager.configure(QStringLiteral("America/New_York"), QStringLiteral("en"));
    // Midnight in Riga is 22:00 UTC on the 11th, which is 17:00 in New York on that day.
    EXPECT_EQ(format("2024-01-12", false), QStringLiteral("1/11/2024"));
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("en"));
    EXPECT_EQ(format("2024-01-12", false), QStringLiteral("1/12/2024"));
}

TEST_F(DateTimeManagerTest, ACalendarDayIsTheSameDayInEveryZone)
{
    // These devices and zones reach from eleven hours behind UTC to fourteen ahead. If the day
    // were turned into a moment and moved between zones, as formatCommonDate() does, some of the
    // pairs would show a neighbouring day.
    for (const char *device : {"Europe/Riga", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        setDeviceZone(device);
        for (const char *zone : {"America/New_York", "Pacific/Kiritimati", "Pacific/Pago_Pago", "UTC"}) {
            SCOPED_TRACE(std::string(device) + " device, " + zone);
            manager.configure(QString::fromLatin1(zone), QStringLiteral("en"));
            EXPECT_EQ(manager.formatCalendarDay(QStringLiteral("2024-01-12")), QStringLiteral("1/12/2024"));
        }
    }
    // A moment is still its day in the user's zone.
    manager.configure(QStringLiteral("Pacific/Kiritimati"), QStringLiteral("en"));
    // 20:00 UTC is 10:00 on the 13th in Kiritimati, so a text with a time is still converted.
    EXPECT_EQ(manager.formatCalendarDay(QStringLiteral("2024-01-12T20:00:00.000+0000")), QStringLiteral("1/13/2024"));
    EXPECT_EQ(manager.formatCalendarDay(QStringLiteral("soon")), QStringLiteral("soon"));
}

TEST_F(DateTimeManagerTest, RelativePhrasesAtTheirBoundaries)
{
    manager.configure(QStringLiteral("UTC"), QStringLiteral("en"));
    struct Case
    {
        qint64 secondsAgo;
        const char *expected;
    };
    // Seconds and minutes change phrase at the same numbers: up to 44 is the smaller unit, 45 to
    // 89 is one of the next, and 90 is already two. Days count only when complete, so one second
    // short of 48 hours is still a day. A moment in the future reads as "a moment ago".
    for (const Case &c : {Case{-3600, "a moment ago"}, Case{0, "a moment ago"}, Case{30, "a moment ago"},
                          Case{44, "a moment ago"}, Case{45, "a minute ago"}, Case{89, "a minute ago"},
                          Case{90, "2 minutes ago"}, Case{100, "2 minutes ago"}, Case{44 * 60, "44 minutes ago"},
                          Case{45 * 60, "about an hour ago"}, Case{89 * 60, "about an hour ago"},
                          Case{90 * 60, "2 hours ago"}, Case{23 * 3600, "23 hours ago"}, Case{24 * 3600, "a day ago"},
                          Case{47 * 3600, "a day ago"}, Case{48 * 3600 - 1, "a day ago"},
                          // Two whole days or more: the date form.
                          Case{48 * 3600, "2/27/2026 12:00 PM"}, Case{49 * 3600, "2/27/2026 11:00 AM"}}) {
        // The clock's value is in UTC, so its ISO text ends in Z and is read back as the same
        // moment, whatever the device's zone.
        const QString text = now.addSecs(-c.secondsAgo).toString(Qt::ISODate);
        EXPECT_EQ(manager.formatCommonDate(false, true, true, text), QString::fromUtf8(c.expected)) << c.secondsAgo;
    }
    // Without the flag the date form is used, also for a recent moment.
    EXPECT_EQ(manager.formatCommonDate(false, false, false, now.toString(Qt::ISODate)), QStringLiteral("3/1/2026"));
}

TEST_F(DateTimeManagerTest, RelativePhrasesFollowTheRelativeDateLocale)
{
    manager.configure(QStringLiteral("UTC"), QStringLiteral("en"));
    struct Case
    {
        const char *locale;
        qint64 secondsAgo;
        const char *expected;
    };
    // Only the locale of the phrases changes here; configure() keeps "en" for the dates. Both a
    // lower-case region and an upper-case one are accepted.
    for (const Case &c : {Case{"de", 10, "jetzt"}, Case{"de", 30 * 60, "vor 30 Minuten"},
                          Case{"de", 60, "vor 1 Minute"}, Case{"de", 5 * 3600, "vor 5 Stunden"},
                          Case{"zh_cn", 30 * 60, "30分钟前"}, Case{"en_US", 30 * 60, "30 minutes ago"},
                          Case{"en", 60 * 60, "about an hour ago"}}) {
        SCOPED_TRACE(c.locale);
        manager.setRelativeDateLocale(QString::fromUtf8(c.locale));
        const QString text = now.addSecs(-c.secondsAgo).toString(Qt::ISODate);
        EXPECT_EQ(manager.formatCommonDate(false, true, true, text), QString::fromUtf8(c.expected)) << c.secondsAgo;
    }
    // A name that is no locale keeps the one set before.
    manager.setRelativeDateLocale(QStringLiteral("de"));
    for (const char *bad : {"", "not a locale", "d", "de_\u0000"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(manager.setRelativeDateLocale(QString::fromUtf8(bad)), std::invalid_argument);
        // Read back after each refused name, to show that the exception leaves the earlier locale
        // in force.
        EXPECT_EQ(manager.relativeDateLocale(), QStringLiteral("de"));
    }
}

TEST_F(DateTimeManagerTest, RelativePhrasesForJiraShortFormInDeviceTime)
{
    // 13:30 in Riga is 11:30 UTC, half an hour before now.
    EXPECT_EQ(format("01/Mar/26 1:30 PM", true, false, true), QStringLiteral("30 minutes ago"));
}

TEST_F(DateTimeManagerTest, LocalesAndTheTwentyFourHourFlag)
{
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("de"));
    // The flag decides the clock and the locale decides the order and separators of the date, so
    // English with the flag set loses its PM.
    EXPECT_EQ(format("2024-01-12T12:45:00Z", true, true), QStringLiteral("12.1.2024 14:45"));
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("en"));
    EXPECT_EQ(format("2024-01-12T12:45:00Z", true, true), QStringLiteral("1/12/2024 14:45"));
    EXPECT_EQ(format("2024-01-12T12:45:00Z", true, false), QStringLiteral("1/12/2024 2:45 PM"));
    // Chinese is stored under "ch".
    manager.configure(QStringLiteral("Europe/Riga"), QStringLiteral("ch"));
    EXPECT_EQ(format("2024-01-12T12:45:00Z", false), QStringLiteral("2024/1/12"));
}

TEST_F(DateTimeManagerTest, AnUnknownZoneKeepsThePreviousOneButTakesTheLocale)
{
    // The call throws and still takes the new locale, so a caller that catches the error goes on
    // with Latvian dates and whatever zone it had before, here none.
    EXPECT_THROW(manager.configure(QStringLiteral(""), QStringLiteral("lv")), TimeZoneError);
    EXPECT_EQ(manager.dateLocale(), QStringLiteral("lv"));
    EXPECT_FALSE(manager.timeZoneLocation().has_value());
    EXPECT_EQ(format("2024-01-12T12:45:00Z", false), QStringLiteral("12.01.2024."));

    manager.configure(QStringLiteral("Asia/Tokyo"), QStringLiteral("en"));
    EXPECT_THROW(manager.configure(QStringLiteral("Mars/Olympus"), QStringLiteral("en")), TimeZoneError);
    ASSERT_TRUE(manager.timeZoneLocation().has_value());
    EXPECT_EQ(manager.timeZoneLocation()->id(), QByteArray("Asia/Tokyo"));

    // Passing no zone is not an error, unlike an empty name: it clears the zone set before.
    manager.configure(std::nullopt, QStringLiteral("en"));
    EXPECT_FALSE(manager.timeZoneLocation().has_value());
}

TEST(DateTimeManagerOffsets, NormalisesOnlyAFourDigitOffset)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // Only a sign with four digits after a time gets the colon, so +0300 becomes +03:00. The "-12"
    // that ends a plain date is left alone, as is any text that is no date.
    for (const Case &c : {Case{"2024-01-12T15:45:00.000+0300", "2024-01-12T15:45:00.000+03:00"},
                          Case{"2024-01-12T15:45:00-0530", "2024-01-12T15:45:00-05:30"},
                          Case{"2024-01-12T15:45:00+03:00", "2024-01-12T15:45:00+03:00"},
                          Case{"2024-01-12T15:45:00Z", "2024-01-12T15:45:00Z"}, Case{"2024-01-12", "2024-01-12"},
                          Case{"next Tuesday", "next Tuesday"}}) {
        EXPECT_EQ(DateTimeManager::normalizeIso8601Offset(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
    }
}

} // namespace
