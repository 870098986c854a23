#pragma once

#include "screens/settings_screen/view/single_settings_row.h"

#include <QString>

struct SettingsServices;

/// The rows that the settings tab shares with the short settings sheet.
/// Each builder answers one row; a row that opens something does so through
/// the services it was built with.
class CommonSettings
{
public:
    /// The screens the rows open, by their navigator names.
    static const QString languagesScreen;
    static const QString aboutScreen;

    CommonSettings() = delete;

    /// "Shake to send feedback" with the shake switch; on a device that reports no shakes,
    /// "Send Feedback", which opens the feedback page as a shake would.
    static SingleSettingsRow shakeFeedback(SettingsServices &services);
    /// "Dark Mode" with the animated light and dark toggle.
    static SingleSettingsRow buildThemeToggleItem(SettingsServices &services);
    /// Opens the certificate list of the active account's site.
    static SingleSettingsRow clientCertificatePicker(SettingsServices &services);
    /// Opens the languages screen: in the tab's detail pane in its tablet
    /// layout, else (and always from the short sheet, `isLogin`) as a page.
    static SingleSettingsRow changeLanguage(SettingsServices &services, bool isTablet = false, bool isLogin = false);
    /// Logs the tap, then starts the support mail; `isLogin` outside the tab.
    static SingleSettingsRow contactSupportViaEmail(SettingsServices &services, bool isLogin = false);
    /// Pushes the maker's page about branded editions, without its chrome.
    static SingleSettingsRow getBrandedApp(SettingsServices &services);
    /// Opens the about screen: in the tab's detail pane in its tablet layout,
    /// else as a page.
    static SingleSettingsRow about(SettingsServices &services, bool isTablet = false);

    /// Whether the brand is the main brand, the only one offered a branded edition.
    static bool offersBrandedApp(const SettingsServices &services);
};
