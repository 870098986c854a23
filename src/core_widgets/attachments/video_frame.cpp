/*
 * Extracts a still from a local video through libffmpegthumbnailer and stores it next to the
 * video, where later calls find it. Failures give an empty path and do not throw for a file that
 * cannot be decoded.
 */
#include "core_widgets/attachments/video_frame.h"

#include <QFileInfo>
#include <QSaveFile>

#include <libffmpegthumbnailer/videothumbnailer.h>

#include <vector>

QString VideoFrame::firstFrameOf(const QString &videoPath)
{
    const QString framePath = videoPath + QStringLiteral(".frame.jpg");
    // A missing file has size 0, so this one test rejects both an absent and an empty frame.
    if (QFileInfo(framePath).size() > 0)
        return framePath;
    if (!QFileInfo(videoPath).isFile())
        return {};
    std::vector<uint8_t> jpeg;
    try {
        // Full size, the file's own aspect, quality 33, from its very start.
        ffmpegthumbnailer::VideoThumbnailer thumbnailer(0, false, true, 33, false);
        thumbnailer.setSeekPercentage(0);
        thumbnailer.generateThumbnail(videoPath.toStdString(), ThumbnailerImageType::Jpeg, jpeg);
    } catch (const std::exception &) {
        return {};
    }
    if (jpeg.empty())
        return {};
    // QSaveFile puts the file in place only on commit, so a write cut short never leaves a partial
    // frame that the size test above would reuse.
    QSaveFile file(framePath);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(jpeg.data()), qint64(jpeg.size())) != qint64(jpeg.size())
        || !file.commit())
        return {};
    return framePath;
}
