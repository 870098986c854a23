/*
 * Turns the arguments of one share into a stored hand-off and wakes the app for it. run() sorts
 * them into begun copies and texts, copyFiles() finishes the copies on a small thread pool and
 * turns them into records, and the store then receives either the records or the texts.
 * openHostApp() comes after a successful store, so the URL the app gets refers to items already
 * there. Inputs that fail are counted along the way and reported once at the end; they do not stop
 * the others.
 */
#include "share_view_controller.h"

#include "container_copy.h"
#include "video_media_file.h"

#include "platform/local_socket_shared_items.h"
#include "platform/share_handoff/share_handoff_store.h"
#include "platform/share_handoff/share_places.h"
#include "platform/share_handoff/share_url.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <future>
#include <numeric>

namespace {

// How long a share waits for the app to take the one before.
constexpr int kHandoffWaitMs = 5000;
// Copies streamed at the same time.
constexpr int kCopiesAtOnce = 4;

// Looks at the file as it is on disk, so it is asked with the source path before the copy exists.
// A type that is neither image nor video, an unknown one included, counts as a plain file.
SharedMediaType kindOf(const QString &path)
{
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    if (mime.startsWith(QLatin1String("image/")))
        return SharedMediaType::image;
    if (mime.startsWith(QLatin1String("video/")))
        return SharedMediaType::video;
    return SharedMediaType::file;
}

// A desktop notification; a desktop without a notification service shows nothing.
void notify(const QString &title, const QString &body)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                          QStringLiteral("/org/freedesktop/Notifications"),
                                                          QStringLiteral("org.freedesktop.Notifications"),
                                                          QStringLiteral("Notify"));
    // In the order Notify expects: program name, 0 for a new notification instead of replacing
    // one, no icon, the two texts, no actions, no hints, and -1 for the desktop's own display
    // time.
    message << QStringLiteral("trelliq-share") << uint(0) << QString() << title << body << QStringList()
            << QVariantMap() << int(-1);
    // Waits at most two seconds, because the program may exit right afterwards; the reply is not
    // looked at.
    QDBusConnection::sessionBus().call(message, QDBus::Block, 2000);
}

} // namespace

// Cuts the last part off the id: "invalid.trelliq.Trelliq.share" gives "invalid.trelliq.Trelliq".
// The members are initialised in the order of their declaration, and the container path is built
// from the two before it; it must use m_flavor, as the parameter has been moved from by then.
ShareViewController::ShareViewController(const QString &ownId, QString flavor)
    : m_hostAppBundleIdentifier(ownId.left(ownId.lastIndexOf(QLatin1Char('.'))))
    , m_flavor(std::move(flavor))
    , m_container(SharePlaces::containerPath(m_hostAppBundleIdentifier, m_flavor))
{
}

// Can be moved into a vector but not assigned, since ContainerCopy deletes its move assignment.
// That is why copyFiles() reorders indices and leaves the files where they are.
struct ShareViewController::PendingFile
{
    SharedMediaType kind;
    ContainerCopy copy;
};

int ShareViewController::run(const QStringList &arguments)
{
    // Counts inputs that did not get through, at whatever stage: a "--text" without a value, a
    // refused source, a failed copy or a refused hand-off.
    int notShared = 0;
    std::vector<PendingFile> files;
    if (!SharePlaces::makePrivateFolder(m_container)) {
        std::fprintf(stderr, "Cannot make the share folder %s\n", qPrintable(m_container));
        reportLoadFailure(int(arguments.size()));
        return 1;
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--text")) {
            if (i + 1 < arguments.size())
                m_sharedText << arguments.at(++i);
            else
                ++notShared;
            continue;
        }
        const QUrl url(argument, QUrl::StrictMode);
        const bool fileUri = url.isValid() && url.isLocalFile();
        // A relative name such as notes.txt parses as a URL without a scheme and so counts as a
        // path. The check for an absolute path comes before the link branch, so a path is never
        // sent as a link.
        if (fileUri || url.scheme().isEmpty() || QFileInfo(argument).isAbsolute()) {
            // Names are taken in the order given; the bytes follow below.
            const QString path = fileUri ? url.toLocalFile() : argument;
            const SharedMediaType kind = kindOf(path);
            if (std::optional<ContainerCopy> copy = ContainerCopy::begin(path, kind, m_container))
                files.push_back({kind, std::move(*copy)});
            else
                ++notShared;
        } else if (url.isValid()) {
            m_sharedText << url.toString(QUrl::FullyEncoded);
        } else {
            ++notShared;
        }
    }
    // Has to return before the hand-off is chosen, as it fills m_sharedMedia. The copies stay in
    // `files` until run() ends, and their destructors then remove just the unfinished ones.
    notShared += copyFiles(files);

    // Every input has settled: files, when there are any, are the hand-off (only
    // they make tiles); texts and links otherwise.
    if (!m_sharedMedia.isEmpty()) {
        // One image or video among the files is enough to make the type media; file needs all of
        // them to be plain files.
        const bool allFiles = std::all_of(m_sharedMedia.cbegin(), m_sharedMedia.cend(),
                                          [](const SharedMediaFile &file) { return file.type == SharedMediaType::file; });
        // A refused hand-off loses the whole batch: with five files, one failed copy and no room
        // in the store, notShared becomes 1 + 4 = 5 and the app is not opened.
        if (ShareHandoffStore(m_hostAppBundleIdentifier, m_flavor).putMedia(m_sharedMedia, kHandoffWaitMs))
            openHostApp(allFiles ? RedirectType::file : RedirectType::media);
        else
            notShared += int(m_sharedMedia.size());
    } else if (!m_sharedText.isEmpty()) {
        if (ShareHandoffStore(m_hostAppBundleIdentifier, m_flavor).putTexts(m_sharedText, kHandoffWaitMs))
            openHostApp(RedirectType::text);
        else
            notShared += int(m_sharedText.size());
    } else if (notShared == 0) {
        // Reached with an empty argument list, since each argument ends as a text, a record or a
        // failure.
        std::fprintf(stderr, "Nothing to share\n");
        return 2;
    }
    // The app may have been opened by now with the items that did get through; the exit code is
    // still 1.
    if (notShared > 0) {
        reportLoadFailure(notShared);
        return 1;
    }
    return 0;
}

