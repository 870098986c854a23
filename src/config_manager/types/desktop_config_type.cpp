/*
 * Holds the Desktop brand's settings and the one source object that serves them. The constant
 * table goes to the base class, which builds the records.
 */
#include "config_manager/types/desktop_config_type.h"

#include "config_manager/brand_settings.h"

namespace {
// With no fixed site and an editable address, the user supplies the server. The brand key
// "trelliq_desktop" is not the flavour's name, "desktop".
constexpr BrandConfig kDesktopConfig = {
    .appName = "Dovrel",
    .addonServletPath = "/plugins/servlet/dovrel/",
    .cloudBackendUrl = &BrandSettings::desktopBackendUrl,
    .loginType = LoginType::BASIC,
    .fixedServerUrl = std::nullopt,
    .supportEmail = std::nullopt,
    .defaultLanguage = "en",
    .showTempo = false,
    .showAssets = false,
    .serverUrlEditable = true,
    .brandKey = "trelliq_desktop",
    .commentSignature = "Sent from Dovrel",
    .useHumanDates = true,
    .use24HourTime = false,
};
} // namespace

DesktopConfigType::DesktopConfigType()
    : BrandConfigType(kDesktopConfig)
{
}

DesktopConfigType &DesktopConfigType::instance()
{
    // Built on the first call and kept until the process ends.
    static DesktopConfigType source;
    return source;
}
