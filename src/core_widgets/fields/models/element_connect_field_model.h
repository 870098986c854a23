/*
 * Groups column models under one field id, with a server value and a shown text of its own that
 * nothing here derives from the columns.
 */
#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

/// An editable Elements Connect field: one model per configured column.
class ElementConnectFieldModel : public MainFieldsInterface
{
public:
    ElementConnectFieldModel(QString displayKind, FieldModels columns, QString fieldId,
                             std::optional<QString> labelText, boost::json::array options);

    /// "SELECT" or "MULTI".
    QString displayKind;
    FieldModels columns;
    boost::json::array options;
    SelectFieldParam selectFieldParam;

    // Resets this model's server value alone; the columns and the shown text keep what they hold.
    void clearValue() override { m_serverValue = emptyMap(); }
    std::optional<SelectFieldParam> getDisplayValue() const override { return selectFieldParam; }
    // The field as a whole is never required, whatever its columns report.
    bool getIsRequired() const override { return false; }
};
