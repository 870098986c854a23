#pragma once

#include <QString>
#include <QStringList>

/// What kind of source an image or video embed names, and whether the editor
/// may show it.

/// A data URI's payload; other texts as they are.
QString standardizeImageUrl(const QString &source);
/// Nothing but base64: groups of four, the last one padded with "=" or "==".
bool isBase64(const QString &text);
/// Base64 image data rather than a web address.
bool isImageBase64(const QString &text);
/// An http or https address.
bool isHttpBasedUrl(const QString &text);
/// A link on YouTube's web or short-link host, with or without "www.".
bool isYouTubeUrl(const QString &text);

enum class ImageSourceKind
{
    Base64,
    Network,
    Asset,
    LocalFile,
    /// A local path outside the app's own folders: never read.
    Refused,
};

/// How an image source is loaded. Local files are read only inside
/// `appFolders` (the app's cache and data), so that no document can make the
/// editor show another file of the device.
ImageSourceKind imageSourceKind(const QString &source, const QStringList &appFolders);

enum class VideoSourceKind
{
    /// Opened outside the app: there is no YouTube player here.
    YouTube,
    /// Fetched through the account's client first (Qt's player sends no
    /// headers), then played from the local copy.
    Network,
    LocalFile,
    /// Anything else, a local path outside the app's folders among them: never played.
    Refused,
};

/// How a video embed's source is played; local files as for pictures.
VideoSourceKind videoSourceKind(const QString &source, const QStringList &appFolders);

enum class FileEmbedIcon
{
    Pdf,
    Word,
    PowerPoint,
    Excel,
    Generic,
};

/// The picture of a file embed, by the ending of its path.
FileEmbedIcon fileEmbedIcon(const QString &path);
