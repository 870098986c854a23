#pragma once

#include <QThreadPool>

#include <utility>

/// Drops `value` on a worker of the shared thread pool. Freeing a large tree of
/// plain data, such as a replaced list of a thousand issues and the answers they
/// were read from, would otherwise take a frame of the UI thread. Only for
/// values whose last owner may be any thread: no QObject, nothing bound to the
/// thread that made it.
template<typename T>
void releaseOffThread(T value)
{
    QThreadPool::globalInstance()->start([held = std::move(value)]() mutable { T dropped = std::move(held); });
}
