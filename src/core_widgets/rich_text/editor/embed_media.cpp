/*
 * Loads pictures and plays voice notes and videos for embeds, each keyed by its source string. A
 * request first has its source sorted into a kind, and a local file the document does not own is
 * turned into a refused one before anything is read. Pictures arrive later and are announced by
 * changed(), so a caller asks again on its next draw. Videos each get their own player, while all
 * voice notes share one. setServices() has to come before pictures can load.
 */
#include "core_widgets/rich_text/editor/embed_media.h"

#include "core_widgets/rich_text/embed_sources.h"
#include "core_widgets/rich_text/own_files.h"

#include "platform/url_opener.h"

#include <QAudioOutput>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

QString localPathOf(const QString &source)
{
    const QUrl url(source);
    return url.isLocalFile() ? url.toLocalFile() : source;
}

} // namespace

EmbedMedia::EmbedMedia(const OwnFiles &ownFiles, QObject *parent)
    : QObject(parent)
    , m_ownFiles(ownFiles)
{
}

EmbedMedia::~EmbedMedia() = default;

void EmbedMedia::setServices(Services services)
{
    m_services = std::move(services);
    m_hasServices = true;
}

// The pointer leads into the picture table, which a later insert may rearrange, so use it at once
// and do not keep it.
const QImage *EmbedMedia::picture(const QString &source)
{
    const auto found = m_pictures.constFind(source);
    if (found != m_pictures.constEnd())
        return &found.value();
    // Without services the source is not marked as asked, so a later call can still start the
    // load. Once marked, it is never loaded again, even after a failure; otherwise each redraw
    // would start another load.
    if (m_hasServices && !m_asked.contains(source)) {
        m_asked.insert(source);
        load(source);
    }
    return nullptr;
}

ImageSourceKind EmbedMedia::imageKindOf(const QString &source) const
{
    // A document from a server may name any file of the device, another
    // account's download among them: only what the editor wrote for it is read.
    const ImageSourceKind kind = imageSourceKind(source, m_services.appFolders);
    return kind == ImageSourceKind::LocalFile && !m_ownFiles.holds(source) ? ImageSourceKind::Refused : kind;
}

VideoSourceKind EmbedMedia::videoKindOf(const QString &source) const
{
    const VideoSourceKind kind = videoSourceKind(source, m_services.appFolders);
    return kind == VideoSourceKind::LocalFile && !m_ownFiles.holds(source) ? VideoSourceKind::Refused : kind;
}

// Every path hands its result to the same step, which drops a null image, so a failed load leaves
// the picture absent and causes no redraw.
void EmbedMedia::load(const QString &source)
{
    const auto arrived = [this, source](const QImage &image) {
        if (image.isNull())
            return;
        m_pictures.insert(source, image);
        Q_EMIT changed();
    };
    switch (imageKindOf(source)) {
    case ImageSourceKind::Network:
        if (m_services.loadPicture)
            m_tasks.run(m_services.loadPicture(source), [arrived](const std::optional<QImage> &image) {
                if (image)
                    arrived(*image);
            });
        return;
    case ImageSourceKind::Base64:
        // Drawn once the text is laid out, so the picture comes in after this draw.
        QMetaObject::invokeMethod(this, [arrived, source] {
            arrived(QImage::fromData(QByteArray::fromBase64(standardizeImageUrl(source).toLatin1())));
        }, Qt::QueuedConnection);
        return;
    case ImageSourceKind::Asset:
        QMetaObject::invokeMethod(this, [arrived, source] { arrived(QImage(QStringLiteral(":/") + source)); },
                                  Qt::QueuedConnection);
        return;
    case ImageSourceKind::LocalFile:
        QMetaObject::invokeMethod(this, [arrived, source] { arrived(QImage(localPathOf(source))); },
                                  Qt::QueuedConnection);
        return;
    case ImageSourceKind::Refused:
        return;
    }
}

// There is one state for all notes, so while one plays, a tap on any note pauses it, whatever path
// is given. The next tap then plays the note that was tapped.
void EmbedMedia::tapVoice(const QString &path)
{
    if (m_voiceState == VoiceState::Playing) {
        if (m_player)
            m_player->pause();
        m_voiceState = VoiceState::Paused;
        Q_EMIT changed();
        return;
    }
    // Voice notes go through the same check as videos, and only an owned local file is played.
    if (videoKindOf(path) != VideoSourceKind::LocalFile)
        return;
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_audio = new QAudioOutput(this);
        m_audio->setVolume(1.0);
        m_player->setAudioOutput(m_audio);
    }
    const QString file = localPathOf(path);
    // Setting the source again would lose the position, so a paused note that is tapped again
    // skips this and resumes where it was.
    if (m_voicePath != file || m_voiceState == VoiceState::Stopped) {
        m_voicePath = file;
        m_player->setSource(QUrl::fromLocalFile(file));
    }
    m_player->play();
    m_voiceState = VoiceState::Playing;
    Q_EMIT changed();
}

