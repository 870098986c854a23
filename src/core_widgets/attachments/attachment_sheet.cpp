/*
 * Gathers files from dialogs, camera, drops and recordings in m_picked, then either hands them
 * back through a promise or uploads them one at a time. Each file gets a key from m_nextKey, and a
 * coroutine finds its file again by that key after a wait, because rows can move or vanish
 * meanwhile. The coroutines that change the list also hold a QPointer to the sheet and test it
 * before they touch a member. The first complete() decides the result, so files have to be handed
 * over before close(), which completes with an empty list.
 */
#include "core_widgets/attachments/attachment_sheet.h"

#include "core/navigation/toasts.h"
#include "network/extensions/attachments/attachments_api_calls.h"

#include <QCoroFuture>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryFile>

#include <boost/json/object.hpp>

AttachmentSheet::AttachmentSheet(AttachmentsApiCalls &calls, FilePicker &picker, Toasts &toasts, Options options,
                                 QObject *parent)
    : QObject(parent)
    , m_calls(calls)
    , m_picker(picker)
    , m_toasts(&toasts)
    , m_options(std::move(options))
{
    // The caller's files get new keys, so no two rows share one whatever values they came with.
    if (m_options.attachmentsToShare) {
        m_picked = *m_options.attachmentsToShare;
        for (PickedAttachment &file : m_picked)
            file.key = m_nextKey++;
    }
    for (const QString &path : std::as_const(m_options.filesToUpload))
        m_picked << made(path, kindOf(path, QString()), extensionOf(QFileInfo(path).fileName()));
    // The future is taken now because complete() resets m_result, while result() may be called
    // after that.
    m_result.emplace();
    m_result->start();
    m_future = m_result->future();
}

AttachmentSheet::~AttachmentSheet()
{
    // Ends the wait of anyone still holding the result when the sheet is deleted without close().
    complete({});
}

QCoro::Task<QList<PickedAttachment>> AttachmentSheet::result()
{
    // The coroutine waits on its own copy of the future, which stays valid if the sheet is deleted
    // meanwhile.
    QFuture<QList<PickedAttachment>> future = m_future;
    co_return co_await future;
}

