#pragma once

#include <QByteArray>

#include <functional>

/// Turns a stream of float samples into one input level per 120 ms of
/// sound: the peak of those samples in dB relative to full scale, -160 for
/// silence.
class InputLevelMeter
{
public:
    static constexpr int kSampleRate = 44100;
    /// Frames in 120 ms of sound: one reading each.
    static constexpr qint64 kFramesPerLevel = qint64(kSampleRate) * 120 / 1000;
    static constexpr double kSilenceDb = -160.0;

    explicit InputLevelMeter(std::function<void(double)> onLevel = {}) : m_onLevel(std::move(onLevel)) {}

    void setHandler(std::function<void(double)> onLevel) { m_onLevel = std::move(onLevel); }
    /// Mono float samples as the audio source delivers them; a partial sample waits for the rest.
    void feed(const QByteArray &data);
    /// Starts a new reading, dropping what was counted.
    void reset();

    static double decibelsOf(float peak);

private:
    std::function<void(double)> m_onLevel;
    QByteArray m_partial;
    qint64 m_frames = 0;
    float m_peak = 0;
};
