#include "core_widgets/fields/models/date_time_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"

DateTimeFieldModel::DateTimeFieldModel(QString fieldId, bool dateAndTime, bool required, FieldBasics basics,
                                       std::optional<boost::json::value> defaultValue_,
                                       std::optional<FieldType> type)
    : MainFieldsInterface(std::move(fieldId), std::move(basics), type, std::nullopt)
    , isDateAndTime(dateAndTime)
    , isRequired(required)
    , defaultValue(std::move(defaultValue_))
    , selectFieldParam{FieldTexts::datePlaceholder(), QString()}
    , defaultSelectFieldParam{FieldTexts::datePlaceholder(), QString()}
{
}

void DateTimeFieldModel::clearValue()
{
    m_serverValue.reset();
    selectFieldParam = defaultSelectFieldParam;
}

std::optional<RowPart> DateTimeFieldModel::getLeadingWidget()
{
    return RowPart{RowPart::Kind::CalendarIcon, {}, {}, false};
}

std::optional<RowPart> DateTimeFieldModel::getMiddleWidget()
{
    static const QStringList hints{FieldTexts::datePlaceholder(), QStringLiteral("Select a value"),
                                   QStringLiteral("Select a Project"), QStringLiteral("Select an IssueType")};
    const QString text = selectFieldParam.value.isEmpty() ? QStringLiteral("Select a value") : selectFieldParam.value;
    return RowPart{RowPart::Kind::Text, text, QString(), hints.contains(text)};
}

std::optional<RowPart> DateTimeFieldModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::Chevron, {}, {}, false};
}
