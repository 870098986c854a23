/*
 * Runs the analytics set-up that the app's own services make, with the endpoint and token taken
 * from environment variables and the brand from a real flavor configuration. The variables must be
 * set before configureAnalytics() and can go right after it, since the back end keeps what it
 * read. The event then has to reach the fake endpoint with that brand's key.
 */
#include "app/analytics/analytics_manager.h"
#include "app/app_services.h"
#include "config_manager/config_manager.h"
#include "support/manual_clock.h"
#include "theme_manager/theme_manager.h"

#include "fake_mixpanel.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace {

TEST(AppAnalytics, TheAppsBackEndSendsTheRunningBrandsKeyToTheConfiguredEndpoint)
{
    FakeMixpanel fake;
    // The settings are read when the back end is configured.
    qputenv("TRELLIQ_MIXPANEL_TOKEN", "0123456789abcdef0123456789abcdef");
    qputenv("TRELLIQ_MIXPANEL_URL", fake.trackUrl().toEncoded());
    ManualClock clock;
    ThemeManager themeManager;
    AppServices services(clock, themeManager);
    ConfigManager manager;
    manager.setFlavor(FlavorType::talpen);
    services.session.brandConfig = manager.getConfig();

    services.configureAnalytics();
    // Removed before the event is logged, so later tests in this process don't inherit the
    // settings.
    qunsetenv("TRELLIQ_MIXPANEL_TOKEN");
    qunsetenv("TRELLIQ_MIXPANEL_URL");
    services.analytics().logEvent(AnalyticsEventKey::settingsPage);
    ASSERT_TRUE(testing_support::waitUntil([&] { return fake.events.size() == 1; }));
    const QJsonObject event = fake.events.first();
    EXPECT_EQ(event.value(QStringLiteral("event")).toString(), QStringLiteral("trelliq_settings_page"));
    const QJsonObject properties = event.value(QStringLiteral("properties")).toObject();
    // The key is spelled "Talpen" while the event name keeps its "trelliq_" prefix: the brand
    // changes the property, not the name.
    EXPECT_EQ(properties.value(QStringLiteral("brandKey")).toString(), QStringLiteral("Talpen"));
    EXPECT_EQ(properties.value(QStringLiteral("token")).toString(), QStringLiteral("0123456789abcdef0123456789abcdef"));
}

} // namespace
