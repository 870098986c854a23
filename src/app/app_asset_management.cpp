#include "app/app_asset_management.h"

#include "app/analytics/analytics_manager.h"
#include "app/app_services.h"
#include "app/date_time_manager/date_time_manager.h"
#include "app/localization/app_texts.h"
#include "core/injections/get_it.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "screens/asset_management/object_details_screen/object_details_services.h"

void registerAssetManagementServices(GetIt &services)
{
    services.registerLazySingleton<ObjectDetailsServices>([&services] {
        AppServices &app = *services.get<AppServices>();
        return std::make_shared<ObjectDetailsServices>(ObjectDetailsServices{
            app.api(), app.navigator(), app.dialogs(), app.analytics(), *services.get<AttachmentSheetOpener>(), app.toasts(),
            app.clock(), assetOriginsFromSettings(),
            [&texts = app.texts()](const QString &key, const QString &english) { return texts.text(key, english); },
            [&dates = app.dateTimeManager()] { return dates.timeZoneLocation().value_or(QTimeZone::systemTimeZone()); }});
    });
}
