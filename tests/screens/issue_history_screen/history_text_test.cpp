/*
 * Pins the exact texts of the issue history, down to their blanks: durations, ages, and the old
 * and new value of a change. Two tables feed the duration and age tests, and the last test passes
 * JSON items to changeText with a reporter that records errors.
 */
#include "screens/issue_history_screen/history_text.h"

#include "platform/crash_reporter.h"

#include <QTimeZone>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

// Keeps each reported reason, so a test can tell both that an error was reported and how often.
struct RecordingCrashes final : CrashReporter
{
    void recordError(const QString &reason) override { reasons << reason; }
    QStringList reasons;
};

struct DurationCase
{
    qint64 seconds;
    const char *text;
};

class Durations : public testing::TestWithParam<DurationCase>
{
};

TEST_P(Durations, KeepTheirBlanksWhenAPartIsEmpty)
{
    EXPECT_EQ(history_text::convertFromSecondsToTime(GetParam().seconds), QString::fromLatin1(GetParam().text));
}

// Weeks, days, hours and minutes are joined by three blanks that stay even when a part is empty,
// so 3600 gives "  1h ". Seconds below a full minute are dropped: 90061 is a day, an hour, a
// minute and one second. Adding a week of 604800 to it gives 694861.
INSTANTIATE_TEST_SUITE_P(Table, Durations,
                         testing::Values(DurationCase{0, "   "}, DurationCase{59, "   "}, DurationCase{3600, "  1h "},
                                         DurationCase{90061, " 1d 1h 1m"}, DurationCase{604800, "1w   "},
                                         DurationCase{694861, "1w 1d 1h 1m"}));

struct AgoCase
{
    qint64 minutes;
    const char *text;
};

class TimeAgo : public testing::TestWithParam<AgoCase>
{
};

// Under an hour the minutes tell, never "0 hour ago".
TEST_P(TimeAgo, CountsMinutesHoursThenDays)
{
    const QDateTime now(QDate(2024, 3, 11), QTime(9, 0), QTimeZone::utc());
    EXPECT_EQ(history_text::timeAgo(now.addSecs(-60 * GetParam().minutes), now), QString::fromLatin1(GetParam().text));
}

// Parts of a unit are cut off, not rounded up: 150 minutes are 2 hours, and 49 hours are 2 days.
INSTANTIATE_TEST_SUITE_P(Table, TimeAgo,
                         testing::Values(AgoCase{0, "0 minutes ago"}, AgoCase{1, "1 minute ago"}, AgoCase{30, "30 minutes ago"},
                                         AgoCase{60, "1 hour ago"}, AgoCase{150, "2 hours ago"}, AgoCase{25 * 60, "1 day ago"},
                                         AgoCase{49 * 60, "2 days ago"}));

TEST(ChangeTexts, ShowValuesBesideTheirRawForm)
{
    RecordingCrashes crashes;
    const auto text = [&](const char *json) { return history_text::changeText(boost::json::parse(json), crashes); };
    EXPECT_EQ(text(R"({"field":"status","from":"10000","fromString":"To Do","to":"3","toString":"In Progress"})"),
              (history_text::ChangeText{"status:", "To Do [10000]", "In Progress [3]"}));
    // A null raw value and an empty text both show as "--".
    EXPECT_EQ(text(R"({"field":"labels","from":null,"fromString":"","to":"x","toString":"x"})"),
              (history_text::ChangeText{"labels:", "-- [--]", "x [x]"}));
    // Time fields take their text from the raw seconds. Null gives the three blanks of an empty
    // duration, then one more before the bracket.
    EXPECT_EQ(text(R"({"field":"timespent","from":null,"to":"3600"})"),
              (history_text::ChangeText{"timespent:", "    [--]", "  1h  [3600]"}));
    EXPECT_TRUE(crashes.reasons.isEmpty());
    // "1.5" is not a whole number of seconds, so both sides lose their duration text, even the
    // valid 60, and the change is reported once.
    EXPECT_EQ(text(R"({"field":"timeestimate","from":"1.5","to":"60"})"),
              (history_text::ChangeText{"timeestimate:", " [1.5]", " [60]"}));
    EXPECT_EQ(crashes.reasons.size(), 1);
}

} // namespace
