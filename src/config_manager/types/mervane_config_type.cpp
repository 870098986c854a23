/*
 * Holds the Mervane brand's settings, for an app tied to one customer site, and the single source
 * object that serves them.
 */
#include "config_manager/types/mervane_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// The site comes from TRELLIQ_MERVANE_SITE_URL, else the placeholder, and is not editable. The
// double braces build the OwnerValue inside its optional.
constexpr BrandConfig kMervaneConfig = {
    .appName = "Mervane Help",
    .addonServletPath = "/plugins/servlet/trelliqb/",
    .cloudBackendUrl = &BrandSettings::brandedBackendUrl,
    .loginType = LoginType::BASIC,
    .fixedServerUrl = {{"MERVANE_SITE_URL", "https://mervane.atlassian.net.invalid"}},
    .supportEmail = {{"MERVANE_SUPPORT_EMAIL", "support@mervane.invalid"}},
    .defaultLanguage = "en",
    .showTempo = true,
    .showAssets = true,
    .serverUrlEditable = false,
    .brandKey = "mervane",
    .commentSignature = "Sent from Trelliq",
    .useHumanDates = true,
    .use24HourTime = false,
};
} // namespace

MervaneConfigType::MervaneConfigType()
    : BrandConfigType(kMervaneConfig)
{
}

MervaneConfigType &MervaneConfigType::instance()
{
    // Initialised once, even when several threads make the first call together.
    static MervaneConfigType source;
    return source;
}
