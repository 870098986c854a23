/*
 * Joins incoming bytes into float samples and reports the peak of each full group. Leftover bytes,
 * count and peak carry over between feed calls, so chunk borders do not matter.
 */
#include "platform/input_level_meter.h"

#include <cmath>
#include <cstring>

void InputLevelMeter::feed(const QByteArray &data)
{
    m_partial += data;
    const qint64 count = m_partial.size() / qint64(sizeof(float));
    for (qint64 i = 0; i < count; ++i) {
        float sample = 0;
        std::memcpy(&sample, m_partial.constData() + i * qint64(sizeof(float)), sizeof(float));
        m_peak = std::max(m_peak, std::abs(sample));
        if (++m_frames < kFramesPerLevel)
            continue;
        const double db = decibelsOf(m_peak);
        m_frames = 0;
        m_peak = 0;
        if (m_onLevel)
            m_onLevel(db);
    }
    // Leaves the 0 to 3 bytes of an unfinished sample: of 10 bytes, two samples are used and 2
    // bytes stay.
    m_partial.remove(0, count * qint64(sizeof(float)));
}

void InputLevelMeter::reset()
{
    m_partial.clear();
    m_frames = 0;
    m_peak = 0;
}

double InputLevelMeter::decibelsOf(float peak)
{
    return peak > 0 ? 20.0 * std::log10(double(peak)) : kSilenceDb;
}
