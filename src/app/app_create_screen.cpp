#include "app/app_create_screen.h"

#include "app/app_field_views.h"

#include "app/app_accounts.h"
#include "app/app_form_hosts.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "local_data/records/recently_viewed.h"
#include "platform/crash_reporter.h"
#include "screens/create_screen/bloc/create_screen_bloc.h"
#include "screens/create_screen/create_screen_services.h"

namespace {

// The create screen's services with the parts they hand out.
struct CreateScreenParts
{
    explicit CreateScreenParts(AppServices &app)
        : searchCalls(app.api(), QStringLiteral("CreateScreenBloc"))
    {
    }

    LoggingCrashReporter crashes;
    ApiSearchCalls searchCalls;
    std::unique_ptr<CreateScreenServices> services;
};

} // namespace

void registerAppCreateScreen(ComponentScope &scope, GetIt &services)
{
    scope.add<CreateScreenBloc>([&services] { return makeBloc<CreateScreenBloc>(*services.get<CreateScreenServices>()); });
}

void registerCreateScreenServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<CreateScreenServices>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        auto parts = std::make_shared<CreateScreenParts>(app);
        parts->services = std::make_unique<CreateScreenServices>(CreateScreenServices{
            [&components]() -> CreateScreenBloc & { return components.get<CreateScreenBloc>(); },
            app.api(),
            app.preferences(),
            app.navigator(),
            app.toasts(),
            app.dialogs(),
            parts->crashes,
            app.clock(),
            parts->searchCalls,
            [&app] { return app.fieldContext(); },
            [&fieldViews = AppFieldViews::in(services), &searches = parts->searchCalls](std::shared_ptr<const SheetForm> form) {
                return fieldViews.forForm(searches, std::move(form));
            },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
            [&app](RecentlyViewed item) { app.accounts().addRecentItemToDatabase(std::move(item)); },
            [&app] { return app.session.currentUserId; },
            [&app](FormHost &form) { app.formHosts().attach(ScreensEnum::CreateScreen, form); },
            [&app](const FormHost &form) { app.formHosts().detach(ScreensEnum::CreateScreen, form); }});
        return std::shared_ptr<CreateScreenServices>(parts, parts->services.get());
    });
}
