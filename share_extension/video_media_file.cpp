/*
 * Builds the record of a copied video by playing it briefly into a sink without a screen.
 * makeVideoMediaFile() first waits for the file to load, takes its length, then seeks, plays until
 * one frame arrives and saves that as a scaled PNG. Both waits go through waitFor(), which runs a
 * local event loop with a time limit. Each failure on the way returns the record as filled so far,
 * so the video is still shared, without a length or a thumbnail.
 */
#include "video_media_file.h"

#include "platform/share_handoff/share_names.h"
#include "platform/share_handoff/share_places.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

// How long a video may take to open and to give its frame.
constexpr int kLoadWaitMs = 10000;
constexpr qint64 kFrameAtMs = 600 * 1000;
constexpr int kThumbnailSide = 360;

// Status changes and frames end the wait only once `done` holds; a player error or the timeout
// ends it at once. The result is `done` asked again at the end, so a condition met at the last
// moment still counts.
bool waitFor(QMediaPlayer &player, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&] { if (done()) loop.quit(); });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(player.videoSink(), &QVideoSink::videoFrameChanged, &loop, [&] { if (done()) loop.quit(); });
    // Asked after the connections are made: a state reached earlier sends no further signal, and
    // the loop would sit out the full time.
    if (done())
        return true;
    timeout.start(kLoadWaitMs);
    loop.exec();
    return done();
}

// Writes PNG data to a new file of its own (never another video's stale one).
bool writeThumbnail(const QImage &frame, const QString &path)
{
    ::unlink(QFile::encodeName(path).constData());
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    QFile file;
    // AutoCloseHandle hands the descriptor to the QFile, which closes it. The longer side becomes
    // 360: a 1440 by 1080 frame is saved as 360 by 270.
    const bool written = file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
        && frame.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&file, "PNG");
    file.close();
    if (!written)
        ::unlink(QFile::encodeName(path).constData());
    return written;
}

} // namespace

void prepareVideoReading()
{
    // The backend stays loaded for the process once a player has asked for it.
    QMediaPlayer player;
}

SharedMediaFile makeVideoMediaFile(const QString &copyPath, const QString &container)
{
    SharedMediaFile record{QUrl::fromLocalFile(copyPath).toString(QUrl::FullyEncoded), std::nullopt, std::nullopt,
                           SharedMediaType::video};
    // Frames may arrive on the decoder's thread; the first is kept under the lock,
    // and the frame outlives the player that hands it.
    std::mutex frameLock;
    QImage frame;
    const auto hasFrame = [&] {
        const std::lock_guard<std::mutex> hold(frameLock);
        return !frame.isNull();
    };
    QMediaPlayer player;
    QVideoSink sink;
    // waitFor() connects to the player's sink, so this comes before the first wait.
    player.setVideoOutput(&sink);
    player.setSource(QUrl::fromLocalFile(copyPath));
    const auto loaded = [&] {
        const QMediaPlayer::MediaStatus status = player.mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
            || status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia || player.error() != QMediaPlayer::NoError;
    };
    if (!waitFor(player, loaded) || player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::InvalidMedia)
        return record;
    const qint64 length = player.duration();
    // A length of zero or less means it is not known, and the record then carries none. 90000 ms
    // is passed on as 90.0 seconds.
    if (length > 0)
        record.duration = ShareNames::durationMillis(double(length) / 1000.0);

    // Connected before the second waitFor() adds its own slot, so the frame is stored by the time
    // the same signal makes it ask hasFrame().
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &player, [&](const QVideoFrame &video) {
        if (hasFrame() || !video.isValid())
            return;
        // Converted before the lock is taken, so hasFrame() does not wait for the conversion.
        QImage image = video.toImage();
        const std::lock_guard<std::mutex> hold(frameLock);
        frame = std::move(image);
    }, Qt::DirectConnection);
    // A video of 1200000 ms seeks to 600000, one of 90000 to 45000; exactly 600000 gives 300000,
    // and an unknown length of 0 stays at the start.
    player.setPosition(length > kFrameAtMs ? kFrameAtMs : length / 2);
    player.setAudioOutput(nullptr);
    player.play();
    waitFor(player, [&] { return hasFrame() || player.error() != QMediaPlayer::NoError; });
    player.stop();
    // The slot writes to locals of this function; it is cut off before `frame` is read below
    // without the lock.
    QObject::disconnect(&sink, nullptr, &player, nullptr);
    player.setVideoOutput(nullptr);
    if (!hasFrame())
        return record;
    const QString thumbnail = container + QLatin1Char('/') + ShareNames::thumbnailName(QFileInfo(copyPath).fileName());
    if (writeThumbnail(frame, thumbnail))
        record.thumbnail = QUrl::fromLocalFile(thumbnail).toString(QUrl::FullyEncoded);
    return record;
}
