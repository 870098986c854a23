/*
 * Starts the cascade with an empty map as its server value, the same state `clearValue` returns
 * to. The default is only stored here; it changes neither the server value nor the shown
 * placeholder.
 */
#include "core_widgets/fields/models/cascade_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"

CascadeFieldModel::CascadeFieldModel(std::optional<boost::json::value> defaultValue_, QString fieldId,
                                     bool required, boost::json::array options, std::optional<QString> label)
    : MainFieldsInterface(std::move(fieldId), FieldBasics::labelled(std::move(label), std::move(options)),
                          FieldType::CascadeField, emptyMap())
    , defaultValue(std::move(defaultValue_))
    , isRequired(required)
    , selectFieldParam{FieldTexts::cascadePlaceholder(), QString()}
{
}
