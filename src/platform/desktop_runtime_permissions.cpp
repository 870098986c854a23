#include "platform/desktop_runtime_permissions.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

DesktopRuntimePermissions::DesktopRuntimePermissions(QString appFolder) : m_appFolder(std::move(appFolder)) {}

QCoro::Task<RuntimePermissions::Status> DesktopRuntimePermissions::status(Permission permission)
{
    if (permission == Permission::Notification)
        co_return Status::Granted;
    const bool usable = !m_appFolder.isEmpty() && QDir().mkpath(m_appFolder) && QFileInfo(m_appFolder).isWritable();
    co_return usable ? Status::Granted : Status::Denied;
}

QCoro::Task<RuntimePermissions::Status> DesktopRuntimePermissions::request(Permission permission)
{
    // Nothing to ask: the answer is what the desktop already grants.
    const Status granted = co_await status(permission);
    co_return granted;
}
