#pragma once

#include "core_widgets/fields/models/picked_attachment.h"
#include "network/app_service/result.h"
#include "platform/file_picker.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QFuture>
#include <QPromise>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AttachmentsApiCalls;
class Toasts;

/// One opening of the attachment sheet: the files collected from the
/// desktop's file dialog, drops and voice notes, and either an upload pass
/// that sends them to the issue one after another, or the hand-back of the
/// collected files to the caller.
class AttachmentSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the screens that collect attachments")
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool hasFailures READ hasFailures NOTIFY changed)
    Q_PROPERTY(bool dragHovering READ dragHovering WRITE setDragHovering NOTIFY changed)
    /// The translation key of the primary button.
    Q_PROPERTY(QString uploadText READ uploadText CONSTANT)
    /// Photos and videos can be taken: the desktop has a camera.
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
    /// Images can be edited before they are sent.
    Q_PROPERTY(bool canEditImages READ canEditImages CONSTANT)

public:
    struct Options
    {
        QString issueKey;
        /// The caller's files: shown at once, and returned grown by what was picked.
        std::optional<QList<PickedAttachment>> attachmentsToShare;
        /// Files the sheet starts with and uploads like picked ones (files shared into the app).
        QStringList filesToUpload;
        /// Only collect and return the files; the caller uploads them.
        bool returnAttachments = false;
        QString uploadText = QStringLiteral("upload");
        std::function<void()> updateAttachmentFiled;
        std::function<void()> updateSingleIssueCard;
        /// Called with each file uploaded.
        std::function<void(const PickedAttachment &)> updateToolbar;
        /// Set when the files go to an Assets object instead of the issue:
        /// uploads one file, true when the object took it.
        std::function<QCoro::Task<Result<bool>>(QString path)> uploadToAsset;
        /// The Assets object the files go to; the opener turns it into uploadToAsset.
        struct AssetObject
        {
            QString mediaClientId;
            QString mediaToken;
            QString objectId;
            QString workspaceId;
        };
        std::optional<AssetObject> asset;
        /// Takes a photo (false) or a video (true) with the camera: the
        /// file's path, empty when the user took none. Unset without a camera.
        std::function<QCoro::Task<QString>(bool video)> capture;
        /// The image editor: the picture's bytes in, the edited JPEG out, none when left unchanged.
        std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray bytes)> editImage;
        /// The app's own folder for edited pictures.
        QString editedImagesFolder;
        /// The analytics event of each action, by key.
        std::function<void(const QString &)> logEvent;
        std::function<QString(const QString &key)> translate;
    };

    AttachmentSheet(AttachmentsApiCalls &calls, FilePicker &picker, Toasts &toasts, Options options,
                    QObject *parent = nullptr);
    ~AttachmentSheet() override;

    /// The collected files when they are handed back, else empty; completes
    /// at the latest when the sheet closes.
    QCoro::Task<QList<PickedAttachment>> result();

    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void takeVideo();
    Q_INVOKABLE void attachPhotos();
    Q_INVOKABLE void selectVideo();
    Q_INVOKABLE void attachFile();
    /// Files dropped onto the strip.
    Q_INVOKABLE void dropFiles(const QList<QUrl> &urls);
    /// A finished voice note.
    void addRecording(const QString &path);
    Q_INVOKABLE void deleteAt(int index);
    /// The tile's edit action: images not yet uploaded go to the editor, and
    /// an edited one takes the place of its file.
    Q_INVOKABLE void editAt(int index);
    /// The primary button.
    Q_INVOKABLE void upload();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void cancel();
    /// However the sheet went away (dismissed too): the result completes.
    Q_INVOKABLE void close();

    const QList<PickedAttachment> &picked() const { return m_picked; }
    QVariantList tiles() const;
    int count() const { return int(m_picked.size()); }
    bool hasFailures() const { return m_hasFailures; }
    bool dragHovering() const { return m_dragHovering; }
    void setDragHovering(bool hovering);
    QString uploadText() const { return m_options.uploadText; }
    bool hasCamera() const { return bool(m_options.capture); }
    bool canEditImages() const { return bool(m_options.editImage); }

    /// Writes an edited picture to a new file of its own in `folder`; the
    /// path, or the empty text when it could not be written.
    static QString storeEditedImage(const QByteArray &jpeg, const QString &folder);
    bool isClosed() const { return m_closed; }

    /// The format word of a picked file: the text after the last "." of its
    /// name, or the whole name without one.
    static QString extensionOf(const QString &fileName);
    /// The MIME major type by name, or the fallback when unknown.
    static QString kindOf(const QString &path, const QString &fallback);

Q_SIGNALS:
    void changed();
    /// The view closes the sheet; its owner drops it later (deleteLater),
    /// never from inside this signal.
    void closed();

private:
    QCoro::Task<> shoot(QString event, bool video);
    QCoro::Task<> edit(int key);
    QCoro::Task<> pick(QString event, FilePicker::Kind kind, std::function<PickedAttachment(const QString &)> make);
    QCoro::Task<> uploadPass();
    /// Sends one file: 200 when it was taken, else what the call answered (false for an error).
    QCoro::Task<QVariant> uploadOne(QString path);
    PickedAttachment made(const QString &path, QString kind, QString type);
    void append(QList<PickedAttachment> files);
    void log(const QString &event) const;
    void complete(QList<PickedAttachment> files);

    AttachmentsApiCalls &m_calls;
    FilePicker &m_picker;
    // The app's toasts; gone with the app, when an upload may still be answered.
    QPointer<Toasts> m_toasts;
    Options m_options;
    QList<PickedAttachment> m_picked;
    int m_uploadedCount = 0;
    int m_nextKey = 1;
    bool m_hasFailures = false;
    bool m_dragHovering = false;
    bool m_closed = false;
    bool m_passRunning = false;
    std::optional<QPromise<QList<PickedAttachment>>> m_result;
    QFuture<QList<PickedAttachment>> m_future;
};
