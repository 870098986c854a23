/*
 * Sorts the source strings of image, video and file embeds into kinds that tell how each may be
 * loaded or shown. The small text tests feed imageSourceKind, and videoSourceKind reuses its
 * folder check for local files, so one rule decides which paths are readable. A whole data URI
 * fails the base64 test because of its ":" and ",", so its payload has to be taken out with
 * standardizeImageUrl before it is classified.
 */
#include "core_widgets/rich_text/embed_sources.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

QString standardizeImageUrl(const QString &source)
{
    if (!source.contains(QLatin1String("base64")))
        return source;
    const qsizetype comma = source.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {}; // a data URI without a payload shows nothing
    const qsizetype next = source.indexOf(QLatin1Char(','), comma + 1);
    // A length of -1 takes the rest of the text. In "data:image/png;base64,QUJD,x" the commas
    // stand at 21 and 26, so 4 characters, "QUJD", are returned.
    return source.mid(comma + 1, next < 0 ? -1 : next - comma - 1);
}

bool isBase64(const QString &text)
{
    // The last group is mandatory, so an empty text does not match. "QUJDRA==" passes, while the
    // unpadded "QUJDRA" fails. Being static, the pattern is built once.
    static const QRegularExpression base64(
        QStringLiteral("^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=|[A-Za-z0-9+/]{4})$"));
    return base64.match(text).hasMatch();
}

bool isHttpBasedUrl(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isImageBase64(const QString &text)
{
    return !isHttpBasedUrl(text) && isBase64(text);
}

bool isYouTubeUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString host = url.host().toLower();
    // Whole hosts are compared, so "youtube.com.example.org" does not pass.
    return host == QLatin1String("youtube.com") || host == QLatin1String("www.youtube.com")
        || host == QLatin1String("youtu.be") || host == QLatin1String("www.youtu.be");
}

ImageSourceKind imageSourceKind(const QString &source, const QStringList &appFolders)
{
    if (isImageBase64(source))
        return ImageSourceKind::Base64;
    if (isHttpBasedUrl(source))
        return ImageSourceKind::Network;
    if (source.startsWith(QLatin1String("assets")))
        return ImageSourceKind::Asset;
    const QUrl asUrl(source);
    // A file URL is turned into a plain path first, since the absolute-path test would reject its
    // "file:" form.
    const QString path = asUrl.isLocalFile() ? asUrl.toLocalFile() : source;
    if (!QDir::isAbsolutePath(path))
        return ImageSourceKind::Refused;
    // Links are followed, so that no link inside a folder points outside it.
    const QFileInfo file(path);
    // canonicalFilePath() is empty for a missing file, so cleanPath folds the ".." parts instead:
    // "/data/app/../x.png" becomes "/data/x.png" and falls outside "/data/app".
    const QString real = file.exists() ? file.canonicalFilePath() : QDir::cleanPath(path);
    for (const QString &folder : appFolders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The added "/" keeps "/data/app2/x.png" out of "/data/app". A folder that does not exist
        // has an empty root, which would otherwise match every absolute path.
        if (!root.isEmpty() && real.startsWith(root + QLatin1Char('/')))
            return ImageSourceKind::LocalFile;
    }
    return ImageSourceKind::Refused;
}

VideoSourceKind videoSourceKind(const QString &source, const QStringList &appFolders)
{
    // Asked before the network test, because an https YouTube link would pass that one too.
    if (isYouTubeUrl(source))
        return VideoSourceKind::YouTube;
    if (isHttpBasedUrl(source))
        return VideoSourceKind::Network;
    // Only a path, never data or a packaged asset, names a local video.
    if (!isImageBase64(source) && !source.startsWith(QLatin1String("assets"))
        && imageSourceKind(source, appFolders) == ImageSourceKind::LocalFile)
        return VideoSourceKind::LocalFile;
    return VideoSourceKind::Refused;
}

FileEmbedIcon fileEmbedIcon(const QString &path)
{
    const QString lower = path.toLower();
    // The endings include their dot, so a file named just "pdf" gets the generic icon; matching
    // against the lower-cased path lets "Report.PDF" count as a PDF.
    const auto endsWith = [&lower](std::initializer_list<const char *> endings) {
        return std::any_of(endings.begin(), endings.end(),
                           [&lower](const char *ending) { return lower.endsWith(QLatin1String(ending)); });
    };
    if (endsWith({".pdf"}))
        return FileEmbedIcon::Pdf;
    if (endsWith({".docs", ".docx", ".doc"}))
        return FileEmbedIcon::Word;
    if (endsWith({".pptx", ".ppt"}))
        return FileEmbedIcon::PowerPoint;
    if (endsWith({".xlsx", ".xls"}))
        return FileEmbedIcon::Excel;
    return FileEmbedIcon::Generic;
}
