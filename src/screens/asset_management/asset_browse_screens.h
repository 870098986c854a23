#pragma once

class Navigator;

/// Puts the Assets list screens (the schemas, a schema's types, an objects list) and their
/// sheets on the navigator.
namespace asset_browse_screens {

void registerScreens(Navigator &navigator);

} // namespace asset_browse_screens
