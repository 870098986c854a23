#pragma once

#include "core/bloc/bloc_base.h"

#include <utility>

/// A component whose methods emit states directly. A method that awaits runs
/// its body through run(), so that close() waits for it. A state equal to the
/// current one is not emitted.
template<typename State>
class Cubit : public BlocBase
{
public:
    using StateType = State;

    explicit Cubit(State initial)
        : m_state(std::move(initial))
    {
    }

    const State &state() const { return m_state; }

protected:
    ~Cubit() override = default;

    void emit(State state)
    {
        if (state == m_state)
            return;
        // `state` holds the previous state from here on.
        std::swap(m_state, state);
        Q_EMIT stateChanged();
        release(std::move(state));
    }

    /// Frees a state that a new one replaced, once the listeners have the new one. A component
    /// whose states hold much data may free them elsewhere (see releaseOffThread).
    virtual void release(State previous) { Q_UNUSED(previous) }

private:
    State m_state;
};
