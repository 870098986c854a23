#pragma once

#include "core/bloc/bloc.h"
#include "support/manual_clock.h"

#include <chrono>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

// A small bloc for the pattern tests: it sets a number, at once or after a wait.
namespace counter {

struct Set
{
    int value;
    bool operator==(const Set &) const = default;
};
struct SetLater
{
    int value;
    std::chrono::milliseconds delay;
    bool operator==(const SetLater &) const = default;
};
struct Fail
{
    bool operator==(const Fail &) const = default;
};
using Event = std::variant<Set, SetLater, Fail>;

struct State
{
    int value = 0;
    bool operator==(const State &) const = default;
};

class CounterBloc : public Bloc<Event, State>
{
public:
    CounterBloc()
        : Bloc(State{})
    {
        ++instances;
    }

    /// Moves the waits of SetLater; nothing waits on the wall clock.
    ManualClock clock;
    /// The values of the events in the order their handlers started.
    std::vector<int> started;
    bool waiting = false;
    /// Each replaced state's value with the value current when it was released.
    std::vector<std::pair<int, int>> released;
    static inline int instances = 0;

protected:
    ~CounterBloc() override = default;

    void release(State previous) override { released.emplace_back(previous.value, state().value); }

    QCoro::Task<> onEvent(Event event) override
    {
        if (std::holds_alternative<Fail>(event)) {
            started.push_back(-1);
            throw std::runtime_error("event rejected");
        }
        if (const auto *set = std::get_if<Set>(&event)) {
            started.push_back(set->value);
            emit(State{set->value});
            co_return;
        }
        const auto later = std::get<SetLater>(event);
        started.push_back(later.value);
        waiting = true;
        co_await clock.delay(later.delay.count(), this);
        waiting = false;
        emit(State{later.value});
    }
};

} // namespace counter
