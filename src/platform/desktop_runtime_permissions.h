#pragma once

#include "platform/runtime_permissions.h"

#include <QString>

/// What the desktop grants without asking: notifications always (it has no
/// per-app switch for them), storage when the app's own folder can be made
/// and written to.
class DesktopRuntimePermissions final : public RuntimePermissions
{
public:
    explicit DesktopRuntimePermissions(QString appFolder);

    QCoro::Task<Status> status(Permission permission) override;
    QCoro::Task<Status> request(Permission permission) override;

private:
    QString m_appFolder;
};
