#include "app/app_boards.h"

#include "app/app_services.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"

namespace {

// Who watches an issue: the account id on Cloud, the user name on Data Center.
QString watcherOf(const AppSession &session)
{
    const auto &user = session.currentUser;
    if (!user)
        return QString();
    return (user->isCloud ? user->accountId : user->username).value_or(QString());
}

} // namespace

void registerAppBoards(ComponentScope &scope, GetIt &services)
{
    scope.add<BoardScreenBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        return makeBloc<BoardScreenBloc>(
            BoardScreenBloc::Services{app.api(), app.preferences(), [&app] { return watcherOf(app.session); }});
    });
    scope.add<BacklogBoardBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        return makeBloc<BacklogBoardBloc>(
            BacklogBoardBloc::Services{app.api(), app.preferences(), [&app] { return watcherOf(app.session); }});
    });
}
