#include "app/app_dashboards.h"

#include "app/app_accounts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "platform/file_opener.h"
#include "platform/private_folder.h"
#include "platform/share_service.h"
#include "platform/url_opener.h"
#include "screens/dashboard_list_screen/bloc/dashboard_list_bloc.h"
#include "screens/dashboard_list_screen/dashboard_list_screens.h"
#include "screens/dashboard_list_screen/dashboard_list_services.h"
#include "screens/dashboard_screen/dashboard_screen_services.h"
#include "screens/home_screen/home_screen_bloc.h"


void registerAppDashboards(ComponentScope &scope, GetIt &services)
{
    scope.add<DashboardListBloc>([&services] { return makeBloc<DashboardListBloc>(services.get<AppServices>()->api()); });
}

void registerDashboardScreenServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<DashboardListServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<DashboardListServices>(DashboardListServices{
            components.get<DashboardListBloc>(), app.analytics(), app.clock(), [&app] { return app.session.currentUserId; },
            [&app](RecentlyViewed item) { app.accounts().addRecentItemToDatabase(std::move(item)); },
            [&app](QString title, QString viewUrl) -> QCoro::Task<> {
                HomePageSelectionValues values;
                values.title = std::move(title);
                values.viewUrl = std::move(viewUrl);
                co_await app.preferences().setHomePageSelections(QStringLiteral("SingleDashboard"), std::move(values));
            },
            [&components](const HomePage &page) { components.get<HomeScreenBloc>().add(SetHomeScreen{page}); },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&texts] { return texts.rightToLeft(); },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    services.registerLazySingleton<DashboardScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        WebEngineServices &web = *services.get<WebEngineServices>();
        FileOpener &files = *services.get<FileOpener>();
        return std::make_shared<DashboardScreenServices>(DashboardScreenServices{
            app.navigator(), web, app.preferences(), app.analytics(), app.clock(), *services.get<ShareService>(),
            *services.get<UrlOpener>(),
            [&app] { return app.session.currentUser ? app.session.currentUser->baseUrl.value_or(QString()) : QString(); },
            [&web] { return web.credentials().sites; }, [&web] { return web.credentials().isCloud; },
            [&files](const QString &path) { [[maybe_unused]] auto failure = files.open(path); },
            // The app's own, closed to other local users: they could read a shared page
            // or put a link where its file goes.
            [] { return PrivateFolder::inCache(QStringLiteral("dashboards")); },
            [&components] {
                components.get<HomeScreenBloc>().add(
                    SetHomeScreen{HomePages::fresh(dashboard_list_screens::screenName)});
            },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); }});
    });
}
