#pragma once

#include <QtGlobal>

#include <memory>

/// The source of "now" for every elapsed-time rule; tests install a ManualClock.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Milliseconds since the Unix epoch.
    virtual qint64 nowMs() const = 0;

    /// The process-wide clock: the system clock unless a test has installed another.
    static Clock &instance();
    static void setInstance(std::unique_ptr<Clock> clock);
};

/// The device clock.
class SystemClock final : public Clock
{
public:
    qint64 nowMs() const override;
};
