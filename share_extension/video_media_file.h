#pragma once

#include "platform/share_handoff/shared_media_file.h"

/// The record of a video copied into `container` as `copyPath`: its length when
/// known and finite, and a frame at 600 s (the middle of a shorter video), at
/// most 360 by 360, as a PNG thumbnail beside it. Without a frame the video goes
/// without a thumbnail. Needs a running QGuiApplication.
SharedMediaFile makeVideoMediaFile(const QString &copyPath, const QString &container);

/// Starts the media backend, which takes a while to load its plugins, so that a video read
/// once its copy is done does not wait for it. Needs a running QGuiApplication.
void prepareVideoReading();
