/*
 * Keeps the state of a multiple choice and turns it into the parts of its form row and a
 * diagnostic text. Construction and clearValue both set an empty map as the server value;
 * construction shows the option it was given or else the placeholder, while clearValue goes back
 * to the placeholder. The row getters read selectFieldParam and middleWidget, not the selection,
 * so code that changes the selection has to set one of those too for the row to follow.
 */
#include "core_widgets/fields/models/multi_select_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"
#include "core_widgets/fields/functions/value_text.h"

namespace {

// Prints "null" for an unset optional; a value that is set goes through ValueText, even when it is
// an empty map or array.
QString printedOptional(const std::optional<boost::json::value> &value)
{
    return value ? ValueText::printed(*value) : QStringLiteral("null");
}

QString printedParam(const std::optional<SelectFieldParam> &param)
{
    return param ? param->toString() : QStringLiteral("null");
}

// E must be registered with Qt's meta-object system, because FieldEnums::printed looks its names
// up there. FieldValueTypeEnum::User gives "FieldValueTypeEnum.User".
template<typename E>
QString printedEnum(const std::optional<E> &value)
{
    return value ? FieldEnums::printed(*value) : QStringLiteral("null");
}

QString printedFlag(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// A std::function has no content to print, so the text only tells whether one is set.
QString printedCallback(const std::function<void()> &callback)
{
    return callback ? QStringLiteral("Closure") : QStringLiteral("null");
}

} // namespace

// The session is read only here to make the placeholder and is not kept, so the placeholder stays
// as it was at construction.
MultiSelectFieldModel::MultiSelectFieldModel(QString fieldId, FieldBasics basics, MultiSelectFieldSettings settings,
                                             const FieldSession &session)
    : MainFieldsInterface(std::move(fieldId), std::move(basics), FieldType::MultiSelectField, emptyMap())
    , MultiSelectFieldSettings(std::move(settings))
    , defaultSelectFieldParam{FieldTexts::selectPlaceholder(session), QString()}
{
    // The placeholder member is already set by the initializer list, so it can be copied here; an
    // option given in the settings wins.
    if (!selectFieldParam)
        selectFieldParam = defaultSelectFieldParam;
}

void MultiSelectFieldModel::clearValue()
{
    // The three go together: a leftover selection or shown option would disagree with the emptied
    // server value.
    selection.clear();
    selectFieldParam = defaultSelectFieldParam;
    m_serverValue = emptyMap();
}

std::optional<RowPart> MultiSelectFieldModel::getLeadingWidget()
{
    // The unset case is tested first because the icon URL is read through the optional.
    if (!selectFieldParam || selectFieldParam->iconUrl.isEmpty())
        return std::nullopt;
    return RowPart{RowPart::Kind::OptionIcon, QString(), selectFieldParam->iconUrl, false};
}

std::optional<RowPart> MultiSelectFieldModel::getMiddleWidget()
{
    // A part supplied by the view takes precedence over the text built below.
    if (middleWidget)
        return middleWidget;
    // An unset option and one with empty text end up the same, as the fixed "Select a value".
    const QString text = selectFieldParam ? selectFieldParam->value : QString();
    return RowPart{RowPart::Kind::Text, text.isEmpty() ? QStringLiteral("Select a value") : text, QString(), true};
}

std::optional<RowPart> MultiSelectFieldModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::Chevron, {}, {}, false};
}

QString MultiSelectFieldModel::toString() const
{
    const QString label = labelText.value_or(QStringLiteral("null"));
    // Wraps the array as a JSON value for printedOptional. No defaults print as "null", while an
    // empty list still prints as an array.
    const std::optional<boost::json::value> chosen =
        defaultValues ? std::optional<boost::json::value>(*defaultValues) : std::nullopt;
    // "value" is what the settings handed in and "serverValue" is what getServerValue returns, so
    // the two can differ.
    const QStringList members{
        QStringLiteral("labelText: ") + label,
        QStringLiteral("value:") + printedOptional(value),
        QStringLiteral("isRequired: ") + printedFlag(isRequired),
        QStringLiteral("isNeedClear: ") + printedFlag(isNeedClear),
        QStringLiteral("isNeedSelect: ") + printedFlag(isNeedSelect),
        QStringLiteral("isLocalSearch: ") + printedFlag(isLocalSearch),
        // The source kind's names live with the sheets' QML types; its index is enough here.
        QStringLiteral("apiType: ") + (apiType ? QString::number(int(*apiType)) : QStringLiteral("null")),
        QStringLiteral("items: ") + ValueText::printed(boost::json::value(items)),
        QStringLiteral("labelText: ") + label,
        QStringLiteral("autoCompleteUrl: ") + autoCompleteUrl,
        QStringLiteral("onWidgetTap: ") + printedCallback(onWidgetTap),
        QStringLiteral("selectFieldParam: ") + printedParam(selectFieldParam),
        QStringLiteral("serverValue: ") + printedOptional(m_serverValue),
        QStringLiteral("defaultSelectFieldParam: ") + defaultSelectFieldParam.toString(),
        QStringLiteral("isNeedActionLabel: ") + printedFlag(isNeedActionLabel),
        QStringLiteral("actionLabelText: ") + actionLabelText,
        QStringLiteral("onActionLabelClick: ") + printedCallback(onActionLabelClick),
        QStringLiteral("valueType: ") + printedEnum(valueType),
        QStringLiteral("fieldConfigId: ") + fieldConfigId,
        QStringLiteral("defaultValues: ") + printedOptional(chosen),
    };
    // With the id "f1" and no label or value the text begins "MultiSelectFieldModel{fieldId: f1,
    // labelText: null, value:null, ".
    return QStringLiteral("MultiSelectFieldModel{fieldId: ") + fieldId + QStringLiteral(", ")
        + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}
