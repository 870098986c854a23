#pragma once

#include "platform/runtime_permissions.h"

#include <QList>
#include <QMap>
#include <QString>

namespace testing_support {

// Answers each permission from `statuses` (granted when not set) and keeps
// every question in order: "status storage", "request notification", ...
class RecordingRuntimePermissions final : public RuntimePermissions
{
public:
    QCoro::Task<Status> status(Permission permission) override
    {
        calls.append(QStringLiteral("status ") + nameOf(permission));
        co_return statuses.value(permission, Status::Granted);
    }
    QCoro::Task<Status> request(Permission permission) override
    {
        calls.append(QStringLiteral("request ") + nameOf(permission));
        co_return statuses.value(permission, Status::Granted);
    }

    QMap<Permission, Status> statuses;
    QStringList calls;

private:
    static QString nameOf(Permission permission)
    {
        return permission == Permission::Storage ? QStringLiteral("storage") : QStringLiteral("notification");
    }
};

} // namespace testing_support
