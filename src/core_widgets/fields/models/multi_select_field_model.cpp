#include "core_widgets/fields/models/multi_select_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"

MultiSelectFieldModel::MultiSelectFieldModel(QString fieldId, FieldBasics basics, MultiSelectFieldSettings settings,
                                             const FieldSession &session)
    : MainFieldsInterface(std::move(fieldId), std::move(basics), FieldType::MultiSelectField, emptyMap())
    , MultiSelectFieldSettings(std::move(settings))
    , defaultSelectFieldParam{FieldTexts::selectPlaceholder(session), QString()}
{
    if (!selectFieldParam)
        selectFieldParam = defaultSelectFieldParam;
}

void MultiSelectFieldModel::clearValue()
{
    selection.clear();
    selectFieldParam = defaultSelectFieldParam;
    m_serverValue = emptyMap();
}

std::optional<RowPart> MultiSelectFieldModel::getLeadingWidget()
{
    if (!selectFieldParam || selectFieldParam->iconUrl.isEmpty())
        return std::nullopt;
    return RowPart{RowPart::Kind::OptionIcon, QString(), selectFieldParam->iconUrl, false};
}

std::optional<RowPart> MultiSelectFieldModel::getMiddleWidget()
{
    if (middleWidget)
        return middleWidget;
    const QString text = selectFieldParam ? selectFieldParam->value : QString();
    return RowPart{RowPart::Kind::Text, text.isEmpty() ? QStringLiteral("Select a value") : text, QString(), true};
}

std::optional<RowPart> MultiSelectFieldModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::Chevron, {}, {}, false};
}
