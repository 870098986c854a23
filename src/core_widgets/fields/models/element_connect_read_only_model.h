#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

class FieldSession;

/// What a read-only Elements Connect field is made with.
struct ElementConnectReadOnlySettings
{
    /// The read-only text holds HTML tags.
    bool isHtml = false;
    std::optional<boost::json::value> defaultValue;
    /// The field depends on other fields.
    bool hasParents = false;
    bool isRequired = false;
    QStringList directParentIds;
    /// The text shown.
    QString readonlyDisplay;
    std::optional<SelectFieldParam> selectFieldParam;
};

/// A read-only Elements Connect field.
class ElementConnectReadOnlyModel : public MainFieldsInterface, public ElementConnectReadOnlySettings
{
public:
    ElementConnectReadOnlyModel(QString fieldId, FieldBasics basics, ElementConnectReadOnlySettings settings,
                                const FieldSession &session);

    /// The select placeholder, shown while nothing is loaded.
    SelectFieldParam placeholderParam;

    void clearValue() override { m_serverValue = emptyMap(); }
    std::optional<SelectFieldParam> getDisplayValue() const override { return selectFieldParam; }
    bool getIsRequired() const override { return isRequired; }
};
