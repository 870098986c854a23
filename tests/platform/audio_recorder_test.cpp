#include "platform/input_level_meter.h"
#include "platform/qt_audio_recorder.h"

#include "support/await.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// `frames` of a sine of the given peak, as the float samples the audio source delivers.
QByteArray sine(double peak, qint64 frames)
{
    QByteArray data;
    for (qint64 i = 0; i < frames; ++i) {
        const float sample = float(peak * std::sin(2 * std::numbers::pi * 440.0 * double(i) / InputLevelMeter::kSampleRate));
        data.append(reinterpret_cast<const char *>(&sample), sizeof sample);
    }
    return data;
}

TEST(InputLevelMeterTest, OneReadingPer120MillisecondsOfSound)
{
    QList<double> levels;
    InputLevelMeter meter([&levels](double db) { levels << db; });
    ASSERT_EQ(InputLevelMeter::kFramesPerLevel, 5292);
    // Half a second of a half-scale tone, handed over in uneven pieces that split samples.
    const QByteArray tone = sine(0.5, InputLevelMeter::kSampleRate / 2);
    for (qsizetype at = 0; at < tone.size(); at += 1003)
        meter.feed(tone.mid(at, 1003));
    ASSERT_EQ(levels.size(), 4); // 22050 frames: four whole readings, the rest waits
    for (const double db : levels)
        EXPECT_NEAR(db, -6.02, 0.05);
    meter.feed(QByteArray((InputLevelMeter::kFramesPerLevel - 22050 % InputLevelMeter::kFramesPerLevel) * 4, '\0'));
    ASSERT_EQ(levels.size(), 5);
    EXPECT_NEAR(levels.back(), -6.02, 0.05) << "the loud rest of the tone counts in the fifth reading";

    meter.reset();
    meter.feed(QByteArray(InputLevelMeter::kFramesPerLevel * 4, '\0'));
    ASSERT_EQ(levels.size(), 6);
    EXPECT_EQ(levels.back(), InputLevelMeter::kSilenceDb);
}

TEST(InputLevelMeterTest, DecibelsOfPeaks)
{
    const std::pair<float, double> cases[] = {{1.0f, 0.0}, {0.5f, -6.0206}, {0.1f, -20.0}, {0.0056f, -45.04}, {0.0f, -160.0}};
    for (const auto &[peak, db] : cases)
        EXPECT_NEAR(InputLevelMeter::decibelsOf(peak), db, 0.01) << peak;
}

// This machine has no capture device: the recorder says recording is not
// possible, and a stop without a recording gives no file and leaves none.
TEST(QtAudioRecorderTest, WithoutAMicrophoneNothingIsRecorded)
{
    if (!QMediaDevices::audioInputs().isEmpty())
        GTEST_SKIP() << "a capture device is present; this case is about machines without one";
    QtAudioRecorder recorder;
    EXPECT_FALSE(testing_support::await(recorder.hasPermission()).value_or(true));
    EXPECT_FALSE(recorder.isRecordingOrPaused());
    const auto stopped = testing_support::await(recorder.stop());
    ASSERT_TRUE(stopped.has_value());
    EXPECT_EQ(*stopped, std::nullopt);
}

} // namespace
