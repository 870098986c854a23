/*
 * Holds the Torvale brand's settings, for single sign-on at one fixed site, and the source object
 * that serves them.
 */
#include "config_manager/types/torvale_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// The null signature reaches the record as an empty string. Initialisers must keep the order of
// BrandConfig's fields, as C++ requires for designated ones.
constexpr BrandConfig kTorvaleConfig = {
    .appName = "Torvale Operation",
    .addonServletPath = "/plugins/servlet/trelliqb/",
    .cloudBackendUrl = &BrandSettings::brandedBackendUrl,
    .loginType = LoginType::SSO,
    .fixedServerUrl = {{"TORVALE_SITE_URL", "https://torvale.atlassian.net.invalid"}},
    .supportEmail = {{"TORVALE_SUPPORT_EMAIL", "support@torvale.invalid"}},
    .defaultLanguage = "en",
    .showTempo = true,
    .showAssets = true,
    .serverUrlEditable = false,
    .brandKey = "torvale",
    .commentSignature = nullptr,
    .useHumanDates = true,
    .use24HourTime = false,
};
} // namespace

TorvaleConfigType::TorvaleConfigType()
    : BrandConfigType(kTorvaleConfig)
{
}

TorvaleConfigType &TorvaleConfigType::instance()
{
    // The reference handed out stays valid because the object is static.
    static TorvaleConfigType source;
    return source;
}
