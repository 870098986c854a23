/*
 * Awaits the answers of DesktopRuntimePermissions, whose storage permission stands for one folder
 * path given at construction, while notifications are granted whatever that path is. Requesting
 * storage is what makes the folder, so the first case sends the request before it asks for the
 * status.
 */
#include "platform/desktop_runtime_permissions.h"

#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Permission = RuntimePermissions::Permission;
using Status = RuntimePermissions::Status;
using testing_support::await;

TEST(DesktopRuntimePermissions, StorageIsTheAppsOwnFolderAndNotificationsAreAlwaysAllowed)
{
    QTemporaryDir home;
    // Neither share nor app exists yet, so a grant needs the whole path made, not only its last
    // part.
    const QString folder = QDir(home.path()).filePath(QStringLiteral("share/app"));
    DesktopRuntimePermissions permissions(folder);
    EXPECT_EQ(await(permissions.request(Permission::Storage)), std::optional(Status::Granted));
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "asking for storage makes the folder";
    EXPECT_EQ(await(permissions.status(Permission::Storage)), std::optional(Status::Granted));
    EXPECT_EQ(await(permissions.status(Permission::Notification)), std::optional(Status::Granted));
    EXPECT_EQ(await(permissions.request(Permission::Notification)), std::optional(Status::Granted));
}

TEST(DesktopRuntimePermissions, AFolderThatCannotBeMadeIsDenied)
{
    QTemporaryDir home;
    // A plain file takes the place of the parent folder, so share/app cannot be made whatever
    // rights the user running the test has.
    QFile blocker(QDir(home.path()).filePath(QStringLiteral("share")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString &folder : {QDir(home.path()).filePath(QStringLiteral("share/app")), QString()}) {
        SCOPED_TRACE(folder.toStdString());
        DesktopRuntimePermissions permissions(folder);
        EXPECT_EQ(await(permissions.request(Permission::Storage)), std::optional(Status::Denied));
        EXPECT_EQ(await(permissions.status(Permission::Notification)), std::optional(Status::Granted));
    }
}

} // namespace
