#pragma once

// The event-loop helpers the offscreen screen benchmarks share: spinning until something
// holds, and the frame intervals of a recording.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

/// Keeps the request log's lines (debug and info messages) off the terminal, where they would
/// drown the figures and be timed with the app. Set by call: the rules' environment variable is
/// read when logging first starts, which the libraries' static initialisers do before main.
inline void quietLogs()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
}

/// Runs the event loop until `done` holds; false when `ms` passed first.
inline bool spinUntil(const std::function<bool()> &done, int ms = 120000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The gaps between consecutive times.
inline std::vector<double> intervals(const std::vector<double> &times)
{
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i)
        gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

/// A size of the process's status in MiB: "VmHWM" the peak resident size, "VmRSS" the present one.
inline double statusMiB(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace bench
