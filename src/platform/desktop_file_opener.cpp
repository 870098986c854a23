#include "platform/desktop_file_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

std::optional<QString> DesktopFileOpener::open(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("No such file: ") + path;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return QStringLiteral("No application opens ") + QFileInfo(path).fileName();
    return std::nullopt;
}
