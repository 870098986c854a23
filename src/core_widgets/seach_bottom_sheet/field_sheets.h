#pragma once

#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/seach_bottom_sheet/array_search_bottom_sheet_params.h"
#include "core_widgets/seach_bottom_sheet/sheet_field.h"

#include <memory>

class MultiSelectFieldModel;
class SelectFieldModel;

/// What a field opens its picker with: the sheet's parameters and the field
/// the sheet serves.
struct FieldSheet
{
    ArraySearchBottomSheetParams params;
    SheetField field;
};

/// The pickers of the select and multi-select fields. A pick goes through
/// the field's value rule and, when the field reports its picks, reaches
/// the form at the field's position.
namespace FieldSheets {

/// The single-select sheet of a select field at `index` of its form.
FieldSheet forSelect(const std::shared_ptr<SelectFieldModel> &model, int index, const FieldContext &context,
                     std::shared_ptr<const SheetForm> form);
/// The multi-select sheet of a multi-select field at `index` of its form.
FieldSheet forMultiSelect(const std::shared_ptr<MultiSelectFieldModel> &model, int index, const FieldContext &context,
                          std::shared_ptr<const SheetForm> form);

/// The record kind a remote source's answers are read as ("JiraUser" for
/// user searches, ...); empty for JSON maps.
QString answerRecordKind(std::optional<FieldApiTypeEnum> source);

} // namespace FieldSheets
