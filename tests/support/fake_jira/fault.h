#pragma once

#include "support/fake_jira/fake_response.h"

#include <chrono>
#include <optional>

namespace fake_jira {

/// A scripted misbehaviour for the requests that match a route pattern.
/// Build one with the factories and chain `after()` / `times()`:
///     Fault::answer(FakeResponse::signInPage()).times(1)
///     Fault::normal().after(300ms)          // the route's own answer, late
///     Fault::neverAnswer()                  // the client's own timeout must fire
///     Fault::drop()                         // the connection is closed without an answer
struct Fault {
    enum class Kind {
        Answer,      ///< answer with `response` when set, else with the route's own answer
        NeverAnswer, ///< read the request, keep the connection open, never write
        Drop,        ///< close the connection without writing anything
    };

    Kind kind = Kind::Answer;
    std::optional<FakeResponse> response;
    std::chrono::milliseconds delay{0};
    /// How many more requests this fault applies to; negative means until cleared.
    int remaining = -1;

    static Fault answer(FakeResponse response);
    static Fault normal();
    static Fault neverAnswer();
    static Fault drop();

    /// Waits this long before answering or dropping.
    Fault &after(std::chrono::milliseconds wait);
    /// Applies to the next `count` matching requests only.
    Fault &times(int count);
};

} // namespace fake_jira
