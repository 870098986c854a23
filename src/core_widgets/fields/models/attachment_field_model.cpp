/*
 * Sets up a file field with neither a field type nor a start value.
 */
#include "core_widgets/fields/models/attachment_field_model.h"

AttachmentFieldModel::AttachmentFieldModel(QString fieldId, FieldBasics basics, bool required)
    : MainFieldsInterface(std::move(fieldId), std::move(basics), std::nullopt, std::nullopt)
    , isRequired(required)
{
}
