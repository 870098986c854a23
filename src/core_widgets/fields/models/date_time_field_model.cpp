/*
 * Holds a date field's state and builds its row from a calendar icon, the text and a chevron. The
 * model can also be compared and hashed: a member added to `qHash` must be compared by
 * `operator==` too, or equal models could hash differently. `defaultValue` takes part in neither.
 */
#include "core_widgets/fields/models/date_time_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"

#include <QHashFunctions>

#include <boost/json/serialize.hpp>

namespace {

// JSON values hash through their serialized text; boost's hash is not used so
// that equal values always meet the same Qt hash.
size_t jsonHash(const boost::json::value &value, size_t seed)
{
    return qHash(QByteArray::fromStdString(boost::json::serialize(value)), seed);
}

size_t paramHash(const SelectFieldParam &param, size_t seed)
{
    return qHashMulti(seed, param.value, param.iconUrl);
}

} // namespace

// The default is only stored: the server value starts unset and the shown text is the placeholder,
// whatever default is given.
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
    // The text goes back to what `defaultSelectFieldParam` holds now, which is the date
    // placeholder unless it was changed after construction.
    selectFieldParam = defaultSelectFieldParam;
}

std::optional<RowPart> DateTimeFieldModel::getLeadingWidget()
{
    return RowPart{RowPart::Kind::CalendarIcon, {}, {}, false};
}

std::optional<RowPart> DateTimeFieldModel::getMiddleWidget()
{
    // These are compared with their exact case, and a match marks the text as a hint: "Select a
    // date" is one, a chosen date is not.
    static const QStringList hints{FieldTexts::datePlaceholder(), QStringLiteral("Select a value"),
                                   QStringLiteral("Select a Project"), QStringLiteral("Select an IssueType")};
    // An empty text is replaced before the lookup, so it is marked as a hint too.
    const QString text = selectFieldParam.value.isEmpty() ? QStringLiteral("Select a value") : selectFieldParam.value;
    return RowPart{RowPart::Kind::Text, text, QString(), hints.contains(text)};
}

std::optional<RowPart> DateTimeFieldModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::Chevron, {}, {}, false};
}

bool DateTimeFieldModel::operator==(const DateTimeFieldModel &other) const
{
    return isDateAndTime == other.isDateAndTime && defaultSelectFieldParam == other.defaultSelectFieldParam
        && errorMessages == other.errorMessages && fieldType == other.fieldType && fieldId == other.fieldId
        && isRequired == other.isRequired && items == other.items && labelText == other.labelText
        && selectFieldParam == other.selectFieldParam && m_serverValue == other.m_serverValue
        && screensType == other.screensType;
}

size_t qHash(const DateTimeFieldModel &model, size_t seed)
{
    // `has_value` is hashed beside the text because equality tells an absent label from an empty
    // one, and `value_or` alone would merge them.
    size_t hash = qHashMulti(seed, model.isDateAndTime, model.errorMessages, model.fieldId, model.isRequired,
                             model.labelText.value_or(QString()), model.labelText.has_value());
    // Each step takes the hash so far as its seed, so the earlier members keep their effect on the
    // result.
    hash = paramHash(model.defaultSelectFieldParam, hash);
    hash = paramHash(model.selectFieldParam, hash);
    hash = qHashMulti(hash, model.fieldType ? int(*model.fieldType) : -1,
                      model.screensType ? int(*model.screensType) : -1);
    hash = jsonHash(boost::json::value(model.items), hash);
    const ServerValue sent = model.getServerValue();
    // An absent server value adds -1, while a stored JSON null adds its text "null".
    return sent ? jsonHash(*sent, hash) : qHash(-1, hash);
}
