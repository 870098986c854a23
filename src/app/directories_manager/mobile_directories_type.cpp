#include "app/directories_manager/mobile_directories_type.h"

#include <QDir>
#include <QStandardPaths>

namespace {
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
    // The documents folder is the app's own (as on a phone), not the user's
    // shared ~/Documents: it holds certificates and the request log.
    return DirectoriesModel{
        [] { return ensured(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)); },
        [] {
            return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/Documents"));
        },
    };
}
