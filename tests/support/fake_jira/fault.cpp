#include "support/fake_jira/fault.h"

namespace fake_jira {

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

} // namespace fake_jira
