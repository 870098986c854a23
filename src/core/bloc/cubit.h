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
        m_state = std::move(state);
        Q_EMIT stateChanged();
    }

private:
    State m_state;
};
