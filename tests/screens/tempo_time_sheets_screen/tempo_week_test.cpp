// The shown Tempo week: its days for each first weekday, its steps across the clock changes,
// and its days filled from the schedule, the worklogs and the plans.
#include "screens/tempo_time_sheets_screen/week/tempo_week.h"

#include "support/manual_clock.h"
#include "support/scoped_env.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using TempoWeek::Week;

// A fixed locale keeps the expected day names the same on every machine.
const QLocale english(QLocale::English, QLocale::UnitedStates);
// The flag tells the two answer forms apart: the Cloud bodies below wrap their rows in "results",
// the server ones are bare arrays.
const model::TempoShape cloud{true, QStringLiteral("https://acme.atlassian.net")};
const model::TempoShape server{false, QStringLiteral("https://jira.acme.test")};

// parse() throws on malformed text, so a typing error in a test body ends that test instead of
// passing as an empty value.
boost::json::value json(const char *text)
{
    return boost::json::parse(text);
}

// The loops check the rules for all 49 pairs of weekday and first weekday; the table then pins
// exact dates, among them a week that reaches back into February.
TEST(TempoWeek, EachFirstWeekdayOnEachWeekday)
{
    // 2026-03-02 is a Monday; the week holds the day and begins on the first weekday.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // Weekday 1 gives 2 March and weekday 7 gives 8 March, matching Qt's count from Monday as
        // 1 to Sunday as 7.
        const QDate day = QDate(2026, 3, 1 + weekday);
        for (int weekStart = 1; weekStart <= 7; ++weekStart) {
            SCOPED_TRACE(QStringLiteral("weekday %1, week start %2").arg(weekday).arg(weekStart).toStdString());
            const Week week = TempoWeek::weekOf(day, weekStart);
            EXPECT_EQ(week.start.dayOfWeek(), weekStart);
            EXPECT_LE(week.start, day);
            EXPECT_GE(week.end, day);
            // Both ends belong to the week, so seven days lie six apart.
            EXPECT_EQ(week.start.daysTo(week.end), 6);
        }
    }
    struct Case
    {
        const char *name;
        QDate day;
        int weekStart;
        Week expected;
    };
    // The way back to the start is (weekday - weekStart + 7) % 7 days. Wednesday with a Sunday
    // start gives (3 - 7 + 7) % 7 = 3, so 4 March goes back to 1 March. Friday with a Saturday
    // start gives 6, the longest way, and lands on 28 February.
    const Case cases[] = {
        {"Monday start on a Wednesday", QDate(2026, 3, 4), 1, {QDate(2026, 3, 2), QDate(2026, 3, 8)}},
        {"Sunday start on a Wednesday", QDate(2026, 3, 4), 7, {QDate(2026, 3, 1), QDate(2026, 3, 7)}},
        {"start on today's weekday", QDate(2026, 3, 4), 3, {QDate(2026, 3, 4), QDate(2026, 3, 10)}},
        {"Saturday start on a Friday", QDate(2026, 3, 6), 6, {QDate(2026, 2, 28), QDate(2026, 3, 6)}},
        {"a picked Tuesday, Sunday start", QDate(2026, 3, 3), 7, {QDate(2026, 3, 1), QDate(2026, 3, 7)}},
        {"a picked Sunday, Sunday start", QDate(2026, 3, 8), 7, {QDate(2026, 3, 8), QDate(2026, 3, 14)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TempoWeek::weekOf(c.day, c.weekStart), c.expected);
    }
}

