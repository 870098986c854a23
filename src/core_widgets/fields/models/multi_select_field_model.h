#pragma once

#include "core_widgets/fields/functions/picker_item.h"
#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QStringList>

class FieldSession;

/// What a multiple choice is made with, beside the basics.
struct MultiSelectFieldSettings
{
    std::optional<FieldValueTypeEnum> valueType;
    std::optional<boost::json::value> apiParam;
    QString autoCompleteUrl;
    /// The options chosen at start.
    std::optional<boost::json::array> defaultValues;
    /// The field configuration id some option sources need.
    QString fieldConfigId;
    /// The options are HTML text.
    bool isHtml = false;
    bool isLocalSearch = true;
    bool isRequired = false;
    QStringList references;
    std::optional<SelectFieldParam> selectFieldParam;
    /// A value the advanced search hands in with the field.
    std::optional<boost::json::value> value;
};

/// Several choices, shown as chips, that open the multi-select sheet.
class MultiSelectFieldModel : public MainFieldsInterface, public MultiSelectFieldSettings
{
public:
    MultiSelectFieldModel(QString fieldId, FieldBasics basics, MultiSelectFieldSettings settings,
                          const FieldSession &session);

    /// The chosen items in the order they were chosen.
    std::vector<PickerItem> selection;
    SelectFieldParam defaultSelectFieldParam;
    bool isNeedSelect = true;
    bool isNeedClear = true;
    bool isNeedActionLabel = false;
    QString actionLabelText;
    std::function<void()> onActionLabelClick;
    std::function<void()> onWidgetTap;
    /// Receives the selection after each change.
    std::function<void(const std::vector<PickerItem> &)> onSelectionChanged;
    /// The value part its view gives, when it gives one.
    std::optional<RowPart> middleWidget;

    void clearValue() override;
    std::optional<SelectFieldParam> getDisplayValue() const override { return selectFieldParam; }
    bool getIsRequired() const override { return isRequired; }
    std::optional<RowPart> getLeadingWidget() override;
    std::optional<RowPart> getMiddleWidget() override;
    std::optional<RowPart> getTrailingWidget() override;

    /// The members for diagnostics: "MultiSelectFieldModel{fieldId: ..., ...}".
    QString toString() const;
};
