#pragma once

#include "core_widgets/fields/models/picked_attachment.h"
#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QList>

/// The files to attach; they travel in their own requests after the issue exists.
class AttachmentFieldModel : public MainFieldsInterface
{
public:
    AttachmentFieldModel(QString fieldId, FieldBasics basics, bool isRequired);

    bool isRequired;
    /// The chosen files in the order they were added; the form's upload marks them in place.
    QList<PickedAttachment> entries;
    /// An upload of these files is running.
    bool uploading = false;
    /// The last upload run has finished.
    bool uploaded = false;
    /// The last upload run of the create form failed for at least one file.
    bool hasFailedUploads = false;

    ServerValue getServerValue() const override { return std::nullopt; }
    void setServerValue(ServerValue) override {}
    void clearValue() override {}
    bool getIsRequired() const override { return isRequired; }
};
