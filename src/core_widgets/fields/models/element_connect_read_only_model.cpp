/*
 * Starts a read-only field from ready-made settings, with an empty map as its server value. The
 * session only serves to translate the placeholder during construction and is not kept, so the
 * placeholder stays in that language.
 */
#include "core_widgets/fields/models/element_connect_read_only_model.h"

#include "core_widgets/fields/functions/field_texts.h"

ElementConnectReadOnlyModel::ElementConnectReadOnlyModel(QString fieldId, FieldBasics basics,
                                                         ElementConnectReadOnlySettings settings,
                                                         const FieldSession &session)
    : MainFieldsInterface(std::move(fieldId), std::move(basics), FieldType::SelectField, emptyMap())
    , ElementConnectReadOnlySettings(std::move(settings))
    , placeholderParam{FieldTexts::selectPlaceholder(session), QString()}
{
}
