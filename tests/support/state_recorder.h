#pragma once

#include "core/bloc/bloc_base.h"
#include "support/await.h"

#include <QObject>

#include <vector>

namespace testing_support {

/// Records every state a bloc emits, in order, for comparing sequences.
template<typename B>
class StateRecorder
{
public:
    using State = typename B::StateType;

    explicit StateRecorder(B &bloc)
        : m_connection(QObject::connect(&bloc, &BlocBase::stateChanged, [this, &bloc] { m_states.push_back(bloc.state()); }))
    {
    }
    ~StateRecorder() { QObject::disconnect(m_connection); }
    StateRecorder(const StateRecorder &) = delete;
    StateRecorder &operator=(const StateRecorder &) = delete;

    const std::vector<State> &states() const { return m_states; }

    /// Runs the event loop until `count` states were recorded or the timeout passes.
    bool waitForCount(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait)
    {
        return waitUntil([&] { return m_states.size() >= count; }, timeout);
    }

private:
    std::vector<State> m_states;
    QMetaObject::Connection m_connection;
};

} // namespace testing_support
