#pragma once

class Navigator;

/// Names the settings views on the navigator: the short settings sheet.
void registerSettingsScreens(Navigator &navigator);
