#pragma once

#include <QString>
#include <QtGlobal>

class Clock;

/// A count-up stopwatch on the injected clock. It keeps no timer: whoever
/// shows it reads the elapsed time when it draws a frame.
class IssueStopwatch
{
public:
    /// Starts running at once, as if started `startedAtMs` (by the clock).
    IssueStopwatch(const Clock &clock, qint64 startedAtMs);

    void stop();
    bool isRunning() const { return m_running; }
    qint64 startedAtMs() const { return m_startedAtMs; }
    qint64 elapsedMs() const;

    /// Hours, minutes, seconds and hundredths, each with at least two
    /// digits: 01:02:03.45, 100:00:00.00.
    static QString format(qint64 elapsedMs);

private:
    const Clock &m_clock;
    qint64 m_startedAtMs;
    qint64 m_stoppedAtMs = 0;
    bool m_running = true;
};