// The pool's threads only finish copies. Records are made on the calling thread, where the video
// reader can run its event loop.
int ShareViewController::copyFiles(std::vector<PendingFile> &files)
{
    // Videos first, so that their frames are made while the other copies go on.
    std::vector<std::size_t> order(files.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so each group keeps its order: image, video, file, video gives the indices 1, 3, 0,
    // 2.
    std::stable_partition(order.begin(), order.end(), [&files](std::size_t i) { return files[i].kind == SharedMediaType::video; });
    std::vector<std::promise<bool>> arrived(files.size());
    std::vector<std::future<bool>> arrival;
    for (std::promise<bool> &promise : arrived)
        arrival.push_back(promise.get_future());
    // Declared after the promises the tasks refer to: the pool's destructor waits for its threads,
    // so it has to run before those are destroyed.
    QThreadPool pool;
    pool.setMaxThreadCount(kCopiesAtOnce);
    for (const std::size_t i : order)
        pool.start([&files, &arrived, i] { arrived[i].set_value(files[i].copy.finish()); });
    // While the copies run, the media backend starts for the frames.
    if (!order.empty() && files[order.front()].kind == SharedMediaType::video)
        prepareVideoReading();

    // One slot per file at its original index, so the hand-off keeps the order of the arguments
    // although videos are handled first.
    std::vector<std::optional<SharedMediaFile>> records(files.size());
    for (const std::size_t i : order) {
        // Blocks until this one copy is done. A failed copy leaves its slot empty, and the loop
        // below counts it.
        if (!arrival[i].get())
            continue;
        const QString copy = files[i].copy.destination();
        if (files[i].kind == SharedMediaType::video)
            records[i] = makeVideoMediaFile(copy, m_container);
        else
            records[i] = SharedMediaFile{QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded), std::nullopt, std::nullopt, files[i].kind};
    }
    int failed = 0;
    for (const std::optional<SharedMediaFile> &record : records) {
        if (record)
            m_sharedMedia << *record;
        else
            ++failed;
    }
    return failed;
}

void ShareViewController::openHostApp(RedirectType type)
{
    const QString url = ShareUrl::openingUrl(m_hostAppBundleIdentifier, type);
    // The flavor is part of the name, so builds of different flavors listen apart: "trelliq" gives
    // "trelliq-share-trelliq".
    const QString socket = LocalSocketSharedItems::socketPath(QStringLiteral("trelliq-share-%1").arg(m_flavor));
    if (LocalSocketSharedItems::handOver(socket, {url}))
        return;
    // No app listens: start the one beside this program with the URL.
    const QString app = QCoreApplication::applicationDirPath() + QStringLiteral("/trelliq");
    // Detached, so the app lives on after this short program exits.
    if (!QProcess::startDetached(app, {QStringLiteral("--flavor"), m_flavor, url}))
        std::fprintf(stderr, "Cannot start %s\n", qPrintable(app));
}

void ShareViewController::reportLoadFailure(int notShared)
{
    std::fprintf(stderr, "[ERROR] Error loading data! %d not shared\n", notShared);
    notify(QStringLiteral("Error"), QStringLiteral("Error loading data"));
}