// Steps have to count calendar days, not hours. From midnight on Monday 2024-04-01 in Berlin, 168
// hours back is 23:00 on Sunday 24 March, a day too early for the week of 25 March.
TEST(TempoWeek, StepsAndTodayAroundTheClockChanges)
{
    // The process's own zone is set as well as the one passed to today(), so the device's zone in
    // the last checks is Berlin too.
    const testing_support::ScopedEnv berlin("TZ", "Europe/Berlin");
    const QTimeZone zone("Europe/Berlin");
    struct Case
    {
        const char *name;
        QDateTime instant;
        QDate today;
        Week week;
        Week previous;
        Week next;
    };
    // The instants are in UTC, while the expected days are Berlin's. 22:30 on 31 March is 00:30 on
    // 1 April at two hours ahead; 23:30 on 27 October is 00:30 on the 28th at one hour ahead.
    const Case cases[] = {
        // Summer time begins on 2024-03-31: a week before it is an hour short.
        {"the Monday after summer time begins", QDateTime(QDate(2024, 3, 31), QTime(22, 30), QTimeZone::utc()),
         QDate(2024, 4, 1), {QDate(2024, 4, 1), QDate(2024, 4, 7)}, {QDate(2024, 3, 25), QDate(2024, 3, 31)},
         {QDate(2024, 4, 8), QDate(2024, 4, 14)}},
        {"the Sunday summer time begins", QDateTime(QDate(2024, 3, 31), QTime(0, 30), QTimeZone::utc()),
         QDate(2024, 3, 31), {QDate(2024, 3, 25), QDate(2024, 3, 31)}, {QDate(2024, 3, 18), QDate(2024, 3, 24)},
         {QDate(2024, 4, 1), QDate(2024, 4, 7)}},
        // Winter time begins on 2024-10-27: half past midnight there is still the 26th in UTC.
        {"the Sunday winter time begins", QDateTime(QDate(2024, 10, 26), QTime(22, 30), QTimeZone::utc()),
         QDate(2024, 10, 27), {QDate(2024, 10, 21), QDate(2024, 10, 27)}, {QDate(2024, 10, 14), QDate(2024, 10, 20)},
         {QDate(2024, 10, 28), QDate(2024, 11, 3)}},
        {"the Monday after winter time begins", QDateTime(QDate(2024, 10, 27), QTime(23, 30), QTimeZone::utc()),
         QDate(2024, 10, 28), {QDate(2024, 10, 28), QDate(2024, 11, 3)}, {QDate(2024, 10, 21), QDate(2024, 10, 27)},
         {QDate(2024, 11, 4), QDate(2024, 11, 10)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ManualClock clock(c.instant.toMSecsSinceEpoch());
        const QDate today = TempoWeek::today(clock, zone);
        EXPECT_EQ(today, c.today);
        const Week week = TempoWeek::weekOf(today, 1);
        EXPECT_EQ(week, c.week);
        EXPECT_EQ(TempoWeek::stepped(week, -1), c.previous);
        EXPECT_EQ(TempoWeek::stepped(week, 1), c.next);
        // A step back and a step forward must cancel out, also when a clock change lies between
        // the two weeks.
        EXPECT_EQ(TempoWeek::stepped(TempoWeek::stepped(week, -1), 1), week);
        EXPECT_EQ(TempoWeek::requestDate(c.previous.start), c.previous.start.toString(Qt::ISODate));
    }
    // The account names its zone; without one the device's counts.
    EXPECT_EQ(TempoWeek::accountZone(QStringLiteral("Asia/Tokyo")), QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(TempoWeek::accountZone(std::nullopt), QTimeZone::systemTimeZone());
    // A name that is no known zone counts like a missing one and falls back to the device's zone,
    // so the week can still be worked out.
    EXPECT_EQ(TempoWeek::accountZone(QStringLiteral("Nowhere/Else")), QTimeZone::systemTimeZone());
}

// Three outcomes are told apart: a good answer is kept as it came, a server error gives a usable
// configuration with a Monday start, and a refusal or silence gives nothing.
TEST(TempoWeek, ConfigurationAnswers)
{
    const boost::json::value body = json(R"({"weekStart":7})");
    EXPECT_EQ(TempoWeek::configurationFrom(200, body), std::optional<boost::json::value>(body));
    // The body says 7 but the result is 1, so what a failed answer carries is not used.
    EXPECT_EQ(TempoWeek::weekStartOf(*TempoWeek::configurationFrom(500, body)), std::optional<int>(1));
    // A refusal or no answer leaves nothing, so the next load asks again.
    EXPECT_EQ(TempoWeek::configurationFrom(401, body), std::nullopt);
    EXPECT_EQ(TempoWeek::configurationFrom(std::nullopt, body), std::nullopt);
    // Only a whole number from 1 to 7 counts as a first weekday. The cases are a missing key, a
    // string, the values just outside the range and a body that is no object; none of them is
    // turned into a default here.
    for (const char *text : {R"({})", R"({"weekStart":"1"})", R"({"weekStart":0})", R"({"weekStart":8})", "[]"})
        EXPECT_EQ(TempoWeek::weekStartOf(json(text)), std::nullopt) << text;
    EXPECT_EQ(TempoWeek::weekStartOf(body), std::optional<int>(7));
}

// Monday to Wednesday: two days of 28800 seconds, which is eight hours, and a holiday requiring
// none. The tests below rely on these positions, 0 to 2.
const char *cloudSchedule = R"({"results":[
    {"date":"2024-03-11","requiredSeconds":28800,"type":"WORKING_DAY"},
    {"date":"2024-03-12","requiredSeconds":28800,"type":"WORKING_DAY"},
    {"date":"2024-03-13","requiredSeconds":0,"type":"HOLIDAY"}]})";

