/*
 * Downloads attachments into a folder per account and attachment, and opens them on request. Both
 * public coroutines call onStart, get a path from preparePath and hand over to fetchInto, which
 * skips the network when the file is already there. Only downloadAttachmentWithProgress goes on to
 * openSafely, which asks the user before it opens something runnable. Failures travel as
 * ErrorDataModel in the Result, and an empty path from folderOf or preparePath means that no
 * folder could be given.
 */
#include "app_util/attachment_download.h"

#include "core/navigation/dialogs.h"
#include "network/app_service/api_service.h"
#include "platform/file_opener.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace {

// Gives 32 lowercase hexadecimal digits whatever the text's length or characters, so the result
// fits in a file name.
QString md5Of(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The pattern has no dot or slash, so "..", "a/b" and "a.b" fail and cannot lead a path into
// another folder.
bool isPlainName(const QString &text, qsizetype maxLength)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return !text.isEmpty() && text.size() <= maxLength && plain.match(text).hasMatch();
}

} // namespace

AttachmentDownload::AttachmentDownload(ApiService &api, Dialogs &dialogs, FileOpener &opener,
                                       QString downloadsDirectory)
    : m_api(api)
    , m_dialogs(dialogs)
    , m_opener(opener)
    , m_downloadsDirectory(std::move(downloadsDirectory))
{
}

QString AttachmentDownload::md5NameKeepExt(const QString &fileName)
{
    const QString name = fileName.trimmed();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at the start or the end leaves no name or no extension: ".profile" and "notes." are
    // hashed whole.
    if (dot <= 0 || dot == name.size() - 1)
        return md5Of(name);
    const QString extension = name.mid(dot + 1);
    if (!isPlainName(extension, 32))
        return md5Of(name);
    // "report.v2.PDF" becomes the digest of "report.v2" followed by ".PDF", case kept. With the
    // 32-character limit on extensions the name has at most 65 characters.
    return md5Of(name.left(dot)) + QLatin1Char('.') + extension;
}

// Looks at the file on disk, so it is called after the fetch, when there is content to examine.
bool AttachmentDownload::mayRun(const QString &path)
{
    const QFileInfo info(path);
    if (info.isExecutable())
        return true;
    static const QStringList runnable = {
        QStringLiteral("application/x-executable"),    QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-desktop"),       QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/x-msi"),
        QStringLiteral("application/x-perl"),          QStringLiteral("text/x-python"),
        QStringLiteral("application/x-java-archive"),  QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-executable-script"),
    };
    const QMimeDatabase database;
    // By name and by content: a script renamed to .txt still starts with "#!".
    const QList<QMimeType> types = {database.mimeTypeForFile(info, QMimeDatabase::MatchExtension),
                                    database.mimeTypeForFile(info, QMimeDatabase::MatchContent)};
    for (const QMimeType &type : types) {
        for (const QString &kind : runnable) {
            // Inheritance also catches types derived from a listed one, which comparing names
            // would miss.
            if (type.inherits(kind))
                return true;
        }
    }
    return false;
}

QString AttachmentDownload::folderOf(const QString &attachmentId) const
{
    const std::optional<ApiAccount> account = m_api.currentAccount();
    // Without a row id there is nothing to tell the account's folder from another's, so it gets
    // none and preparePath fails in turn.
    if (!isPlainName(attachmentId, 64) || !account || !account->rowId)
        return {};
    // Row ids are never reused; the site keeps apart rows of two databases sharing the folder.
    const QString owner = QString::number(*account->rowId) + QLatin1Char('-') + md5Of(account->baseUrl);
    // Row 3 and attachment "10042" give the folder "3-", the digest of the base URL, then "/10042"
    // under the downloads directory.
    return QDir(m_downloadsDirectory).filePath(owner + QLatin1Char('/') + attachmentId);
}

