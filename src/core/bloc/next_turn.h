#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>

/// Awaited, resumes on a later turn of the event loop, after what was already
/// waiting there (input, painting, answers): long work on the GUI thread goes
/// in slices that keep the window answering.
struct NextTurn
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};
