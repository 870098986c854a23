#pragma once

class Navigator;

/// The link-issue screen on the navigator, with the arguments "issueKey" and
/// "projectTypeKey", and its link-types sheet.
namespace issue_link_screens {

void registerScreens(Navigator &navigator);

} // namespace issue_link_screens
