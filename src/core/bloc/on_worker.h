#pragma once

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroTask>

#include <type_traits>
#include <utility>

/// Runs `work` on the shared thread pool and resumes the awaiting coroutine
/// with its result (or its exception) on the awaiting thread: for plain data
/// work too long for a turn of the GUI thread. `work` owns what it reads.
template<typename Work>
QCoro::Task<std::invoke_result_t<Work>> onWorker(Work work)
{
    // The future is made in a statement of its own: GCC 12 mishandles the temporaries of a
    // lambda built inside a co_await expression.
    auto future = QtConcurrent::run(std::move(work));
    co_return co_await future;
}
