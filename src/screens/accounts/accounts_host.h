#pragma once

#include "local_data/records/user.h"

#include <QCoroTask>

#include <optional>

/// What the accounts screen asks of the app: who is active, making another
/// account active, reading the login state again and showing the root view.
class AccountsHost
{
public:
    virtual ~AccountsHost() = default;

    virtual std::optional<User> activeAccount() const = 0;
    /// Makes the account current (HTTP client, stored id, signed-in flag,
    /// last-use time).
    virtual QCoro::Task<> setActiveUser(User user) = 0;
    /// Reads the stored login state and the active account again.
    virtual void readUser() = 0;
    /// Replaces the whole screen stack by the root view.
    virtual void showRootView() = 0;
};
