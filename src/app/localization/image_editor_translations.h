#pragma once

#include <QHash>
#include <QString>

#include <optional>

/// The image editor's text files, "<root>/<code>_translations.json": one JSON
/// object whose values are texts.
class ImageEditorTranslations
{
public:
    /// The files shipped with the app.
    static QString defaultRoot();

    /// The file's entries, or nothing when it is missing, is no JSON object
    /// or holds a value that is not a text.
    static std::optional<QHash<QString, QString>> load(const QString &root, const QString &code);
};
