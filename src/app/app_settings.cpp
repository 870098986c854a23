/*
 * Fills the service container and the component scope with what the settings tab, the profile,
 * what's-new and shake screens work with. The lazy entries build on first request and look up
 * their dependencies then, so AppServices has to be registered by the time one is asked for, not
 * before these calls. Factories and callbacks hold the container and the scope by reference, so
 * both must outlive whatever is built here. Session values travel as callables that read
 * AppSession at the call, which keeps an account switch visible. Row actions go back as events to
 * SettingsBloc or through the shared SignOut.
 */
#include "app/app_settings.h"

#include "app/app_accounts.h"
#include "app/app_services.h"
#include "app/device_feedback.h"
#include "app/directories_manager/mobile_directories_type.h"
#include "app/localization/app_texts.h"
#include "app_util/common_functions.h"
#include "network/app_service/api_service.h"
#include "app_util/support_mail.h"
#include "config_manager/brand_settings.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/search/advanced_search_api_calls.h"
#include "network/repositories/jira_repositories.h"
#include "network/extensions/notifications/push_registration.h"
#include "platform/crash_reporter.h"
#include "platform/store_review.h"
#include "platform/url_opener.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "screens/settings_screen/services/cache_cleaner.h"
#include "screens/settings_screen/services/settings_services.h"
#include "screens/settings_screen/services/settings_tab_services.h"
#include "screens/settings_screen/services/sign_out.h"
#include "screens/settings_screen/edit_profile/edit_profile_bloc.h"
#include "screens/settings_screen/settings_bloc/settings_bloc.h"
#include "screens/settings_screen/view/profile/profile_services.h"
#include "screens/updates/update_manager.h"
#include "screens/shake_screen/shake_screens.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "platform/share_service.h"
#include "theme_manager/theme_manager.h"
#include "screens/settings_screen/view/settings_view_screens.h"
#include "screens/settings_screen/view/whats_new/whats_new_services.h"
#include "core_widgets/web_engine/web_engine_start.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// What the cache row empties: downloaded attachments, the shake captures and
// their edits, and the editor's pasted pictures. The map's tile cache and the
// documents folder's log and certificates stay.
QList<CacheCleaner::Target> settingsCacheTargets(const QString &documents)
{
    // The cache folder also holds data that must stay, so it is the one target with name filters:
    // "screenshot12.png" and "image3.jpg" match, "tile5.png" does not. The other two targets are
    // folders of their own and carry an empty filter list.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return {{QDir(documents).filePath(QStringLiteral("downloads")), {}},
            {cache, {QStringLiteral("screenshot*.png"), QStringLiteral("image*.jpg")}},
            {QDir(cache).filePath(QStringLiteral("pasted")), {}}};
}

// Parts of the settings tab that live as long as the process.
struct SettingsTabParts
{
    // Declared before `tab` because the tab's callbacks refer to it: members are destroyed in
    // reverse order, so the tab goes first.
    std::unique_ptr<DesktopStoreReview> storeReview;
    std::unique_ptr<SettingsTabServices> tab;
};

// The profile requests, kept for the process with the profile component.
struct ProfileParts
{
    explicit ProfileParts(ApiService &api)
        : comments(api, [] { return QString(); })
        , advanced(api)
        , profile(api)
        , repositories(comments, advanced, profile)
    {
    }

    // Members are initialized in the order declared here, not in the order of the initializer
    // list. `repositories` is built from the three call objects, so it has to stay below them.
    CommentsApiCalls comments;
    AdvancedSearchApiCalls advanced;
    ProfileApiCalls profile;
    JiraRepositories repositories;
};

// A function-local static: made at the first call and kept until the process exits, so the
// reference outlives the blocs that receive it. Both blocs report through this one instance.
LoggingCrashReporter &settingsCrashReporter()
{
    static LoggingCrashReporter reporter;
    return reporter;
}

