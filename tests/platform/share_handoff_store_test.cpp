/*
 * Exercises the hand-off from a program that stores a share to the app that takes it, on a scratch
 * XDG home. putMedia and putTexts write a value to the defaults file; take, given an opening URL,
 * reads and removes it and returns SharedItems, leaving out files that are not directly in the
 * container. A URL that is no hand-off gives nullopt, while a hand-off with nothing usable gives
 * an empty list. The last argument of the put calls limits how long they wait for an earlier value
 * to be taken.
 */
#include "platform/share_handoff/share_handoff_store.h"
#include "platform/share_handoff/share_places.h"
#include "platform/share_handoff/share_url.h"

#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <utility>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The container's folder name, the defaults file and the URL scheme are all built from this id, so
// the writing and the reading side must use the same one.
const QString kApp = QStringLiteral("io.trelliq.Trelliq");

// A private XDG home with the app's container made, as the share program leaves it.
class ShareHandoffStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(SharePlaces::makePrivateFolder(store.container()));
    }

    // Writes a file into the container and returns its path. The name may include a subfolder, but
    // that has to exist already. The file is closed on return, so its bytes are written out before
    // a caller uses the path.
    QString copy(const QString &name, const QByteArray &bytes = "bytes")
    {
        QFile file(store.container() + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Full encoding turns a # in a name into %23; left bare, it would start a fragment and cut the
    // path short.
    static QString urlOf(const QString &path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }
    static QString opening(RedirectType type) { return ShareUrl::openingUrl(kApp, type); }

    // The order of these members matters, as they are built from top to bottom: home supplies the
    // paths for the two variables, and both are in force by the time store is built. They are
    // destroyed in reverse.
    QTemporaryDir home;
    testing_support::ScopedEnv data{"XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data")))};
    testing_support::ScopedEnv config{"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config")))};
    ShareHandoffStore store{kApp, QStringLiteral("trelliq")};
};

TEST_F(ShareHandoffStoreTest, MediaRecordsBecomeItemsOfTheirCopies)
{
    // Cyrillic letters, spaces and a # have to survive the way from path to encoded URL and back.
    const QString photo = copy(QStringLiteral("Снимок 1 #2.png"));
    const QString video = copy(QStringLiteral("clip.mp4"));
    const QString frame = copy(QStringLiteral("Y2xpcC5tcDQ.jpg"));
    const QString pdf = copy(QStringLiteral("report.pdf"));
    ASSERT_TRUE(store.putMedia({{urlOf(photo), std::nullopt, std::nullopt, SharedMediaType::image},
                                {urlOf(video), urlOf(frame), 12346, SharedMediaType::video},
                                {urlOf(pdf), std::nullopt, std::nullopt, SharedMediaType::file}},
                               0));
    const std::optional<QList<SharedItem>> items = store.take(opening(RedirectType::media));
    ASSERT_TRUE(items);
    // The frame comes back as a local path, like the file itself, and the duration passes through
    // unchanged.
    EXPECT_EQ(*items, (QList<SharedItem>{{photo, QStringLiteral("image"), std::nullopt, std::nullopt, true},
                                         {video, QStringLiteral("video"), frame, 12346, true},
                                         {pdf, QStringLiteral("file"), std::nullopt, std::nullopt, true}}));

    // Taken once: the value is gone, and the next share may store its own at once.
    EXPECT_FALSE(QSettings(SharePlaces::defaultsPath(kApp), QSettings::IniFormat).contains(ShareUrl::sharedKey));
    // An empty list and not nullopt: the URL is still a valid hand-off, there is just nothing left
    // to deliver.
    EXPECT_EQ(store.take(opening(RedirectType::media)), QList<SharedItem>{});
}

