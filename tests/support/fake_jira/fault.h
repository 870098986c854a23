#pragma once

#include "support/fake_jira/fake_response.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fake_jira {

/// Answers held back until the test releases them, so that a test decides
/// when a request ends without waiting on the clock. Released answers are
/// written in the order their requests came; a released hold lets later
/// requests through at once.
class AnswerHold
{
public:
    void release();
    bool isReleased() const { return m_released; }
    /// Requests that wait for the release.
    int heldCount() const { return int(m_waiting.size()); }

    /// Runs `write` on release, or now when released already.
    void whenReleased(std::function<void()> write);

private:
    bool m_released = false;
    std::vector<std::function<void()>> m_waiting;
};

/// A scripted misbehaviour for the requests that match a route pattern.
/// Build one with the factories and chain `after()` / `times()`:
///     Fault::answer(FakeResponse::signInPage()).times(1)
///     Fault::normal().after(300ms)          // the route's own answer, late
///     Fault::neverAnswer()                  // the client's own timeout must fire
///     Fault::drop()                         // the connection is closed without an answer
///     Fault::normal().heldBy(hold)          // the route's own answer once hold->release() runs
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
    /// When set, the answer (or drop) waits for its release, then for `delay`.
    std::shared_ptr<AnswerHold> hold;

    static Fault answer(FakeResponse response);
    static Fault normal();
    static Fault neverAnswer();
    static Fault drop();

    /// Waits this long before answering or dropping.
    Fault &after(std::chrono::milliseconds wait);
    /// Applies to the next `count` matching requests only.
    Fault &times(int count);
    /// Holds the answer until `answers` is released.
    Fault &heldBy(std::shared_ptr<AnswerHold> answers);
};

} // namespace fake_jira