QString EmbedMedia::videoCopyOf(const QString &source) const
{
    // One copy per address, named by its hash: no part of the address names a path.
    const QByteArray hash = QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    // The suffix comes from the path of the address, so a query is left out: clip.mp4?t=1 gives
    // "mp4". It is kept only if it is made of ASCII letters and digits, and at most eight
    // characters of it are used. The hash covers the whole address, query included.
    const QString suffix = QFileInfo(QUrl(source).path()).suffix().left(8);
    const bool plain = !suffix.isEmpty()
        && std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
    return QDir(m_services.videoFolder).filePath(QString::fromLatin1(hash) + (plain ? QLatin1Char('.') + suffix : QString()));
}

// Expects that the source has no player yet, which tapVideo() checks first. The player is stored
// under the embed's source, not the file, so later taps find it.
void EmbedMedia::startVideo(const QString &file, const QString &source)
{
    auto *player = new QMediaPlayer(this);
    auto *audio = new QAudioOutput(player);
    audio->setVolume(1.0);
    player->setAudioOutput(audio);
    // Only a video that cannot be played shows its address: a passing fault of
    // the sound or the picture sink leaves a playing video where it is.
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, source](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            Q_EMIT videoFailed(source);
    });
    m_videoPlayers.insert(source, player);
    player->setSource(QUrl::fromLocalFile(file));
    player->play();
    Q_EMIT videoReady(file, source);
}

void EmbedMedia::tapVideo(const QString &source)
{
    // An existing player answers the tap alone; the source is not sorted or fetched again.
    if (QMediaPlayer *player = videoPlayer(source)) {
        if (player->playbackState() == QMediaPlayer::PlayingState)
            player->pause();
        else
            player->play();
        return;
    }
    switch (videoKindOf(source)) {
    case VideoSourceKind::YouTube:
        if (!m_services.urls || !m_services.urls->open(QUrl(source)))
            Q_EMIT videoFailed(source);
        return;
    case VideoSourceKind::LocalFile:
        startVideo(localPathOf(source), source);
        return;
    case VideoSourceKind::Refused:
        Q_EMIT videoFailed(source);
        return;
    case VideoSourceKind::Network:
        break;
    }
    const QString copy = videoCopyOf(source);
    // A copy from an earlier fetch is played without a new download.
    if (QFileInfo(copy).isFile()) {
        startVideo(copy, source);
        return;
    }
    // A second tap while the download runs is ignored, so two downloads never write the same
    // partial file.
    if (m_fetching.contains(source))
        return;
    if (!m_services.download || !QDir().mkpath(m_services.videoFolder)) {
        Q_EMIT videoFailed(source);
        return;
    }
    // The body goes to a ".part" file and is renamed only when complete, because the check above
    // takes any file at the final path for a whole video.
    const QString partial = copy + QStringLiteral(".part");
    m_fetching.insert(source);
    m_tasks.run(m_services.download(source, partial), [this, source, copy, partial](bool written) {
        // Cleared before the result is looked at, so a tap after a failure can try again.
        m_fetching.remove(source);
        if (!written || !QFile::rename(partial, copy)) {
            QFile::remove(partial);
            Q_EMIT videoFailed(source);
            return;
        }
        startVideo(copy, source);
    }, [partial](bool) { QFile::remove(partial); });
}

std::optional<QSizeF> EmbedMedia::videoSize(const QString &source) const
{
    const auto found = m_videoSizes.constFind(source);
    return found == m_videoSizes.constEnd() ? std::nullopt : std::optional(found.value());
}

void EmbedMedia::setVideoSize(const QString &source, const QSizeF &size)
{
    // An unchanged size must not emit changed(), which would redraw for nothing. An unknown source
    // yields an invalid default size here, so the first real size always passes.
    if (size.isEmpty() || m_videoSizes.value(source) == size)
        return;
    m_videoSizes.insert(source, size);
    Q_EMIT changed();
}
