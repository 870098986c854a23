#pragma once

#include "network/extensions/users/users_api_calls.h"

#include <QCoroTask>

class AppServices;

/// Keeps the date manager on the signed-in user's time zone, asking the
/// server at most about once in two days.
class AppTimezone
{
public:
    /// Asks the server through the services' HTTP service.
    explicit AppTimezone(AppServices &services);

    /// Configures the date manager with the stored zone, or asks the server
    /// when the last check is two whole days old or more. Never fails.
    QCoro::Task<> checkTimezone();
    /// Asks the server for the user's zone; only a 200 answer for the account
    /// still active changes anything.
    QCoro::Task<> checkTimezoneAndUpdateValue();
    /// Stores the current zone and the time of this check, without waiting.
    void updateTimezone();

private:
    AppServices &m_services;
    UsersApiCalls m_users;
};
