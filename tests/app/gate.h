#pragma once

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <memory>

/// Holds coroutines back until the test opens it; can be closed again.
class Gate
{
public:
    Gate() { close(); }

    /// Completes once the gate is open.
    QCoro::Task<> wait()
    {
        QFuture<void> future = m_promise->future();
        co_await future;
    }

    void open() { m_promise->finish(); }

    void close()
    {
        m_promise = std::make_shared<QPromise<void>>();
        m_promise->start();
    }

private:
    std::shared_ptr<QPromise<void>> m_promise;
};
