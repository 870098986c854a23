/*
 * Tests the conditions under which PrivateFolder hands out a folder: ensure returns the path it
 * was given when the folder is closed to others, and an empty string when it refuses. The cases
 * build fresh, open and linked folders in a scratch directory and read the resulting modes back
 * from the file system.
 */
#include "platform/private_folder.h"

#include "support/scoped_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Permission bits of the path itself, or -1 if it cannot be examined. lstat does not follow a
// link, and the mask drops the file type and the special bits.
int folderMode(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// A scratch home and temporary folder where another local user has been first.
class PrivateFolderTest : public ::testing::Test
{
protected:
    QString at(const QString &relative) const { return scratch.filePath(relative); }

    QTemporaryDir scratch;
};

TEST_F(PrivateFolderTest, ANewFolderIsClosedToOthersAndAPlantedOneIsRefused)
{
    ASSERT_TRUE(scratch.isValid());
    // None of the three levels exists yet, so ensure has to make the parents too.
    const QString fresh = at(QStringLiteral("cache/app/dashboards"));
    EXPECT_EQ(PrivateFolder::ensure(fresh), fresh);
    EXPECT_EQ(folderMode(fresh), 0700);
    EXPECT_EQ(PrivateFolder::ensure(fresh), fresh) << "the app's own folder is taken again";

    // Made open to others before the app came: someone may have put files into it.
    const QString open = at(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    // Sets the mode outright, since what mkpath gives depends on the umask. The result is 0707.
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    EXPECT_TRUE(PrivateFolder::ensure(open).isEmpty());

    // A link to a folder of the attacker's, even one closed to others, is never followed.
    const QString target = at(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    // The target gets 0700, the mode of an accepted folder, so the refusal below can only be due
    // to the link.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString link = at(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(PrivateFolder::ensure(link).isEmpty());

    // A file in the folder's place.
    QFile planted(at(QStringLiteral("file")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    EXPECT_TRUE(PrivateFolder::ensure(planted.fileName()).isEmpty());
    EXPECT_TRUE(PrivateFolder::ensure(QString()).isEmpty());
}

TEST_F(PrivateFolderTest, TheCacheFolderIsTheAppsOwnAndNotTheSharedTemporaryFolder)
{
    ASSERT_TRUE(scratch.isValid());
    // Both variables have to be in force when inCache runs. The two paths lie side by side in the
    // scratch folder, so the prefix check tells them apart.
    const testing_support::ScopedEnv cache("XDG_CACHE_HOME", QFile::encodeName(at(QStringLiteral("home/.cache"))));
    const testing_support::ScopedEnv temporary("TMPDIR", QFile::encodeName(at(QStringLiteral("tmp"))));
    const QString folder = PrivateFolder::inCache(QStringLiteral("dashboards"));
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(at(QStringLiteral("home/.cache/"))));
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/dashboards")));
    EXPECT_EQ(folderMode(folder), 0700);
}

} // namespace
