#include "platform/share_handoff/share_names.h"

#include <QFileInfo>
#include <QUuid>

#include <cmath>

namespace {

QString defaultFileExtension(SharedMediaType kind)
{
    switch (kind) {
    case SharedMediaType::image:
        return QStringLiteral("PNG");
    case SharedMediaType::video:
        return QStringLiteral("MP4");
    case SharedMediaType::file:
        break;
    }
    return QStringLiteral("TXT");
}

QString sanitised(const QString &name)
{
    QString clean;
    for (const QChar c : name)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control)
            clean += c;
    qsizetype start = 0;
    while (start < clean.size() && (clean.at(start) == QLatin1Char('.') || clean.at(start) == QLatin1Char('-')))
        ++start;
    return clean.mid(start);
}

bool taken(const QString &container, const QString &name)
{
    // A dangling link is taken too: a copy through it would land elsewhere.
    const QFileInfo file(container + QLatin1Char('/') + name);
    return file.exists() || file.isSymLink();
}

} // namespace

QString ShareNames::containerFileName(const QString &sourceName, SharedMediaType kind, const QString &container)
{
    QString name = sanitised(sourceName);
    if (name.isEmpty())
        name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + defaultFileExtension(kind);
    if (!taken(container, name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int suffix = 2;; ++suffix) {
        const QString candidate = stem + QLatin1Char('-') + QString::number(suffix) + extension;
        if (!taken(container, candidate))
            return candidate;
    }
}

QString ShareNames::thumbnailName(const QString &copyName)
{
    QString encoded = QString::fromLatin1(copyName.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    encoded.remove(QStringLiteral("=="));
    return encoded + QStringLiteral(".jpg");
}

std::optional<qint64> ShareNames::durationMillis(double seconds)
{
    const double milliseconds = seconds * 1000.0;
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > 9e18)
        return std::nullopt;
    return std::llround(milliseconds);
}
