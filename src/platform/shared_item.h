#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

/// One thing handed to the app from outside. A file's `path` is a local path;
/// a text's or a link's `path` is the text itself, and it names no file.
struct SharedItem
{
    QString path;
    /// "image", "video", "file", "text" or "url".
    QString kind;
    /// A video's frame, a local path.
    std::optional<QString> thumbnail;
    /// A video's length in milliseconds.
    std::optional<qint64> duration;
    /// A copy the share program made for this delivery alone (with its thumbnail): the app
    /// removes it once the screen that offers it has closed.
    bool copy = false;

    bool carriesFile() const { return kind != QLatin1String("text") && kind != QLatin1String("url"); }
    bool operator==(const SharedItem &) const = default;
};
Q_DECLARE_METATYPE(SharedItem)
