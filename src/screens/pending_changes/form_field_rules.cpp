/*
 * Answers yes-or-no questions about a form field from its type, its source or its printed value,
 * and keeps no state.
 */
#include "screens/pending_changes/form_field_rules.h"

#include "core_widgets/fields/functions/value_text.h"

namespace form_field_rules {

bool isChoiceField(const MainFieldsInterface &field)
{
    // An absent type must return here, before the switch reads it. The attachment field is refused
    // by its id, whatever its type.
    if (!field.fieldType || field.fieldId == u"attachment")
        return false;
    switch (*field.fieldType) {
    case FieldType::SelectField:
    case FieldType::CascadeField:
    case FieldType::MultiSelectField:
    case FieldType::LabelField:
        return true;
    default:
        return false;
    }
}

bool isAssetsSource(const MainFieldsInterface &field)
{
    return field.apiType
           && (*field.apiType == FieldApiTypeEnum::GetInsightDefaults || *field.apiType == FieldApiTypeEnum::GetInsightCloud);
}

bool isSelectPlaceholder(const boost::json::value &value)
{
    // Compares the printed form, so the text must match exactly.
    return ValueText::printed(value) == u"{value: Select a Value}";
}

} // namespace form_field_rules
