#pragma once

#include "core_widgets/fields/builders/field_context.h"
#include "core_widgets/seach_bottom_sheet/field_sheets.h"

#include <functional>
#include <memory>

class Clock;
class SearchCalls;
class SheetForm;

/// What the field views of one form talk to: the field system's services,
/// the sheets' searches, the form the sheets read, and the opening of a
/// picker sheet, which the form's view draws.
struct FieldViewServices
{
    FieldContext fields;
    SearchCalls &searchCalls;
    /// The sheets' search pauses.
    Clock &clock;
    /// The form the field views sit on, as the sheets read it; none outside a form.
    std::shared_ptr<const SheetForm> sheetForm;
    /// Shows a single-select (`multi` false) or multi-select sheet.
    std::function<void(FieldSheet sheet, bool multi)> openSheet;
    /// The app runs right to left: the error line and the input align right.
    bool rightToLeft = false;
    /// A desktop or tablet layout: rich-text fields embed their editor.
    bool wideLayout = false;
};
