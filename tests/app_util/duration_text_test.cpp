/*
 * Pins the conversions between duration text and seconds with tables of inputs and exact results.
 * Three readers of the same text are told apart by what they do with odd input: one finds terms
 * anywhere and takes a bare number as hours, one counts terms only, and one wants whole units in
 * falling order and answers -1 otherwise. The way back to text is checked for hours and for
 * seconds, and the last test repeats the conversions with a shorter working day.
 */
#include "app_util/duration_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Hours per day, then days per week: 7.5 * 3600 = 27000 s for a day and 5 * 27000 = 135000 s for a
// week.
const DurationUnits kShortDays{7.5, 5};
// Lengths in seconds when no units are passed: a day is eight hours and a week is five such days,
// 5 * 28800 = 144000.
constexpr qint64 kWeek = 144000, kDay = 28800, kHour = 3600, kMinute = 60;

TEST(DurationTextCheck, GrammarOfTerms)
{
    struct Case
    {
        const char *text;
        bool valid;
    };
    // Terms may repeat and come in any order, but exactly one blank stands between them and none
    // at either end. Units are lower case, and a decimal point needs digits on both sides, so
    // "1.h" and ".5h" both fail.
    const Case cases[] = {{"1w 2d 3h 30m", true}, {"30m 1h", true}, {"1h 1h", true}, {"1.5h", true},
                          {"0.1m", true},         {"1h 30m ", false}, {"1h  30m", false}, {"1H", false},
                          {"1,5h", false},        {"1.h", false},   {".5h", false},    {"h", false},
                          {"1", false},           {"1.5", false},   {"1h,30m", false}, {"2h30m", false},
                          {"2 h", false},         {"", false},      {"-1h", false},    {" 1h", false}};
    for (const Case &c : cases)
        EXPECT_EQ(DurationText::isDurationText(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(DurationTextCheck, DecimalLiterals)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    // Looser than the number inside a term: outer blanks, a sign, an exponent and a bare ".5" are
    // accepted. Text that gives no finite number, such as "nan" or the overflowing "1e999", yields
    // no value.
    const Case cases[] = {{"1.5", 1.5},      {" 2 ", 2.0},        {"-1.5", -1.5},        {"1e3", 1000.0},
                          {".5", 0.5},       {"abc", std::nullopt}, {"", std::nullopt},  {"nan", std::nullopt},
                          {"inf", std::nullopt}, {"1e999", std::nullopt}, {"1h", std::nullopt}, {"1,5", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(DurationText::tryParseDouble(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Seconds short of a full minute are dropped, so 90 s shows one minute and 59 s shows none. The
// blank after the hours stays even when no minutes follow.
TEST(DurationTextDisplay, HoursAndMinutes)
{
    struct Case
    {
        double hours;
        const char *text;
    };
    // 1.2 and 2.3 have no exact double: their minutes are not cut short by the representation error.
    const Case cases[] = {{1.5, "1h 30m"}, {1.2, "1h 12m"}, {2.3, "2h 18m"},  {0.25, "0h 15m"},
                          {2, "2h "},      {5400.0 / 3600, "1h 30m"}, {90.0 / 3600, "0h 1m"}, {59.0 / 3600, "0h "},
                          {7200.0 / 3600, "2h "}, {1e12, "1000000000000h "}};
    for (const Case &c : cases)
        EXPECT_EQ(DurationText::convertToHoursAndMinutes(c.hours), QString::fromUtf8(c.text)) << c.hours;
}

TEST(DurationTextSeconds, TermsAnywhereAndPlainHours)
{
    struct Case
    {
        const char *text;
        std::optional<qint64> seconds;
    };
    // Text without an amount gives 0, while no value means the amount is too large. 596523 hours
    // are 2147482800 s and still fit a signed 32-bit integer; 600000 hours are 2160000000 s and do
    // not.
    const Case cases[] = {
        {"1w 2d 3h 30m", kWeek + 2 * kDay + 3 * kHour + 30 * kMinute},
        {"30m 1h", 5400},
        {"1h 1h", 7200},
        {"1.5h", 5400},
        {"0.1m", 6},
        {"1d", kDay},
        {"1w", kWeek},
        {"1.5", 5400},
        {"1.2", 4320},
        {"2.3", 8280},
        {"90", 90 * kHour},
        {"1h,30m", 5400},
        {"abc", 0},
        {"", 0},
        // A sign or an exponent makes no plain amount of hours: only the terms count.
        {"-1.5", 0},
        {"1e3", 0},
        {"99999999999999999999", std::nullopt},
        {"600000h", std::nullopt},
        {"596523h", 596523 * kHour},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DurationText::convertTimeStringToSeconds(QString::fromUtf8(c.text)), c.seconds) << c.text;
}

TEST(DurationTextSeconds, EditedWorklogTerms)
{
    struct Case
    {
        const char *text;
        std::optional<qint64> seconds;
    };
    // A bare "90" counts as nothing here, unlike in the table before. "0.5d 2h" is 14400 + 7200 =
    // 21600, and "0.01m" is 0.6 s, which ends up as 0.
    const Case cases[] = {{"1.5h", 5400}, {"0.5d 2h", 21600}, {"1w 2d 3h 30m", kWeek + 2 * kDay + 3 * kHour + 1800},
                          {"0.01m", 0},   {"90", 0},         {"99999999999w", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(DurationText::termSeconds(QString::fromUtf8(c.text)), c.seconds) << c.text;
}

TEST(DurationTextSeconds, OrderedWholeUnits)
{
    struct Case
    {
        const char *text;
        qint64 seconds;
    };
    // Units are read from week down to minute, so in "30m 2h" the hours come too late and only
    // 1800 remains. The limit is on the sum: 14913 weeks are 2147472000 s and pass, but one more
    // day makes 2147500800, beyond a signed 32-bit integer, and gives -1.
    const Case cases[] = {{"1w 2d 3h 30m", kWeek + 2 * kDay + 3 * kHour + 30 * kMinute},
                          {"2h30m", 9000},
                          {"5d", 144000},
                          {"30m 2h", 1800},
                          {"0m", 0},
                          {"1.5h", -1},
                          {"90", -1},
                          {"2H", -1},
                          {"h", -1},
                          {"", -1},
                          {"1w2d", kWeek + 2 * kDay},
                          {"99999999999999999999h", -1},
                          {"14913w", 14913 * kWeek},
                          {"14914w", -1},
                          {"14913w 1d", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(DurationText::convertToSeconds(QString::fromUtf8(c.text)), c.seconds) << c.text;
}

TEST(DurationTextReadable, FromSeconds)
{
    struct Case
    {
        qint64 seconds;
        const char *readable;
        const char *history;
    };
    // The two texts differ only at zero and below, where one says "0m" and the other is empty; 59
    // s is empty in both. A week less a minute is 143940 s: four days leave 28740, which is 7 h
    // and 59 m.
    const Case cases[] = {{0, "0m", ""},
                          {-1800, "0m", ""},
                          {59, "", ""},
                          {60, "1m", "1m"},
                          {kDay, "1d", "1d"},
                          {kWeek, "1w", "1w"},
                          {kWeek + 2 * kHour, "1w 2h", "1w 2h"},
                          {kWeek - 60, "4d 7h 59m", "4d 7h 59m"},
                          {180000, "1w 1d 2h", "1w 1d 2h"},
                          {6000, "1h 40m", "1h 40m"}};
    for (const Case &c : cases) {
        EXPECT_EQ(DurationText::convertToReadableTime(c.seconds), QString::fromUtf8(c.readable)) << c.seconds;
        EXPECT_EQ(DurationText::convertSecondsToReadableTime(c.seconds), QString::fromUtf8(c.history)) << c.seconds;
    }
}

// On a site whose day has 7.5 hours, a day and a week are shorter both ways.
TEST(DurationTextUnits, SiteWithShortDays)
{
    EXPECT_EQ(kShortDays.day(), 27000);
    EXPECT_EQ(kShortDays.week(), 135000);
    EXPECT_EQ(DurationText::convertToSeconds(QStringLiteral("1d"), kShortDays), 27000);
    EXPECT_EQ(DurationText::convertToSeconds(QStringLiteral("1w 1d"), kShortDays), 162000);
    EXPECT_EQ(DurationText::termSeconds(QStringLiteral("0.5d"), kShortDays), 13500);
    EXPECT_EQ(DurationText::convertTimeStringToSeconds(QStringLiteral("1w"), kShortDays), 135000);
    EXPECT_EQ(DurationText::convertToReadableTime(27000, kShortDays), QStringLiteral("1d"));
    // The 28800 s that fill a default day exceed the short one by 1800 s, hence the extra 30
    // minutes.
    EXPECT_EQ(DurationText::convertToReadableTime(28800, kShortDays), QStringLiteral("1d 30m"));
    EXPECT_EQ(DurationText::convertSecondsToReadableTime(135000 + 27000 + 3600, kShortDays), QStringLiteral("1w 1d 1h"));
    EXPECT_EQ(DurationText::convertToReadableTime(28800, DurationUnits{}), QStringLiteral("1d"));
}

} // namespace
