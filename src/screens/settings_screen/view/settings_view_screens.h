#pragma once

#include "screens/settings_screen/view/settings_view_services.h"

#include <functional>

class GetIt;
class Navigator;
struct WhatsNewServices;

/// Names the settings pages on the navigator: "languages", "about", "whatsNew"
/// and a release note's "noteDetails".
void registerSettingsViewScreens(Navigator &navigator);

/// Puts the settings pages' services into the scope their controllers read.
void registerSettingsViewServices(GetIt &scope, SettingsViewServices services);

/// Puts the what's-new page's services into the scope, made on first use.
void registerWhatsNewServices(GetIt &scope, std::function<WhatsNewServices()> make);
