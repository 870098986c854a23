#pragma once

#include "platform/share_handoff/shared_media_type.h"

#include <QString>

#include <optional>

/// The names a share gives its files in the container.
namespace ShareNames {
/// The copy's name for a shared file named `sourceName` (the last part of its
/// path): control characters and "/" dropped, no leading "." or "-"; when nothing
/// is left, a new UUID's text, "." and "PNG", "MP4" or "TXT" by `kind`. A name
/// already taken in `container` gets "-2", "-3", ... before its extension, the
/// part before the mark cut (by whole characters) to keep it within 255 bytes.
QString containerFileName(const QString &sourceName, SharedMediaType kind, const QString &container);
/// A video copy's thumbnail name: the URL-safe Base64 of the copy's name, every
/// "==" removed, and ".jpg" (the file holds PNG data).
QString thumbnailName(const QString &copyName);
/// Seconds as whole milliseconds, halves away from zero; none when not finite.
std::optional<qint64> durationMillis(double seconds);
} // namespace ShareNames
