#pragma once

#include <memory>

/// Lets one login run at a time across the login screens: a second tap, or
/// a second login method started meanwhile, would store the account and
/// register the device for push twice.
class LoginGate
{
public:
    /// Held while a login runs; the gate opens again when it is dropped. A
    /// login's coroutine may end after the gate is gone (the app closing
    /// mid-login), so the pass holds the gate's state weakly.
    class Pass
    {
    public:
        explicit Pass(const std::shared_ptr<bool> &busy);
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

    private:
        std::weak_ptr<bool> m_busy;
    };

    bool isBusy() const { return *m_busy; }
    /// A pass when no login runs, else none.
    std::unique_ptr<Pass> tryEnter();

private:
    std::shared_ptr<bool> m_busy = std::make_shared<bool>(false);
};
