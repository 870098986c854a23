/*
 * Checks on real files that the cleaner empties the folders it is given and touches nothing else.
 * Each test builds a small tree in a temporary folder, passes targets (a folder and name patterns,
 * where no patterns means everything in it) and then looks at what is left. The number that comes
 * back counts entries that could not be removed, not those left alone on purpose. One test goes
 * through the awaited clear(), the others call removeEntries() directly. Links, pipes, sockets and
 * a file that refuses removal each have their own test.
 */
#include "screens/settings_screen/services/cache_cleaner.h"

#include "support/await.h"
#include "support/unix_socket_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using testing_support::await;

// Makes the parent folders as needed. ASSERT_TRUE needs a void function and ends only this helper,
// so the calling test goes on after a failure. The file is closed when it leaves scope.
void writeCacheFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Sets or clears the file's immutable flag; false where the file system has none.
bool setImmutable(const QString &path, bool on)
{
    // Reading access is enough, as the flags are changed through ioctl and not by writing. Setting
    // the immutable flag also needs a privilege on Linux, so an ordinary user gets false here too.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Changes the one bit in the flags just read, so the file's other flags are kept.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Each test gets its own root, which QTemporaryDir deletes with its contents at the end.
class CacheCleanerTest : public ::testing::Test
{
protected:
    QString at(const QString &relative) const { return root.filePath(relative); }

    QTemporaryDir root;
};

TEST_F(CacheCleanerTest, EmptiesTheTargetsAndLeavesWhatTheyDoNotName)
{
    writeCacheFile(at(QStringLiteral("documents/downloads/report.pdf")));
    writeCacheFile(at(QStringLiteral("documents/downloads/nested/deeper/a.txt")));
    writeCacheFile(at(QStringLiteral("documents/Trelliq_logs.txt")));
    writeCacheFile(at(QStringLiteral("cache/screenshot_file7.png")));
    writeCacheFile(at(QStringLiteral("cache/image0.jpg")));
    writeCacheFile(at(QStringLiteral("cache/map_tiles/1/2/3.png")));
    writeCacheFile(at(QStringLiteral("cache/other_account.bin")));

    // The three targets cover a folder without patterns, a folder with patterns, and a folder that
    // does not exist, which is no failure. If the wait gives no value, -1 makes the check fail.
    const int failed = await(CacheCleaner::clear(
                                 {{at(QStringLiteral("documents/downloads")), {}},
                                  {at(QStringLiteral("cache")), {QStringLiteral("screenshot_file*.png"), QStringLiteral("image*.jpg")}},
                                  {at(QStringLiteral("cache/missing")), {}}}))
                           .value_or(-1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(QDir(at(QStringLiteral("documents/downloads"))).isEmpty());
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("documents/Trelliq_logs.txt"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("cache/screenshot_file7.png"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("cache/image0.jpg"))));
    // Neither "screenshot_file*.png" nor "image*.jpg" fits map_tiles or other_account.bin, so both
    // stay.
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("cache/map_tiles/1/2/3.png"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("cache/other_account.bin"))));
}

TEST_F(CacheCleanerTest, ALinkGoesButNotWhatItPointsAt)
{
    writeCacheFile(at(QStringLiteral("outside/keep/precious.txt")));
    writeCacheFile(at(QStringLiteral("outside/keep.txt")));
    QDir().mkpath(at(QStringLiteral("cache")));
    // Following this link while clearing would delete precious.txt outside the target.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("outside/keep")), at(QStringLiteral("cache/folderLink"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("outside/keep.txt")), at(QStringLiteral("cache/fileLink"))));
    // QFile::exists() follows links and is false for this one, so a removal that asked it first
    // would leave the link behind.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("nowhere")), at(QStringLiteral("cache/brokenLink"))));

    EXPECT_EQ(CacheCleaner::removeEntries({{at(QStringLiteral("cache")), {}}}), 0);
    EXPECT_TRUE(QDir(at(QStringLiteral("cache"))).isEmpty());
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("outside/keep/precious.txt"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("outside/keep.txt"))));
}

