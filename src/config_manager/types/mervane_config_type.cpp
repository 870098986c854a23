#include "config_manager/types/mervane_config_type.h"

#include "config_manager/brand_settings.h"

MervaneConfigType &MervaneConfigType::instance()
{
    static MervaneConfigType source;
    return source;
}

ConfigModel MervaneConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QStringLiteral("Mervane Help");
    config.addonServletPath = QStringLiteral("/plugins/servlet/trelliqb/");
    config.cloudBackendUrl = BrandSettings::brandedBackendUrl();
    config.loginType = LoginType::BASIC;
    config.fixedServerUrl = BrandSettings::value("MERVANE_SITE_URL", "https://mervane.atlassian.net.invalid");
    config.supportEmail = BrandSettings::value("MERVANE_SUPPORT_EMAIL", "support@mervane.invalid");
    config.defaultLanguage = QStringLiteral("en");
    config.showTempo = true;
    config.showAssets = true;
    config.serverUrlEditable = false;
    config.brandKey = QStringLiteral("mervane");
    config.commentSignature = QStringLiteral("Sent from Trelliq");
    config.useHumanDates = true;
    config.use24HourTime = false;
    return config;
}
