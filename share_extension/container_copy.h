#pragma once

#include "platform/share_handoff/shared_media_type.h"

#include <QString>

#include <optional>

/// Copies the regular file at `source` into `container` under a fresh sanitised
/// name, streamed, mode 0600. None (and a line on stderr) when the source is no
/// regular file or the copy fails; nothing half-written stays.
std::optional<QString> copyToContainer(const QString &source, SharedMediaType kind, const QString &container);
