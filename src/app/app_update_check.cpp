/*
 * Builds the update manager at once, not on first use, and both registers and returns it. The
 * manager, its HTTP client, server calls and link opener share one owner block. The brand, the
 * add-on path and the kind of account are read from the session at each call, while the installed
 * version is fixed here, so `services` must outlive the manager.
 */
#include "app/app_update_check.h"

#include "app/app_services.h"
#include "app/app_session.h"
#include "app/localization/app_texts.h"
#include "config_manager/brand_settings.h"
#include "core/injections/get_it.h"
#include "network/extensions/server_info/server_info_api_calls.h"
#include "platform/desktop_url_opener.h"
#include "screens/updates/mobile_updater_type.h"
#include "screens/updates/update_manager.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace {
/// The update manager with the parts it alone uses.
struct UpdateCheckParts
{
    explicit UpdateCheckParts(ApiService &api) : serverInfo(api) {}

    // The client, the server calls and the opener are handed to the manager or its updater, so
    // they are declared above it and destroyed after it.
    QNetworkAccessManager http;
    ServerInfoApiCalls serverInfo;
    DesktopUrlOpener opener;
    std::unique_ptr<UpdateManager> manager;
};
} // namespace

std::shared_ptr<UpdateManager> registerUpdateManager(GetIt &scope, AppServices &services, Navigator &navigator,
                                                     ToastBars &toastBars)
{
    // Stays empty when the application version cannot be parsed, so a malformed version does not
    // stop the start. Other exceptions pass through.
    std::optional<Version> installed;
    try {
        installed = Version::fromString(QCoreApplication::applicationVersion());
    } catch (const UpdateFormatError &) {
        // The manager says so when a check would run.
    }
    auto parts = std::make_shared<UpdateCheckParts>(services.api());
    // A raw pointer, because the manager keeps the callback and `parts` owns the manager:
    // capturing `parts` would make a cycle.
    ServerInfoApiCalls *serverInfo = &parts->serverInfo;
    const AppSession &session = services.session;
    AppTexts &texts = services.texts();
    UpdateManagerServices managerServices{
        parts->http,
        QSslConfiguration::defaultConfiguration(),
        services.preferences(),
        services.clock(),
        navigator,
        toastBars,
        [&texts](const QString &key, const QString &fallback) { return texts.text(key, fallback); },
        installed,
        [&session] { return session.brandKey(); },
        [&session]() -> std::optional<bool> {
            // Three answers: true for a cloud account, false for another, and nullopt while nobody
            // is signed in, so "unknown" is not taken for "not cloud".
            return session.currentUser ? std::optional(session.currentUser->isCloud) : std::nullopt;
        },
        [serverInfo, &session] {
            return serverInfo->getAddonVersion(session.brandConfig ? session.brandConfig->addonServletPath : QString());
        },
        QUrl(BrandSettings::value("ADDON_UPDATE_HELP_URL", "https://help.trelliq.invalid/addon-update")),
    };
    auto updater = std::make_unique<MobileUpdaterType>(
        [&session] { return session.brandKey(); }, QUrl(BrandSettings::value("UPDATE_FILE_HOST", "https://files.trelliq.invalid")),
        parts->opener);
    parts->manager = std::make_unique<UpdateManager>(std::move(managerServices), std::move(updater));
    // Points to the manager but counts for `parts`. The container's entry and the returned pointer
    // each keep the helpers alive with it.
    std::shared_ptr<UpdateManager> manager(parts, parts->manager.get());
    scope.registerSingleton<UpdateManager>(manager);
    return manager;
}
