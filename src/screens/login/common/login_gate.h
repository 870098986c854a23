#pragma once

#include <memory>

/// Lets one login run at a time across the login screens: a second tap, or
/// a second login method started meanwhile, would store the account and
/// register the device for push twice.
class LoginGate
{
public:
    /// Held while a login runs; the gate opens again when it is dropped.
    class Pass
    {
    public:
        explicit Pass(LoginGate &gate);
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

    private:
        LoginGate &m_gate;
    };

    bool isBusy() const { return m_busy; }
    /// A pass when no login runs, else none.
    std::unique_ptr<Pass> tryEnter();

private:
    bool m_busy = false;
};
