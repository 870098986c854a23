/*
 * Registers the sheet, camera and editor screens and runs each as a navigation that a coroutine
 * waits for. attachmentBottomSheet() fills in options the caller left unset, creates the sheet
 * with its voice recorder, shows them, and closes both before it reads the files. uploadToIssue()
 * builds on it and announces which of its files went up. The callbacks placed in the options use
 * this object and its services, so these must outlive an open sheet.
 */
#include "core_widgets/attachments/attachment_sheet_opener.h"

#include "core/navigation/navigator.h"
#include "core_widgets/attachments/image_edit_session.h"
#include "core_widgets/attachments/voice_note_recorder.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "platform/audio_recorder.h"

#include <QPointer>

#include <memory>

const QString &AttachmentSheetOpener::screenName()
{
    static const QString name = QStringLiteral("attachmentSheet");
    return name;
}

const QString &AttachmentSheetOpener::cameraScreenName()
{
    static const QString name = QStringLiteral("cameraCapture");
    return name;
}

const QString &AttachmentSheetOpener::editorScreenName()
{
    static const QString name = QStringLiteral("imageEditor");
    return name;
}

AttachmentSheetOpener::AttachmentSheetOpener(Services services)
    : m_services(std::move(services))
{
    // An opener created later on the same navigator finds the names registered and leaves them as
    // they are.
    if (!m_services.navigator.hasScreen(screenName()))
        m_services.navigator.registerScreen(screenName(),
                                            QUrl(QStringLiteral("qrc:/Trelliq/CoreWidgets/qml/AttachmentSheetView.qml")));
    if (!m_services.navigator.hasScreen(cameraScreenName()))
        m_services.navigator.registerScreen(cameraScreenName(),
                                            QUrl(QStringLiteral("qrc:/Trelliq/CoreWidgets/qml/CameraCaptureScreen.qml")));
    if (!m_services.navigator.hasScreen(editorScreenName()))
        m_services.navigator.registerScreen(editorScreenName(),
                                            QUrl(QStringLiteral("qrc:/Trelliq/CoreWidgets/qml/ImageEditorScreen.qml")));
}

QCoro::Task<bool> AttachmentSheetOpener::uploadToIssue(QString issueKey, QStringList files)
{
    AttachmentSheet::Options options;
    options.issueKey = issueKey;
    options.filesToUpload = files;
    // Told at the end of each upload pass, even one that left failures beside what it sent.
    auto uploaded = std::make_shared<bool>(false);
    options.updateSingleIssueCard = [uploaded] { *uploaded = true; };
    // Shared with the callback, because the sheet that holds it goes with deleteLater and can
    // outlast this coroutine.
    auto sent = std::make_shared<QStringList>();
    options.updateToolbar = [sent, files](const PickedAttachment &file) {
        // The sheet reports each successful upload, including files the user added there; only
        // those passed in by the caller are collected.
        if (files.contains(file.file))
            *sent << file.file;
    };
    auto shown = attachmentBottomSheet(std::move(options));
    co_await std::move(shown);
    m_attached.tell(issueKey, *sent);
    co_return *uploaded;
}

QCoro::Task<std::optional<QByteArray>> AttachmentSheetOpener::editImage(QByteArray bytes)
{
    // deleteLater: the page may still show it while it is taken down.
    auto *session = new ImageEditSession(bytes, m_services.cacheDirectory);
    // Bytes that give no valid session open no editor, and the sheet keeps its file as if nothing
    // had been edited.
    if (!session->isValid()) {
        session->deleteLater();
        co_return std::nullopt;
    }
    const QVariantMap arguments{{QStringLiteral("session"), QVariant::fromValue(session)}};
    auto edited = m_services.navigator.pushForResult(editorScreenName(), arguments);
    const QVariant answer = co_await std::move(edited);
    std::optional<QByteArray> jpeg;
    // Leaving the page with any answer other than "done" gives no picture. The JPEG is read before
    // the session is released.
    if (answer.toString() == QLatin1String("done"))
        jpeg = session->jpeg();
    session->deleteLater();
    co_return jpeg;
}

