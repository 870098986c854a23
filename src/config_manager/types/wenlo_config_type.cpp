#include "config_manager/types/wenlo_config_type.h"

#include "config_manager/brand_settings.h"

WenloConfigType &WenloConfigType::instance()
{
    static WenloConfigType source;
    return source;
}

ConfigModel WenloConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QStringLiteral("Wenlo Jira Mobile");
    config.addonServletPath = QStringLiteral("/plugins/servlet/trelliqb/");
    config.cloudBackendUrl = BrandSettings::brandedBackendUrl();
    config.loginType = LoginType::SSO;
    config.fixedServerUrl = BrandSettings::value("WENLO_SITE_URL", "https://jira.wenlo.invalid");
    config.supportEmail = BrandSettings::value("WENLO_SUPPORT_EMAIL", "support@wenlo.invalid");
    config.defaultLanguage = QStringLiteral("en");
    config.showTempo = true;
    config.showAssets = true;
    config.serverUrlEditable = false;
    config.brandKey = QStringLiteral("wenlo");
    config.commentSignature = QString();
    config.useHumanDates = true;
    config.use24HourTime = false;
    return config;
}
