#pragma once

#include "core/bloc/cubit.h"

#include <QMetaObject>

#include <utility>

/// A business-logic component: events go in through add(), states come out
/// through emit(). Each event is handled on a later turn of the event loop, in
/// the order added; a handler that awaits lets later events start meanwhile,
/// as separate requests do. A state equal to the current one is not emitted.
template<typename Event, typename State>
class Bloc : public Cubit<State>
{
public:
    using EventType = Event;

    explicit Bloc(State initial)
        : Cubit<State>(std::move(initial))
    {
    }

    /// Queues the event; a closed bloc drops it.
    void add(Event event)
    {
        QMetaObject::invokeMethod(
            this,
            [this, event = std::move(event)]() mutable {
                // The task runs on its own; dropping the handle does not stop it.
                [[maybe_unused]] auto task = this->run([this, event = std::move(event)]() mutable {
                    return onEvent(std::move(event));
                });
            },
            Qt::QueuedConnection);
    }

protected:
    ~Bloc() override = default;

    /// Handles one event; a coroutine so that it can await requests.
    virtual QCoro::Task<> onEvent(Event event) = 0;
};
