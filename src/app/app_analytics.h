#pragma once

class MixPanelAnalyticsType;

/// The app's analytics back end: Mixpanel with the token and endpoint of the
/// settings (TRELLIQ_MIXPANEL_TOKEN, TRELLIQ_MIXPANEL_URL), sending the
/// running brand's key with every event.
MixPanelAnalyticsType &appMixPanelAnalytics();

/// Hands AnalyticsManager its one back end; returns at once.
void configureAppAnalytics();
