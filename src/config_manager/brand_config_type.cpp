/*
 * Turns a brand's constant table into the record the app reads. Literals are converted as they
 * are, while the backend URL, the fixed site and the support address go through BrandSettings on
 * each call, so the environment is consulted every time.
 */
#include "config_manager/brand_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// A brand without this value gets an empty string, and no environment variable is read for it.
QString ownerValue(const std::optional<OwnerValue> &value)
{
    return value ? BrandSettings::value(value->key, value->placeholder) : QString();
}
} // namespace

// Copies the table but not its texts: the pointers must stay valid as long as the object, as
// string literals do.
BrandConfigType::BrandConfigType(const BrandConfig &config)
    : m_config(config)
{
}

ConfigModel BrandConfigType::getConfiguration() const
{
    ConfigModel config;
    config.appName = QString::fromUtf8(m_config.appName);
    config.addonServletPath = QString::fromUtf8(m_config.addonServletPath);
    config.cloudBackendUrl = m_config.cloudBackendUrl();
    config.loginType = m_config.loginType;
    config.fixedServerUrl = ownerValue(m_config.fixedServerUrl);
    // Unlike the fixed site, a missing support address is not left empty but replaced by the
    // maker's.
    config.supportEmail = m_config.supportEmail ? ownerValue(m_config.supportEmail) : BrandSettings::makerSupportEmail();
    config.defaultLanguage = QString::fromUtf8(m_config.defaultLanguage);
    config.showTempo = m_config.showTempo;
    config.showAssets = m_config.showAssets;
    config.serverUrlEditable = m_config.serverUrlEditable;
    config.brandKey = QString::fromUtf8(m_config.brandKey);
    // A null pointer is allowed here and becomes an empty string.
    config.commentSignature = QString::fromUtf8(m_config.commentSignature);
    config.useHumanDates = m_config.useHumanDates;
    config.use24HourTime = m_config.use24HourTime;
    return config;
}
