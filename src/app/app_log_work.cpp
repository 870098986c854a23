/*
 * Sets up work logging: registers the log work service, provides its app-wide bloc, and registers
 * lazy services for the log work, history and worklog edit screens. The screens' services take the
 * time zone and the texts as closures, so each use sees the current account and language. The bloc
 * is likewise looked up in the component scope on each call.
 */
#include "app/app_log_work.h"

#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "screens/issue_details_screen/view/worklog/worklog_edit_services.h"
#include "screens/log_work_history_screen/log_work_history_services.h"
#include "screens/log_work_screen/log_work_injection_container.h"
#include "screens/log_work_screen/log_work_services.h"

namespace {

// The account's own zone, else the device's.
QTimeZone accountZone(AppServices &app)
{
    // Worked out on each call and not stored: an account with a zone gets that zone, and one
    // without gets whatever the system zone is at that moment.
    return app.dateTimeManager().timeZoneLocation().value_or(QTimeZone::systemTimeZone());
}

} // namespace

void registerAppLogWork(ComponentScope &scope, GetIt &services)
{
    AppServices &app = *services.get<AppServices>();
    // The service is put into the container first, because the bloc is then provided with that
    // same container.
    LogWorkInjectionContainer::registerLogWorkService(services, app.api());
    LogWorkInjectionContainer::provideLogWorkBloc(scope, services);
}

void registerLogWorkScreenServices(GetIt &services, ComponentScope &components)
{
    // `components` must be the scope registerAppLogWork provided the bloc in, and must outlive
    // these services. The bloc isn't touched while they are built, only when the closure is
    // called.
    services.registerLazySingleton<LogWorkServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<LogWorkServices>(LogWorkServices{
            [&components]() -> LogWorkBloc & { return LogWorkInjectionContainer::logWorkBloc(components); },
            app.navigator(), app.dialogs(), app.clock(),
            [&app] { return accountZone(app); },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
    services.registerLazySingleton<LogWorkHistoryServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<LogWorkHistoryServices>(LogWorkHistoryServices{
            app.api(), app.preferences(), app.navigator(), [&app] { return accountZone(app); },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
    // Independent of the log work bloc: it gets the API directly, as the history services do.
    services.registerLazySingleton<WorklogEditServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<WorklogEditServices>(WorklogEditServices{
            app.api(), app.navigator(), app.toasts(), app.dialogs(), app.analytics(), [&app] { return accountZone(app); },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
}
