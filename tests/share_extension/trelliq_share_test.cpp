/*
 * Runs the share program as a child process and checks what it leaves behind: its exit code, its
 * error text, the copies in the hand-off container and the records a listening app receives. The
 * fixture plays the app: it listens on the local socket and answers a wake by taking the hand-off
 * from the same store the child writes to. Parent and child meet through the XDG directories under
 * one temporary home, set both for the test process and for the child. A test makes its inputs
 * under "in", calls share() and compares the returned pair with the expected records.
 */
#include "platform/local_socket_shared_items.h"
#include "platform/share_handoff/share_handoff_store.h"
#include "platform/share_handoff/share_places.h"
#include "platform/share_handoff/share_url.h"
#include "support/fake_jira/tiny_video.h"

#include "support/await.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QFileInfo>
#include <QSet>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kApp = QStringLiteral("io.trelliq.Trelliq");

// Permission bits of the path itself, since lstat does not follow a link. A path that cannot be
// read gives -1, which equals no real mode, so a missing file fails the comparison instead of
// passing by chance.
int modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The share program run in a private XDG home, with a running app's socket that
// takes each hand-off it is woken with.
class TrelliqShareTest : public ::testing::Test
{
protected:
    // The runtime directory must exist before the app listens, because the socket is made during
    // construction. It is narrowed to its owner, mode 0700. The callback holds `this` and reads
    // `store` at each wake, so the store has to outlive the app.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("in")));
        app = std::make_unique<LocalSocketSharedItems>(
            LocalSocketSharedItems::socketPath(QStringLiteral("trelliq-share-trelliq")), QStringList{},
            [this](const QString &url) { return store.take(url); });
        ASSERT_TRUE(app->isListening());
    }

    // Writes a source file under "in" and returns its full path. The QFile closes as the function
    // returns, which flushes the bytes before a child process reads them. A second call with the
    // same name replaces the content, and a subdirectory in the name must already exist.
    QString input(const QString &name, const QByteArray &bytes = "bytes")
    {
        QFile file(home.filePath(QStringLiteral("in/") + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A real encoded picture. It is built the same way on each call, so a test may call it again
    // and compare a copy with the result byte for byte.
    static QByteArray png()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Runs the program; the exit code, and the delivery it woke the app with (none when it did not).
    // With `descriptors`, the program may hold at most that many files open.
    std::pair<int, std::optional<QList<SharedItem>>> share(const QStringList &arguments, rlim_t descriptors = 0)
    {
        // The spy is connected before the program starts, so a delivery that comes early is still
        // counted.
        QSignalSpy delivered(app.get(), &SharedItems::delivered);
        QProcess program;
        // The child inherits the system environment with the three XDG directories pointed into
        // the temporary home. They must match the fixture's own settings, or the child and the
        // store would look in different places.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        // A bus address that leads nowhere keeps the child off the desktop session's real bus.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        // Leak reports at exit would change the exit code and the error text that the tests
        // compare.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        program.setProcessEnvironment(environment);
        if (descriptors > 0) {
            // The modifier runs in the child between fork and exec, so the limit binds the share
            // program and leaves the test process as it was.
            program.setChildProcessModifier([descriptors] {
                // Soft and hard limits are set alike, so an unprivileged program cannot raise its
                // own limit again.
                const rlimit limit{descriptors, descriptors};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        }
        program.start(QStringLiteral(TRELLIQ_SHARE_PROGRAM), QStringList{QStringLiteral("--app-id"), kApp} + arguments);
        EXPECT_TRUE(program.waitForFinished(60000));
        // Replaced on each run, so after several shares it holds the text of the latest one.
        stderrText = QString::fromUtf8(program.readAllStandardError());
        std::optional<QList<SharedItem>> items;
        // waitForFinished does not run this thread's event loop, so a wake may still be waiting to
        // be handled here. A share that wakes nobody spends the full two seconds before it counts
        // as no delivery.
        if (delivered.isEmpty())
            testing_support::waitForSignal(delivered, std::chrono::milliseconds(2000));
        // Takes the first delivery. An empty optional means no wake at all, which differs from a
        // delivery with an empty list.
        if (!delivered.isEmpty())
            items = delivered.takeFirst().at(0).value<QList<SharedItem>>();
        return {program.exitCode(), items};
    }

    QString container() const { return store.container(); }

    // Declaration order matters from here on. The directory comes first, then the environment that
    // names it, then the store and last the app. Destruction runs backwards, so the app and its
    // callback go before the store, and the directory goes last.
    QTemporaryDir home;
    testing_support::ScopedEnv data{"XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data")))};
    testing_support::ScopedEnv config{"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config")))};
    testing_support::ScopedEnv runtime{"XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime")))};
    ShareHandoffStore store{kApp, QStringLiteral("trelliq")};
    std::unique_ptr<LocalSocketSharedItems> app;
    QString stderrText;
};

