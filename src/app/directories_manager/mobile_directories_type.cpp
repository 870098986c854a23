/*
 * Builds a pair of callables that look up the app's cache and documents folders when called and
 * try to create the folder before returning its path.
 */
#include "app/directories_manager/mobile_directories_type.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Taken by value, so the coroutine frame holds its own copy of the path.
QCoro::Task<QString> ensured(QString path)
{
    QDir().mkpath(path);
    co_return path;
}
} // namespace

MobileDirectoriesType &MobileDirectoriesType::instance()
{
    static MobileDirectoriesType type;
    return type;
}

DirectoriesModel MobileDirectoriesType::getConfiguration() const
{
    return DirectoriesModel{
        [] { return ensured(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)); },
        [] { return ensured(documentsPath()); },
    };
}

QString MobileDirectoriesType::documentsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
}
