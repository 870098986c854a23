#pragma once

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroTask>

#include <memory>
#include <type_traits>
#include <utility>

/// Runs `work` on the shared thread pool and resumes the awaiting coroutine
/// with its result (or its exception) on the awaiting thread: for plain data
/// work too long for a turn of the GUI thread. `work` owns what it reads.
template<typename Work>
QCoro::Task<std::invoke_result_t<Work>> onWorker(Work work)
{
    using Result = std::invoke_result_t<Work>;
    // The result travels in a shared pointer and is moved out of it: an awaited
    // future hands over a copy, and the result may be megabytes of JSON. The
    // future is made in a statement of its own: GCC 12 mishandles the
    // temporaries of a lambda built inside a co_await expression.
    auto future = QtConcurrent::run([work = std::move(work)]() mutable { return std::make_shared<Result>(work()); });
    const std::shared_ptr<Result> result = co_await future;
    co_return std::move(*result);
}
