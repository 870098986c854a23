/*
 * Holds the state of a voice recording for display and turns it into a timer text, a mode and a
 * row of bar heights. The setters store a value and emit the shared changed() only when it
 * differs, while the mode and the heights are worked out afresh on each read.
 */
#include "core_widgets/attachments/voice_meter.h"

#include <algorithm>
#include <cmath>

VoiceMeter::VoiceMeter(QObject *parent)
    : QObject(parent)
{
}

// Minutes are not split into hours and two digits are a minimum: 75 gives "01 : 15", 3725 gives
// "62 : 05" and 6000 gives "100 : 00".
QString VoiceMeter::formatTimer(int seconds)
{
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return two(seconds / 60) + QStringLiteral(" : ") + two(seconds % 60);
}

double VoiceMeter::barHeight(double level, int index)
{
    // Maps levels from -45 to 0 onto 0 to 1 and clamps beyond: -22.5 gives 0.5.
    const double loudness = std::clamp((level + 45.0) / 45.0, 0.0, 1.0);
    // Runs from -0.5 at the first bar to 0.5 at the last, which needs at least two bars.
    const double centre = double(index) / double(kBars - 1) - 0.5;
    // The weight is 1 in the middle and falls to 0.45 at both ends. At level 0 a bar in the exact
    // middle is 36 high and the outer ones 8 + 28 * 0.45 = 20.6.
    const double shape = (1.0 - 2.0 * std::abs(centre)) * 0.55 + 0.45;
    // The floor of 0.05 keeps bars visible in silence, at 9.4.
    const double value = std::clamp(loudness * shape, 0.05, 1.0);
    return 8.0 + 28.0 * value;
}

void VoiceMeter::setIsRecording(bool recording)
{
    if (m_recording != recording) {
        m_recording = recording;
        Q_EMIT changed();
    }
}

void VoiceMeter::setIsPaused(bool paused)
{
    if (m_paused != paused) {
        m_paused = paused;
        Q_EMIT changed();
    }
}

void VoiceMeter::setSeconds(int seconds)
{
    if (m_seconds != seconds) {
        m_seconds = seconds;
        Q_EMIT changed();
    }
}

void VoiceMeter::setLevel(double level)
{
    if (m_level != level) {
        m_level = level;
        Q_EMIT changed();
    }
}

VoiceMeter::Mode VoiceMeter::mode() const
{
    // Recording wins when both flags are set, so the paused flag counts only while recording is
    // off.
    if (m_recording)
        return Mode::Recording;
    return m_paused ? Mode::Paused : Mode::Ready;
}

QList<double> VoiceMeter::barHeights() const
{
    QList<double> heights;
    for (int index = 0; index < kBars; ++index)
        heights << barHeight(m_level, index);
    return heights;
}
