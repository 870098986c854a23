#include "config_manager/types/zephra_config_type.h"

#include "config_manager/brand_settings.h"

ZephraConfigType &ZephraConfigType::instance()
{
    static ZephraConfigType source;
    return source;
}

ConfigModel ZephraConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QStringLiteral(" Zephra");
    config.addonServletPath = QStringLiteral("/plugins/servlet/trelliqb/");
    config.cloudBackendUrl = BrandSettings::brandedBackendUrl();
    config.loginType = LoginType::SSO;
    config.fixedServerUrl = BrandSettings::value("ZEPHRA_SITE_URL", "https://zephra.atlassian.net.invalid");
    config.supportEmail = BrandSettings::value("ZEPHRA_SUPPORT_EMAIL", "support@zephra.invalid");
    config.defaultLanguage = QStringLiteral("en");
    config.showTempo = true;
    config.showAssets = true;
    config.serverUrlEditable = false;
    config.brandKey = QStringLiteral("zephra");
    config.commentSignature = QStringLiteral("Sent from Trelliq");
    config.useHumanDates = true;
    config.use24HourTime = false;
    return config;
}
