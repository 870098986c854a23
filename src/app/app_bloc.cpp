#include "app/app_bloc.h"

#include "config_manager/config_manager.h"
#include "local_data/key_value_store.h"
#include "theme_manager/theme_manager.h"

namespace {
ThemeType storedThemeMode()
{
    try {
        const auto mode = KeyValueStore::instance().value(QStringLiteral("themeMode"));
        return mode && mode->toString() == QLatin1String("dark") ? ThemeType::DarkMode : ThemeType::LightMode;
    } catch (const StoreError &) {
        return ThemeType::LightMode;
    }
}
} // namespace

ThemeManager &AppBloc::themeManager()
{
    return ThemeManager::instance();
}

ConfigManager &AppBloc::configManager()
{
    static ConfigManager manager;
    return manager;
}

std::optional<ConfigModel> &brandConfig()
{
    static std::optional<ConfigModel> config;
    return config;
}

QCoro::Task<QString> AppBloc::checkApp(FlavorConfig config)
{
    const FlavorType flavor = FlavorType::fromStringToEnum(config.flavor);
    themeManager().configure(flavor, storedThemeMode());
    configManager().setFlavor(flavor);
    brandConfig() = configManager().getConfig();

    // A failing language read is not caught: it fails the start.
    const auto locale = KeyValueStore::instance().value(QStringLiteral("locale"));
    if (locale && !locale->toString().isEmpty())
        co_return locale->toString();
    co_return brandConfig() ? brandConfig()->defaultLanguage : QStringLiteral("en");
}
