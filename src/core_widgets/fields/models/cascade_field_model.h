#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

/// A parent option and an optional child option of a cascading select.
class CascadeFieldModel : public MainFieldsInterface
{
public:
    /// `items` are the parent options with their "children".
    CascadeFieldModel(std::optional<boost::json::value> defaultValue, QString fieldId, bool isRequired,
                      boost::json::array items, std::optional<QString> labelText);

    /// The value shown at start; the last choice once the user picked.
    std::optional<boost::json::value> defaultValue;
    bool isRequired;
    SelectFieldParam selectFieldParam;

    void clearValue() override { m_serverValue = emptyMap(); }
    std::optional<SelectFieldParam> getDisplayValue() const override { return selectFieldParam; }
    bool getIsRequired() const override { return isRequired; }
};
