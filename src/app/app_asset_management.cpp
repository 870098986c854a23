/*
 * Registers what the object details and object create screens work with, each built on first
 * request. The create screen's services refer to a search object that must live as long as they
 * do, so both sit in one ObjectCreateParts, and the screen gets a pointer that keeps the whole
 * alive. Texts, time zone and field context are fetched through callbacks when needed.
 */
#include "app/app_asset_management.h"

#include "app/analytics/analytics_manager.h"
#include "app/app_field_views.h"
#include "app/app_form_hosts.h"
#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/localization/app_texts.h"
#include "app_util/common_functions.h"
#include "core/injections/get_it.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "screens/asset_management/object_create_screen/object_create_bloc.h"
#include "screens/asset_management/object_create_screen/object_create_services.h"
#include "screens/asset_management/object_details_screen/object_details_services.h"
#include "screens/issues_list_screen/issue_card_actions.h"

namespace {

// The create form's services with the searches its field views send.
struct ObjectCreateParts
{
    explicit ObjectCreateParts(AppServices &app)
        : searches(app.api(), QStringLiteral("ObjectCreateScreen"))
    {
    }

    // `screen` holds a callback with a reference to `searches`. Members are destroyed in reverse
    // order, so `searches` has to be declared first to outlive it.
    ApiSearchCalls searches;
    std::unique_ptr<ObjectCreateScreenServices> screen;
};

} // namespace

void registerAssetManagementServices(GetIt &services)
{
    services.registerLazySingleton<ObjectDetailsServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<ObjectDetailsServices>(ObjectDetailsServices{
            app.api(), app.navigator(), app.dialogs(), app.analytics(), *services.get<AttachmentSheetOpener>(), app.toasts(),
            app.clock(), assetOriginsFromSettings(),
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); },
            [&dates = app.dateTimeManager()] { return dates.timeZoneLocation().value_or(QTimeZone::systemTimeZone()); },
            [&services](TransitionTarget target) {
                // Looked up when a transition starts, so building the details services does not
                // need IssueActionServices yet.
                return CommonFunctions::issueTransition(services.get<IssueActionServices>()->transitions(), std::move(target));
            }});
    });
    services.registerLazySingleton<ObjectCreateParts>([&services] {
        AppServices &app = *services.get<AppServices>();
        auto parts = std::make_shared<ObjectCreateParts>(app);
        const auto text = [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); };
        // The callbacks capture a plain reference into the parts, not the shared pointer: the
        // parts own `screen`, so a shared pointer stored in there would form a cycle and neither
        // would be freed.
        parts->screen = std::make_unique<ObjectCreateScreenServices>(ObjectCreateScreenServices{
            [&app, text] {
                return makeBloc<ObjectCreateBloc>(
                    ObjectCreateBlocServices{app.api(), assetOriginsFromSettings(), [&app] { return app.fieldContext(); }, text});
            },
            [&app](FormHost &form, bool shown) {
                // Both calls name the same screen and form, so that what was attached on showing
                // is what gets detached.
                if (shown)
                    app.formHosts().attach(ScreensEnum::ObjectCreateScreen, form);
                else
                    app.formHosts().detach(ScreensEnum::ObjectCreateScreen, form);
            },
            [&fieldViews = AppFieldViews::in(services), &searches = parts->searches](FormHost &form) {
                return fieldViews.forForm(searches, std::make_shared<FormSheetForm>(form, ScreensEnum::ObjectCreateScreen,
                                                                                    std::nullopt, std::nullopt));
            },
            app.navigator(), app.dialogs(), app.toasts(), app.analytics(), text});
        return parts;
    });
    services.registerLazySingleton<ObjectCreateScreenServices>([&services] {
        const std::shared_ptr<ObjectCreateParts> parts = services.get<ObjectCreateParts>();
        // Shares ownership with `parts` but points at its `screen`: whoever holds the services
        // keeps `searches` alive too. A separate owner for the raw pointer would delete `screen` a
        // second time.
        return std::shared_ptr<ObjectCreateScreenServices>(parts, parts->screen.get());
    });
}
