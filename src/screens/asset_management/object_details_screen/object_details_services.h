#pragma once

#include "app_util/transition_picker.h"
#include "network/extensions/assets/asset_endpoints.h"
#include "screens/asset_management/object_details_screen/object_detail_rows.h"

#include <QTimeZone>

#include <qcoro/qcorotask.h>

class AnalyticsManager;
class ApiService;
class AttachmentSheetOpener;
class Clock;
class Dialogs;
class Navigator;
class Toasts;

/// What an Assets object's screens reach: the site, the pages they open, the attachment
/// sheet, the analytics and the texts.
struct ObjectDetailsServices
{
    ApiService &api;
    Navigator &navigator;
    Dialogs &dialogs;
    AnalyticsManager &analytics;
    AttachmentSheetOpener &sheets;
    Toasts &toasts;
    Clock &clock;
    AssetOrigins origins;
    object_details::Text text;
    /// The account's time zone, for the times of the activity.
    std::function<QTimeZone()> zone;
    /// The transition picker of a connected issue; completes with the moved status, or none.
    std::function<QCoro::Task<std::optional<QVariantMap>>(TransitionTarget)> transition;
};
