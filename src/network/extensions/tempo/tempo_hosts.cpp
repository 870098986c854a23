/*
 * Reads both Tempo Cloud hosts from the brand settings, filling `api` and `app` by position.
 */
#include "network/extensions/tempo/tempo_hosts.h"

#include "config_manager/brand_settings.h"

TempoHosts TempoHosts::fromSettings()
{
    return {QUrl(BrandSettings::value("TEMPO_CLOUD_API_URL", "https://api.tempo.io")),
            QUrl(BrandSettings::value("TEMPO_CLOUD_APP_URL", "https://app.tempo.io"))};
}
