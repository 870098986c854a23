#pragma once

#include "screens/location_picker/tile_templates.h"

#include <QString>

#include <memory>

class AppServices;
class GetIt;

/// Registers what location use needs in the scope: the LocationServices a
/// LocationHandler is made from (the desktop's location service, asking
/// through the app's dialogs, and its URL handler) and the map picker with
/// its tile cache and tile servers. `cacheDir` empty: tiles are kept in
/// memory only.
void registerLocation(GetIt &scope, AppServices &services, const QString &cacheDir, TileTemplates templates);
