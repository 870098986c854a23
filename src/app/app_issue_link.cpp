/*
 * Registers the link-issue screen's services as one lazy singleton, bundled with the comment
 * field's view services and the searches those use. The bundle is built on the first request, and
 * the pointer given to the container keeps the whole of it alive.
 */
#include "app/app_issue_link.h"

#include "app/app_field_views.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "screens/issue_link_screen/issue_link_services.h"

namespace {

// The comment field's view services with the searches they hand out.
struct IssueLinkParts
{
    // searches is declared before commentField because forForm needs it already constructed.
    IssueLinkParts(AppServices &app, const AppFieldViews &fieldViews)
        : searches(app.api(), QStringLiteral("IssueLinkScreen"))
        , commentField(fieldViews.forForm(searches, nullptr, [](FieldSheet, bool) {}))
    {
    }

    ApiSearchCalls searches;
    FieldViewServices commentField;
    std::unique_ptr<IssueLinkServices> services;
};

} // namespace

void registerIssueLinkServices(GetIt &services)
{
    services.registerLazySingleton<IssueLinkServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        auto parts = std::make_shared<IssueLinkParts>(app, AppFieldViews::in(services));
        // The closure below is stored inside parts, so it takes a reference; a shared pointer
        // would form an ownership cycle.
        FieldViewServices &commentField = parts->commentField;
        parts->services = std::make_unique<IssueLinkServices>(IssueLinkServices{
            app.api(), app.clock(), app.navigator(), app.dialogs(), app.analytics(),
            [&commentField]() -> FieldViewServices & { return commentField; },
            [&app](const QString &key, const QString &english) { return app.texts().text(key, english); }});
        // Points at the services, owns parts.
        return std::shared_ptr<IssueLinkServices>(parts, parts->services.get());
    });
}
