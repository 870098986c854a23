#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

/// A date or a date and time, held as the server's date text.
class DateTimeFieldModel : public MainFieldsInterface
{
public:
    DateTimeFieldModel(QString fieldId, bool isDateAndTime, bool isRequired, FieldBasics basics,
                       std::optional<boost::json::value> defaultValue = std::nullopt,
                       std::optional<FieldType> fieldType = std::nullopt);

    bool isDateAndTime;
    bool isRequired;
    std::optional<boost::json::value> defaultValue;
    SelectFieldParam selectFieldParam;
    SelectFieldParam defaultSelectFieldParam;
    QStringList errorMessages;

    void clearValue() override;
    std::optional<SelectFieldParam> getDisplayValue() const override { return selectFieldParam; }
    bool getIsRequired() const override { return isRequired; }
    std::optional<RowPart> getLeadingWidget() override;
    std::optional<RowPart> getMiddleWidget() override;
    std::optional<RowPart> getTrailingWidget() override;
    void setErrorMessage(const QStringList &messages) override { errorMessages = messages; }

    /// Two date models are equal when every member that shapes the field and its value is.
    bool operator==(const DateTimeFieldModel &other) const;
};

/// Combines the members that equality compares.
size_t qHash(const DateTimeFieldModel &model, size_t seed = 0);
