/*
 * Checks the voice meter's timer text, its bar heights for a level and position, and the mode it
 * derives from the recorder flags.
 */
#include "core_widgets/attachments/voice_meter.h"

#include <gtest/gtest.h>

namespace {

TEST(VoiceMeterTimer, ShowsMinutesAndSecondsUnwrapped)
{
    // Minutes do not roll over into hours: 6000 seconds are 100 minutes.
    const std::pair<int, const char *> cases[] = {
        {0, "00 : 00"}, {59, "00 : 59"}, {60, "01 : 00"}, {65, "01 : 05"}, {3599, "59 : 59"}, {6000, "100 : 00"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(VoiceMeter::formatTimer(seconds), QString::fromUtf8(text)) << seconds;
}

TEST(VoiceMeterBars, RiseWithTheLevelAndPeakInTheMiddle)
{
    struct Case
    {
        double level;
        int index;
        double height;
    };
    // A height is 8 + 28 * share, with the level clamped to -45..0 and the share at least 0.05,
    // hence 9.4. At level 0 the end bars have share 0.45, so 20.6; at -22.5 half of that, 0.225.
    const Case cases[] = {
        {-45, 0, 9.4},      {-45, 11, 9.4},     {-60, 12, 9.4},  {0, 0, 20.6},      {0, 23, 20.6},
        {0, 11, 8 + 28 * ((1 - 2 * (0.5 - 11.0 / 23)) * 0.55 + 0.45)}, {0, 12, 8 + 28 * ((1 - 2 * (12.0 / 23 - 0.5)) * 0.55 + 0.45)},
        {10, 11, 8 + 28 * ((1 - 2 * (0.5 - 11.0 / 23)) * 0.55 + 0.45)}, {-22.5, 0, 8 + 28 * 0.225},
        // Half the level at the ends would fall below the least bar.
        {-44, 0, 9.4},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(VoiceMeter::barHeight(c.level, c.index), c.height, 1e-9) << c.level << " " << c.index;
    // Bar 11 of 0..23 has share 0.976, and 8 + 28 * 0.976 is about 35.33.
    EXPECT_NEAR(VoiceMeter::barHeight(0, 11), 35.3, 0.05);
}

TEST(VoiceMeterState, ModeFollowsTheRecorderFlags)
{
    VoiceMeter meter;
    EXPECT_EQ(meter.mode(), VoiceMeter::Mode::Ready);
    EXPECT_EQ(meter.barHeights().size(), VoiceMeter::kBars);
    meter.setIsRecording(true);
    EXPECT_EQ(meter.mode(), VoiceMeter::Mode::Recording);
    // While both flags are set, recording wins.
    meter.setIsPaused(true);
    EXPECT_EQ(meter.mode(), VoiceMeter::Mode::Recording);
    meter.setIsRecording(false);
    EXPECT_EQ(meter.mode(), VoiceMeter::Mode::Paused);
}

} // namespace
