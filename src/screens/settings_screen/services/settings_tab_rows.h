#pragma once

#include "screens/settings_screen/view/single_settings_row.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

struct SettingsTabServices;

/// The settings tab's rows, in their order, and the actions of its own rows.
class SettingsTabRows
{
public:
    /// The screens the tab's own rows and buttons open, by navigator name.
    static const QString appSettingsScreen;
    static const QString whatsNewScreen;
    static const QString editProfileScreen;

    SettingsTabRows() = delete;

    /// `isTablet`: sub-screens open in the detail pane.
    static std::vector<SingleSettingsRow> rowsFor(SettingsTabServices &services, bool isTablet);

    /// A sub-screen of the tab: in the pane on a tablet, else `onPhone`.
    static void openSubScreen(SettingsTabServices &services, const QString &screen, bool isTablet,
                              const std::function<void(const QVariantMap &arguments)> &onPhone);

    /// Asks, then empties the account's cached files and says so.
    static QCoro::Task<> deleteCachedImages(SettingsTabServices &services);
    /// The forced update check of the settings button.
    static QCoro::Task<> checkForUpdates(SettingsTabServices &services);
    /// Asks, then signs the account out.
    static QCoro::Task<> confirmSignOut(SettingsTabServices &services);
};
