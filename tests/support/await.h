#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include <gtest/gtest.h>

namespace testing_support {

using namespace std::chrono_literals;

// How long a wait may take before it fails the test: a bound for a machine
// whose cores are all busy (a passing wait returns as soon as its condition
// holds), not a time any test waits out.
inline constexpr std::chrono::milliseconds kDefaultWait = 30s;

namespace detail {
// The loop is watched: after a timed-out wait the task may still end, when its loop is gone.
template<typename T>
QCoro::Task<> runInto(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out, std::shared_ptr<bool> done,
                      QPointer<QEventLoop> loop)
{
    out->emplace(co_await std::move(task));
    *done = true;
    if (loop)
        loop->quit();
}

inline QCoro::Task<> runVoid(QCoro::Task<> task, std::shared_ptr<bool> done, QPointer<QEventLoop> loop)
{
    co_await std::move(task);
    *done = true;
    if (loop)
        loop->quit();
}

inline bool spin(QEventLoop &loop, const std::shared_ptr<bool> &done, std::chrono::milliseconds timeout)
{
    if (*done)
        return true;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    return *done;
}
} // namespace detail

/// Runs the event loop until the task finishes or the timeout passes. A timeout
/// records a test failure and gives no value, so a waiting test never hangs.
template<typename T>
std::optional<T> await(QCoro::Task<T> task, std::chrono::milliseconds timeout = kDefaultWait)
{
    QEventLoop loop;
    auto out = std::make_shared<std::optional<T>>();
    auto done = std::make_shared<bool>(false);
    auto runner = detail::runInto(std::move(task), out, done, &loop);
    if (!detail::spin(loop, done, timeout)) {
        ADD_FAILURE() << "coroutine did not finish within " << timeout.count() << " ms";
        return std::nullopt;
    }
    return std::move(*out);
}

/// The void form of await(); true when the task finished in time.
inline bool awaitDone(QCoro::Task<> task, std::chrono::milliseconds timeout = kDefaultWait)
{
    QEventLoop loop;
    auto done = std::make_shared<bool>(false);
    auto runner = detail::runVoid(std::move(task), done, &loop);
    if (!detail::spin(loop, done, timeout)) {
        ADD_FAILURE() << "coroutine did not finish within " << timeout.count() << " ms";
        return false;
    }
    return true;
}

/// Runs the event loop until the condition holds or the timeout passes. A condition seen to
/// hold is not asked again: one that watches motion (an item standing still) may not hold a
/// second time once the loop has run on.
inline bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout = kDefaultWait)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    bool held = false;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!held && condition()) {
            held = true;
            loop.quit();
        }
    });
    poll.start(5);
    loop.exec();
    return held || condition();
}

/// Runs the event loop for a fixed time, for checking that something does NOT happen.
inline void spinFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Waits for one emission of a signal on an existing spy.
inline bool waitForSignal(QSignalSpy &spy, std::chrono::milliseconds timeout = kDefaultWait)
{
    return !spy.isEmpty() || spy.wait(int(timeout.count()));
}

} // namespace testing_support
