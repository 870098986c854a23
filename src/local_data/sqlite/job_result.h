#pragma once

#include <QMetaObject>
#include <QObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

/// The result of one database job, filled on the worker thread and awaited on
/// the thread of `context`, where the awaiting coroutine resumes. The context
/// outlives every job: the worker owning it ends its jobs, and delivers their
/// answers, before it goes.
template<typename T>
class JobResult
{
public:
    explicit JobResult(QObject *context) : m_context(context) {}

    void setValue(T value) { finish([&] { m_value.emplace(std::move(value)); }); }
    void setError(std::exception_ptr error) { finish([&] { m_error = error; }); }

    /// The awaitable side, for co_await in a QCoro coroutine.
    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<JobResult> result) : m_result(std::move(result)) {}
        bool await_ready() const
        {
            std::lock_guard lock(m_result->m_mutex);
            return m_result->m_done;
        }
        bool await_suspend(std::coroutine_handle<> waiter)
        {
            std::lock_guard lock(m_result->m_mutex);
            if (m_result->m_done)
                return false;
            m_result->m_waiter = waiter;
            return true;
        }
        T await_resume()
        {
            std::lock_guard lock(m_result->m_mutex);
            if (m_result->m_error)
                std::rethrow_exception(m_result->m_error);
            return std::move(*m_result->m_value);
        }

    private:
        std::shared_ptr<JobResult> m_result;
    };

private:
    template<typename Fill>
    void finish(Fill fill)
    {
        std::coroutine_handle<> waiter;
        {
            std::lock_guard lock(m_mutex);
            fill();
            m_done = true;
            waiter = m_waiter;
        }
        // Results are posted in the order the jobs finish, so awaiting
        // coroutines resume in issue order.
        if (waiter)
            QMetaObject::invokeMethod(m_context, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }

    std::mutex m_mutex;
    bool m_done = false;
    std::optional<T> m_value;
    std::exception_ptr m_error;
    std::coroutine_handle<> m_waiter;
    QObject *m_context;
};
