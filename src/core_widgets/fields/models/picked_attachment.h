#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

/// One collected file with its upload state, as a tile shows it.
struct PickedAttachment
{
    QString file;
    /// The media kind: "image", "video", "audio", a MIME major type, or empty.
    QString kind;
    /// The format word or extension the source gave.
    QString type;
    /// Unset until an upload was tried; 200 after a good one, else what it returned.
    QVariant uploadStatus;
    QString name;
    qint64 fileSize = -1;
    bool uploading = false;
    bool uploaded = false;
    /// Unique within one opening of the sheet.
    int key = 0;

    bool isUploaded() const { return uploadStatus.typeId() != QMetaType::QString && uploadStatus.toInt() == 200; }
    /// The tile's properties, named as AttachmentWidget takes them.
    QVariantMap toTile() const;

    bool operator==(const PickedAttachment &) const = default;
};