TEST_F(TrelliqShareTest, APhotoIsCopiedPrivatelyAndHandedOnAsAnImage)
{
    const auto [code, items] = share({input(QStringLiteral("photo.png"), png())});
    EXPECT_EQ(code, 0) << stderrText.toStdString();
    const QString copy = container() + QStringLiteral("/photo.png");
    ASSERT_TRUE(items);
    // The path is the copy in the container, not the source. The trailing `true` is expected on
    // records of copied files; links and texts leave that field at its default.
    EXPECT_EQ(*items, (QList<SharedItem>{{copy, QStringLiteral("image"), std::nullopt, std::nullopt, true}}));
    // The copy, its directory and the hand-off's defaults file are checked for access by the owner
    // alone: 0600 for files, 0700 for the directory.
    EXPECT_EQ(modeOf(copy), 0600);
    EXPECT_EQ(modeOf(container()), 0700);
    EXPECT_EQ(modeOf(SharePlaces::defaultsPath(kApp)), 0600);
}

TEST_F(TrelliqShareTest, LinksTextsAndFilesGoInTheirForms)
{
    // Not const, because std::tie assigns later results to the same two names.
    auto [code, items] = share({QStringLiteral("https://example.com/a?b=c")});
    EXPECT_EQ(code, 0);
    // The optional is compared with a list directly. An empty optional is unequal to any list, so
    // a missing wake fails here without a separate check.
    EXPECT_EQ(items, (QList<SharedItem>{{QStringLiteral("https://example.com/a?b=c"), QStringLiteral("url"), std::nullopt, std::nullopt}}));

    // Two --text options give two records in one delivery, in the order given, and the space
    // inside the second text does not split it.
    std::tie(code, items) = share({QStringLiteral("--text"), QStringLiteral("first"), QStringLiteral("--text"), QStringLiteral("second one")});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(items, (QList<SharedItem>{{QStringLiteral("first"), QStringLiteral("text"), std::nullopt, std::nullopt},
                                        {QStringLiteral("second one"), QStringLiteral("text"), std::nullopt, std::nullopt}}));

    const QString pdf = input(QStringLiteral("report.pdf"), "%PDF-1.4\n");
    // A file URL is treated as the file it names: the record holds the path of a copy, with kind
    // "file" and not "url".
    std::tie(code, items) = share({QUrl::fromLocalFile(pdf).toString()});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(items, (QList<SharedItem>{{container() + QStringLiteral("/report.pdf"), QStringLiteral("file"), std::nullopt, std::nullopt, true}}));

    // Files and links together hand the files: only files make tiles.
    std::tie(code, items) = share({input(QStringLiteral("b.png"), png()), QStringLiteral("https://example.com/")});
    EXPECT_EQ(code, 0);
    // The link given beside the picture leaves no record of its own.
    EXPECT_EQ(items, (QList<SharedItem>{{container() + QStringLiteral("/b.png"), QStringLiteral("image"), std::nullopt, std::nullopt, true}}));
}

// Both sources are called a.txt but lie in different directories. The first copy keeps the name
// and the second gets a mark before the extension, a-2.txt, so neither overwrites the other.
TEST_F(TrelliqShareTest, TwoFilesOfOneNameKeepBothCopies)
{
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("in/other")));
    const QString second = home.filePath(QStringLiteral("in/other/a.txt"));
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("second");
    // QFile buffers its writes, so the file is closed before the child reads it.
    file.close();
    const auto [code, items] = share({input(QStringLiteral("a.txt"), "first"), second});
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2);
    EXPECT_EQ(items->at(0).path, container() + QStringLiteral("/a.txt"));
    EXPECT_EQ(items->at(1).path, container() + QStringLiteral("/a-2.txt"));
    QFile first(items->at(0).path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("first"));
}

