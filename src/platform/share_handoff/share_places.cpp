/*
 * Builds the paths of the container and the defaults file from the app id, and sets up folders and
 * files that only their owner can open. The path functions touch no disk; the two others change
 * modes and report failure by false.
 */
#include "platform/share_handoff/share_places.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

QString SharePlaces::groupId(const QString &appId)
{
    return QStringLiteral("group.") + appId;
}

QString SharePlaces::containerPath(const QString &appId, const QString &flavor)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trelliq/") + flavor
        + QLatin1Char('/') + groupId(appId);
}

QString SharePlaces::defaultsPath(const QString &appId)
{
    // The flavor is not part of this path, so flavors with the same app id share one defaults file
    // but have separate containers.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Trelliq/")
        + groupId(appId) + QStringLiteral(".conf");
}

bool SharePlaces::makePrivateFolder(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (clean.isEmpty())
        return false;
    // Each missing folder is made with its mode at once, so none is ever open to others.
    const QStringList parts = clean.split(QLatin1Char('/'));
    QString walked;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        walked += (i == 0 ? QString() : QStringLiteral("/")) + parts.at(i);
        // "/a/b" is made as "/a", then "/a/b". Results are ignored because a folder that exists
        // also makes mkdir fail; the check of the last folder below decides.
        if (!walked.isEmpty())
            ::mkdir(QFile::encodeName(walked).constData(), 0700);
    }
    const QByteArray native = QFile::encodeName(clean);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 0777) == 0700 || ::chmod(native.constData(), 0700) == 0;
}

bool SharePlaces::makePrivateFile(const QString &path)
{
    return ::chmod(QFile::encodeName(path).constData(), 0600) == 0;
}
