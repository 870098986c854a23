/*
 * Registers the saved filters component in the component scope and the services of its screens in
 * the GetIt, both as factories that run on demand. Building the screen services asks the scope for
 * FilterBloc, so registerAppFilters must have run on that scope before they are first requested.
 */
#include "app/app_filters.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/toasts.h"
#include "screens/filter_screen/bloc/filter_bloc.h"
#include "screens/filter_screen/filter_screen_services.h"
#include "screens/home_screen/home_screen_bloc.h"

void registerAppFilters(ComponentScope &scope, GetIt &services)
{
    scope.add<FilterBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        return makeBloc<FilterBloc>(FilterBloc::Services{app.api(), [&app](const QString &text, bool error) {
            app.toasts().show(text, error ? Toasts::Kind::Error : Toasts::Kind::Success);
        }});
    });
}

void registerFilterScreenServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<FilterScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        // FilterBloc is resolved now, but HomeScreenBloc only when the sheet is opened. The user
        // id is also read at each call, so this singleton follows an account switch.
        return std::make_shared<FilterScreenServices>(FilterScreenServices{
            components.get<FilterBloc>(), app.api(), app.appDatabase(), app.analytics(), app.navigator(), app.dialogs(),
            app.toasts(), app.clock(), [&app] { return app.session.currentUserId; },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
}
