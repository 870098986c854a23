/*
 * Registers the app-wide board list component and two service sets, one for the board list screen
 * and one for the actions on board cards. The list component is fetched when its services are
 * first built, so registerAppBoardList() must have run by then. The home and board components are
 * looked up inside the callbacks, so they are not needed until an event is sent.
 */
#include "app/app_board_list.h"

#include "app/app_accounts.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "screens/board_list_screen/bloc/board_list_bloc.h"
#include "screens/board_list_screen/board_list_services.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/bottom_sheets/board_card_actions.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/issues_list_screen/issue_card_actions.h"

void registerAppBoardList(ComponentScope &scope, GetIt &services)
{
    scope.add<BoardListBloc>([&services] { return makeBloc<BoardListBloc>(services.get<AppServices>()->api()); });
}

void registerBoardScreensServices(GetIt &services, ComponentScope &components)
{
    // The user id is read from the session at each call. Storing a recent item is only started,
    // whereas the home page choice hands its task back, so the caller can wait for the write.
    services.registerLazySingleton<BoardsScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<BoardsScreenServices>(BoardsScreenServices{
            components.get<BoardListBloc>(), app.analytics(), app.navigator(), app.preferences(), app.clock(),
            [&app] { return app.session.currentUserId; },
            [&app](RecentlyViewed item) { app.accounts().addRecentItemToDatabase(std::move(item)); },
            [&app](HomePageItem item) { return app.accounts().setHomePageSelection(std::move(item)); },
            [&components](const HomePage &page) { components.get<HomeScreenBloc>().add(SetHomeScreen{page}); },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    // IssueActionServices is fetched as soon as the card services are built, so it has to be
    // registered before that.
    services.registerLazySingleton<BoardCardActionServices>([&services, &components] {
        return std::make_shared<BoardCardActionServices>(BoardCardActionServices{
            *services.get<IssueActionServices>(),
            [&components](BoardScreenEvent event) { components.get<BoardScreenBloc>().add(std::move(event)); },
            [&components](BacklogBoardEvent event) { components.get<BacklogBoardBloc>().add(std::move(event)); }});
    });
}