TEST_F(CacheCleanerTest, ATargetThatIsALinkIsNotFollowed)
{
    // The person's own files, and the app's folders made links to them.
    writeCacheFile(at(QStringLiteral("home/Documents/thesis.odt")));
    writeCacheFile(at(QStringLiteral("home/Pictures/holiday.png")));
    writeCacheFile(at(QStringLiteral("home/Pictures/screenshot_file1.png")));
    QDir().mkpath(at(QStringLiteral("documents")));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("home/Documents")), at(QStringLiteral("documents/downloads"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("home/Pictures")), at(QStringLiteral("cache"))));

    // The pattern fits screenshot_file1.png, so that file staying shows that the link was not
    // followed, not that the name was missed. The third target lies below a link and is not
    // reached either. Skipped targets add nothing to the count.
    EXPECT_EQ(CacheCleaner::removeEntries({{at(QStringLiteral("documents/downloads")), {}},
                                           {at(QStringLiteral("cache")), {QStringLiteral("screenshot*.png")}},
                                           {at(QStringLiteral("cache/pasted")), {}}}),
              0);
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("home/Documents/thesis.odt"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("home/Pictures/holiday.png"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("home/Pictures/screenshot_file1.png"))));
    // A target that is a link stays itself, unlike a link found inside a target.
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("documents/downloads"))).isSymLink());
}

TEST_F(CacheCleanerTest, FifosAndSocketsStayAndSoDoTheFoldersThatHoldThem)
{
    writeCacheFile(at(QStringLiteral("cache/a.bin")));
    writeCacheFile(at(QStringLiteral("cache/nested/b.bin")));
    writeCacheFile(at(QStringLiteral("cache/emptied/c.bin")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("cache/pipe"))).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("cache/nested/pipe"))).constData(), 0600), 0);
    // The socket is kept open until the removal is over, so it is in use while the cleaner passes
    // it.
    const int listening = testing_support::listeningUnixSocket(QFile::encodeName(at(QStringLiteral("cache/socket"))));
    ASSERT_GE(listening, 0);

    EXPECT_EQ(CacheCleaner::removeEntries({{at(QStringLiteral("cache")), {}}}), 0);
    ::close(listening);
    // Gives the entry's type, or 0 when it is gone. lstat neither follows links nor opens the
    // entry, and opening a pipe could block. For a pipe made with 0600 the mode is 0010600, and
    // masked with S_IFMT it is 0010000, which is S_IFIFO.
    const auto kind = [this](const char *name) {
        struct stat info {};
        return ::lstat(QFile::encodeName(at(QString::fromLatin1(name))).constData(), &info) == 0 ? int(info.st_mode & S_IFMT)
                                                                                                 : 0;
    };
    EXPECT_EQ(kind("cache/pipe"), S_IFIFO);
    EXPECT_EQ(kind("cache/socket"), S_IFSOCK);
    EXPECT_EQ(kind("cache/nested/pipe"), S_IFIFO);
    EXPECT_EQ(kind("cache/nested/b.bin"), 0);
    EXPECT_EQ(kind("cache/a.bin"), 0);
    // This folder held only a plain file, so it goes, while nested stays for its pipe.
    EXPECT_EQ(kind("cache/emptied"), 0);
}

TEST_F(CacheCleanerTest, AnEntryThatStaysIsCountedAndTheRestStillGo)
{
    const QString stuck = at(QStringLiteral("cache/locked/stuck.bin"));
    writeCacheFile(stuck);
    // By name, a.bin and z.bin lie on either side of the locked folder, so in either direction the
    // cleaner has to go on past the failure.
    writeCacheFile(at(QStringLiteral("cache/a.bin")));
    writeCacheFile(at(QStringLiteral("cache/z.bin")));
    if (!setImmutable(stuck, true))
        GTEST_SKIP() << "this file system keeps no immutable flag";
    const int failed = CacheCleaner::removeEntries({{at(QStringLiteral("cache")), {}}});
    // Cleared before the checks, or the temporary folder could not be deleted at the end.
    setImmutable(stuck, false);
    // The locked folder stays as well because it is not empty, but only the file counts as a
    // failure.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(QFile::exists(stuck));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("cache/a.bin"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("cache/z.bin"))));
}

} // namespace