TEST(TempoWeek, DaysFromEitherSchedule)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The weekday's name follows the third argument: German there gives "Mo.", while English in
    // the server case below gives "Mon".
    const auto days = TempoWeek::daysOf(json(cloudSchedule), true, german, english);
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0].day, QStringLiteral("Mo."));
    EXPECT_EQ(days[0].date, QStringLiteral("11.03"));
    EXPECT_EQ(days[0].actualDate, QStringLiteral("2024-03-11T00:00:00.000"));
    EXPECT_EQ(days[0].requiredSeconds, 28800);
    EXPECT_TRUE(days[2].isHoliday());
    EXPECT_EQ(days[2].requiredSeconds, 0);

    // The server form nests the days under a user inside an array and has no "type", so the day's
    // type stays unset.
    const auto serverDays = TempoWeek::daysOf(
        json(R"([{"user":"K","days":[{"date":"2024-03-11","requiredSeconds":3600,"openDay":true}]}])"), false, english,
        english);
    ASSERT_EQ(serverDays.size(), 1);
    EXPECT_EQ(serverDays[0].day, QStringLiteral("Mon"));
    EXPECT_FALSE(serverDays[0].type);

    // A row without its date or its seconds, and a body without the results list, throw instead of
    // giving a shorter week.
    for (const char *broken : {R"({"results":[{"date":"2024-03-11"}]})", R"({"results":[{"requiredSeconds":1}]})",
                               R"({"days":[]})", "[]"})
        EXPECT_THROW(TempoWeek::daysOf(json(broken), true, english, english), std::runtime_error) << broken;
    // On a server the days belong to a user's entry, so an empty array has none to read.
    EXPECT_THROW(TempoWeek::daysOf(json("[]"), false, english, english), std::runtime_error);
}

TEST(TempoWeek, WorklogsFindTheirDayByDate)
{
    auto days = TempoWeek::daysOf(json(cloudSchedule), true, english, english);
    // The days are filled in place, and the returned total counts just the worklogs that found a
    // day: 3600 + 1800 + 600 = 6000. The 7200 seconds of 18 March match no shown date and are left
    // out.
    const qint64 total = TempoWeek::fillWorklogs(days, json(R"({"results":[
        {"tempoWorklogId":1,"startDate":"2024-03-11","timeSpentSeconds":3600},
        {"tempoWorklogId":2,"startDate":"2024-03-11","timeSpentSeconds":1800},
        {"tempoWorklogId":3,"startDate":"2024-03-12","timeSpentSeconds":600},
        {"tempoWorklogId":4,"startDate":"2024-03-18","timeSpentSeconds":7200}]})"), cloud);
    EXPECT_EQ(days[0].timeSpent, 5400) << "a day's total is the sum of its worklogs";
    ASSERT_EQ(days[0].issues.size(), 2);
    EXPECT_EQ(days[0].issues[1].tempoWorklogId, model::OptInt(2));
    EXPECT_EQ(days[1].timeSpent, 600);
    EXPECT_EQ(days[2].timeSpent, 0) << "a Monday of the next week is not this Monday's";
    EXPECT_EQ(total, 6000);

    // Server dates carry a time; "started" stands in for a missing "dateStarted".
    auto serverDays = TempoWeek::daysOf(json(R"([{"days":[{"date":"2024-03-11","requiredSeconds":0}]}])"), false,
                                        english, english);
    // Only the date part picks the day, whether a "T" or a space follows it. Both worklogs land on
    // 11 March, and 60 + 120 gives 180.
    EXPECT_EQ(TempoWeek::fillWorklogs(serverDays, json(R"([{"dateStarted":"2024-03-11T09:00:00.000","timeSpentSeconds":60},
        {"started":"2024-03-11 10:00","timeSpentSeconds":120}])"), server), 180);
    EXPECT_DOUBLE_EQ(TempoWeek::progress(serverDays[0]), 1.0) << "nothing required: any time fills the bar";

    // A worklog without its seconds throws, and so does a bare array where the Cloud form is
    // expected.
    EXPECT_THROW(TempoWeek::fillWorklogs(days, json(R"({"results":[{"startDate":"2024-03-11"}]})"), cloud),
                 std::runtime_error);
    EXPECT_THROW(TempoWeek::fillWorklogs(days, json(R"([])"), cloud), std::runtime_error);
}

