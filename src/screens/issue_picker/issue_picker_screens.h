#pragma once

class Navigator;

/// The issue picker sheet on the navigator; its argument is "adapter", the
/// IssuePickerSheetAdapter that showIssuePickerBottomSheet makes.
namespace issue_picker_screens {

void registerScreens(Navigator &navigator);

} // namespace issue_picker_screens