TEST_F(ShareHandoffStoreTest, OnlyFilesAtTheContainersTopLevelAreHandedOn)
{
    const QString kept = copy(QStringLiteral("kept.png"));
    QTemporaryDir elsewhere;
    QFile outside(elsewhere.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    ASSERT_TRUE(QDir(store.container()).mkdir(QStringLiteral("inner")));
    const QString inner = copy(QStringLiteral("inner/deep.png"));
    ASSERT_TRUE(QFile::link(outside.fileName(), store.container() + QStringLiteral("/link.txt")));
    const QString container = store.container();

    // The reasons for refusal differ: a place outside the container or below its top level, a
    // link, a missing file, a folder, a path climbing out with dots, no scheme, a foreign host, a
    // query, another scheme. Some entries name the kept.png that does exist, so there it is the
    // form of the address that counts.
    const QStringList refused{
        urlOf(outside.fileName()),
        urlOf(inner),
        urlOf(container + QStringLiteral("/link.txt")),
        urlOf(container + QStringLiteral("/missing.png")),
        urlOf(container + QStringLiteral("/inner")),
        urlOf(container + QStringLiteral("/../../") + QFileInfo(container).dir().dirName() + QStringLiteral("/x")),
        urlOf(container + QStringLiteral("/inner/../../secret.txt")),
        container + QStringLiteral("/kept.png"),
        QStringLiteral("file://host") + container + QStringLiteral("/kept.png"),
        urlOf(kept) + QStringLiteral("?x=1"),
        QStringLiteral("https://example.com/kept.png"),
    };
    QList<SharedMediaFile> files;
    for (const QString &path : refused)
        files << SharedMediaFile{path, std::nullopt, std::nullopt, SharedMediaType::file};
    // A thumbnail outside the container is dropped, its video kept.
    files << SharedMediaFile{urlOf(kept), urlOf(outside.fileName()), 5, SharedMediaType::video};
    ASSERT_TRUE(store.putMedia(files, 0));
    // The file form reads a value stored by putMedia just as the media form does. Of all the
    // records only the last one is left.
    EXPECT_EQ(store.take(opening(RedirectType::file)),
              (QList<SharedItem>{{kept, QStringLiteral("video"), std::nullopt, 5, true}}));
}

TEST_F(ShareHandoffStoreTest, TextsAndLinksComeAsTheyWere)
{
    // The kind is judged from the text: the web address becomes a url, and the others stay text. A
    // bare path must not turn into a file item, even if such a file exists.
    const QStringList texts{QStringLiteral("https://example.com/a?b=c#d"), QStringLiteral("two words, one line"),
                            QStringLiteral("line\nbreak"), QStringLiteral("/etc/passwd")};
    ASSERT_TRUE(store.putTexts(texts, 0));
    EXPECT_EQ(store.take(opening(RedirectType::text)),
              (QList<SharedItem>{{texts.at(0), QStringLiteral("url"), std::nullopt, std::nullopt},
                                 {texts.at(1), QStringLiteral("text"), std::nullopt, std::nullopt},
                                 {texts.at(2), QStringLiteral("text"), std::nullopt, std::nullopt},
                                 {texts.at(3), QStringLiteral("text"), std::nullopt, std::nullopt}}));

    ASSERT_TRUE(store.putTexts({QStringLiteral("alone")}, 0));
    EXPECT_EQ(store.take(opening(RedirectType::text)),
              (QList<SharedItem>{{QStringLiteral("alone"), QStringLiteral("text"), std::nullopt, std::nullopt}}));
}

TEST_F(ShareHandoffStoreTest, AValueOfTheOtherFormOrAnUnknownUrlGivesNothing)
{
    // The value holds texts but the URL asks for media, and the other way round below. Both URLs
    // are valid, hence the empty list.
    ASSERT_TRUE(store.putTexts({QStringLiteral("a text")}, 0));
    EXPECT_EQ(store.take(opening(RedirectType::media)), QList<SharedItem>{});
    ASSERT_TRUE(store.putMedia({{urlOf(copy(QStringLiteral("a.png"))), std::nullopt, std::nullopt, SharedMediaType::image}}, 0));
    EXPECT_EQ(store.take(opening(RedirectType::text)), QList<SharedItem>{});

    ASSERT_TRUE(store.putTexts({QStringLiteral("kept")}, 0));
    // The scheme is right but the key is not, so this is no hand-off: take returns nullopt and
    // must leave the stored value in place.
    EXPECT_EQ(store.take(QStringLiteral("ShareMedia-io.trelliq.Trelliq://dataUrl=OtherKey#text")), std::nullopt);
    EXPECT_EQ(store.take(QStringLiteral("/home/a/b.pdf")), std::nullopt);
    EXPECT_TRUE(QSettings(SharePlaces::defaultsPath(kApp), QSettings::IniFormat).contains(ShareUrl::sharedKey))
        << "what no hand-off asked for stays";

    // No defaults at all: an empty delivery, and no file made.
    ShareHandoffStore other(QStringLiteral("io.other.App"), QStringLiteral("trelliq"));
    EXPECT_EQ(other.take(ShareUrl::openingUrl(QStringLiteral("io.other.App"), RedirectType::text)), QList<SharedItem>{});
    EXPECT_FALSE(QFileInfo::exists(SharePlaces::defaultsPath(QStringLiteral("io.other.App"))));
}

TEST_F(ShareHandoffStoreTest, TheDefaultsAreTheUsersAlone)
{
    ASSERT_TRUE(store.putTexts({QStringLiteral("a text")}, 0));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(SharePlaces::defaultsPath(kApp)).constData(), &info), 0);
    // The bits are compared exactly, so the modes must not be left to the umask; a common one of
    // 022 would let others read the file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(SharePlaces::defaultsPath(kApp)).absolutePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A quick second share waits for the app to take the first instead of replacing it unread.
