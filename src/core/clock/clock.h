#pragma once

#include <QPointer>
#include <QtGlobal>

#include <coroutine>
#include <functional>
#include <memory>

class QObject;

/// A call a clock will make later. Destroying or cancelling it means the call never runs;
/// owners keep it as a member so that nothing fires after they are gone.
class ScheduledCall
{
public:
    ScheduledCall() = default;
    explicit ScheduledCall(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    ScheduledCall(ScheduledCall &&other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    ScheduledCall &operator=(ScheduledCall &&other) noexcept;
    ScheduledCall(const ScheduledCall &) = delete;
    ScheduledCall &operator=(const ScheduledCall &) = delete;
    ~ScheduledCall() { cancel(); }

    void cancel();
    bool isPending() const { return static_cast<bool>(m_cancel); }

private:
    std::function<void()> m_cancel;
};

/// The source of "now" and of delays for every time rule. The app uses SystemClock; tests use a
/// ManualClock and move time by hand, so that no test waits on the wall clock.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Milliseconds since the Unix epoch.
    virtual qint64 nowMs() const = 0;

    /// Runs `callback` once, `delayMs` from now, on the event loop of `context`'s thread.
    /// Nothing runs if `context` is destroyed or the returned call is cancelled first.
    [[nodiscard]] virtual ScheduledCall schedule(qint64 delayMs, const QObject *context,
                                                 std::function<void()> callback) = 0;

    class DelayAwaiter;
    /// `co_await clock.delay(ms, this)` resumes after `ms`; a coroutine frame destroyed
    /// while waiting cancels its wake-up.
    DelayAwaiter delay(qint64 delayMs, const QObject *context);
};

class Clock::DelayAwaiter
{
public:
    DelayAwaiter(Clock &clock, qint64 delayMs, const QObject *context)
        : m_clock(clock), m_delayMs(delayMs), m_context(context)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    Clock &m_clock;
    qint64 m_delayMs;
    const QObject *m_context;
    ScheduledCall m_call;
};

inline Clock::DelayAwaiter Clock::delay(qint64 delayMs, const QObject *context)
{
    return DelayAwaiter(*this, delayMs, context);
}

/// The device clock; delays run on Qt timers.
class SystemClock final : public Clock
{
public:
    qint64 nowMs() const override;
    ScheduledCall schedule(qint64 delayMs, const QObject *context, std::function<void()> callback) override;
};
