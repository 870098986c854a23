/*
 * Checks two rules of the Log Work screen with tables of values: how a moment is written with its
 * UTC offset, and which stopwatch icon stands for the share of the estimate spent. The functions
 * are called directly, with no screen or site. One test changes the TZ environment variable while
 * it runs, since a date without a zone of its own follows the device's.
 */
#include "screens/log_work_screen/presentation/clock_band.h"
#include "screens/log_work_screen/utils/date_formatter_handler.h"

#include "support/scoped_env.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

namespace {

const QDate kDay(2024, 5, 3);
// The 42 milliseconds show the padding: they are written as .042.
const QTime kTime(14, 7, 9, 42);

TEST(FormatIsoTime, WritesTheMomentsOwnOffset)
{
    struct Case
    {
        int offsetSeconds;
        const char *text;
    };
    // The clock time stays the same in each case and only the suffix changes. The sign covers
    // hours and minutes together, so -12600 seconds is -0330, and a zero offset is written +0000,
    // not Z.
    const Case cases[] = {{5 * 3600 + 1800, "2024-05-03T14:07:09.042+0530"},
                          {-5 * 3600, "2024-05-03T14:07:09.042-0500"},
                          {-(3 * 3600 + 1800), "2024-05-03T14:07:09.042-0330"},
                          {0, "2024-05-03T14:07:09.042+0000"}};
    for (const Case &c : cases) {
        const QDateTime t(kDay, kTime, QTimeZone(c.offsetSeconds));
        EXPECT_EQ(DateFormatterHandler::formatISOTime(t), QString::fromLatin1(c.text)) << c.offsetSeconds;
    }
}

// The account's zone decides the offset of each moment: either side of a clock change.
TEST(FormatIsoTime, FollowsDaylightSavingInTheZone)
{
    const QTimeZone berlin("Europe/Berlin");
    // The zone comes from the system's time zone data; without it the offsets below would mean
    // nothing.
    ASSERT_TRUE(berlin.isValid());
    EXPECT_EQ(DateFormatterHandler::formatISOTime(QDateTime(QDate(2024, 3, 30), QTime(12, 0), berlin)),
              QStringLiteral("2024-03-30T12:00:00.000+0100"));
    // Berlin's clocks went forward early on this day, so noon is already at +0200.
    EXPECT_EQ(DateFormatterHandler::formatISOTime(QDateTime(QDate(2024, 3, 31), QTime(12, 0), berlin)),
              QStringLiteral("2024-03-31T12:00:00.000+0200"));
    // In the device's own zone too.
    testing_support::ScopedEnv tz("TZ", "America/New_York");
    tzset();
    EXPECT_EQ(DateFormatterHandler::formatISOTime(QDateTime(QDate(2024, 11, 2), QTime(9, 30))),
              QStringLiteral("2024-11-02T09:30:00.000-0400"));
    // New York's clocks went back in the early hours of this day, so the same clock time is one
    // hour further from UTC.
    EXPECT_EQ(DateFormatterHandler::formatISOTime(QDateTime(QDate(2024, 11, 3), QTime(9, 30))),
              QStringLiteral("2024-11-03T09:30:00.000-0500"));
    qunsetenv("TZ");
    tzset();
}

TEST(ClockBand, ChosenByTheShareOfTheEstimateSpent)
{
    struct Case
    {
        std::optional<qint64> spent;
        std::optional<qint64> original;
        const char *icon;
    };
    // Most edges belong to the lower band: 1800 of 36000 is 5% and stays in one to five. The edges
    // at 10% and 25% go to the higher band. 356 is just under 1% and gets no icon, and 200% stays
    // in the last band. A zero estimate gives no icon, but a missing one with time spent gives the
    // fullest.
    const Case cases[] = {
        {0, 0, ""},
        {1800, 0, ""},
        {1800, 36000, "oneToFivePercentClock"},
        {3600, 36000, "tenToFifteenPercentClock"},
        {360, 36000, "oneToFivePercentClock"},
        {356, 36000, ""},
        {2160, 36000, "fiveToTenPercentClock"},
        {5400, 36000, "tenToFifteenPercentClock"},
        {7200, 36000, "fifteenToTwentyfivePercentClock"},
        {9000, 36000, "twentyfiveToFourtyPercentClock"},
        {14400, 36000, "twentyfiveToFourtyPercentClock"},
        {18000, 36000, "fourtyToFiftyPercentClock"},
        {27000, 36000, "fiftyToSeventyfivePercentClock"},
        {30600, 36000, "seventyFiveToEightyfivePercentClock"},
        {30960, 36000, "eightyFiveToHundredPercentClock"},
        {72000, 36000, "eightyFiveToHundredPercentClock"},
        {3600, std::nullopt, "eightyFiveToHundredPercentClock"},
        {std::nullopt, 36000, ""},
    };
    for (const Case &c : cases) {
        model::TimeTracking tracking;
        tracking.timeSpentSeconds = c.spent;
        tracking.originalEstimateSeconds = c.original;
        // In the failure text -1 stands for a value that is not set, to tell it from a real 0.
        EXPECT_EQ(clockIconFor(tracking), QString::fromLatin1(c.icon))
            << c.spent.value_or(-1) << " of " << c.original.value_or(-1);
    }
    EXPECT_EQ(clockIconFor(std::nullopt), QString()) << "no time tracking: the empty stopwatch";
}

} // namespace
