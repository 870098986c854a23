/*
 * Holds the main brand's settings and their single source object, which ConfigManager also uses
 * for flavours without a case of their own.
 */
#include "config_manager/types/trelliq_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// Changes here reach the brisel flavour too. The backend is stored as a function, not a text, so
// its URL is looked up when a record is built.
constexpr BrandConfig kTrelliqConfig = {
    .appName = "Trelliq",
    .addonServletPath = "/plugins/servlet/trelliq/",
    .cloudBackendUrl = &BrandSettings::mainBackendUrl,
    .loginType = LoginType::BOTH,
    .fixedServerUrl = std::nullopt,
    .supportEmail = std::nullopt,
    .defaultLanguage = "en",
    .showTempo = true,
    .showAssets = true,
    .serverUrlEditable = true,
    .brandKey = "trelliq",
    .commentSignature = "Sent from Trelliq",
    .useHumanDates = true,
    .use24HourTime = false,
};
} // namespace

TrelliqConfigType::TrelliqConfigType()
    : BrandConfigType(kTrelliqConfig)
{
}

TrelliqConfigType &TrelliqConfigType::instance()
{
    // Created when first asked for, then reused.
    static TrelliqConfigType source;
    return source;
}
