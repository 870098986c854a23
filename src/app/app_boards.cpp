/*
 * Registers the active board and backlog components and the services of the screens that show
 * them. Both service sets take the same two components from the scope, so registerAppBoards() has
 * to come before either set is built. Watcher, site, time zone and environment are read in
 * callbacks at each call, and requests to change the home page go as events to HomeScreenBloc.
 */
#include "app/app_boards.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "network/extensions/environment_type.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/board_view_services.h"
#include "screens/board_screen/bottom_sheets/board_card_actions.h"
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"
#include "app/date_time_manager/date_time_manager.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Who watches an issue: the account id on Cloud, the user name on Data Center.
QString watcherOf(const AppSession &session)
{
    const auto &user = session.currentUser;
    if (!user)
        return QString();
    // Only the field for the kind of site counts, with no fallback to the other: account id "a1"
    // and user name "ann" give "a1" on Cloud and "ann" elsewhere, and a Cloud user without an
    // account id gives empty text.
    return (user->isCloud ? user->accountId : user->username).value_or(QString());
}

} // namespace

void registerAppBoards(ComponentScope &scope, GetIt &services)
{
    scope.add<BoardScreenBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        // The watcher is passed as a callback so that it follows the account in the session; a
        // text built here would keep naming the account that was active when the component was
        // made.
        return makeBloc<BoardScreenBloc>(
            BoardScreenBloc::Services{app.api(), app.preferences(), [&app] { return watcherOf(app.session); }});
    });
    scope.add<BacklogBoardBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        return makeBloc<BacklogBoardBloc>(
            BacklogBoardBloc::Services{app.api(), app.preferences(), [&app] { return watcherOf(app.session); }});
    });
}

void registerBacklogScreenServices(GetIt &services, ComponentScope &components)
{
    // Without a time zone in the date manager the system's zone applies, and while signed out the
    // base URL is empty.
    services.registerLazySingleton<BacklogScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<BacklogScreenServices>(BacklogScreenServices{
            components.get<BacklogBoardBloc>(), components.get<BoardScreenBloc>(), app.api(), app.navigator(),
            app.dialogs(), app.toasts(), app.analytics(), app.preferences(), app.clock(),
            [&app] { return app.dateTimeManager().timeZoneLocation().value_or(QTimeZone::systemTimeZone()); },
            [&app] { return app.session.currentUser ? app.session.currentUser->baseUrl.value_or(QString()) : QString(); },
            [](const QString &text) {
                // Without a clipboard the copy is skipped silently.
                if (QClipboard *clipboard = QGuiApplication::clipboard())
                    clipboard->setText(text);
            },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&components](const model::Board &board) {
                // Missing fields get defaults, so all three arguments are present: a board with id
                // 12 and neither name nor type opens with boardId 12, an empty name and type
                // "scrum".
                components.get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(
                    HomePageScreens::boardView, {{QStringLiteral("boardId"), board.id.value_or(0)},
                                                 {QStringLiteral("name"), board.name.value_or(QString())},
                                                 {QStringLiteral("type"), board.type.value_or(QStringLiteral("scrum"))}})});
            },
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
}

void registerBoardViewServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<BoardViewServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        // Values are matched by position. The callbacks for the home sheet and the sprints sheet
        // both take nothing and return nothing, so the compiler may not notice if they are
        // swapped.
        return std::make_shared<BoardViewServices>(BoardViewServices{
            components.get<BoardScreenBloc>(), components.get<BacklogBoardBloc>(), app.navigator(), app.dialogs(),
            app.api(), app.analytics(), app.clock(),
            [&app] { return app.api().currentEnvironment() == EnvironmentType::cloud; },
            [&components](const QString &screen, const QVariantMap &arguments) {
                // Screen and arguments go through as given, without the defaults that the
                // backlog's board callback fills in.
                components.get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(screen, arguments)});
            },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&services](const model::Board &board, bool isBacklog, const model::IssuePtr &issue) {
                // Fetched when the actions are asked for, so registerBoardScreensServices() may
                // run after this registration, but not after the first use.
                return board_card_actions::showActions(*services.get<BoardCardActionServices>(), board, isBacklog, issue);
            },
            // The sheets run on their own; dropping the handle does not stop them.
            [&app] { [[maybe_unused]] auto shown = sprint_sheets::showSprintsBottomSheet(app.navigator()); },
            [&app](const model::Board &board, const model::Sprint &sprint) {
                [[maybe_unused]] auto shown = sprint_sheets::editSprint(app.navigator(), board, sprint);
            },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); },
            [&app] { return app.dateTimeManager().timeZoneLocation().value_or(QTimeZone::systemTimeZone()); }});
    });
}
