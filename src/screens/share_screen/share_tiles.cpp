/*
 * Builds a tile from a file's path and metadata without reading its content, and words the counts
 * for the bar and the closing message.
 */
#include "screens/share_screen/share_tiles.h"

#include <QFileInfo>
#include <QMimeDatabase>

std::optional<PickedAttachment> ShareTiles::tileFor(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return std::nullopt;
    // Matching by extension looks at the name only. A name that matches nothing yields the default
    // type, which leaves the kind empty; "photo.png" gives "image".
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    PickedAttachment tile;
    tile.file = path;
    tile.kind = mime.isValid() && !mime.isDefault() ? mime.name().section(QLatin1Char('/'), 0, 0) : QString();
    const QString name = file.fileName();
    // "archive.tar.gz" has type "gz", and "notes." an empty one.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    tile.type = dot < 0 ? QString() : name.mid(dot + 1);
    tile.name = name;
    tile.fileSize = file.size();
    return tile;
}

// The plural starts above 1, so a count of 0 takes the singular form.
QString ShareTiles::countText(qsizetype count)
{
    return QString::number(count) + (count > 1 ? QStringLiteral(" items") : QStringLiteral(" item"));
}

QString ShareTiles::attachText(qsizetype count)
{
    return QStringLiteral("Attach ") + QString::number(count) + (count > 1 ? QStringLiteral(" files to ") : QStringLiteral(" file to "));
}

QString ShareTiles::attachedText(qsizetype count, const QString &issueKey)
{
    return QStringLiteral("Attached ") + QString::number(count) + (count > 1 ? QStringLiteral(" files to ") : QStringLiteral(" file to "))
           + issueKey;
}
