#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "core_widgets/rich_text/delta.h"

/// Rich text, edited in the full-screen editor.
class MarkdownFieldModel : public MainFieldsInterface
{
public:
    MarkdownFieldModel(QString fieldId, std::optional<QString> labelText,
                       std::optional<boost::json::value> defaultValue = std::nullopt,
                       std::optional<bool> isRequired = std::nullopt, boost::json::array items = {});

    /// The plain text the row shows.
    QString text;
    /// The editor's document; a single empty line until a value is read in.
    Delta document;
    std::optional<bool> isRequired;
    /// The editor has stored `document` at least once: the next opening starts from it.
    bool hasSavedDocument = false;
    /// A service-desk comment of a transition goes in as an internal note.
    bool isInternalNote = false;
    /// The comment visibility the editor's toolbar reported last.
    QString visibility;

    /// "Start typing here" while there is no text.
    QString shownText() const;

    /// Empties the text; the stored value stays until the editor stores a new one.
    void clearValue() override { text.clear(); }
    bool getIsRequired() const override { return isRequired.value_or(false); }
    std::optional<RowPart> getTrailingWidget() override;
};
