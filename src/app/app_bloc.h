#pragma once

#include "app/flavor_config.h"
#include "config_manager/config_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class ConfigManager;
class ThemeManager;

/// The app-wide state component and its process-wide service holders.
class AppBloc
{
public:
    static ThemeManager &themeManager();
    static ConfigManager &configManager();

    /// Chooses the brand for the flavour: theme and display mode, brand
    /// record; answers the saved language code.
    static QCoro::Task<QString> checkApp(FlavorConfig config);
};

/// The running brand's record; empty until the first checkApp().
std::optional<ConfigModel> &brandConfig();
