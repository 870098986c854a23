/*
 * Builds faults through factories and chained setters that change the fault in place, and queues
 * held writes in AnswerHold until release() runs them.
 */
#include "support/fake_jira/fault.h"

#include <utility>

namespace fake_jira {

void AnswerHold::release()
{
    // Set before the queue runs, so a whenReleased() call made from inside a write runs at once.
    m_released = true;
    // Emptying m_waiting first means a second release() repeats no write.
    for (auto waiting = std::exchange(m_waiting, {}); auto &write : waiting)
        write();
}

void AnswerHold::whenReleased(std::function<void()> write)
{
    if (m_released)
        write();
    else
        m_waiting.push_back(std::move(write));
}

Fault Fault::answer(FakeResponse response)
{
    Fault fault;
    fault.response = std::move(response);
    return fault;
}

Fault Fault::normal()
{
    return Fault{};
}

Fault Fault::neverAnswer()
{
    Fault fault;
    fault.kind = Kind::NeverAnswer;
    return fault;
}

Fault Fault::drop()
{
    Fault fault;
    fault.kind = Kind::Drop;
    return fault;
}

Fault &Fault::after(std::chrono::milliseconds wait)
{
    delay = wait;
    return *this;
}

Fault &Fault::times(int count)
{
    remaining = count;
    return *this;
}

Fault &Fault::heldBy(std::shared_ptr<AnswerHold> answers)
{
    hold = std::move(answers);
    return *this;
}

} // namespace fake_jira
