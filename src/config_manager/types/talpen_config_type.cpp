/*
 * Holds the Talpen brand's settings and the single source object that serves them.
 */
#include "config_manager/types/talpen_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// The site is preset yet stays editable. This table sets Latvian, 24-hour time and no human dates.
// The brand key has a capital T, unlike the flavour name "talpen", so an exact comparison of the
// two fails.
constexpr BrandConfig kTalpenConfig = {
    .appName = "Talpen Mobile",
    .addonServletPath = "/plugins/servlet/trelliqb/",
    .cloudBackendUrl = &BrandSettings::brandedBackendUrl,
    .loginType = LoginType::BASIC,
    .fixedServerUrl = {{"TALPEN_SITE_URL", "https://jira.talpen.invalid"}},
    .supportEmail = {{"TALPEN_SUPPORT_EMAIL", "support@talpen.invalid"}},
    .defaultLanguage = "lv",
    .showTempo = true,
    .showAssets = true,
    .serverUrlEditable = true,
    .brandKey = "Talpen",
    .commentSignature = "Sent from Trelliq",
    .useHumanDates = false,
    .use24HourTime = true,
};
} // namespace

TalpenConfigType::TalpenConfigType()
    : BrandConfigType(kTalpenConfig)
{
}

TalpenConfigType &TalpenConfigType::instance()
{
    // Callers share this object, which has no state that changes after construction.
    static TalpenConfigType source;
    return source;
}
