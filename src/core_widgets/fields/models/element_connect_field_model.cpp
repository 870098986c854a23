/*
 * Starts an editable field with an empty map as its server value and the cascade placeholder as
 * its text. The options stay in this model's own member, as the base is given only the label.
 */
#include "core_widgets/fields/models/element_connect_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"

ElementConnectFieldModel::ElementConnectFieldModel(QString kind, FieldModels columns_, QString fieldId,
                                                   std::optional<QString> label, boost::json::array options_)
    : MainFieldsInterface(std::move(fieldId), FieldBasics::labelled(std::move(label)),
                          FieldType::CascadeField, emptyMap())
    , displayKind(std::move(kind))
    , columns(std::move(columns_))
    , options(std::move(options_))
    , selectFieldParam{FieldTexts::cascadePlaceholder(), QString()}
{
}
