#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

/// The files to attach; they travel in their own requests after the issue exists.
class AttachmentFieldModel : public MainFieldsInterface
{
public:
    AttachmentFieldModel(QString fieldId, FieldBasics basics, bool isRequired);

    bool isRequired;
    bool uploading = false;
    bool uploaded = false;

    ServerValue getServerValue() const override { return std::nullopt; }
    void setServerValue(ServerValue) override {}
    void clearValue() override {}
    bool getIsRequired() const override { return isRequired; }
};
