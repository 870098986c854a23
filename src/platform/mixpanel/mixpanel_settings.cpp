#include "platform/mixpanel/mixpanel_settings.h"

#include <QtGlobal>

MixpanelSettings MixpanelSettings::fromEnvironment()
{
    const QString url = qEnvironmentVariable("TRELLIQ_MIXPANEL_URL");
    return MixpanelSettings{
        qEnvironmentVariable("TRELLIQ_MIXPANEL_TOKEN"),
        QUrl(url.isEmpty() ? QStringLiteral("https://api.mixpanel.com/track") : url),
    };
}