QString AttachmentDownload::preparePath(const QString &attachmentId, const QString &fileName) const
{
    const QString folder = folderOf(attachmentId);
    // mkpath also succeeds when the folder exists, so a repeated download gets the same path.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QDir(folder).filePath(md5NameKeepExt(fileName));
}

// handlers can be a reference because both callers hold it in their own coroutine frame while they
// await this one.
QCoro::Task<Result<QString>> AttachmentDownload::fetchInto(HeaderMap headers, const Handlers &handlers, QString path,
                                                           QString url, Source source)
{
    // Existence alone counts as downloaded: the URL and headers go unused and onProgress does not
    // run.
    if (QFileInfo::exists(path))
        co_return path;
    // The total must be positive, which also keeps the division defined: 512 of 2048 bytes reports
    // 0.25.
    std::function<void(qint64, qint64)> progress = [onProgress = handlers.onProgress](qint64 received, qint64 total) {
        if (total > 0 && onProgress)
            onProgress(double(received) / double(total));
    };
    DownloadScope scope;
    scope.serviceHeadersOnly = source == Source::Service;
    scope.stopWith = handlers.owner;
    co_return co_await m_api.downloadRequest(url, headers, path, std::move(progress), scope);
}

QCoro::Task<Result<QString>> AttachmentDownload::fetchAttachment(HeaderMap headers, Handlers handlers,
                                                                 QString attachmentId, QString fileName,
                                                                 QString url, Source source)
{
    if (handlers.onStart)
        handlers.onStart();
    const QString path = preparePath(attachmentId, fileName);
    // onStart has run by now but onDone will not follow, so the returned error is the caller's
    // sign that the operation ended.
    if (path.isEmpty())
        co_return ErrorDataModel{500, QStringLiteral("Cannot prepare the downloads folder")};
    Result<QString> fetched = co_await fetchInto(std::move(headers), handlers, path, url, source);
    if (handlers.onDone)
        handlers.onDone();
    co_return fetched;
}

QCoro::Task<Result<QString>> AttachmentDownload::downloadAttachmentWithProgress(HeaderMap headers,
                                                                                Handlers handlers,
                                                                                QString attachmentId,
                                                                                QString fileName, QString url,
                                                                                Source source)
{
    if (handlers.onStart)
        handlers.onStart();
    const QString path = preparePath(attachmentId, fileName);
    if (path.isEmpty())
        co_return ErrorDataModel{500, QStringLiteral("Cannot prepare the downloads folder")};
    const Result<QString> fetched = co_await fetchInto(std::move(headers), handlers, path, url, source);
    // Leaves before openSafely, which needs a file at the path; onDone has to be called here as
    // well.
    if (fetched.isError()) {
        if (handlers.onDone)
            handlers.onDone();
        co_return fetched.error();
    }
    // onDone waits for this step, so the operation still counts as running while the user is being
    // asked.
    const std::optional<QString> failure = co_await openSafely(path, fileName.trimmed());
    if (handlers.onDone)
        handlers.onDone();
    // The file stays: whoever shows the failure can say where to find it.
    if (failure)
        co_return ErrorDataModel{500, QStringLiteral("%1. It is saved as %2").arg(*failure, QDir::toNativeSeparators(path))};
    co_return path;
}

QCoro::Task<std::optional<QString>> AttachmentDownload::openSafely(QString path, QString shownName)
{
    if (mayRun(path)) {
        const QString title = QStringLiteral("Open file");
        const QString message = QStringLiteral("%1 is a program or script. Open it anyway?").arg(shownName);
        const DialogButtons buttons{QStringLiteral("cancel"), QStringLiteral("open")};
        const Dialogs::Answer answer = co_await m_dialogs.alertDialog(title, message, buttons);
        // Declining is not a failure: the caller gets the path as after a normal opening, and the
        // file stays in its folder.
        if (answer != Dialogs::Answer::Submitted)
            co_return std::nullopt;
    }
    co_return m_opener.open(path);
}
