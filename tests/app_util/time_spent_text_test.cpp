/*
 * Feeds pairs of seconds and language through calculateTimeSpent and compares the whole text. Each
 * row is a Case that gtest hands to the one test body. Part minutes are dropped, hours do not roll
 * over into days (90000 s is 25h), and a bare code such as de gets English units where de_DE gets
 * its own.
 */
#include "app_util/time_spent_text.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    qint64 seconds;
    const char *language;
    const char *text;
};

class TimeSpent : public testing::TestWithParam<Case>
{
};

TEST_P(TimeSpent, Text)
{
    const Case c = GetParam();
    EXPECT_EQ(TimeSpentText::calculateTimeSpent(c.seconds, QString::fromUtf8(c.language)), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, TimeSpent,
    testing::Values(Case{0, "en_US", "0h"}, Case{0, "ru_RU", "0h"}, Case{59, "en_US", "0h"}, Case{60, "en_US", "1m"},
                    Case{119, "en_US", "1m"}, Case{3599, "en_US", "59m"}, Case{3600, "en_US", "1h"},
                    Case{3660, "en_US", "1h 1m"}, Case{5400, "en_US", "1h 30m"}, Case{7260, "de_DE", "2h 1min"},
                    Case{9000, "hu_HU", "2ó 30p"}, Case{5400, "zh_CN", "1小时 30分钟"},
                    Case{3720, "ru_RU", "1ч 2мин"}, Case{3720, "lv_LV", "1st 2min"}, Case{3720, "tr_TR", "1sa 2dk"},
                    Case{90000, "sv_SE", "25h"}, Case{5400, "en", "1h 30m"}, Case{5400, "ar", "1h 30m"},
                    Case{5400, "de", "1h 30m"}));

// Part minutes are cut toward zero, so -59 gives 0h without a sign. The smallest qint64 has no
// positive counterpart, so negating it before dividing would overflow.
INSTANTIATE_TEST_SUITE_P(
    NegativeTimes, TimeSpent,
    testing::Values(Case{-60, "en_US", "-1m"}, Case{-59, "en_US", "0h"}, Case{-3600, "en_US", "-1h"},
                    Case{-5400, "de_DE", "-1h 30min"}, Case{std::numeric_limits<qint64>::min(), "en_US",
                                                            "-2562047788015215h 30m"}));

} // namespace
