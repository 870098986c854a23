#include "core/clock/clock.h"

#include <QDateTime>

namespace {
std::unique_ptr<Clock> &holder()
{
    static std::unique_ptr<Clock> clock;
    return clock;
}
} // namespace

Clock &Clock::instance()
{
    auto &clock = holder();
    if (!clock)
        clock = std::make_unique<SystemClock>();
    return *clock;
}

void Clock::setInstance(std::unique_ptr<Clock> clock)
{
    holder() = std::move(clock);
}

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}
