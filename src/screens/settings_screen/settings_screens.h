#pragma once

class Navigator;

/// Names the settings views on the navigator: the short settings sheet, the
/// settings tab, the app settings page, and the profile and password pages.
void registerSettingsScreens(Navigator &navigator);
