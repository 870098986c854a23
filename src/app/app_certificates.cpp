#include "app/app_certificates.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/get_it.h"
#include "network/certificates_manager/certificates_manager.h"
#include "platform/portal_file_picker.h"
#include "screens/certificates/certificates_manager_ui.h"

namespace {
/// The sheets with the file dialog they alone use.
struct CertificatesUiParts
{
    PortalFilePicker files;
    std::unique_ptr<CertificatesManagerUi> ui;
};
} // namespace

std::shared_ptr<CertificatesManagerUi> registerCertificatesUi(GetIt &scope, AppServices &services,
                                                              std::function<void()> showRootView)
{
    auto parts = std::make_shared<CertificatesUiParts>();
    AppTexts &texts = services.texts();
    const AppSession &session = services.session;
    CertificatesUiServices uiServices{
        *scope.get<CertificatesManager>(),
        services.analytics(),
        services.navigator(),
        services.dialogs(),
        services.toasts(),
        parts->files,
        services.clock(),
        [&texts](const QString &key, const QString &fallback) { return texts.text(key, fallback); },
        services.directoriesModel().getDocumentsDirectory,
        [&session]() -> std::optional<QString> {
            if (!session.currentUser)
                return std::nullopt;
            return session.currentUser->baseUrl;
        },
        std::move(showRootView),
    };
    parts->ui = std::make_unique<CertificatesManagerUi>(std::move(uiServices));
    std::shared_ptr<CertificatesManagerUi> ui(parts, parts->ui.get());
    scope.registerSingleton<CertificatesManagerUi>(ui);
    return ui;
}
