#pragma once

#include "app/analytics/analytics_event_key.h"
#include "config_manager/config_model.h"
#include "local_data/records/home_page_selection.h"

#include <QList>
#include <QString>

/// One tile of the greeting: what it is called, its icon and what it stores.
struct GreetingChoice
{
    QString titleKey;
    QString title;
    /// The name of the icon in the app's SVG set.
    QString icon;
    AnalyticsEventKey event;
    HomePageSelection selection;

    bool operator==(const GreetingChoice &) const = default;

    /// The tiles offered to the active account, in their order: Assets only
    /// to a Cloud account of a brand that shows Assets, Tempo when the brand
    /// shows Tempo. Skip is not a tile.
    static QList<GreetingChoice> offered(bool isCloud, const ConfigModel &brand);
    /// The Skip button's choice.
    static GreetingChoice skip();
};
