/*
 * Resolves the deployment's settings from the environment, with a built-in placeholder for each.
 * All the named getters go through one lookup and nothing is cached, so a changed variable shows
 * at the next call.
 */
#include "config_manager/brand_settings.h"

#include <QByteArray>
#include <QtGlobal>

namespace BrandSettings {

QString value(const char *key, const char *placeholder)
{
    // The key "APP_ID" reads TRELLIQ_APP_ID. A variable that is set but empty counts as unset and
    // gives the placeholder, so a setting cannot be blanked out this way.
    const QByteArray name = QByteArray("TRELLIQ_") + key;
    const QString configured = qEnvironmentVariable(name.constData());
    return configured.isEmpty() ? QString::fromLatin1(placeholder) : configured;
}

QString mainBackendUrl()
{
    return value("MAIN_BACKEND_URL", "https://backend.trelliq.invalid/");
}

QString brandedBackendUrl()
{
    return value("BRANDED_BACKEND_URL", "https://branded-backend.trelliq.invalid/");
}

QString desktopBackendUrl()
{
    return value("DESKTOP_BACKEND_URL", "https://desktop-backend.trelliq.invalid/");
}

QString makerSupportEmail()
{
    return value("SUPPORT_EMAIL", "support@trelliq.invalid");
}

QString aiBackendHost()
{
    return value("AI_BACKEND_HOST", "");
}

QString appId()
{
    return value("APP_ID", "invalid.trelliq.Trelliq");
}

QString aiHelpPageUrl()
{
    return value("AI_HELP_URL", "https://docs.trelliq.invalid/ai-assistant");
}

} // namespace BrandSettings
