/*
 * Passes one value from a writer (put) to a reader (take) through an INI file that both open under
 * the same lock file. The writer stores its value once the key is absent or its deadline has
 * passed; the reader removes the value as it reads it, which lets a waiting writer go on. The
 * opening URL carries only the form, which tells take how to decode the value. File paths in media
 * records must lie in the container to become items.
 */
#include "platform/share_handoff/share_handoff_store.h"

#include "platform/share_handoff/share_places.h"
#include "platform/share_handoff/share_url.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a writer or reader waits for the other to let go of the value.
constexpr int kLockWaitMs = 2000;
constexpr int kPollMs = 50;

// Beside the defaults; QSettings holds "<file>.lock" itself while it syncs.
QString lockPath(const QString &defaults)
{
    return defaults + QStringLiteral(".handoff-lock");
}

QString kindOf(SharedMediaType type)
{
    switch (type) {
    case SharedMediaType::image:
        return QStringLiteral("image");
    case SharedMediaType::video:
        return QStringLiteral("video");
    case SharedMediaType::file:
        break;
    }
    return QStringLiteral("file");
}

// A text that reads whole as an absolute URL is a link; anything else is a text.
QString textKind(const QString &text)
{
    // Any scheme will do: "note:milk" is a link, while "note:buy milk" is a text because of its
    // space and "milk" because it has no scheme.
    const QUrl url(text, QUrl::StrictMode);
    const bool link = url.isValid() && !url.scheme().isEmpty() && !url.isRelative()
        && !text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\n'));
    return link ? QStringLiteral("url") : QStringLiteral("text");
}

// The defaults' file made before QSettings writes it, so it is never readable by others.
bool makeDefaultsFile(const QString &path)
{
    if (!SharePlaces::makePrivateFolder(QFileInfo(path).absolutePath()))
        return false;
    // Without O_TRUNC a value already waiting in the file survives; O_NOFOLLOW makes the open fail
    // when the path is a symbolic link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    // The mode passed to open counts only for a new file, so an existing one gets 0600 here.
    return SharePlaces::makePrivateFile(path);
}

} // namespace

ShareHandoffStore::ShareHandoffStore(QString appId, QString flavor)
    : m_appId(std::move(appId))
    , m_flavor(std::move(flavor))
{
}

QString ShareHandoffStore::container() const
{
    return SharePlaces::containerPath(m_appId, m_flavor);
}

bool ShareHandoffStore::putMedia(const QList<SharedMediaFile> &files, int waitMs)
{
    return put(SharedMediaFile::encodeList(files), waitMs);
}

bool ShareHandoffStore::putTexts(const QStringList &texts, int waitMs)
{
    return put(texts, waitMs);
}

bool ShareHandoffStore::put(const QVariant &value, int waitMs)
{
    const QString path = SharePlaces::defaultsPath(m_appId);
    if (!makeDefaultsFile(path))
        return false;
    // With a wait of 0 the deadline has passed by the first round, and an earlier value is
    // replaced at once.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        QLockFile lock(lockPath(path));
        if (!lock.tryLock(kLockWaitMs))
            return false;
        // Declared after the lock and so destroyed before it on return: QSettings also syncs in
        // its destructor, which must happen while the lock is held.
        QSettings defaults(path, QSettings::IniFormat);
        // The last hand-off is replaced only when the app has not taken it in time.
        if (!defaults.contains(ShareUrl::sharedKey) || deadline.hasExpired()) {
            defaults.setValue(ShareUrl::sharedKey, value);
            defaults.sync();
            // The sync may put a new file in place of the old one, so the mode is set again.
            return defaults.status() == QSettings::NoError && SharePlaces::makePrivateFile(path);
        }
        // The reader needs the lock to take the value, so it must be free during the pause.
        lock.unlock();
        if (m_onWaiting)
            m_onWaiting();
        QThread::msleep(kPollMs);
    }
}

std::optional<QList<SharedItem>> ShareHandoffStore::take(const QString &url)
{
    // A URL that does not parse leaves the waiting value untouched; after this check every failure
    // gives an empty list instead of none.
    const std::optional<RedirectType> form = ShareUrl::parse(m_appId, url);
    if (!form)
        return std::nullopt;
    const QString path = SharePlaces::defaultsPath(m_appId);
    QList<SharedItem> items;
    if (!QFileInfo::exists(path))
        return items;
    QVariant value;
    {
        QLockFile lock(lockPath(path));
        if (!lock.tryLock(kLockWaitMs))
            return items;
        QSettings defaults(path, QSettings::IniFormat);
        value = defaults.value(ShareUrl::sharedKey);
        // Taken once: the next share may store its own.
        defaults.remove(ShareUrl::sharedKey);
        defaults.sync();
    }
    if (*form == RedirectType::text) {
        // QSettings reads a stored list of one text back as a plain string, so both types are
        // accepted; toStringList makes a list of one from it.
        if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString)
            for (const QString &text : value.toStringList())
                items << SharedItem{text, textKind(text), std::nullopt, std::nullopt};
        return items;
    }
    if (value.typeId() != QMetaType::QByteArray)
        return items;
    for (const SharedMediaFile &file : SharedMediaFile::decodeList(value.toByteArray())) {
        const std::optional<QString> local = containerFile(file.path);
        if (!local)
            continue;
        SharedItem item{*local, kindOf(file.type), std::nullopt, file.duration, true};
        if (file.thumbnail)
            item.thumbnail = containerFile(*file.thumbnail);
        items << item;
    }
    return items;
}

std::optional<QString> ShareHandoffStore::containerFile(const QString &fileUrl) const
{
    const QUrl url(fileUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.host().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return std::nullopt;
    const QString local = url.toLocalFile();
    const QFileInfo file(local);
    // Both folders are compared in canonical form, so links above the container do no harm to the
    // match. For a container /c, /c/sub/a.png is refused because its parent is /c/sub.
    const QString folder = QFileInfo(container()).canonicalFilePath();
    if (folder.isEmpty() || file.fileName().isEmpty() || QFileInfo(file.absolutePath()).canonicalFilePath() != folder)
        return std::nullopt;
    // A regular file itself, not a link to one elsewhere.
    struct stat info {};
    if (::lstat(QFile::encodeName(local).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return folder + QLatin1Char('/') + file.fileName();
}
