#pragma once

#include <QtGlobal>

#include <functional>

/// Turns accelerometer samples into phone shakes. A sample counts as a shake
/// when its force exceeds 2.7 g, at most one per 500 ms; a pause of more than
/// 3 s starts a new series; from the second shake of a series on, every
/// shake reports.
class ShakeDetector
{
public:
    using Clock = std::function<qint64()>;

    /// `clockMs` answers milliseconds since 1970; `onShake` runs for every
    /// shake that reports.
    ShakeDetector(Clock clockMs, std::function<void()> onShake);

    /// One accelerometer sample, in metres per second squared.
    void addSample(double x, double y, double z);

    int shakeCount() const { return m_shakeCount; }

private:
    Clock m_clock;
    std::function<void()> m_onShake;
    qint64 m_lastShakeTime = 0;
    int m_shakeCount = 0;
};
