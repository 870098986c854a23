/*
 * Loads one of the image editor's text files in full or not at all. The result is a new table with
 * no link to earlier loads, which leaves the caller free to keep its old texts on failure.
 */
#include "app/localization/image_editor_translations.h"

#include <boost/json.hpp>

#include <QFile>

QString ImageEditorTranslations::defaultRoot()
{
    return QStringLiteral(":/assets/image_editor_translations");
}

std::optional<QHash<QString, QString>> ImageEditorTranslations::load(const QString &root, const QString &code)
{
    QFile file(root + QLatin1Char('/') + code + QStringLiteral("_translations.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    boost::system::error_code error;
    const boost::json::value document =
        boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), error);
    if (error || !document.is_object())
        return std::nullopt;
    QHash<QString, QString> translations;
    for (const auto &member : document.get_object()) {
        // One value of another type rejects the whole file: {"a":"x","b":1} yields nothing, not a
        // table with "a". An empty object, though, passes and yields an empty table.
        if (!member.value().is_string())
            return std::nullopt;
        const boost::json::string &text = member.value().get_string();
        translations.insert(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())),
                            QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    return translations;
}