QCoro::Task<QString> AttachmentSheetOpener::capture(bool video)
{
    const QVariantMap arguments{{QStringLiteral("video"), video}, {QStringLiteral("folder"), m_services.cacheDirectory}};
    auto taken = m_services.navigator.pushForResult(cameraScreenName(), arguments);
    const QVariant path = co_await std::move(taken);
    // An empty answer becomes the empty text, which the sheet's shoot() takes as nothing captured.
    co_return path.toString();
}

QCoro::Task<QList<PickedAttachment>> AttachmentSheetOpener::attachmentBottomSheet(AttachmentSheet::Options options)
{
    Navigator &navigator = m_services.navigator;
    // Copied now, because options is moved into the sheet below and the recorder needs the
    // callback as well.
    const std::function<void(const QString &)> logEvent = options.logEvent;
    // A capture function set by the caller wins. Without one and without a camera it stays unset,
    // and the sheet then reports hasCamera() as false.
    if (!options.capture && m_services.hasCamera && m_services.hasCamera())
        options.capture = [this](bool video) { return capture(video); };
    if (options.asset && !options.uploadToAsset) {
        AssetApiCalls &assets = m_services.assets;
        // The object's ids are copied into the lambda, as it runs long after options has been
        // moved away; the API service is held by reference only.
        options.uploadToAsset = [&assets, object = *options.asset](QString path) {
            return assets.uploadAssetAttachment(object.mediaClientId, std::move(path), object.mediaToken,
                                                object.objectId, object.workspaceId);
        };
    }
    if (!options.editImage)
        options.editImage = [this](QByteArray bytes) { return editImage(std::move(bytes)); };
    if (options.editedImagesFolder.isEmpty())
        options.editedImagesFolder = m_services.cacheDirectory;
    // Both go with deleteLater: the sheet's view may still read them while it is taken down.
    auto *sheet = new AttachmentSheet(m_services.calls, m_services.picker, m_services.toasts, std::move(options));
    std::shared_ptr<AudioRecorder> microphone = m_services.makeRecorder();
    // The recorder and the sheet are deleted separately, so a finished note first checks that the
    // sheet still exists.
    const QPointer<AttachmentSheet> alive(sheet);
    auto *recorder = new VoiceNoteRecorder(
        m_services.clock, *microphone, m_services.dialogs,
        VoiceNoteRecorder::Options{m_services.cacheDirectory,
                                   [alive](const QString &path) {
                                       if (alive)
                                           alive->addRecording(path);
                                   },
                                   m_services.openSettings, logEvent});
    // The sheet closes itself after an upload, a hand-back or Cancel.
    QObject::connect(sheet, &AttachmentSheet::closed, &navigator, [&navigator] {
        // closed() is also emitted by the close() further down, after a dismissal has already
        // removed the screen. Without the name test that would pop whatever page is on top by
        // then.
        if (navigator.currentName() == screenName())
            navigator.pop();
    });
    SheetOptions shape;
    shape.title = QStringLiteral("Attachments");
    shape.dialogMinHeight = 250;
    shape.padding = 0;
    shape.showDragHandle = false;
    shape.showTitleBar = false;
    shape.useSafeArea = true;
    shape.showDialogOnTablet = true;
    const QVariantMap arguments{{QStringLiteral("sheet"), QVariant::fromValue(sheet)},
                                {QStringLiteral("recorder"), QVariant::fromValue(recorder)}};
    auto shown = navigator.showDialogOrBottomSheet(screenName(), arguments, shape);
    co_await std::move(shown);
    // However it closed: a running note is dropped, the result completes.
    recorder->sheetClosed();
    // Comes before result(): after a plain dismissal nothing else would complete it, and the wait
    // below would not end. Files that upload() handed back earlier remain the answer.
    sheet->close();
    auto result = sheet->result();
    QList<PickedAttachment> files = co_await std::move(result);
    // The microphone is released with the voice-note side, which may still be stopping it.
    QObject::connect(recorder, &QObject::destroyed, [microphone] {});
    // The recorder was given the microphone by reference; the copy captured in the connection
    // above keeps it alive until the recorder is destroyed.
    recorder->deleteLater();
    sheet->deleteLater();
    co_return files;
}
