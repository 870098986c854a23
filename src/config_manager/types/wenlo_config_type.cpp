/*
 * Defines one brand's settings as a compile-time constant and hands them to the shared base class
 * through a single lazily built object.
 */
#include "config_manager/types/wenlo_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// The server address is fixed and not editable, and the null signature differs from an empty text.
constexpr BrandConfig kWenloConfig = {
    .appName = "Wenlo Jira Mobile",
    .addonServletPath = "/plugins/servlet/trelliqb/",
    .cloudBackendUrl = &BrandSettings::brandedBackendUrl,
    .loginType = LoginType::SSO,
    .fixedServerUrl = {{"WENLO_SITE_URL", "https://jira.wenlo.invalid"}},
    .supportEmail = {{"WENLO_SUPPORT_EMAIL", "support@wenlo.invalid"}},
    .defaultLanguage = "en",
    .showTempo = true,
    .showAssets = true,
    .serverUrlEditable = false,
    .brandKey = "wenlo",
    .commentSignature = nullptr,
    .useHumanDates = true,
    .use24HourTime = false,
};
} // namespace

WenloConfigType::WenloConfigType()
    : BrandConfigType(kWenloConfig)
{
}

WenloConfigType &WenloConfigType::instance()
{
    // Built on the first call; C++ makes concurrent first callers wait for that one construction.
    static WenloConfigType source;
    return source;
}