// Two places need these parts, the EditProfileBloc factory and the ProfileServices factory, and
// either may run first. The one that does registers the entry; the other finds it, so both work on
// the same request objects.
std::shared_ptr<ProfileParts> profilePartsIn(GetIt &services)
{
    if (!services.isRegistered<ProfileParts>()) {
        services.registerLazySingleton<ProfileParts>(
            [&services] { return std::make_shared<ProfileParts>(services.get<AppServices>()->api()); });
    }
    return services.get<ProfileParts>();
}

} // namespace

// Hands over two bloc factories. Dereferencing the result of `get` or profilePartsIn() leaves no
// dangling reference, although the returned pointer is a temporary: the container keeps the
// singleton alive with its own share.
void registerAppSettingsComponents(ComponentScope &components, GetIt &services)
{
    // The user is passed as a callable and not as a value, so the bloc sees the account active at
    // each call, and nullopt while nobody is signed in.
    components.add<SettingsBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        return makeBloc<SettingsBloc>(
            SettingsBloc::Services{[&app] { return app.session.currentUser; }, settingsCrashReporter()});
    });
    // Making this bloc also registers ProfileParts if the profile services have not done so yet.
    components.add<EditProfileBloc>([&services] {
        return makeBloc<EditProfileBloc>(
            EditProfileBloc::Services{profilePartsIn(services)->repositories, settingsCrashReporter()});
    });
}

