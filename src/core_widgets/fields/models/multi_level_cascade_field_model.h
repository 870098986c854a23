#pragma once

#include "core_widgets/fields/models/select_field_model.h"

/// A chain of options of any depth, one select per level, the first level first.
class MultiLevelCascadeFieldModel : public MainFieldsInterface
{
public:
    MultiLevelCascadeFieldModel(QString fieldId, std::optional<QString> labelText,
                                std::vector<std::shared_ptr<SelectFieldModel>> levels);

    std::vector<std::shared_ptr<SelectFieldModel>> levels;
    SelectFieldParam selectFieldParam;

    void clearValue() override { m_serverValue = emptyMap(); }
    std::optional<SelectFieldParam> getDisplayValue() const override { return selectFieldParam; }
    bool getIsRequired() const override { return false; }
    std::optional<RowPart> getMiddleWidget() override;
};
