#include "screens/login/common/login_gate.h"

LoginGate::Pass::Pass(const std::shared_ptr<bool> &busy)
    : m_busy(busy)
{
    *busy = true;
}

LoginGate::Pass::~Pass()
{
    if (const auto busy = m_busy.lock())
        *busy = false;
}

std::unique_ptr<LoginGate::Pass> LoginGate::tryEnter()
{
    if (*m_busy)
        return nullptr;
    return std::make_unique<Pass>(m_busy);
}
