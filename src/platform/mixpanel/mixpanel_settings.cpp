/*
 * Reads the settings from the environment; a URL variable set to nothing counts as unset, and
 * nowMs is left empty.
 */
#include "platform/mixpanel/mixpanel_settings.h"

#include <QtGlobal>

MixpanelSettings MixpanelSettings::fromEnvironment()
{
    const QString url = qEnvironmentVariable("TRELLIQ_MIXPANEL_URL");
    MixpanelSettings settings;
    settings.token = qEnvironmentVariable("TRELLIQ_MIXPANEL_TOKEN");
    settings.endpoint = QUrl(url.isEmpty() ? QStringLiteral("https://api.mixpanel.com/track") : url);
    return settings;
}
