#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

class FieldSession;

/// What a text or number field is made with, beside the basics.
struct CreateTextFieldSettings
{
    /// Used for the translations; none outside a form.
    const FieldSession *context = nullptr;
    std::optional<SelectFieldParam> defaultSelectFieldParam;
    std::optional<boost::json::value> defaultValue;
    /// The text cannot be typed (the location fields).
    bool disableTextField = false;
    QStringList errorMessages;
    bool isFloat = false;
    bool isNumber = false;
    /// Jira Software's epic colour: the form shows the colour and offers Jira's epic colours.
    bool isEpicColor = false;
    std::optional<bool> isRequired;
};

/// A text or number input. The text is what the user typed; the server value
/// is what the view or the prefill stored.
class CreateTextFieldModel : public MainFieldsInterface, public CreateTextFieldSettings
{
public:
    CreateTextFieldModel(QString fieldId, FieldBasics basics, CreateTextFieldSettings settings);

    std::function<void()> onWidgetTap;
    std::function<void()> clearLocationFields;
    /// The location fields' two buttons: the device's position, and the map.
    std::function<void()> onMyLocation;
    std::function<void()> onAddLocation;
    /// Hears whether the input holds text, each time that changes: the view
    /// shows its clear control only while it does.
    std::function<void(bool hasText)> onHasTextChanged;

    /// The input's current text.
    const QString &text() const { return m_text; }
    bool hasText() const { return !m_text.isEmpty(); }
    void setText(QString text);
    /// Empties the input's text.
    void setTextEditingControllerValue() { setText(QString()); }

    void clearValue() override;
    bool getIsRequired() const override { return isRequired.value_or(false); }
    void setErrorMessage(const QStringList &messages) override { errorMessages = messages; }

private:
    QString m_text;
};
