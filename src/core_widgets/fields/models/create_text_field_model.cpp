/*
 * Prefills a text or number input and keeps the typed text apart from the value to send. The
 * constructor derives both from `defaultValue`; later `setText` changes the text alone, while
 * `clearValue` empties both.
 */
#include "core_widgets/fields/models/create_text_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"
#include "core_widgets/fields/functions/value_text.h"

namespace {

// A number field's default as the number it sends; none when its text is not
// a number of the field's kind, so that nothing unreadable reaches the server.
ServerValue startValue(const CreateTextFieldSettings &settings, const QString &text)
{
    if (!settings.defaultValue || text.isEmpty())
        return std::nullopt;
    // A plain text field keeps the default in its own JSON type.
    if (!settings.isNumber)
        return settings.defaultValue;
    // The text is parsed whatever the default's JSON type, so the text "12" becomes the number 12.
    // An integer field given 3.5 shows "3.5" but holds no server value.
    bool ok = false;
    if (settings.isFloat) {
        const double number = text.toDouble(&ok);
        return ok ? ServerValue(boost::json::value(number)) : std::nullopt;
    }
    const qint64 number = text.toLongLong(&ok);
    return ok ? ServerValue(boost::json::value(number)) : std::nullopt;
}

} // namespace

CreateTextFieldModel::CreateTextFieldModel(QString fieldId, FieldBasics basics, CreateTextFieldSettings settings)
    : MainFieldsInterface(std::move(fieldId), std::move(basics), FieldType::SearchTextField, std::nullopt)
    , CreateTextFieldSettings(std::move(settings))
{
    const QString start = defaultValue ? ValueText::textOf(*defaultValue) : QString();
    if (!start.isEmpty()) {
        m_text = start;
        m_serverValue = startValue(*this, start);
    }
    // This must follow the prefill, because it shows the start text when there is one.
    if (!defaultSelectFieldParam)
        defaultSelectFieldParam =
            SelectFieldParam{m_text.isEmpty() ? FieldTexts::typingPlaceholder(context) : m_text, QString()};
}

void CreateTextFieldModel::setText(QString text)
{
    // Read before the text changes, so that only a switch between empty and filled is reported: ""
    // to "a" calls the callback, "a" to "ab" does not.
    const bool had = hasText();
    m_text = std::move(text);
    if (had != hasText() && onHasTextChanged)
        onHasTextChanged(hasText());
}

void CreateTextFieldModel::clearValue()
{
    setText(QString());
    m_serverValue.reset();
}
