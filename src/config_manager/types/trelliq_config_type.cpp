#include "config_manager/types/trelliq_config_type.h"

#include "config_manager/brand_settings.h"

TrelliqConfigType &TrelliqConfigType::instance()
{
    static TrelliqConfigType source;
    return source;
}

ConfigModel TrelliqConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QStringLiteral("Trelliq");
    config.addonServletPath = QStringLiteral("/plugins/servlet/trelliq/");
    config.cloudBackendUrl = BrandSettings::mainBackendUrl();
    config.loginType = LoginType::BOTH;
    config.fixedServerUrl = QString();
    config.supportEmail = BrandSettings::makerSupportEmail();
    config.defaultLanguage = QStringLiteral("en");
    config.showTempo = true;
    config.showAssets = true;
    config.serverUrlEditable = true;
    config.brandKey = QStringLiteral("trelliq");
    config.commentSignature = QStringLiteral("Sent from Trelliq");
    config.useHumanDates = true;
    config.use24HourTime = false;
    return config;
}
