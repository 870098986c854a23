#pragma once

#include <QCoroTask>

/// The permissions a phone asks its user for while the app runs.
class RuntimePermissions
{
public:
    enum class Permission { Storage, Notification };
    enum class Status { Granted, Denied };

    virtual ~RuntimePermissions() = default;
    /// The current status, without asking the user.
    virtual QCoro::Task<Status> status(Permission permission) = 0;
    /// Asks the user where the platform does; completes with the answer.
    virtual QCoro::Task<Status> request(Permission permission) = 0;
};
