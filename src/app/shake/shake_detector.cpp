/*
 * Lets a sample through a force check, then a time check, before it may change the series state
 * and call back.
 */
#include "app/shake/shake_detector.h"

#include <cmath>

namespace {
constexpr double kGravity = 9.80665;
constexpr double kThresholdG = 2.7;
constexpr qint64 kMinGapMs = 500;
constexpr qint64 kSeriesGapMs = 3000;
} // namespace

ShakeDetector::ShakeDetector(Clock clockMs, std::function<void()> onShake)
    : m_clock(std::move(clockMs))
    , m_onShake(std::move(onShake))
{
}

void ShakeDetector::addSample(double x, double y, double z)
{
    const double gx = x / kGravity, gy = y / kGravity, gz = z / kGravity;
    if (std::sqrt(gx * gx + gy * gy + gz * gz) <= kThresholdG)
        return;
    // Only strong samples read the clock: the sensor delivers continuously.
    const qint64 now = m_clock();
    if (m_lastShakeTime + kMinGapMs > now)
        return;
    // Shakes at 10000, 10600 and 13700 ms: the second reports with count 2; the third comes 3100
    // ms later, so the count restarts at 1 and nothing is reported.
    if (m_lastShakeTime + kSeriesGapMs < now)
        m_shakeCount = 0;
    m_lastShakeTime = now;
    ++m_shakeCount;
    if (m_shakeCount >= 2 && m_onShake)
        m_onShake();
}
