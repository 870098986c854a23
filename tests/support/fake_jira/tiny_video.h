#pragma once

#include <QByteArray>

namespace fake_jira {

/// A real, playable MP4 of two Motion-JPEG frames (one second, 64 by 48, blue), made from
/// nothing but a picture, so that frame grabbers have a true video to decode.
struct TinyVideo
{
    static QByteArray mp4();
};

} // namespace fake_jira
