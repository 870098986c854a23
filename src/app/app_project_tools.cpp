/*
 * Registers lazy singletons for the releases, calendar, components, product discovery and reports
 * screens. Each factory runs on the first request and takes what it needs from AppServices. The
 * time zone, account and texts are passed as closures and read again on each call, so a singleton
 * built under one account still answers for the next.
 */
#include "app/app_project_tools.h"

#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/localization/app_texts.h"
#include "core/injections/get_it.h"
#include "screens/calendar/calendar_services.h"
#include "screens/components/components_services.h"
#include "screens/jira_product_discovery_screen/jpd_services.h"
#include "screens/releases/releases_services.h"
#include "screens/reports/reports_services.h"

void registerProjectToolsServices(GetIt &services)
{
    // AppServices and the container are captured by reference and have to outlive these
    // singletons; AppServices must be registered by the first request, not before this call.
    services.registerLazySingleton<ReleasesServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        // The manager is fetched once, but the zone is asked for on each call: the account's zone
        // if it has one, otherwise the system's.
        DateTimeManager &dates = app.dateTimeManager();
        return std::make_shared<ReleasesServices>(ReleasesServices{
            app.api(), app.navigator(), app.dialogs(), app.analytics(), app.clock(),
            [&dates] { return dates.timeZoneLocation().value_or(QTimeZone::systemTimeZone()); },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    services.registerLazySingleton<CalendarServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        DateTimeManager &dates = app.dateTimeManager();
        return std::make_shared<CalendarServices>(CalendarServices{
            app.api(), app.navigator(), app.dialogs(), app.clock(),
            [&dates] { return dates.timeZoneLocation().value_or(QTimeZone::systemTimeZone()); }});
    });
    // The cloud check gives false when nobody is signed in, so that case is treated like a server
    // account.
    services.registerLazySingleton<ComponentsServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<ComponentsServices>(ComponentsServices{
            app.api(), app.navigator(), app.dialogs(), app.analytics(),
            [&app] { return app.session.currentUser && app.session.currentUser->isCloud; },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    services.registerLazySingleton<JpdServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        // Dialogs, navigator and analytics are passed as raw pointers, which own nothing;
        // AppServices keeps providing the objects behind them.
        return std::make_shared<JpdServices>(JpdServices{app.api(), app.preferences(), app.toasts(), app.clock(),
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }, &app.dialogs(),
            &app.navigator(), [&app] {
                // Built anew on each call. A user with an account id but no avatar gives that id
                // and an empty URL; with no user both fields are left at their defaults.
                const auto &user = app.session.currentUser;
                return user ? JpdAccount{user->accountId.value_or(QString()), user->avatarURL.value_or(QString())}
                            : JpdAccount{};
            },
            &app.analytics()});
    });
    // Takes neither a clock nor a time zone, unlike the releases and calendar services.
    services.registerLazySingleton<ReportsServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<ReportsServices>(ReportsServices{
            app.api(), app.navigator(), app.dialogs(),
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
}
