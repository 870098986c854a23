/*
 * Turns a collected file into the property map a tile is drawn from.
 */
#include "core_widgets/fields/models/picked_attachment.h"

QVariantMap PickedAttachment::toTile() const
{
    // The names shift: "type" carries kind and "extension" carries type. An unknown size stays -1,
    // as a double.
    return {
        {QStringLiteral("file"), file},
        {QStringLiteral("type"), kind},
        {QStringLiteral("extension"), type},
        {QStringLiteral("uploadStatus"), uploadStatus},
        {QStringLiteral("name"), name},
        {QStringLiteral("fileSize"), double(fileSize)},
        {QStringLiteral("uploading"), uploading},
        {QStringLiteral("uploaded"), uploaded},
        {QStringLiteral("key"), key},
    };
}
