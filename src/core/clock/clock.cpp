#include "core/clock/clock.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <limits>

ScheduledCall &ScheduledCall::operator=(ScheduledCall &&other) noexcept
{
    if (this != &other) {
        cancel();
        m_cancel = std::exchange(other.m_cancel, {});
    }
    return *this;
}

void ScheduledCall::cancel()
{
    if (auto cancel = std::exchange(m_cancel, {}))
        cancel();
}

void Clock::DelayAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    m_call = m_clock.schedule(m_delayMs, m_context, [handle] { handle.resume(); });
}

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

ScheduledCall SystemClock::schedule(qint64 delayMs, const QObject *context, std::function<void()> callback)
{
    Q_ASSERT(context);
    // The callback is connected with the context as receiver, so Qt drops it when the context
    // goes; the timer itself is deleted once it has fired or been cancelled.
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, context, std::move(callback));
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(static_cast<int>(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
    return ScheduledCall([guard = QPointer<QTimer>(timer)] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    });
}