TEST_F(ShareHandoffStoreTest, ASecondShareWaitsUntilTheFirstIsTaken)
{
    // Stored before the thread starts, so the second share is certain to find the place occupied.
    ASSERT_TRUE(store.putTexts({QStringLiteral("first")}, 0));
    bool stored = false;
    std::promise<void> waiting;
    std::thread second([&stored, &waiting] {
        // The thread uses a store object of its own, so the two sides meet only through the files,
        // as separate programs would.
        ShareHandoffStore writer(kApp, QStringLiteral("trelliq"));
        bool told = false;
        writer.setOnWaiting([&] {
            // The callback may run repeatedly while the writer waits, and setting a promise twice
            // throws, so only the first call sets it.
            if (!std::exchange(told, true))
                waiting.set_value();
        });
        // The limit is generous because a writer whose wait runs out replaces the first value, and
        // the take below would then find the wrong text.
        stored = writer.putTexts({QStringLiteral("second")}, 60000);
    });
    // Taken only once the second share has seen the first and waits for it.
    waiting.get_future().wait();
    EXPECT_EQ(store.take(opening(RedirectType::text)),
              (QList<SharedItem>{{QStringLiteral("first"), QStringLiteral("text"), std::nullopt, std::nullopt}}));
    // Joining comes before stored is read: it is a plain bool written by the other thread, and the
    // join makes that write visible here.
    second.join();
    EXPECT_TRUE(stored);
    EXPECT_EQ(store.take(opening(RedirectType::text)),
              (QList<SharedItem>{{QStringLiteral("second"), QStringLiteral("text"), std::nullopt, std::nullopt}}));
}

TEST_F(ShareHandoffStoreTest, AShareNotTakenInTimeIsReplaced)
{
    ASSERT_TRUE(store.putTexts({QStringLiteral("first")}, 0));
    // With a limit of 0 the call does not wait for a take. It still succeeds, and its text
    // overwrites the first.
    ASSERT_TRUE(store.putTexts({QStringLiteral("second")}, 0));
    EXPECT_EQ(store.take(opening(RedirectType::text)),
              (QList<SharedItem>{{QStringLiteral("second"), QStringLiteral("text"), std::nullopt, std::nullopt}}));
}

} // namespace
