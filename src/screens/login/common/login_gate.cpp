#include "screens/login/common/login_gate.h"

LoginGate::Pass::Pass(LoginGate &gate)
    : m_gate(gate)
{
    m_gate.m_busy = true;
}

LoginGate::Pass::~Pass()
{
    m_gate.m_busy = false;
}

std::unique_ptr<LoginGate::Pass> LoginGate::tryEnter()
{
    if (m_busy)
        return nullptr;
    return std::make_unique<Pass>(*this);
}
