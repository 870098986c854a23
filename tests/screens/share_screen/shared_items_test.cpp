#include "platform/local_socket_shared_items.h"
#include "platform/share_handoff/share_handoff_store.h"
#include "platform/share_handoff/share_places.h"
#include "platform/share_handoff/share_url.h"
#include "core/navigation/navigator.h"
#include "screens/share_screen/share_screens.h"

#include "support/await.h"
#include "support/scoped_env.h"
#include "support/unix_socket_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QList<SharedItem> filesOf(const QStringList &paths)
{
    QList<SharedItem> items;
    for (const QString &path : paths)
        items << SharedItem{path, QStringLiteral("file"), std::nullopt, std::nullopt};
    return items;
}

QList<SharedItem> deliveredItems(QSignalSpy &spy)
{
    return spy.takeFirst().at(0).value<QList<SharedItem>>();
}

QString uniqueSocketName()
{
    return QStringLiteral("trelliq-share-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(LocalSocketSharedItemsTest, ASecondStartHandsItsFilesToTheRunningApp)
{
    const QString name = uniqueSocketName();
    LocalSocketSharedItems running(name, {QStringLiteral("/tmp/started with.png")});
    ASSERT_TRUE(running.isListening());
    EXPECT_EQ(running.takeInitialItems(), filesOf({QStringLiteral("/tmp/started with.png")}));
    EXPECT_TRUE(running.takeInitialItems().isEmpty()) << "taken once";

    QSignalSpy delivered(&running, &SharedItems::delivered);
    // Names with blanks, line breaks and letters beyond ASCII arrive whole.
    const QStringList files{QStringLiteral("/home/a/Снимок 1.png"), QStringLiteral("/home/a/two\nlines.txt")};
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, files));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(deliveredItems(delivered), filesOf(files));

    // Each start is a delivery of its own.
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {QStringLiteral("/home/a/b.pdf")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(deliveredItems(delivered), filesOf({QStringLiteral("/home/a/b.pdf")}));
}

// A second start that came up beside the first (both started at once) leaves the first its
// socket: the first keeps receiving every share, the second hands over and would end.
TEST(LocalSocketSharedItemsTest, ASecondStartNeverTakesTheRunningAppsSocket)
{
    const QString name = uniqueSocketName();
    LocalSocketSharedItems running(name, {});
    ASSERT_TRUE(running.isListening());
    QSignalSpy delivered(&running, &SharedItems::delivered);

    LocalSocketSharedItems second(name, {QStringLiteral("/home/a/second.png")});
    EXPECT_FALSE(second.isListening());
    EXPECT_TRUE(LocalSocketSharedItems::isAnswered(name));
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {QStringLiteral("/home/a/second.png")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(deliveredItems(delivered), filesOf({QStringLiteral("/home/a/second.png")}));

    // A start with nothing to share only finds the app and hands it nothing.
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {}));
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {QStringLiteral("/home/a/third.png")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(deliveredItems(delivered), filesOf({QStringLiteral("/home/a/third.png")}));
    EXPECT_TRUE(delivered.isEmpty());
}

// The socket file of an app that ended without removing it answers no one: the next start takes it.
TEST(LocalSocketSharedItemsTest, ASocketNoOneAnswersOnIsTakenOver)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString path = runtime.filePath(QStringLiteral("trelliq-share-main"));
    // Bound and closed without a word, as a crash leaves it: the socket file stays behind.
    const int crashed = testing_support::listeningUnixSocket(QFile::encodeName(path));
    ASSERT_GE(crashed, 0);
    ::close(crashed);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(LocalSocketSharedItems::isAnswered(path));

    LocalSocketSharedItems next(path, {});
    ASSERT_TRUE(next.isListening());
    QSignalSpy delivered(&next, &SharedItems::delivered);
    ASSERT_TRUE(LocalSocketSharedItems::handOver(path, {QStringLiteral("/home/a/b.pdf")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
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
    EXPECT_EQ(modeOf(path) & 077, 0) << "only this user may connect";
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

// The share program's URL, given at start or over the socket, hands the app the
// items stored for it: one delivery each, files outside the container left out.
TEST(LocalSocketSharedItemsTest, AnOpeningUrlDeliversTheItemsStoredForIt)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const testing_support::ScopedEnv data("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    const testing_support::ScopedEnv config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    const QString app = QStringLiteral("io.trelliq.Trelliq");
    auto store = std::make_shared<ShareHandoffStore>(app, QStringLiteral("trelliq"));
    ASSERT_TRUE(SharePlaces::makePrivateFolder(store->container()));
    const QString photo = store->container() + QStringLiteral("/photo.png");
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto mediaOf = [](const QString &path) {
        return SharedMediaFile{QUrl::fromLocalFile(path).toString(), std::nullopt, std::nullopt, SharedMediaType::image};
    };
    ASSERT_TRUE(store->putTexts({QStringLiteral("https://example.com/x"), QStringLiteral("a note")}, 0));

    const QString name = uniqueSocketName();
    LocalSocketSharedItems running(name, {ShareUrl::openingUrl(app, RedirectType::text)},
                                   [store](const QString &url) { return store->take(url); });
    EXPECT_EQ(running.takeInitialItems(),
              (QList<SharedItem>{{QStringLiteral("https://example.com/x"), QStringLiteral("url"), std::nullopt, std::nullopt},
                                 {QStringLiteral("a note"), QStringLiteral("text"), std::nullopt, std::nullopt}}));

    QSignalSpy delivered(&running, &SharedItems::delivered);
    ASSERT_TRUE(store->putMedia({mediaOf(photo), mediaOf(QStringLiteral("/etc/hostname"))}, 0));
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {ShareUrl::openingUrl(app, RedirectType::media)}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(deliveredItems(delivered), (QList<SharedItem>{{photo, QStringLiteral("image"), std::nullopt, std::nullopt, true}}));

    // A hand-off that names only a file outside the container delivers nothing.
    ASSERT_TRUE(store->putMedia({mediaOf(QStringLiteral("/etc/hostname"))}, 0));
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {ShareUrl::openingUrl(app, RedirectType::file)}));
    ASSERT_TRUE(LocalSocketSharedItems::handOver(name, {QStringLiteral("/home/a/after.pdf")}));
    ASSERT_TRUE(testing_support::waitForSignal(delivered));
    EXPECT_EQ(deliveredItems(delivered), filesOf({QStringLiteral("/home/a/after.pdf")}));
}

// Each delivery opens a share screen of its own: its files as tiles, its texts counted.
TEST(ShareScreensTest, EachDeliveryOpensAShareScreenWithItsFilesAndTexts)
{
    class Items : public SharedItems
    {
    public:
        QList<SharedItem> takeInitialItems() override { return std::exchange(initial, {}); }
        void deliver(const QList<SharedItem> &items) { Q_EMIT delivered(items); }
        QList<SharedItem> initial;
    } items;
    items.initial = filesOf({QStringLiteral("/c/a.png")});
    Navigator navigator(nullptr);
    navigator.reset(QStringLiteral("home"));
    QObject owner;
    share_screens::listen(items, navigator, &owner);
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().constLast().arguments,
              (QVariantMap{{QStringLiteral("files"), QStringList{QStringLiteral("/c/a.png")}},
                           {QStringLiteral("texts"), 0},
                           {QStringLiteral("copies"), QStringList{}}}));

    // The share program's copies, with a video's thumbnail, go with the screen; a file
    // named on the command line is the person's own.
    items.deliver({{QStringLiteral("a note"), QStringLiteral("text"), std::nullopt, std::nullopt},
                   {QStringLiteral("/c/v.mp4"), QStringLiteral("video"), QStringLiteral("/c/v.jpg"), 5, true},
                   {QStringLiteral("https://x.test"), QStringLiteral("url"), std::nullopt, std::nullopt},
                   {QStringLiteral("/c/b.png"), QStringLiteral("image"), std::nullopt, std::nullopt, true},
                   {QStringLiteral("/home/a/own.pdf"), QStringLiteral("file"), std::nullopt, std::nullopt}});
    ASSERT_EQ(navigator.entries().size(), 3);
    EXPECT_EQ(navigator.entries().constLast().name, share_screens::shareScreen);
    EXPECT_EQ(navigator.entries().constLast().arguments,
              (QVariantMap{{QStringLiteral("files"),
                            QStringList{QStringLiteral("/c/v.mp4"), QStringLiteral("/c/b.png"), QStringLiteral("/home/a/own.pdf")}},
                           {QStringLiteral("texts"), 2},
                           {QStringLiteral("copies"),
                            QStringList{QStringLiteral("/c/v.mp4"), QStringLiteral("/c/v.jpg"), QStringLiteral("/c/b.png")}}}));

    items.deliver({});
    EXPECT_EQ(navigator.entries().size(), 3) << "an empty delivery opens nothing";
}

} // namespace
