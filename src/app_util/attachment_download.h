#pragma once

#include "network/app_service/header_map.h"
#include "network/app_service/result.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class ApiService;
class Dialogs;
class FileOpener;

/// Fetches an attachment into the app's downloads folder and opens it. Each
/// account has its own folder there (named by its row id and site), and in it
/// every attachment its own (named by its id), so neither another account nor
/// another attachment of the same name ever opens the file; a second download
/// of one attachment by the same account opens the kept file at once.
class AttachmentDownload
{
public:
    struct Handlers
    {
        std::function<void()> onStart;
        /// The fraction received, 0 to 1; only when the server sent a length.
        std::function<void(double)> onProgress;
        /// Once when the operation ends, unless preparing the folder failed.
        std::function<void()> onDone;
        /// The transfer is aborted once this object is gone (the tile that asked).
        QPointer<QObject> owner = nullptr;
    };

    /// Whose headers a download carries: the account's (its own site's files), or only the
    /// given ones of another service (a media token), to that URL's site alone.
    enum class Source { Site, Service };

    AttachmentDownload(ApiService &api, Dialogs &dialogs, FileOpener &opener, QString downloadsDirectory);

    /// The local path of the attachment's file, or the failure (when nothing opens the kept
    /// file, its text says where the file was saved).
    QCoro::Task<Result<QString>> downloadAttachmentWithProgress(HeaderMap headers, Handlers handlers,
                                                                QString attachmentId, QString fileName, QString url,
                                                                Source source = Source::Site);
    /// The same download into the attachment's folder, without opening the file: the local
    /// path (the kept file when there is one), or the failure.
    QCoro::Task<Result<QString>> fetchAttachment(HeaderMap headers, Handlers handlers, QString attachmentId,
                                                 QString fileName, QString url, Source source = Source::Site);

    /// The local name of an attachment: the MD5 digest of the name (trimmed)
    /// before its last dot, then the dot and the extension. Names without a
    /// usable extension are hashed whole. Extensions holding anything but
    /// letters, digits, "-" and "_" are not kept, so no name leaves its folder.
    static QString md5NameKeepExt(const QString &fileName);
    /// True for files the desktop would run rather than show: programs,
    /// scripts, desktop entries, or anything marked executable.
    static bool mayRun(const QString &path);
    /// The folder the active account's files of an attachment go to; empty
    /// for an id that is not a plain name, or while nobody is signed in.
    QString folderOf(const QString &attachmentId) const;

private:
    /// The file's path in its attachment's folder, made on the way; empty when that fails.
    QString preparePath(const QString &attachmentId, const QString &fileName) const;
    /// The kept file at the path, else the download into it.
    QCoro::Task<Result<QString>> fetchInto(HeaderMap headers, const Handlers &handlers, QString path, QString url,
                                           Source source);
    /// Opens the file, asking first when it could run; the failure text or nothing.
    QCoro::Task<std::optional<QString>> openSafely(QString path, QString shownName);

    ApiService &m_api;
    Dialogs &m_dialogs;
    FileOpener &m_opener;
    QString m_downloadsDirectory;
};
