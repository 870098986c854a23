/*
 * Registers the support mail and, on top of it, the login support, both built at first request.
 * Building the mail gathers the composer, the server calls, the app's details and the session
 * probes into one object that keeps its helpers alive. Whether somebody is signed in, the log path
 * and the server versions are asked through callbacks when needed, while the brand's fields are
 * copied once. Asking for LoginSupport builds the mail as well.
 */
#include "app/app_support_mail.h"

#include "app/analytics/analytics_manager.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app_util/support_mail.h"
#include "core/injections/get_it.h"
#include "network/app_service/api_service.h"
#include "network/app_service/logger/file_output.h"
#include "network/extensions/server_info/server_info_api_calls.h"
#include "platform/xdg_mail_composer.h"
#include "screens/login/common/login_support.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The support mail with the composer and the server call it alone uses.
struct SupportMailParts
{
    explicit SupportMailParts(ApiService &api) : serverInfo(api) {}

    // The composer and the server calls stand above `mail`, which uses them, so that they are
    // destroyed after it.
    XdgMailComposer composer;
    ServerInfoApiCalls serverInfo;
    std::unique_ptr<SupportMail> mail;
};

} // namespace

void registerSupportMail(GetIt &services)
{
    services.registerLazySingleton<SupportMail>([&services] {
        AppServices &app = *services.get<AppServices>();
        const AppSession &session = app.session;
        const AppTexts &texts = app.texts();
        // A copy taken when the mail is first requested: its name, address and servlet path stay
        // as they were then. With no brand loaded at that point, a default ConfigModel supplies
        // them.
        const ConfigModel brand = session.brandConfig.value_or(ConfigModel{});
        auto parts = std::make_shared<SupportMailParts>(app.api());
        // The callbacks capture this raw pointer instead of `parts`. The mail stores them and
        // `parts` owns the mail, so a shared pointer in there would be a cycle that is never
        // freed.
        ServerInfoApiCalls *serverInfo = &parts->serverInfo;
        SupportMail::App running{brand.appName, QCoreApplication::applicationVersion(), brand.supportEmail,
                                 [&app] { return app.api().logOutput().logFilePath(); },
                                 [](const QString &text) {
                                     if (QClipboard *clipboard = QGuiApplication::clipboard())
                                         clipboard->setText(text);
                                 }};
        SupportMail::Site site{
            [&session] { return session.currentUser.has_value(); },
            [serverInfo] { return serverInfo->getJiraVersion(QStringLiteral("SupportMail")); },
            [serverInfo, servletPath = brand.addonServletPath] { return serverInfo->getAddonVersion(servletPath); },
        };
        parts->mail = std::make_unique<SupportMail>(
            app.clock(), parts->composer, app.navigator(), app.toasts(), app.dialogs(),
            [&texts](const QString &key, const QString &fallback) { return texts.text(key, fallback); },
            DeviceDescription::current(), std::move(running), std::move(site));
        // Points to the mail but shares the count of `parts`, so the composer and server calls
        // live as long as anyone holds the mail.
        return std::shared_ptr<SupportMail>(parts, parts->mail.get());
    });
    services.registerLazySingleton<LoginSupport>([&services] {
        return std::make_shared<LoginSupport>(*services.get<SupportMail>(), services.get<AppServices>()->analytics());
    });
}
