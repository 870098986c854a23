/*
 * Keeps a single choice: the option shown in the row and the server value, which are set
 * separately. Changes of the shown option go through setDisplayValue so that its listener hears of
 * them.
 */
#include "core_widgets/fields/models/select_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"

SelectFieldModel::SelectFieldModel(QString fieldId, FieldBasics basics, SelectFieldSettings settings,
                                   const FieldSession &session)
    : MainFieldsInterface(std::move(fieldId), std::move(basics), FieldType::SelectField, emptyMap())
    , SelectFieldSettings(std::move(settings))
{
    const SelectFieldParam placeholder{FieldTexts::selectPlaceholder(session), QString()};
    // Filled here at the latest, because clearValue dereferences it without a test.
    if (!defaultSelectFieldParam)
        defaultSelectFieldParam = placeholder;
    // onDisplayValueChanged cannot be set yet during construction, so the starting option is not
    // reported.
    setDisplayValue(selectFieldParam.value_or(*defaultSelectFieldParam));
}

void SelectFieldModel::setDisplayValue(SelectFieldParam param)
{
    selectFieldParam = std::move(param);
    if (onDisplayValueChanged)
        onDisplayValueChanged(*selectFieldParam);
}

void SelectFieldModel::clearValue()
{
    // Emptied before the callbacks run, so a listener that reads the server value already gets the
    // empty map.
    m_serverValue = emptyMap();
    setDisplayValue(*defaultSelectFieldParam);
    if (onDisplayValueChanged)
        onDisplayValueChanged(SelectFieldParam{});
    if (onSetServerValue)
        onSetServerValue(m_serverValue);
}

std::optional<RowPart> SelectFieldModel::getLeadingWidget()
{
    if (!selectFieldParam || selectFieldParam->iconUrl.isEmpty())
        return std::nullopt;
    return RowPart{RowPart::Kind::OptionIcon, QString(), selectFieldParam->iconUrl, false};
}

std::optional<RowPart> SelectFieldModel::getMiddleWidget()
{
    const QString text = selectFieldParam ? selectFieldParam->value : QString();
    // The hint test gets the option's own text, not the fallback shown in its place.
    return RowPart{RowPart::Kind::Text, text.isEmpty() ? QStringLiteral("Select a value") : text, QString(),
                   FieldTexts::isHintText(text)};
}

std::optional<RowPart> SelectFieldModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::Chevron, {}, {}, false};
}