// Names as long as the file system takes, in one-byte and two-byte letters, with and
// without an extension: the second share of each still finds a name that fits.
TEST_F(TrelliqShareTest, ANameOfTheLongestLengthSharedTwiceKeepsBothCopies)
{
    // The three names reach 255 bytes in different ways: 251 + 4 for ".txt", 127 two-byte letters
    // + 1, and 2 + 253. In the last one the part after the dot is nearly the whole name, so
    // shortening just the part before it could not make enough room.
    const QStringList names{QString(251, u'a') + QStringLiteral(".txt"), QString(127, QChar(0x0436)) + QStringLiteral("b"),
                            QStringLiteral("c.") + QString(253, u'x')};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // The limit counts bytes in UTF-8, not characters: the second name has 128 characters but
        // 255 bytes.
        ASSERT_EQ(name.toUtf8().size(), 255);
        const QString source = input(name, "long");
        QStringList copies;
        for (int share = 0; share < 3; ++share) {
            // The loop counter is also called `share` and hides the method, hence `this->`.
            const auto [code, items] = this->share({source});
            EXPECT_EQ(code, 0) << stderrText.toStdString();
            ASSERT_TRUE(items && items->size() == 1) << stderrText.toStdString();
            copies << items->at(0).path;
            QFile copy(copies.last());
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), QByteArray("long"));
            // A shortened name must fit in bytes too, also where the letters it gives up are two
            // bytes wide.
            EXPECT_LE(QFileInfo(copies.last()).fileName().toUtf8().size(), 255);
        }
        // The first share needs no mark and keeps the full name.
        EXPECT_EQ(QFileInfo(copies.at(0)).fileName(), name);
        // Three different paths in the set mean that no share reused an earlier copy.
        EXPECT_EQ(QSet<QString>(copies.begin(), copies.end()).size(), 3);
    }
    // The name gives up no more than the mark needs.
    const auto [code, items] = share({input(names.first(), "again")});
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(items && items->size() == 1);
    // This is the fourth share of the first name, so its mark is "-4". The two bytes for it come
    // from the letters: 249 + 2 + 4 = 255, and the extension stays whole.
    EXPECT_EQ(QFileInfo(items->at(0).path).fileName(), QString(249, u'a') + QStringLiteral("-4.txt"));
}

