#pragma once

#include "core/bloc/owned_tasks.h"
#include "core_widgets/rich_text/embed_sources.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

class OwnFiles;
class QAudioOutput;
class QMediaPlayer;
class UrlOpener;

/// The media of one editor's embeds. Pictures of image embeds: web
/// addresses through the account's client (the image loader), base64 data
/// decoded, local files only inside the app's folders and only those the
/// editor wrote or attached for its document. One voice-note player
/// with one play state, shared by every voice note of the editor. A tapped
/// video: a YouTube link opens outside (there is no player for it here), a
/// web video is fetched through the account's client first (Qt's player
/// sends no headers) and played inline from that copy, a local one in place.
class EmbedMedia : public QObject
{
    Q_OBJECT

public:
    enum class VoiceState { Stopped, Playing, Paused };

    struct Services
    {
        std::function<QCoro::Task<std::optional<QImage>>(QString url)> loadPicture;
        /// Writes the address's body to the file; true when it did.
        std::function<QCoro::Task<bool>(QString url, QString file)> download;
        UrlOpener *urls = nullptr;
        /// Where local pictures, voice notes and videos may be read.
        QStringList appFolders;
        /// Where fetched videos are kept.
        QString videoFolder;
    };

    /// `ownFiles`: the document's own files, the only local ones read; it outlives this object.
    explicit EmbedMedia(const OwnFiles &ownFiles, QObject *parent = nullptr);
    ~EmbedMedia() override;

    void setServices(Services services);
    bool hasServices() const { return m_hasServices; }

    /// The picture of an image embed's source once it is in; starts its load the first time.
    const QImage *picture(const QString &source);

    VoiceState voiceState() const { return m_voiceState; }
    /// A voice note's control: plays the note at `path` (in the app's folders only) or pauses.
    void tapVoice(const QString &path);
    /// A video embed: the first tap opens, fetches or plays it by its source;
    /// once its player is made, a tap pauses or plays it again.
    void tapVideo(const QString &source);
    /// The inline player of a video, made on its first tap; null before.
    QMediaPlayer *videoPlayer(const QString &source) const { return m_videoPlayers.value(source); }
    /// A video's own size once its player knows it: the embed takes its shape.
    std::optional<QSizeF> videoSize(const QString &source) const;
    void setVideoSize(const QString &source, const QSizeF &size);

Q_SIGNALS:
    /// A picture came in or the play state changed: the embeds are drawn again.
    void changed();
    /// A video's player was made and plays its local file; `source` is the embed's own address.
    void videoReady(const QString &localFile, const QString &source);
    /// A video could not be opened.
    void videoFailed(const QString &source);

private:
    void load(const QString &source);
    /// The kinds of a source, a local file counting only when it is the document's own.
    ImageSourceKind imageKindOf(const QString &source) const;
    VideoSourceKind videoKindOf(const QString &source) const;
    QString videoCopyOf(const QString &source) const;
    void startVideo(const QString &file, const QString &source);

    const OwnFiles &m_ownFiles;
    Services m_services;
    bool m_hasServices = false;
    QHash<QString, QImage> m_pictures;
    QHash<QString, QSizeF> m_videoSizes;
    QHash<QString, QMediaPlayer *> m_videoPlayers;
    QSet<QString> m_fetching;
    QSet<QString> m_asked;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QString m_voicePath;
    VoiceState m_voiceState = VoiceState::Stopped;
    OwnedTasks m_tasks;
};
