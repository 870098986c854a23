/*
 * Creates the Mixpanel back end once, on first use, and hands it to AnalyticsManager; the brand
 * key comes from a callback, which answers none without a brand configuration.
 */
#include "app/app_analytics.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/mix_panel_analytics_type.h"
#include "app/app_bloc.h"

MixPanelAnalyticsType &appMixPanelAnalytics()
{
    static MixPanelAnalyticsType mixpanel(MixpanelSettings::fromEnvironment(), []() -> std::optional<QString> {
        if (!brandConfig())
            return std::nullopt;
        return brandConfig()->brandKey;
    });
    return mixpanel;
}

void configureAppAnalytics()
{
    AnalyticsManager::instance().configure({&appMixPanelAnalytics()});
}
