/*
 * Registers the one TempoServices object that ties the Tempo screens to the rest of the app, built
 * when first requested. Shared services go in directly, and the signed-in user is read from the
 * session at each call. What the screens send back leaves through callbacks: changed users go to
 * the accounts or the database, and navigation and issue tracking go as events to HomeScreenBloc.
 */
#include "app/app_tempo.h"

#include "app/analytics/analytics_manager.h"
#include "app/app_accounts.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/sqlite/app_database.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/tempo_time_sheets_screen/tempo_screens.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

void registerTempoScreenServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<TempoServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<TempoServices>(TempoServices{
            app.api(), app.preferences(), app.navigator(), app.toasts(), app.dialogs(), app.clock(),
            TempoHosts::fromSettings(), [&app] { return app.session.currentUser; },
            [&app](User user) {
                // An answer for an account that is no longer active changes only its row.
                const std::optional<User> &active = app.session.currentUser;
                // Suppose a request was sent for user A and the app has since switched to B: the
                // ids differ, so A's row is written and the session keeps B. With nobody signed
                // in, `active` is empty and the row is written likewise.
                if (active && active->userId == user.userId)
                    app.accounts().updateUserInfo(std::move(user));
                else
                    [[maybe_unused]] auto write = app.appDatabase().updateUser(std::move(user));
            },
            [&components](HomePage page) { components.get<HomeScreenBloc>().add(SetHomeScreen{std::move(page)}); },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&components](QString key, QString description, QDateTime start) {
                components.get<HomeScreenBloc>().add(StartIssueTracking{std::move(key), std::move(description), std::move(start)});
            },
            [&app] {
                // The result is dropped on purpose: the caller goes on without waiting for the
                // write or learning its outcome.
                [[maybe_unused]] auto write = app.preferences().setHomePageSelections(tempo_screens::timesheets);
            },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); },
            [&app](AnalyticsEventKey key) { app.analytics().logEvent(key); }});
    });
}
