/*
 * Builds the advanced search components and the services of their screen over one shared set of
 * API call objects. partsIn() sets that up in GetIt on first use, and both makeAdvanceSearchBloc()
 * and the screen services draw on it, so they share the same repositories and AI service. The
 * signed-in user is read from the session inside callbacks, which therefore see the account of the
 * moment.
 */
#include "app/app_advance_search.h"

#include "app/app_field_views.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "app_util/common_functions.h"
#include "config_manager/brand_settings.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/search/advanced_search_api_calls.h"
#include "network/repositories/jira_repositories.h"
#include "network/web_socket_manager/ai_service.h"
#include "network/web_socket_manager/lumeq_service.h"
#include "platform/url_opener.h"
#include "screens/advance_search_screen/advance_search_screen_services.h"
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/chat_with_ai_screen/chat_with_ai_bloc.h"

namespace {

// The calls the advanced search components and their screens go through.
struct AdvanceSearchParts
{
    explicit AdvanceSearchParts(AppServices &app)
        : comments(app.api(), [] { return QString(); })
        , advanced(app.api())
        , profile(app.api())
        , repositories(comments, advanced, profile)
        , searchCalls(app.api(), QStringLiteral("AdvanceSearchBloc"))
        , ai(app.clock(), CommonFunctions::aiSocketEndpoint(BrandSettings::aiBackendHost()))
    {
    }

    // Members are initialised in the order declared here, whatever the initialiser list says:
    // `repositories` is built from the three call objects, so they have to stay above it.
    CommentsApiCalls comments;
    AdvancedSearchApiCalls advanced;
    ProfileApiCalls profile;
    JiraRepositories repositories;
    ApiSearchCalls searchCalls;
    AIService ai;
};

// Registers the parts on the first call, whichever caller that is; the check keeps later calls
// from registering them again.
std::shared_ptr<AdvanceSearchParts> partsIn(GetIt &services)
{
    if (!services.isRegistered<AdvanceSearchParts>()) {
        services.registerLazySingleton<AdvanceSearchParts>(
            [&services] { return std::make_shared<AdvanceSearchParts>(*services.get<AppServices>()); });
    }
    return services.get<AdvanceSearchParts>();
}

BlocPtr<AdvanceSearchBloc> makeAdvanceSearchBloc(GetIt &services)
{
    AppServices &app = *services.get<AppServices>();
    const std::shared_ptr<AdvanceSearchParts> parts = partsIn(services);
    return makeBloc<AdvanceSearchBloc>(AdvanceSearchBloc::Services{
        app.api(), parts->repositories, app.fieldContext().session, *app.keyValueStore(),
        [&app] { return app.session.currentUser; }, app.navigator(), app.dialogs(), app.analytics(),
        [&app, parts]() -> std::shared_ptr<LumeqService> {
            // Checked each time a socket is wanted: signed out there is none, so the receiver has
            // to cope with null. Holding `parts` in the callback keeps the AI service alive as
            // long as the callback itself.
            if (!app.session.currentUser)
                return nullptr;
            return CommonFunctions::getWebSocket(parts->ai, *app.session.currentUser);
        }});
}

} // namespace

void registerAppAdvanceSearch(ComponentScope &scope, GetIt &services)
{
    scope.add<AdvanceSearchBloc>([&services] { return makeAdvanceSearchBloc(services); });
}

void registerAdvanceSearchScreenServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<AdvanceSearchScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        const std::shared_ptr<AdvanceSearchParts> parts = partsIn(services);
        // The values are matched by position, so their order must follow the declaration of
        // AdvanceSearchScreenServices.
        return std::make_shared<AdvanceSearchScreenServices>(AdvanceSearchScreenServices{
            [&components]() -> AdvanceSearchBloc & { return components.get<AdvanceSearchBloc>(); },
            [&services] { return makeAdvanceSearchBloc(services); },
            [&services, parts] { return AppFieldViews::in(services).forForm(parts->searchCalls, nullptr); },
            app.analytics(),
            app.navigator(),
            [&components]() -> ChatWithAiBloc & { return components.get<ChatWithAiBloc>(); },
            *services.get<UrlOpener>(),
            [&app] {
                // The text joins site and user name with an underscore: base URL "site" and user
                // name "ann" give "site_ann", and without a base URL "_ann". Signed out it is
                // empty.
                if (!app.session.currentUser)
                    return QString();
                return app.session.currentUser->baseUrl.value_or(QString()) + QLatin1Char('_')
                    + app.session.currentUser->username.value_or(QString());
            },
            [&app] { return app.session.currentUser && app.session.currentUser->isCloud; },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
    });
}