TEST_F(TrelliqShareTest, WhatCannotBeReadIsReportedOnceAndTheRestShared)
{
    // Opening a pipe for reading normally blocks until a writer comes, and none does here. A
    // program that tried would hang until share() gives up waiting.
    const QString fifo = home.filePath(QStringLiteral("in/pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString locked = input(QStringLiteral("locked.txt"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // Root can read a file with mode 0, so under root the locked file would be shared and is left
    // out of the arguments.
    const bool root = ::geteuid() == 0;
    QStringList arguments{fifo, QStringLiteral("/dev/zero"), home.filePath(QStringLiteral("in/missing.png"))};
    if (!root)
        arguments << locked;
    arguments << input(QStringLiteral("kept.png"), png());
    const auto [code, items] = share(arguments);
    // One unreadable input is enough for exit code 1, even though the readable picture is handed
    // on.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(stderrText.count(QStringLiteral("[ERROR] Error loading data!")), 1) << stderrText.toStdString();
    // Everything except kept.png counts as not shared. Five arguments give "4 not shared", and
    // under root four give "3 not shared".
    EXPECT_TRUE(stderrText.contains(QStringLiteral("%1 not shared").arg(arguments.size() - 1))) << stderrText.toStdString();
    EXPECT_EQ(items, (QList<SharedItem>{{container() + QStringLiteral("/kept.png"), QStringLiteral("image"), std::nullopt, std::nullopt, true}}));
    EXPECT_FALSE(QFileInfo::exists(container() + QStringLiteral("/pipe")));
}

// Nothing of the share could be read: the one report, no hand-off, and the app not woken.
TEST_F(TrelliqShareTest, AShareOfNothingReadableIsReportedAndWakesNoApp)
{
    const auto [code, items] = share({home.filePath(QStringLiteral("in/missing.png")), QStringLiteral("/dev/null")});
    // Neither input gives anything to hand on: one path is missing and the other is a device
    // instead of an ordinary file.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(stderrText.count(QStringLiteral("[ERROR] Error loading data! 2 not shared")), 1) << stderrText.toStdString();
    EXPECT_FALSE(items);
    EXPECT_TRUE(QDir(container()).isEmpty()) << "no half-made copy stays";
}

TEST_F(TrelliqShareTest, AVideoGoesWithItsLengthAndFrame)
{
    const auto [code, items] = share({input(QStringLiteral("clip.mp4"), fake_jira::TinyVideo::mp4())});
    EXPECT_EQ(code, 0) << stderrText.toStdString();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1);
    const SharedItem &video = items->at(0);
    EXPECT_EQ(video.path, container() + QStringLiteral("/clip.mp4"));
    EXPECT_EQ(video.kind, QStringLiteral("video"));
    // The assertions on the optionals stop the test before an empty one is dereferenced.
    ASSERT_TRUE(video.duration);
    // The length is in milliseconds; 900 to 1100 passes, which leaves room for rounding in the
    // container format.
    EXPECT_NEAR(double(*video.duration), 1000.0, 100.0);
    ASSERT_TRUE(video.thumbnail);
    // The frame lies beside the copy in the container, under a name of its own, so it cannot
    // collide with clip.mp4.
    EXPECT_EQ(*video.thumbnail, container() + QStringLiteral("/Y2xpcC5tcDQ=.jpg"));
    // The frame is loaded with PNG given as its format, whatever the ending of its path says.
    EXPECT_EQ(QImage(*video.thumbnail, "PNG").isNull(), false);
    EXPECT_EQ(modeOf(*video.thumbnail), 0600);
}

// The copies stream side by side and a video's frame is made while the rest go on; the
// records keep the order the files were given in.
TEST_F(TrelliqShareTest, RecordsKeepTheOrderGivenWithAVideoAmongTheFiles)
{
    // The video stands second, between quicker files. If records were added as each one finished,
    // it could land behind the files that follow it.
    const auto [code, items] = share({input(QStringLiteral("first.png"), png()), input(QStringLiteral("clip.mp4"), fake_jira::TinyVideo::mp4()),
                                      input(QStringLiteral("notes.pdf"), "%PDF-1.4\n"), input(QStringLiteral("last.png"), png())});
    EXPECT_EQ(code, 0) << stderrText.toStdString();
    ASSERT_TRUE(items);
    QStringList paths, kinds;
    for (const SharedItem &item : *items) {
        paths << QFileInfo(item.path).fileName();
        kinds << item.kind;
    }
    EXPECT_EQ(paths, (QStringList{QStringLiteral("first.png"), QStringLiteral("clip.mp4"), QStringLiteral("notes.pdf"), QStringLiteral("last.png")}));
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("image"), QStringLiteral("video"), QStringLiteral("file"), QStringLiteral("image")}));
    ASSERT_EQ(items->size(), 4);
    EXPECT_TRUE(items->at(1).thumbnail);
    QFile copy(items->at(3).path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), png()) << "byte for byte";
}

// A share of more files than the program may hold open at once: every one arrives.
TEST_F(TrelliqShareTest, ManyFilesNeedFewDescriptors)
{
    // Each file holds its own number, so a copy shows which source it came from.
    QStringList files;
    for (int i = 0; i < 80; ++i)
        files << input(QStringLiteral("page%1.txt").arg(i), QByteArray::number(i));
    // With 48 descriptors for 80 files, a program that opened all sources at once would run out
    // even before counting its copies and standard streams.
    const auto [code, items] = share(files, 48);
    EXPECT_EQ(code, 0) << stderrText.toStdString();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 80);
    QFile last(items->last().path);
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    // The last record holds the content of the last file given, so the order survives the limit as
    // well.
    EXPECT_EQ(last.readAll(), QByteArray("79"));
}

} // namespace
