#pragma once

#include "core_widgets/fields/skeletons/field_enums.h"
#include "model/assets/response/asset_attachments.h"

#include <QList>
#include <QString>

#include <optional>

namespace CommonAssetsWidgets {

/// One entry of an Assets object's details: for "attachment" the object's files with their
/// add action, for any other kind the finished row `Child` it shows (nothing without one).
template <typename Child>
struct DynamicIssueField
{
    QString systemName;
    QString label;
    FieldTypeEnum fieldType = FieldTypeEnum::System;
    /// The object's id, handed to the attachment sheet.
    QString issueKey;
    bool isAsset = false;
    /// The files reload: the header shows its mark instead of the add action.
    bool showLoader = false;
    /// The attachments field's files.
    QList<model::assets::response::AssetAttachments> data;
    std::optional<Child> child;
    /// Why the last change of the files failed; empty when it did not.
    QString problem;

    bool operator==(const DynamicIssueField &) const = default;
};

} // namespace CommonAssetsWidgets
