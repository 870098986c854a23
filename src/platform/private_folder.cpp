#include "platform/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

bool PrivateFolder::isPrivate(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString PrivateFolder::ensure(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path()))
        return {};
    // mkdir applies the mode at once, so a new folder is never open to others; one that
    // was there before may have been open to them, and something planted in it since.
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    return isPrivate(path) ? path : QString();
}

QString PrivateFolder::inCache(const QString &name)
{
    return ensure(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(name));
}
