#pragma once

#include "screens/settings_screen/view/settings_view_services.h"

class GetIt;
class Navigator;

/// Names the settings pages on the navigator: "languages" and "about".
void registerSettingsViewScreens(Navigator &navigator);

/// Puts the settings pages' services into the scope their controllers read.
void registerSettingsViewServices(GetIt &scope, SettingsViewServices services);
