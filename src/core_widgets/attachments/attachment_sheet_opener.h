#pragma once

#include "core_widgets/attachments/attached_files.h"
#include "core_widgets/attachments/attachment_sheet.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class AssetApiCalls;
class AudioRecorder;
class Clock;
class Dialogs;
class Navigator;

/// Opens the attachment sheet: each opening gets its own sheet, voice-note
/// recorder and microphone recorder, shown as a sheet (a dialog on large
/// windows) until it closes itself or is dismissed.
class AttachmentSheetOpener
{
public:
    struct Services
    {
        AttachmentsApiCalls &calls;
        AssetApiCalls &assets;
        FilePicker &picker;
        Toasts &toasts;
        Dialogs &dialogs;
        Navigator &navigator;
        Clock &clock;
        /// A new microphone recorder for each opening.
        std::function<std::unique_ptr<AudioRecorder>()> makeRecorder;
        /// The app's cache folder, where voice notes, photos, videos and edited pictures go.
        QString cacheDirectory;
        /// Opens the app's page of the desktop's privacy settings.
        std::function<void()> openSettings;
        /// Whether the desktop has a camera; none: it has none.
        std::function<bool()> hasCamera;
    };

    static const QString &screenName();
    /// The camera page: takes one photo or video into the cache folder.
    static const QString &cameraScreenName();
    /// The image editor page.
    static const QString &editorScreenName();

    explicit AttachmentSheetOpener(Services services);

    /// The collected files when the sheet hands them back, else empty.
    QCoro::Task<QList<PickedAttachment>> attachmentBottomSheet(AttachmentSheet::Options options);
    /// The sheet of an issue, which uploads its files to it (starting with `files`): true
    /// once an upload ran, so that the opener reads the issue again. Those of `files`
    /// that went up are told to `attached()`.
    QCoro::Task<bool> uploadToIssue(QString issueKey, QStringList files = {});
    AttachedFiles &attached() { return m_attached; }

    /// The editor page's result: the edited JPEG, or none when the user left it unchanged.
    QCoro::Task<std::optional<QByteArray>> editImage(QByteArray bytes);

private:
    /// The camera page's result: the file taken, or the empty text.
    QCoro::Task<QString> capture(bool video);

    Services m_services;
    AttachedFiles m_attached;
};
