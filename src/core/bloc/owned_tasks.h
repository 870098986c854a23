#pragma once

#include <QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

/// The tasks that a screen's controller or a bloc's adapter waits on, counted
/// and ending with their owner. A task's result reaches its `then` only while
/// the owner holds this object; once it has gone the task runs to its end
/// and touches nothing of the owner. So the task itself must reach only the
/// services of the scope, never the owner: the owner's part is `then`.
class OwnedTasks
{
public:
    OwnedTasks() = default;
    OwnedTasks(const OwnedTasks &) = delete;
    OwnedTasks &operator=(const OwnedTasks &) = delete;

    /// Awaits `task` and hands its result to `then` (a task without a result
    /// calls `then()`), unless the owner has gone by then. A task that fails
    /// is logged and calls nothing. The returned task ends after `then`:
    /// callers may await it or let it go.
    template<typename T, typename Then>
    QCoro::Task<> run(QCoro::Task<T> task, Then then)
    {
        return run(std::move(task), std::move(then), [](auto &&...) {});
    }

    /// As run(task, then), but a result that arrives after the owner has gone
    /// goes to `orphaned` instead, for what would otherwise be nobody's (a
    /// file made for an owner that is no longer there, say). `orphaned` must
    /// reach only the services of the scope.
    template<typename T, typename Then, typename Orphaned>
    QCoro::Task<> run(QCoro::Task<T> task, Then then, Orphaned orphaned)
    {
        return runAndThen(std::weak_ptr<int>(m_running), std::move(task), std::move(then), std::move(orphaned));
    }

    /// A task that has already ended, for a call that had nothing to start.
    static QCoro::Task<> finished();

    /// Tasks started through run() that have not ended yet.
    int runningCount() const { return *m_running; }

private:
    template<typename T, typename Then, typename Orphaned>
    static QCoro::Task<> runAndThen(std::weak_ptr<int> owner, QCoro::Task<T> task, Then then, Orphaned orphaned)
    {
        if (auto running = owner.lock())
            ++*running;
        using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
        std::optional<Value> value;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                value.emplace();
            } else {
                value.emplace(co_await std::move(task));
            }
        } catch (const std::exception &error) {
            logFailure(error);
        }
        // The counter goes with the owner: nothing of it is touched once it has gone.
        const auto running = owner.lock();
        if (running)
            --*running;
        if (!value)
            co_return;
        if constexpr (std::is_void_v<T>) {
            if (running)
                then();
            else
                orphaned();
        } else if (running) {
            then(std::move(*value));
        } else {
            orphaned(std::move(*value));
        }
    }
    static void logFailure(const std::exception &error);

    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};
