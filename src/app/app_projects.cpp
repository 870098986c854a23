#include "app/app_projects.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/project_screen/project_screen_services.h"
#include "screens/projects_screen/projects_screen_services.h"
#include "screens/projects_screen/projects_screens.h"

void registerProjectScreensServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<ProjectsScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<ProjectsScreenServices>(ProjectsScreenServices{
            app.api(), app.analytics(),
            [&components](const QString &screen, const QVariantMap &arguments) {
                components.get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(screen, arguments)});
            },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    services.registerLazySingleton<ProjectScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<ProjectScreenServices>(ProjectScreenServices{app.navigator(), [&components] {
            components.get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(projects_screens::screenName)});
        }});
    });
}
