// The fixed rules of the submission: the approval period, the duration texts, the
// day marks and the small icon address.
#include "screens/tempo_time_sheets_screen/submit/submit_rules.h"

#include <gtest/gtest.h>

namespace {

using submit_rules::Period;

TEST(ApprovalPeriods, AMonthPeriodIsTheCalendarMonthOfTheWeeksFirstDay)
{
    struct Case
    {
        QDate start, end;
        QString approval;
        Period expected;
    };
    // The month is taken from the start alone: the week of 29 January to 4 February 2024 gives 1
    // to 31 January, with February left out. The February rows check the last day in a leap year
    // and in a common one. "WEEK" and an empty approval text both return the week unchanged.
    const QList<Case> cases{
        {{2024, 1, 29}, {2024, 2, 4}, "MONTH", {{2024, 1, 1}, {2024, 1, 31}}},
        {{2024, 12, 30}, {2025, 1, 5}, "MONTH", {{2024, 12, 1}, {2024, 12, 31}}},
        {{2024, 2, 26}, {2024, 3, 3}, "MONTH", {{2024, 2, 1}, {2024, 2, 29}}},
        {{2023, 2, 27}, {2023, 3, 5}, "MONTH", {{2023, 2, 1}, {2023, 2, 28}}},
        {{2024, 1, 29}, {2024, 2, 4}, "WEEK", {{2024, 1, 29}, {2024, 2, 4}}},
        {{2024, 1, 29}, {2024, 2, 4}, "", {{2024, 1, 29}, {2024, 2, 4}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(submit_rules::approvalPeriodOf(c.start, c.end, c.approval), c.expected)
            << c.start.toString(Qt::ISODate).toStdString() << " " << c.approval.toStdString();
}

TEST(DurationTexts, HoursAndMinutesWithFixedLetters)
{
    using submit_rules::Zero;
    // The Zero choice matters only for exactly 0 seconds. 59 seconds hold no whole minute, so the
    // text is empty even with Zero::Hours. Parts that are zero are dropped, as in "2h" and "30m",
    // and hours don't roll over into days: 115200 / 3600 gives "32h".
    const QList<std::tuple<qint64, Zero, QString>> cases{
        {0, Zero::Hours, "0h"},   {0, Zero::Empty, ""},        {59, Zero::Hours, ""},
        {5400, Zero::Hours, "1h 30m"}, {5400, Zero::Empty, "1h 30m"}, {7200, Zero::Hours, "2h"},
        {1800, Zero::Hours, "30m"}, {115200, Zero::Hours, "32h"},
    };
    for (const auto &[seconds, zero, text] : cases)
        EXPECT_EQ(submit_rules::durationText(seconds, zero), text) << seconds;
}

TEST(DayMarks, DoneAheadOrMissing)
{
    // The arguments are logged seconds, required seconds, the day and today. Enough time wins over
    // the date, so 0 of 0 is "done" even on the 16th, still to come. Short of the requirement,
    // today already counts as "missing"; only later days are "ahead".
    const QDate today(2024, 3, 13);
    EXPECT_EQ(submit_rules::dayMark(28800, 28800, {2024, 3, 11}, today), "done");
    EXPECT_EQ(submit_rules::dayMark(0, 0, {2024, 3, 16}, today), "done") << "nothing required is done";
    EXPECT_EQ(submit_rules::dayMark(3600, 28800, {2024, 3, 12}, today), "missing");
    EXPECT_EQ(submit_rules::dayMark(3600, 28800, today, today), "missing");
    EXPECT_EQ(submit_rules::dayMark(0, 28800, {2024, 3, 14}, today), "ahead");
}

TEST(SmallIcons, TheSizeIsAQueryItemAndMediumBecomesXsmall)
{
    // The size is joined with "?" when the address has no query and with "&" when it has one. An
    // existing size=medium is replaced in its place, and an empty address stays empty instead of
    // becoming a bare query.
    EXPECT_EQ(submit_rules::smallIconUrl("https://demo.example.com/icons/task.png"),
              "https://demo.example.com/icons/task.png?size=xsmall");
    EXPECT_EQ(submit_rules::smallIconUrl("https://demo.example.com/avatar?avatarId=3&avatarType=issuetype"),
              "https://demo.example.com/avatar?avatarId=3&avatarType=issuetype&size=xsmall");
    EXPECT_EQ(submit_rules::smallIconUrl("https://demo.example.com/avatar?size=medium&avatarId=3"),
              "https://demo.example.com/avatar?size=xsmall&avatarId=3");
    EXPECT_EQ(submit_rules::smallIconUrl(""), "");
}

} // namespace
