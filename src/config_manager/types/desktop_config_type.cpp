#include "config_manager/types/desktop_config_type.h"

#include "config_manager/brand_settings.h"

DesktopConfigType &DesktopConfigType::instance()
{
    static DesktopConfigType source;
    return source;
}

ConfigModel DesktopConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QStringLiteral("Dovrel");
    config.addonServletPath = QStringLiteral("/plugins/servlet/dovrel/");
    config.cloudBackendUrl = BrandSettings::desktopBackendUrl();
    config.loginType = LoginType::BASIC;
    config.fixedServerUrl = QString();
    config.supportEmail = BrandSettings::makerSupportEmail();
    config.defaultLanguage = QStringLiteral("en");
    config.showTempo = false;
    config.showAssets = false;
    config.serverUrlEditable = true;
    config.brandKey = QStringLiteral("trelliq_desktop");
    config.commentSignature = QStringLiteral("Sent from Dovrel");
    config.useHumanDates = true;
    config.use24HourTime = false;
    return config;
}
