#include "config_manager/types/torvale_config_type.h"

#include "config_manager/brand_settings.h"

TorvaleConfigType &TorvaleConfigType::instance()
{
    static TorvaleConfigType source;
    return source;
}

ConfigModel TorvaleConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QStringLiteral("Torvale Operation");
    config.addonServletPath = QStringLiteral("/plugins/servlet/trelliqb/");
    config.cloudBackendUrl = BrandSettings::brandedBackendUrl();
    config.loginType = LoginType::SSO;
    config.fixedServerUrl = BrandSettings::value("TORVALE_SITE_URL", "https://torvale.atlassian.net.invalid");
    config.supportEmail = BrandSettings::value("TORVALE_SUPPORT_EMAIL", "support@torvale.invalid");
    config.defaultLanguage = QStringLiteral("en");
    config.showTempo = true;
    config.showAssets = true;
    config.serverUrlEditable = false;
    config.brandKey = QStringLiteral("torvale");
    config.commentSignature = QString();
    config.useHumanDates = true;
    config.use24HourTime = false;
    return config;
}
