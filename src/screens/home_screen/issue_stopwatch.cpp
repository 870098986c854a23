/*
 * Derives elapsed time from clock readings: the current one while running, the one kept by stop
 * afterwards.
 */
#include "screens/home_screen/issue_stopwatch.h"

#include "core/clock/clock.h"

#include <algorithm>

IssueStopwatch::IssueStopwatch(const Clock &clock, qint64 startedAtMs)
    : m_clock(clock)
    , m_startedAtMs(startedAtMs)
{
}

void IssueStopwatch::stop()
{
    if (!m_running)
        return;
    // A second stop returns above, so the first stop time stays.
    m_stoppedAtMs = m_clock.nowMs();
    m_running = false;
}

qint64 IssueStopwatch::elapsedMs() const
{
    return std::max<qint64>(0, (m_running ? m_clock.nowMs() : m_stoppedAtMs) - m_startedAtMs);
}

QString IssueStopwatch::format(qint64 elapsedMs)
{
    // 3723450 ms gives 1, 62 % 60 = 2, 3723 % 60 = 3 and 372345 % 100 = 45.
    const qint64 ms = std::max<qint64>(0, elapsedMs);
    const auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return twoDigits(ms / 3600000) + QLatin1Char(':') + twoDigits(ms / 60000 % 60) + QLatin1Char(':')
           + twoDigits(ms / 1000 % 60) + QLatin1Char('.') + twoDigits(ms / 10 % 100);
}
