#pragma once

#include "core/clock/clock.h"

/// A clock that shows whatever time it is set to, for tests.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(qint64 nowMs = 0) : m_nowMs(nowMs) {}

    qint64 nowMs() const override { return m_nowMs; }
    void setNowMs(qint64 nowMs) { m_nowMs = nowMs; }

private:
    qint64 m_nowMs;
};
