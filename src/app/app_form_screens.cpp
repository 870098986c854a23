/*
 * Wires up the edit and transition screens: their blocs go into the component scope, their
 * services into the GetIt. One FormScreenParts object holds the searches, the common form services
 * and the services of both screens, and the two registered singletons are pointers into it. The
 * screens fetch their bloc through a callback, so registerAppFormScreens must have filled the same
 * scope before a screen asks for one.
 */
#include "app/app_form_screens.h"

#include "app/app_field_views.h"

#include "app/analytics/analytics_manager.h"
#include "app/app_form_hosts.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "network/app_service/api_service.h"
#include "screens/edit_screen/bloc/edit_screen_bloc.h"
#include "screens/edit_screen/edit_screen_services.h"
#include "screens/transition_screen/bloc/transition_bloc.h"
#include "screens/transition_screen/transition_screen_services.h"

namespace {

// The form screens' services with the field views' searches they hand out.
struct FormScreenParts
{
    explicit FormScreenParts(AppServices &app)
        : searches(app.api(), QStringLiteral("FieldViews"))
    {
    }

    // Declared first and so destroyed last, after the services whose callbacks refer to it. For
    // the same reason `form` stands before the two members built from it.
    ApiSearchCalls searches;
    std::unique_ptr<FormScreenServices> form;
    std::unique_ptr<TransitionScreenServices> transition;
    std::unique_ptr<EditScreenServices> edit;
};

QString signatureOf(const AppServices &app)
{
    // No user and a user without a signature both give an empty string.
    return app.session.currentUser ? app.session.currentUser->signature.value_or(QString()) : QString();
}

} // namespace

void registerAppFormScreens(ComponentScope &scope, GetIt &services)
{
    // Resolved at registration, not in the factories, so AppServices must already be in `services`
    // when this runs.
    AppServices &app = *services.get<AppServices>();
    scope.add<TransitionBloc>([&app] {
        // Field context and signature are passed as callbacks, so the bloc sees the account of the
        // moment and not the one it was created under.
        return makeBloc<TransitionBloc>(TransitionServices{app.api(), [&app] { return app.fieldContext(); },
                                                           [&app] { return signatureOf(app); },
                                                           [&app](AnalyticsEventKey key) { app.analytics().logEvent(key); }});
    });
    scope.add<EditScreenBloc>([&app] {
        return makeBloc<EditScreenBloc>(EditServices{app.api(), [&app] { return app.fieldContext(); },
                                                     [&app](const QString &text, bool error) {
                                                         app.toasts().show(text, error ? Toasts::Kind::Error : Toasts::Kind::Info,
                                                                           Toasts::kLongMs);
                                                     }});
    });
}

void registerFormScreenServices(GetIt &services, ComponentScope &components)
{
    services.registerLazySingleton<FormScreenParts>([&services, &components] {
        AppServices &app = *services.get<AppServices>();
        auto parts = std::make_shared<FormScreenParts>(app);
        // The callbacks below capture this reference and not `parts`: a shared pointer held by its
        // own object's callbacks would form a cycle, and the parts would never be freed.
        ApiSearchCalls &searches = parts->searches;
        // Building this also calls AppFieldViews::in, which registers the field views if nothing
        // has done so yet.
        parts->form = std::make_unique<FormScreenServices>(FormScreenServices{
            [&app](ScreensEnum screen, FormHost &form, bool shown) {
                // Opening and closing arrive through one callback. A close that comes after
                // another form took over the screen is harmless, because detach compares the form
                // first.
                if (shown)
                    app.formHosts().attach(screen, form);
                else
                    app.formHosts().detach(screen, form);
            },
            [&fieldViews = AppFieldViews::in(services), &searches](FormHost &form, ScreensEnum screen,
                                                                   std::optional<QString> projectKey) {
                // The forms share the searches but get their own FormSheetForm. No sheet opener is
                // passed, so the bundle carries an empty one.
                return fieldViews.forForm(
                    searches, std::make_shared<FormSheetForm>(form, screen, std::nullopt, std::nullopt, std::move(projectKey)));
            },
            app.navigator(), app.toasts(), app.dialogs(),
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); },
            [&app](AnalyticsEventKey key) { app.analytics().logEvent(key); }});
        // Must come after `parts->form` is set, since it is dereferenced here and again for the
        // edit screen.
        parts->transition = std::make_unique<TransitionScreenServices>(TransitionScreenServices{
            [&components]() -> TransitionBloc & { return components.get<TransitionBloc>(); }, *parts->form});
        parts->edit = std::make_unique<EditScreenServices>(EditScreenServices{
            [&components]() -> EditScreenBloc & { return components.get<EditScreenBloc>(); }, *parts->form});
        return parts;
    });
    services.registerLazySingleton<TransitionScreenServices>([&services] {
        const std::shared_ptr<FormScreenParts> parts = services.get<FormScreenParts>();
        // This pointer leads to the transition services but shares ownership of the whole parts
        // object, so the searches and form services live as long as someone holds it.
        return std::shared_ptr<TransitionScreenServices>(parts, parts->transition.get());
    });
    services.registerLazySingleton<EditScreenServices>([&services] {
        // Gets the same parts object as the transition screen, whichever of the two is requested
        // first.
        const std::shared_ptr<FormScreenParts> parts = services.get<FormScreenParts>();
        return std::shared_ptr<EditScreenServices>(parts, parts->edit.get());
    });
}
