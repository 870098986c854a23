/*
 * Registers what the project pages run on: one bloc in the component scope and three bundles of
 * services in the container. Registration only stores factories; a factory runs when its type is
 * asked for and then looks up AppServices, which has to be registered by that time. Moves to the
 * home page go through HomeScreenBloc, looked up when the action happens rather than when the
 * bundle is built. The card actions of the cloud issue list take a detour through a fresh search
 * for the issue before the sheet opens.
 */
#include "app/app_projects.h"

#include "app/app_accounts.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app_util/common_functions.h"
#include "app_util/transition_picker.h"
#include "core/navigation/toasts.h"
#include "network/app_service/api_service.h"
#include "screens/cloud_issue_list_project_view_mode/cloud_issue_list_services.h"
#include "screens/issues_list_screen/issue_card_actions.h"
#include "screens/issues_list_screen/issue_list_remote_service.h"
#include "network/extensions/jql.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "platform/crash_reporter.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/project_mode_view_screen/project_screen_services.h"
#include "screens/projects_list_screen/bloc/projects_bloc.h"
#include "screens/projects_list_screen/projects_list_screens.h"
#include "screens/projects_list_screen/projects_list_services.h"

namespace {

// The projects page's reporter. It outlives every scope: a recent-project write may end, failed
// by the closing database, while the scope's services are torn down in no set order.
CrashReporter &projectsCrashReporter()
{
    // A function-local static is made at the first call and stays until the program exits, so the
    // reference kept in the projects bundle cannot dangle while a scope closes.
    static LoggingCrashReporter reporter;
    return reporter;
}

// The List tab's card actions work on the issue as the site has it now, searched by its key
// (one key, one issue: a page of one, which both deployments serve).
QCoro::Task<> cloudCardActions(IssueActionServices &actions, QString issueKey)
{
    // The remote service and the key live in the coroutine's frame, so both last across the
    // awaited search. `actions` is only a reference: its owner has to stay until the chosen action
    // has finished.
    IssueListScreenRemoteService remote(actions.api);
    const Result<model::IssueList> found = co_await remote.getIssues(
        QStringLiteral("issue in (") + Jql::quote(issueKey) + QLatin1Char(')'), IssueSearchPage{.maxResults = 1, .startAt = 0});
    // A failed search is only logged for debugging; neither the sheet nor an action follows.
    if (found.isError()) {
        qDebug() << "error getting issues";
        co_return;
    }
    // A search can succeed with no match, and `constFirst` must not be called on an empty list.
    if (found.value().issues.isEmpty())
        co_return;
    const model::IssuePtr issue = found.value().issues.constFirst();
    // The sheet comes first and its answer drives the next call, which gets the same issue the
    // user saw in the sheet.
    QVariantMap chosen = co_await issue_card_actions::singleIssueCardActionsBottomSheet(actions, issue);
    co_await issue_card_actions::hanldeIssueAction(actions, std::move(chosen), issue);
}

} // namespace

void registerAppProjects(ComponentScope &scope, GetIt &services)
{
    // The factory keeps a reference to `services`, so the container has to outlive the use of this
    // scope.
    scope.add<ProjectsBloc>([&services] {
        AppServices &app = *services.get<AppServices>();
        // The user id is passed as a function, not a value: after an account switch the same bloc
        // reads the new id from the session.
        return makeBloc<ProjectsBloc>(
            ProjectsBloc::Services{app.api(), app.appDatabase(), [&app] { return app.session.currentUserId; }});
    });
}

void registerProjectScreensServices(GetIt &services, ComponentScope &components)
{
    // ProjectsBloc is fetched while this bundle is being built, so `registerAppProjects` must have
    // run on `components` before the first request for it. HomeScreenBloc is only needed once one
    // of the callbacks is called.
    services.registerLazySingleton<ProjectsScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        // The values are matched to the struct's members by position, so a member added or moved
        // there needs the same change here.
        return std::make_shared<ProjectsScreenServices>(ProjectsScreenServices{
            components.get<ProjectsBloc>(), app.appDatabase(), app.analytics(), app.navigator(), app.clock(),
            projectsCrashReporter(), [&app] { return app.session.currentUserId; },
            [&app](RecentlyViewed item) { app.accounts().addRecentItemToDatabase(std::move(item)); },
            [&components](const HomePage &page) { components.get<HomeScreenBloc>().add(SetHomeScreen{page}); },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    services.registerLazySingleton<ProjectScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        return std::make_shared<ProjectScreenServices>(ProjectScreenServices{
            app.navigator(), app.api(), app.preferences(),
            [&components] {
                components.get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(projects_list_screens::screenName)});
            },
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); }});
    });
    services.registerLazySingleton<CloudIssueListServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<CloudIssueListServices>(CloudIssueListServices{
            app.api(), app.preferences(), app.navigator(), app.dialogs(), app.clock(),
            [&app](const QString &text) { app.toasts().show(text, Toasts::Kind::Error); },
            [&services](TransitionTarget target) {
                // IssueActionServices is resolved when a transition is asked for, not when this
                // bundle is built, so the two can be registered in either order.
                return CommonFunctions::issueTransition(services.get<IssueActionServices>()->transitions(),
                                                        std::move(target));
            },
            [&app] { return app.api().currentBaseUrl(); },
            [&services](QString issueKey) { return cloudCardActions(*services.get<IssueActionServices>(), std::move(issueKey)); }});
    });
}
