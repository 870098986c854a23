#include "app/app_settings.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app_util/support_mail.h"
#include "config_manager/brand_settings.h"
#include "core/injections/get_it.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "screens/settings_screen/services/settings_services.h"

void registerSettingsServices(GetIt &services)
{
    // Made on first use: the push calls, the mail and the certificate
    // sheets are registered after the screens' controllers.
    services.registerLazySingleton<SettingsServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        const AppTexts &texts = app.texts();
        return std::make_shared<SettingsServices>(SettingsServices{
            app.navigator(),
            app.preferences(),
            *services.get<NotificationsApiCalls>(),
            *services.get<SupportMail>(),
            app.analytics(),
            [&app] { return app.session.currentUser; },
            [&app] { return app.session.brandConfig; },
            [&services] { services.get<CertificatesManagerUi>()->openAccountCertificates(); },
            [&texts](const QString &key, const QString &fallback) { return texts.text(key, fallback); },
            BrandSettings::value("BRANDED_APP_URL", "https://docs.trelliq.invalid/branded-app"),
        });
    });
}