TEST(TempoWeek, PlansShowOnTheirFirstShownDay)
{
    auto days = TempoWeek::daysOf(json(cloudSchedule), true, english, english);
    // Plan 2 began the week before and ends on 11 March, so it shows on that day. Plan 3 ended
    // before the first shown day and plan 4 starts after the last, so neither shows anywhere.
    TempoWeek::fillPlans(days, json(R"({"results":[
        {"id":1,"startDate":"2024-03-12","endDate":"2024-03-12","plannedSecondsPerDay":3600},
        {"id":2,"startDate":"2024-03-04","endDate":"2024-03-11","plannedSecondsPerDay":1800},
        {"id":3,"startDate":"2024-03-01","endDate":"2024-03-05","plannedSecondsPerDay":60},
        {"id":4,"startDate":"2024-03-19","endDate":"2024-03-19","plannedSecondsPerDay":60}]})"), cloud);
    ASSERT_EQ(days[0].plans.size(), 1);
    EXPECT_EQ(days[0].plans[0].allocationId, model::OptInt(2));
    ASSERT_EQ(days[1].plans.size(), 1);
    EXPECT_EQ(days[1].plans[0].allocationId, model::OptInt(1));
    EXPECT_TRUE(days[2].plans.isEmpty());
    EXPECT_EQ(days[1].timeSpent, 0) << "plans log nothing";

    auto serverDays = TempoWeek::daysOf(json(R"([{"days":[{"date":"2024-03-11","requiredSeconds":0}]}])"), false,
                                        english, english);
    // A server plan names a single "day" where the Cloud form has a start and an end.
    TempoWeek::fillPlans(serverDays, json(R"([{"id":5,"day":"2024-03-11","planItemType":"ISSUE"}])"), server);
    ASSERT_EQ(serverDays[0].plans.size(), 1);
    EXPECT_EQ(serverDays[0].plans[0].planItemType, QStringLiteral("ISSUE"));
}

TEST(TempoWeek, ProgressAndTotals)
{
    TempoTimesheetData half;
    half.requiredSeconds = 28800;
    half.timeSpent = 14400;
    EXPECT_DOUBLE_EQ(TempoWeek::progress(half), 0.5);
    TempoTimesheetData over = half;
    over.timeSpent = 40000;
    // 40000 of 28800 seconds would be about 1.39; the bar stops at full.
    EXPECT_DOUBLE_EQ(TempoWeek::progress(over), 1.0);
    TempoTimesheetData empty;
    // Nothing required and nothing logged gives an empty bar, unlike the day above that requires
    // nothing but has time on it.
    EXPECT_DOUBLE_EQ(TempoWeek::progress(empty), 0.0);
    // Required time is summed whatever was logged: 28800 twice, since "over" is a copy of "half",
    // plus 0 for the empty day.
    EXPECT_EQ(TempoWeek::requiredSeconds({half, over, empty}), 57600);
}

} // namespace
