/*
 * Provides the app-wide issue list component and registers the services of the issue list and
 * desktop view screens. Both the component and the list screens get their API, preferences and
 * user lookup from listServices. The share service is registered at once as a singleton, while the
 * two screens' services are built on first request and fetch it from the container. App-wide
 * components are looked up in the scope when a closure is called, not when it is made.
 */
#include "app/app_issue_lists.h"

#include "app/app_accounts.h"
#include "app/app_field_views.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "core_widgets/web_engine/web_engine_services.h"
#include "platform/desktop_share_service.h"
#include "screens/desktop_view/desktop_view_services.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/issue_details_screen/issue_card_fields.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issues_list_screen/view/issue_list_screen_services.h"

namespace {

// The user goes in as a closure, so a list made under one account reads the new user after a
// switch.
IssuesServices listServices(AppServices &app)
{
    return {app.api(), app.preferences(), [&app] { return app.session.currentUser; }};
}

} // namespace

void registerAppIssueList(ComponentScope &scope, GetIt &services)
{
    // Fetched right away, unlike in the lazy factories below, so AppServices must already be
    // registered when this is called.
    AppServices &app = *services.get<AppServices>();
    scope.add<IssuesBloc>([&app] { return makeBloc<IssuesBloc>(listServices(app)); });
}

void registerIssueListScreenServices(GetIt &services, ComponentScope &components)
{
    AppServices &shell = *services.get<AppServices>();
    // The toast text is looked up at the moment of copying, so it follows the language in use
    // then.
    services.registerSingleton<ShareService>(std::make_shared<DesktopShareService>([&shell] {
        shell.toasts().show(shell.texts().text(QStringLiteral("copiedToClipboard"), QStringLiteral("Copied to clipboard")));
    }));
    // Building these also requests IssueDetailsScreenServices for the card rows, so that type has
    // to be registered before the first issue list screen asks. The field views closure shares
    // ownership of searches, which keeps them alive after the factory returns.
    services.registerLazySingleton<IssueListScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        AppTexts &texts = app.texts();
        // The save-filter sheet's name field searches nothing; its views still need the calls.
        auto searches = std::make_shared<ApiSearchCalls>(app.api(), QStringLiteral("IssueListScreen"));
        return std::make_shared<IssueListScreenServices>(IssueListScreenServices{
            listServices(app), [&components]() -> IssuesBloc & { return components.get<IssuesBloc>(); }, app.clock(),
            app.navigator(), app.toasts(), app.analytics(), *services.get<ShareService>(),
            [&texts](const QString &key, const QString &english) { return texts.text(key, english); },
            issue_card_fields::cardRowsFor(*services.get<IssueDetailsScreenServices>()),
            [&components] { components.get<HomeScreenBloc>().add(ShowHomeBottomSheet{}); },
            [&fieldViews = AppFieldViews::in(services), searches] { return fieldViews.forForm(*searches, nullptr); }});
    });
    services.registerLazySingleton<DesktopViewServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<DesktopViewServices>(DesktopViewServices{
            app.clock(), *services.get<WebEngineServices>(), *services.get<ShareService>(),
            [&app]() -> std::optional<qint64> {
                // Empty in two cases: nobody is signed in, or the signed-in user has no id.
                return app.session.currentUser ? app.session.currentUser->userId : std::nullopt;
            },
            [&app](HomePageItem item) { return app.accounts().setHomePageSelection(std::move(item)); }});
    });
}