QString AttachmentSheet::extensionOf(const QString &fileName)
{
    // "a.tar.gz" gives "gz", "README" gives "README", and a name ending in a dot gives the empty
    // text.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

QString AttachmentSheet::kindOf(const QString &path, const QString &fallback)
{
    // Goes by the name alone and does not read the file: "photo.png" is image/png and gives
    // "image". The database's default type means that the extension is unknown, so it takes the
    // fallback as well.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return fallback;
    return type.name().section(QLatin1Char('/'), 0, 0);
}

PickedAttachment AttachmentSheet::made(const QString &path, QString kind, QString type)
{
    PickedAttachment file;
    file.file = path;
    file.kind = std::move(kind);
    file.type = std::move(type);
    file.name = QFileInfo(path).fileName();
    file.fileSize = QFileInfo(path).size();
    file.key = m_nextKey++;
    return file;
}

void AttachmentSheet::takePhoto()
{
    shoot(QStringLiteral("attachmentsTakePhoto"), false);
}

void AttachmentSheet::takeVideo()
{
    shoot(QStringLiteral("attachmentTakeVideo"), true);
}

QCoro::Task<> AttachmentSheet::shoot(QString event, bool video)
{
    log(event);
    if (!m_options.capture)
        co_return;
    QPointer<AttachmentSheet> alive(this);
    auto capture = m_options.capture(video);
    const QString path = co_await std::move(capture);
    // The sheet can be deleted or closed while the camera is open. alive is tested first, since
    // m_closed can be read only while the sheet exists.
    if (!alive || m_closed || path.isEmpty())
        co_return;
    append({video ? made(path, QStringLiteral("video"), QStringLiteral("mp4"))
                  : made(path, QStringLiteral("image"), QStringLiteral("image"))});
}

void AttachmentSheet::editAt(int index)
{
    if (index < 0 || index >= m_picked.size() || !m_options.editImage)
        return;
    const PickedAttachment &file = m_picked[index];
    // Either word marks an image, because attachPhotos() sets the type to "image" even when the
    // kind found by extension differs. A file being sent is refused, as its path would change
    // under the running upload.
    if (file.isUploaded() || file.uploading
        || (file.type != QLatin1String("image") && file.kind != QLatin1String("image")))
        return;
    edit(file.key);
}

QCoro::Task<> AttachmentSheet::edit(int key)
{
    QPointer<AttachmentSheet> alive(this);
    const auto at = [this](int wanted) {
        for (qsizetype index = 0; index < m_picked.size(); ++index) {
            if (m_picked[index].key == wanted)
                return index;
        }
        return qsizetype(-1);
    };
    // The lookup cannot fail here: the task runs at once up to its first wait, and editAt() has
    // just checked the row.
    QFile source(m_picked[at(key)].file);
    if (!source.open(QIODevice::ReadOnly))
        co_return;
    auto editing = m_options.editImage(source.readAll());
    const std::optional<QByteArray> edited = co_await std::move(editing);
    if (!alive || m_closed || !edited)
        co_return;
    // Looked up again, because the tile may have been deleted or moved while the editor was open.
    const qsizetype index = at(key);
    const QString path = storeEditedImage(*edited, m_options.editedImagesFolder);
    if (index < 0 || path.isEmpty())
        co_return;
    // The same tile on the new file; it has no name or size of its own and measures the file.
    PickedAttachment &file = m_picked[index];
    file.file = path;
    file.name.clear();
    file.fileSize = -1;
    file.uploading = false;
    file.uploaded = false;
    Q_EMIT changed();
}

QString AttachmentSheet::storeEditedImage(const QByteArray &jpeg, const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    // A name of its own in the app's folder: never a guessed name another program could have placed.
    QTemporaryFile out(QDir(folder).filePath(QStringLiteral("image_XXXXXX.jpg")));
    // A short write counts as a failure. Auto-remove is still on at this point, so a file that was
    // not fully written is deleted when out goes out of scope.
    if (!out.open() || out.write(jpeg) != jpeg.size() || !out.flush())
        return {};
    out.setAutoRemove(false);
    return out.fileName();
}

void AttachmentSheet::attachPhotos()
{
    pick(QStringLiteral("AttachmentAttachPhoto"), FilePicker::Kind::Images, [this](const QString &path) {
        // The fallback covers names whose extension says nothing, such as a photo without one.
        return made(path, kindOf(path, QStringLiteral("image")), QStringLiteral("image"));
    });
}

void AttachmentSheet::selectVideo()
{
    pick(QStringLiteral("attachmentSelectVideo"), FilePicker::Kind::Videos, [this](const QString &path) {
        return made(path, QStringLiteral("video"), extensionOf(QFileInfo(path).fileName()));
    });
}

void AttachmentSheet::attachFile()
{
    pick(QStringLiteral("attachmentAttachFile"), FilePicker::Kind::Any, [this](const QString &path) {
        return made(path, kindOf(path, QString()), extensionOf(QFileInfo(path).fileName()));
    });
}

// Shared path of the three dialog actions. make is taken by value so that it lives in the
// coroutine through the dialog; it captures the sheet, so it may run only after the alive test.
QCoro::Task<> AttachmentSheet::pick(QString event, FilePicker::Kind kind,
                                    std::function<PickedAttachment(const QString &)> make)
{
    log(event);
    QPointer<AttachmentSheet> alive(this);
    const QStringList paths = co_await m_picker.pickFiles(kind, true);
    if (!alive || m_closed)
        co_return;
    // Built as one list so that the view gets a single changed() for the whole selection; a dialog
    // that returns no paths changes nothing.
    QList<PickedAttachment> pending;
    for (const QString &path : paths)
        pending << make(path);
    append(std::move(pending));
}

void AttachmentSheet::dropFiles(const QList<QUrl> &urls)
{
    setDragHovering(false);
    QList<PickedAttachment> dropped;
    for (const QUrl &url : urls) {
        // A link dragged from a browser has no local path to upload.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // The path from its last dot on, the dot kept; nothing without one.
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        dropped << made(path, kindOf(path, QString()), dot < 0 ? QString() : path.mid(dot));
    }
    append(std::move(dropped));
}

void AttachmentSheet::addRecording(const QString &path)
{
    append({made(path, QStringLiteral("audio"), QStringLiteral("m4a"))});
}

void AttachmentSheet::append(QList<PickedAttachment> files)
{
    if (files.isEmpty())
        return;
    m_picked.append(std::move(files));
    Q_EMIT changed();
}

void AttachmentSheet::deleteAt(int index)
{
    // A row that no longer exists is ignored. Deleting during an upload is allowed: the pass
    // notices that the key is gone and goes on with the next file.
    if (index < 0 || index >= m_picked.size())
        return;
    m_picked.removeAt(index);
    Q_EMIT changed();
}

void AttachmentSheet::upload()
{
    log(QStringLiteral("attachmentUpload"));
    // Comes before the empty test: a caller that passed files in also gets an empty list back when
    // the user deleted them all.
    if (m_options.attachmentsToShare) {
        complete(m_picked);
        close();
        return;
    }
    if (m_picked.isEmpty())
        return;
    if (m_options.returnAttachments) {
        complete(m_picked);
        close();
        return;
    }
    uploadPass();
}

void AttachmentSheet::retry()
{
    if (!m_picked.isEmpty())
        uploadPass();
}

void AttachmentSheet::cancel()
{
    log(QStringLiteral("attachmentCancel"));
    // Puts the caller's own list back on show, but the result is still empty, because close()
    // completes it with nothing.
    m_picked = m_options.attachmentsToShare.value_or(QList<PickedAttachment>());
    Q_EMIT changed();
    close();
}

void AttachmentSheet::close()
{
    complete({});
    if (m_closed)
        return;
    // Set before the signal, so a close() called from a handler stops at the test above instead of
    // emitting again.
    m_closed = true;
    Q_EMIT closed();
}

QCoro::Task<> AttachmentSheet::uploadPass()
{
    // A second tap while a pass runs would send the same files twice.
    if (m_passRunning)
        co_return;
    m_passRunning = true;
    QPointer<AttachmentSheet> alive(this);
    int failedCount = 0;
    // The pass works on the keys present at its start. Files added while it runs wait for the next
    // upload() or retry().
    QList<int> keys;
    for (const PickedAttachment &file : std::as_const(m_picked)) {
        if (!file.isUploaded())
            keys << file.key;
    }
    const auto indexOf = [this](int key) {
        for (qsizetype index = 0; index < m_picked.size(); ++index) {
            if (m_picked[index].key == key)
                return index;
        }
        return qsizetype(-1);
    };
    for (int key : keys) {
        qsizetype index = indexOf(key);
        if (index < 0)
            continue;
        m_picked[index].uploading = true;
        m_picked[index].uploaded = false;
        Q_EMIT changed();

        // Copied out, since the row may move or go while the answer is awaited.
        const QString path = m_picked[index].file;
        const QVariant status = co_await uploadOne(path);
        // An answer that comes after the sheet or the app it belongs to has gone touches nothing.
        if (!alive || !m_toasts)
            co_return;
        // A file deleted during its upload counts neither as uploaded nor as failed.
        index = indexOf(key);
        if (index < 0)
            continue;
        // uploadOne() turns every accepted answer into the number 200, so this one comparison
        // serves both issues and Assets objects.
        const bool success = status == QVariant(200);
        PickedAttachment &file = m_picked[index];
        file.uploadStatus = status;
        file.uploading = false;
        // Set after a refused upload too; uploadStatus tells the two apart.
        file.uploaded = true;
        if (success) {
            // The callback gets a reference into m_picked, so it must not add or remove files
            // while it runs.
            if (m_options.updateToolbar)
                m_options.updateToolbar(file);
            ++m_uploadedCount;
        } else {
            ++failedCount;
        }
        // failedCount starts at 0 in each pass, so on a retry the flag drops when the first file
        // succeeds.
        m_hasFailures = failedCount > 0;
        Q_EMIT changed();
        // m_uploadedCount runs across passes: with 3 files and 1 failure it stops at 2 and the
        // sheet stays open; a successful retry makes it 3 and closes it. The toast and the
        // callbacks below still run after close(), provided its handlers left the sheet alive.
        if (success && m_uploadedCount >= m_picked.size()) {
            close();
            if (!alive)
                co_return;
        }
    }
    m_passRunning = false;
    const qsizetype total = m_picked.size();
    const QString word = m_options.translate ? m_options.translate(QStringLiteral("attachmentsToast"))
                                             : QStringLiteral("attachments uploaded");
    // With 3 files and 1 failure this reads "2 / 3" and then the word.
    m_toasts->show(QStringLiteral("%1 / %2 %3").arg(total - failedCount).arg(total).arg(word));
    if (m_options.updateSingleIssueCard)
        m_options.updateSingleIssueCard();
    if (m_options.updateAttachmentFiled)
        m_options.updateAttachmentFiled();
}

QCoro::Task<QVariant> AttachmentSheet::uploadOne(QString path)
{
    if (m_options.uploadToAsset) {
        auto upload = m_options.uploadToAsset(std::move(path));
        const Result<bool> taken = co_await std::move(upload);
        // An error and a refusal by the object both end as false.
        if (!taken.hasValue())
            co_return QVariant(false);
        co_return taken.value() ? QVariant(200) : QVariant(false);
    }
    boost::json::object entry;
    entry["data"] = path.toStdString();
    // A local copy outlasts the sheet, should it be deleted during the wait.
    const QString issueKey = m_options.issueKey;
    const Result<QString> answer = co_await m_calls.uploadAttachments(std::move(entry), issueKey);
    if (!answer.hasValue())
        co_return QVariant(false);
    // Any other answer is kept as text and becomes the file's uploadStatus.
    if (answer.value() == QLatin1String("200") || answer.value() == QLatin1String("201"))
        co_return QVariant(200);
    co_return QVariant(answer.value());
}

QVariantList AttachmentSheet::tiles() const
{
    QVariantList out;
    for (const PickedAttachment &file : m_picked)
        out << file.toTile();
    return out;
}

void AttachmentSheet::setDragHovering(bool hovering)
{
    // changed() is shared by all the changing properties and makes the view read the tiles again,
    // so an unchanged value must not emit it.
    if (m_dragHovering != hovering) {
        m_dragHovering = hovering;
        Q_EMIT changed();
    }
}

void AttachmentSheet::log(const QString &event) const
{
    if (m_options.logEvent)
        m_options.logEvent(event);
}

void AttachmentSheet::complete(QList<PickedAttachment> files)
{
    // Empty after the first call, so the later ones from close() and the destructor do nothing.
    if (!m_result)
        return;
    // The result goes in before finish(), because a waiter is woken by the finish and then reads
    // the value.
    m_result->addResult(std::move(files));
    m_result->finish();
    m_result.reset();
}
