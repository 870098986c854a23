/*
 * Schedules an action on the given clock after cancelling the one still waiting.
 */
#include "app_util/debouncer.h"

Debouncer::Debouncer(Clock &clock, qint64 delayMs) : m_clock(clock), m_delayMs(delayMs) {}

void Debouncer::run(std::function<void()> action)
{
    m_pending.cancel();
    m_pending = m_clock.schedule(m_delayMs, &m_context, std::move(action));
}
