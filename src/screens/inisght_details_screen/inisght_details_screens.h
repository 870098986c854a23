#pragma once

class Navigator;

/// Puts the Assets object screen an issue's Assets chip opens (insightDetailsScreen) on the
/// navigator.
namespace inisght_details_screens {

void registerScreens(Navigator &navigator);

} // namespace inisght_details_screens
