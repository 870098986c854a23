#pragma once

#include "core/bloc/bloc_base.h"

#include <QCoroTask>
#include <QMetaObject>

#include <exception>
#include <utility>

/// A business-logic component: events go in through add(), states come out
/// through emit(). Each event is handled on a later turn of the event loop, in
/// the order added; a handler that awaits lets later events start meanwhile,
/// as separate requests do. A state equal to the current one is not emitted.
template<typename Event, typename State>
class Bloc : public BlocBase
{
public:
    using EventType = Event;
    using StateType = State;

    explicit Bloc(State initial, QObject *parent = nullptr)
        : BlocBase(parent)
        , m_state(std::move(initial))
    {
    }

    const State &state() const { return m_state; }

    /// Queues the event; a closed bloc drops it.
    void add(Event event)
    {
        QMetaObject::invokeMethod(
            this, [this, event = std::move(event)]() mutable { handle(std::move(event)); }, Qt::QueuedConnection);
    }

protected:
    /// Handles one event; a coroutine so that it can await requests.
    virtual QCoro::Task<> onEvent(Event event) = 0;

    void emit(State state)
    {
        if (state == m_state)
            return;
        m_state = std::move(state);
        Q_EMIT stateChanged();
    }

private:
    void handle(Event event)
    {
        if (isClosed())
            return;
        // The task runs on its own; dropping the handle does not stop it.
        [[maybe_unused]] auto task = run(std::move(event));
    }

    QCoro::Task<> run(Event event)
    {
        handlerStarted();
        try {
            co_await onEvent(std::move(event));
        } catch (const std::exception &error) {
            handlerFailed(error.what());
        } catch (...) {
            handlerFailed("unknown exception");
        }
        handlerFinished();
    }

    State m_state;
};
