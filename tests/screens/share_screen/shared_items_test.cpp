#include "platform/local_socket_shared_items.h"

#include "support/await.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QString uniqueSocketName()
{
    return QStringLiteral("trelliq-share-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(LocalSocketSharedItemsTest, ASecondStartHandsItsFilesToTheRunningApp)
{
    const QString name = uniqueSocketName();
    LocalSocketSharedItems running(name, {QStringLiteral("/tmp/started with.png")});
    ASSERT_TRUE(running.isListening());
    EXPECT_EQ(running.takeInitialFiles(), QStringList{QStringLiteral("/tmp/started with.png")});
    EXPECT_TRUE(running.takeInitialFiles().isEmpty()) << "taken once";

    QSignalSpy delivered(&running, &SharedItems::delivered);
    // Names with blanks, line breaks and letters beyond ASCII arrive whole.
    const QStringList files{QStringLiteral("/home/a/Снимок 1.png"), QStringLiteral("/home/a/two\nlines.txt")};
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, files));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(delivered.takeFirst().at(0).toStringList(), files);

    // Each start is a delivery of its own.
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {QStringLiteral("/home/a/b.pdf")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(delivered.takeFirst().at(0).toStringList(), QStringList{QStringLiteral("/home/a/b.pdf")});
}

TEST(LocalSocketSharedItemsTest, WithoutARunningAppTheFilesStayWithTheNewStart)
{
    EXPECT_FALSE(LocalSocketSharedItems::handOver(uniqueSocketName(), {QStringLiteral("/home/a/b.pdf")}));
}

int modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The socket lives in the user's runtime folder, where no other local user can take its name
// first; the app listens there and a second start finds it.
TEST(LocalSocketSharedItemsTest, TheSocketLivesInTheUsersRuntimeFolder)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const testing_support::ScopedEnv xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString path = LocalSocketSharedItems::socketPath(QStringLiteral("trelliq-share-main"));
    EXPECT_EQ(path, runtime.path() + QStringLiteral("/trelliq-share-main"));

    LocalSocketSharedItems running(path, {});
    ASSERT_TRUE(running.isListening());
    EXPECT_TRUE(QFileInfo::exists(path));
    QSignalSpy delivered(&running, &SharedItems::delivered);
    ASSERT_TRUE(LocalSocketSharedItems::handOver(path, {QStringLiteral("/home/a/b.pdf")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
}

// Without a runtime folder the socket goes to a folder of the temporary folder that only this
// user may enter; one that others may enter, or that is a link, is not used at all.
TEST(LocalSocketSharedItemsTest, WithoutARuntimeFolderTheFallbackIsPrivateToTheUser)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const testing_support::ScopedEnv tmp("TMPDIR", QFile::encodeName(temp.path()));
    const testing_support::ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray());
    const QString folder = temp.path() + QStringLiteral("/trelliq-") + QString::number(::getuid());

    EXPECT_EQ(LocalSocketSharedItems::socketPath(QStringLiteral("s")), folder + QStringLiteral("/s"));
    EXPECT_EQ(modeOf(folder), 0700);
    LocalSocketSharedItems running(LocalSocketSharedItems::socketPath(QStringLiteral("s")), {});
    EXPECT_TRUE(running.isListening());

    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    EXPECT_EQ(LocalSocketSharedItems::socketPath(QStringLiteral("s")), QString()) << "open to others";
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(temp.path() + QStringLiteral("/elsewhere"), folder));
    ::chmod(QFile::encodeName(temp.path() + QStringLiteral("/elsewhere")).constData(), 0700);
    EXPECT_EQ(LocalSocketSharedItems::socketPath(QStringLiteral("s")), QString()) << "a link";

    // A runtime folder that others may enter is passed over for the private fallback.
    ASSERT_TRUE(QFile::remove(folder));
    QTemporaryDir open;
    ASSERT_TRUE(open.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0777), 0);
    const testing_support::ScopedEnv openRuntime("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    EXPECT_EQ(LocalSocketSharedItems::socketPath(QStringLiteral("s")), folder + QStringLiteral("/s"));
    EXPECT_EQ(modeOf(folder), 0700);

    LocalSocketSharedItems refused(QString(), {});
    EXPECT_FALSE(refused.isListening());
    EXPECT_FALSE(LocalSocketSharedItems::handOver(QString(), {QStringLiteral("/home/a/b.pdf")}));
}

} // namespace
