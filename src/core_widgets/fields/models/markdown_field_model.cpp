/*
 * Sets up a rich text field, its shown text and its clear button. A default fills the plain text
 * and the server value, but not the editor's document.
 */
#include "core_widgets/fields/models/markdown_field_model.h"

#include "core_widgets/fields/functions/field_texts.h"
#include "core_widgets/fields/functions/value_text.h"

MarkdownFieldModel::MarkdownFieldModel(QString fieldId, std::optional<QString> label,
                                       std::optional<boost::json::value> defaultValue,
                                       std::optional<bool> required, boost::json::array options)
    : MainFieldsInterface(std::move(fieldId), FieldBasics::labelled(std::move(label), std::move(options)),
                          std::nullopt, std::nullopt)
    , isRequired(required)
{
    document.push(QStringLiteral("\n"));
    if (defaultValue) {
        // The text must be taken before the next line moves the default away.
        text = ValueText::textOf(*defaultValue);
        m_serverValue = std::move(defaultValue);
    }
}

QString MarkdownFieldModel::shownText() const
{
    // No session is passed, so the placeholder is the English one.
    return text.isEmpty() ? FieldTexts::typingPlaceholder(nullptr) : text;
}

std::optional<RowPart> MarkdownFieldModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::ClearButton, {}, {}, false};
}
