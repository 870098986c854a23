#pragma once

#include "model/assets/asset_object.h"

#include <QString>

#include <variant>

/// Loads the object's details from the start: rows, linked objects, attachments, linked issues.
struct GetObjectDetails
{
    /// Empty on Data Center.
    QString workspaceId;
    model::assets::AssetObject object;

    bool operator==(const GetObjectDetails &) const = default;
};

/// The attachment sheet has uploaded files: the attachments row reads the list again.
struct UploadAssetAttachment
{
    bool operator==(const UploadAssetAttachment &) const = default;
};

/// The user confirmed deleting the attachment.
struct DeleteAttachment
{
    qint64 attachmentId = 0;

    bool operator==(const DeleteAttachment &) const = default;
};

using ObjectDetailsEvent = std::variant<GetObjectDetails, UploadAssetAttachment, DeleteAttachment>;
