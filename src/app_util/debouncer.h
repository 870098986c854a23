#pragma once

#include "core/clock/clock.h"

#include <QObject>

#include <functional>

/// Runs an action only after a quiet period: each run() replaces the pending action, so only the
/// last one within the delay runs. The pending call dies with the debouncer, so nothing runs after
/// its owner is gone.
class Debouncer
{
public:
    Debouncer(Clock &clock, qint64 delayMs);

    void run(std::function<void()> action);
    qint64 delayMs() const { return m_delayMs; }

private:
    Clock &m_clock;
    const qint64 m_delayMs;
    // The context of the scheduled call; it lives exactly as long as the debouncer.
    QObject m_context;
    ScheduledCall m_pending;
};
