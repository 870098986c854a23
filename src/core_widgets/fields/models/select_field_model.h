#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QStringList>

class FieldSession;

/// What a single choice is made with, beside the basics.
struct SelectFieldSettings
{
    QString actionLabelText;
    bool isNeedActionLabel = false;
    /// The view asks the add-on source for the options as soon as it is built.
    bool apiCallOnInit = false;
    std::optional<boost::json::value> apiParam;
    QString autoCompleteUrl;
    /// What clearing returns to; the placeholder when not given.
    std::optional<SelectFieldParam> defaultSelectFieldParam;
    std::optional<boost::json::value> defaultValue;
    bool isLocalSearch = true;
    bool isRequired = false;
    /// Ids of the fields whose values the option source needs.
    QStringList references;
    /// The headings the picker groups its items under (a project picker's groups), each item naming its own.
    QStringList sections;
    std::optional<SelectFieldParam> selectFieldParam;
    bool showClearButton = true;
    /// Each pick is reported to the form.
    bool updateBlock = true;
    std::optional<FieldValueTypeEnum> valueType;
    /// Called with each new server value, also when the field is cleared.
    std::function<void(const ServerValue &)> onSetServerValue;
};

/// A single choice that opens the single-select sheet.
class SelectFieldModel : public MainFieldsInterface, public SelectFieldSettings
{
public:
    SelectFieldModel(QString fieldId, FieldBasics basics, SelectFieldSettings settings, const FieldSession &session);

    std::function<void()> onActionLabelClick;
    /// When set, tapping the row calls it instead of opening the sheet.
    std::function<void()> onWidgetTap;
    /// Called with each newly shown option.
    std::function<void(const SelectFieldParam &)> onDisplayValueChanged;

    void setDisplayValue(SelectFieldParam param);

    void clearValue() override;
    std::optional<SelectFieldParam> getDisplayValue() const override { return selectFieldParam; }
    bool getIsRequired() const override { return isRequired; }
    std::optional<RowPart> getLeadingWidget() override;
    std::optional<RowPart> getMiddleWidget() override;
    std::optional<RowPart> getTrailingWidget() override;
};
