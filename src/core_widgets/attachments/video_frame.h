#pragma once

#include <QString>

/// Frames of local video files.
struct VideoFrame
{
    /// Writes the first frame of the video at `videoPath` as a JPEG (quality 33) beside it
    /// and gives its path; empty when the file holds no frame that can be decoded. A frame
    /// made before is reused.
    static QString firstFrameOf(const QString &videoPath);
};