// The order of the lazy entries does not matter among themselves: the tab's factory asks for
// SettingsServices and SignOut when it runs, by which time all are registered.
void registerSettingsServices(GetIt &services, ComponentScope &components)
{
    // Made on first use: the push calls, the mail and the certificate
    // sheets are registered after the screens' controllers.
    services.registerLazySingleton<SettingsServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        const AppTexts &texts = app.texts();
        // The braces fill the fields by position, so an entry added or moved here must follow the
        // order in which SettingsServices declares its fields. The same holds for the other
        // service structs built in this function.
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
            [&components](SettingsPane pane) { components.get<SettingsBloc>().add(settings::SetSecondPane{std::move(pane)}); },
            [&services] { return !services.isRegistered<DeviceFeedback>() || services.get<DeviceFeedback>()->canShake(); },
            [&services] {
                // DeviceFeedback is optional in the container; without it, this action does
                // nothing.
                if (services.isRegistered<DeviceFeedback>())
                    services.get<DeviceFeedback>()->open();
            },
        });
    });
    // One SignOut serves both the settings tab and the profile screen, whose factories fetch this
    // entry. The user is read when the callable runs, so it is the account active at that moment.
    services.registerLazySingleton<SignOut>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<SignOut>(SignOut::Services{
            app.appDatabase(), app.preferences(), *services.get<PushRegistration>(), app.navigator(),
            [&app] { return app.session.currentUser; },
            // The stack is replaced by the sign-out itself: the app component's
            // root for a stored, signed-out account (its accounts screen) would
            // race it.
            [&app] { app.accounts().clearUser(); }});
    });
    services.registerLazySingleton<SettingsTabServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        // One block owns the store review and the tab services together, since the container entry
        // can hold just a single pointer.
        auto parts = std::make_shared<SettingsTabParts>();
        // Must exist before the tab services are built, because the store callback below captures
        // a reference to it. Being on the heap, it keeps its address.
        parts->storeReview = std::make_unique<DesktopStoreReview>(*services.get<UrlOpener>());
        DesktopStoreReview &review = *parts->storeReview;
        parts->tab = std::make_unique<SettingsTabServices>(SettingsTabServices{
            components.get<SettingsBloc>(),
            *services.get<SettingsServices>(),
            app.navigator(),
            app.dialogs(),
            app.toasts(),
            app.texts(),
            app.themeManager(),
            *services.get<SignOut>(),
            [&services] {
                // True only with both an update manager and notes it has loaded. The registration
                // test comes first and short-circuits, so `get` is not reached without a manager.
                return services.isRegistered<UpdateManager>()
                       && services.get<UpdateManager>()->releaseNotes().has_value();
            },
            [&services]() -> QCoro::Task<> {
                // Without an update manager the task simply finishes, so the caller can await it
                // in either case.
                if (services.isRegistered<UpdateManager>())
                    co_await services.get<UpdateManager>()->checkForUpdate(true, true);
            },
            [&app, &review] {
                // The identifiers are looked up at the tap, for the brand running then.
                // QMap::value() gives an empty string for a store the map lacks, so the call below
                // is made with an empty identifier in that case.
                const QMap<QString, QString> ids = CommonFunctions::getBrandId(app.session.brandKey());
                review.openStoreListing(ids.value(QStringLiteral("ios")), ids.value(QStringLiteral("android")));
            },
            [] { return CacheCleaner::clear(settingsCacheTargets(MobileDirectoriesType::documentsPath())); },
            [&services](QObject *context, std::function<void()> changed) {
                // `context` bounds the connection: Qt drops it when that object is destroyed, so
                // `changed` cannot run for a view that is gone. Without a manager nothing is
                // connected and `changed` is never called.
                if (services.isRegistered<UpdateManager>())
                    QObject::connect(services.get<UpdateManager>().get(), &UpdateManager::releaseNotesChanged, context,
                                     std::move(changed));
            },
            [&app](const QString &endpoint, const QString &message) {
                app.api().getLogger(QStringLiteral("Settings"), endpoint, boost::json::value(""), 0).info(message);
            },
        });
        // The aliasing constructor: the pointer leads to the tab services, but the count is that
        // of `parts`. Whoever holds the tab therefore keeps the store review alive too; a plain
        // pointer to the tab would let it go at the end of this factory.
        return std::shared_ptr<SettingsTabServices>(parts, parts->tab.get());
    });
    registerWhatsNewServices(services, [&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return WhatsNewServices{
            app.navigator(),
            [&services]() -> std::optional<ReleaseNotes> {
                // A missing manager and a manager without notes look the same to the screen: both
                // give nullopt.
                return services.isRegistered<UpdateManager>() ? services.get<UpdateManager>()->releaseNotes()
                                                              : std::nullopt;
            },
            // Looked up at each use, so that a test may put its own opener in.
            [&services](const QUrl &url) { return services.get<UrlOpener>()->open(url); },
            [&components] { components.get<SettingsBloc>().add(settings::HideSecondPane{}); },
            [] { return WebEngineStart::pagesCanBeShown(); }};
    });
    shake_screens::registerServices(services, [&services] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        // Theme and texts are captured by reference and asked inside the callbacks, so the accent
        // colour, the wording and the layout direction are those in force when a shake screen
        // asks, not those of this moment.
        ThemeManager &theme = app.themeManager();
        // Each looked up at its use: the opener, the mail and the share sheet
        // are registered after this, and a test may put its own in.
        return ShakeScreenServices{
            app.navigator(),
            app.clock(),
            [&texts](const QString &key, const QString &fallback) { return texts.text(key, fallback); },
            [&texts] { return texts.rightToLeft(); },
            [] { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); },
            [&services](QByteArray bytes) { return services.get<AttachmentSheetOpener>()->editImage(std::move(bytes)); },
            [&services](QString screenshot) {
                return services.get<SupportMail>()->contactSupportFunctionality(false, std::move(screenshot));
            },
            [&services](const QString &path) { services.get<ShareService>()->shareFile(path); },
            [&theme] { return theme.getColor(ColorKey::AccentColor); }};
    });
    // The edit bloc and the plain profile calls come from the same ProfileParts. A changed user
    // goes through updateUserInfo() of the accounts, and closing the profile is an event to
    // SettingsBloc, so this screen changes neither the session nor the pane by itself.
    services.registerLazySingleton<ProfileServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<ProfileServices>(ProfileServices{
            components.get<EditProfileBloc>(), profilePartsIn(services)->profile, *services.get<SignOut>(),
            app.navigator(), app.dialogs(), app.analytics(), [&app] { return app.session.currentUser; },
            [&app](User user) { app.accounts().updateUserInfo(std::move(user)); },
            [&components] { components.get<SettingsBloc>().add(settings::HideSecondPane{}); },
            [&app](const QString &key, const QString &fallback) { return app.texts().text(key, fallback); }});
    });
}
