#include "config_manager/types/talpen_config_type.h"

#include "config_manager/brand_settings.h"

TalpenConfigType &TalpenConfigType::instance()
{
    static TalpenConfigType source;
    return source;
}

ConfigModel TalpenConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QStringLiteral("Talpen Mobile");
    config.addonServletPath = QStringLiteral("/plugins/servlet/trelliqb/");
    config.cloudBackendUrl = BrandSettings::brandedBackendUrl();
    config.loginType = LoginType::BASIC;
    config.fixedServerUrl = BrandSettings::value("TALPEN_SITE_URL", "https://jira.talpen.invalid");
    config.supportEmail = BrandSettings::value("TALPEN_SUPPORT_EMAIL", "support@talpen.invalid");
    config.defaultLanguage = QStringLiteral("lv");
    config.showTempo = true;
    config.showAssets = true;
    config.serverUrlEditable = true;
    config.brandKey = QStringLiteral("Talpen");
    config.commentSignature = QStringLiteral("Sent from Trelliq");
    config.useHumanDates = false;
    config.use24HourTime = true;
    return config;
}
