/*
 * Supplies one brand's constant settings to the base class, which the constructor fills from the
 * table, and gives callers one shared object.
 */
#include "config_manager/types/zephra_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// Sign-in is SSO against a fixed server address that is not editable; unlike a null one, this
// comment signature carries text.
constexpr BrandConfig kZephraConfig = {
    .appName = " Zephra",
    .addonServletPath = "/plugins/servlet/trelliqb/",
    .cloudBackendUrl = &BrandSettings::brandedBackendUrl,
    .loginType = LoginType::SSO,
    .fixedServerUrl = {{"ZEPHRA_SITE_URL", "https://zephra.atlassian.net.invalid"}},
    .supportEmail = {{"ZEPHRA_SUPPORT_EMAIL", "support@zephra.invalid"}},
    .defaultLanguage = "en",
    .showTempo = true,
    .showAssets = true,
    .serverUrlEditable = false,
    .brandKey = "zephra",
    .commentSignature = "Sent from Trelliq",
    .useHumanDates = true,
    .use24HourTime = false,
};
} // namespace

ZephraConfigType::ZephraConfigType()
    : BrandConfigType(kZephraConfig)
{
}

ZephraConfigType &ZephraConfigType::instance()
{
    // Constructed on the first call and reused afterwards, so later calls return the same
    // reference.
    static ZephraConfigType source;
    return source;
}
