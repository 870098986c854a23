#pragma once

class Navigator;

/// Puts the Assets list screens (the schemas, a schema's types, an objects list) and their
/// sheets on the navigator.
namespace asset_browse_screens {

void registerScreens(Navigator &navigator);
/// Stand-ins for the object's details and the create form while those are not registered.
void registerAwaitedScreens(Navigator &navigator);

} // namespace asset_browse_screens
