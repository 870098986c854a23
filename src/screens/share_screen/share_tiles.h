#pragma once

#include "core_widgets/fields/models/picked_attachment.h"

#include <QString>

#include <optional>

/// The share screen's tiles and its bar's texts.
namespace ShareTiles {
/// The tile of one shared file, its path as delivered: kind from the MIME
/// type of its name (empty when none is known), type from the text after the
/// last "." of the file name (empty without one). None when the path names no
/// readable file.
std::optional<PickedAttachment> tileFor(const QString &path);
/// "1 item", "2 items".
QString countText(qsizetype count);
/// "Attach 1 file to ", "Attach 2 files to ".
QString attachText(qsizetype count);
/// "Attached 1 file to KEY-1", "Attached 2 files to KEY-1".
QString attachedText(qsizetype count, const QString &issueKey);
} // namespace ShareTiles
