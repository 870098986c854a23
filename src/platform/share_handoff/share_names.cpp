/*
 * Turns the name of a shared file into one that is free in the container, and derives the
 * thumbnail name and duration that go with a copy. A source name is first stripped of unwanted
 * characters, then checked against the folder, and only on a clash numbered and cut to fit.
 * Lengths are counted in UTF-8 bytes, as the file system does, not in QString units.
 */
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

// Separators go first and leading marks after, so "../a/b.png" becomes "..ab.png" and then
// "ab.png". The result can be empty.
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

// The longest file name, in bytes, that Linux file systems take.
constexpr qsizetype kNameMax = 255;

qsizetype utf8Size(const QString &text)
{
    return text.toUtf8().size();
}

// The longest start of `text` that is at most `bytes` long in UTF-8, never half a character.
QString fitted(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is measured and kept as one: it takes two QString units and four bytes
        // in UTF-8.
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype size = utf8Size(text.mid(end, width));
        if (used + size > bytes)
            break;
        used += size;
        end += width;
    }
    return text.left(end);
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
    // Only the last dot splits the name: a taken "a.tar.gz" becomes "a.tar-2.gz". A name without a
    // dot gets the mark at its end.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString stem = dot > 0 ? name.left(dot) : name;
    QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int suffix = 2;; ++suffix) {
        const QString mark = QLatin1Char('-') + QString::number(suffix);
        // An extension that leaves no room for the mark is cut like the rest of the name.
        if (utf8Size(extension) + utf8Size(mark) >= kNameMax) {
            // With the mark "-2", an extension of 253 bytes would reach 255 and leave nothing for
            // the stem, so it joins the stem and is cut with it.
            stem += extension;
            extension.clear();
        }
        // With ".png" and "-2" the stem may take 255 - 2 - 4 = 249 bytes; from "-10" on it is 248.
        const QString candidate = fitted(stem, kNameMax - utf8Size(mark) - utf8Size(extension)) + mark + extension;
        if (!taken(container, candidate))
            return candidate;
    }
}

QString ShareNames::thumbnailName(const QString &copyName)
{
    QString encoded = QString::fromLatin1(copyName.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    // Only double padding goes: a name of 4 bytes loses its "==", one of 5 bytes keeps its single
    // "=".
    encoded.remove(QStringLiteral("=="));
    return encoded + QStringLiteral(".jpg");
}

std::optional<qint64> ShareNames::durationMillis(double seconds)
{
    const double milliseconds = seconds * 1000.0;
    // The product is tested, as a finite number of seconds can still overflow. The bound stays
    // below the qint64 limit of about 9.22e18, beyond which llround has no defined result; 0.0625
    // s gives 62.5 and so 63.
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > 9e18)
        return std::nullopt;
    return std::llround(milliseconds);
}
