#pragma once

#include "app/analytics/analytics_types.h"
#include "platform/mixpanel/mixpanel_settings.h"

#include <functional>
#include <memory>
#include <optional>

class MixpanelClient;

/// The Mixpanel back end: every event carries the running brand's key as the
/// property "brandKey".
class MixPanelAnalyticsType final : public AnalyticsTypes
{
public:
    using BrandKeySource = std::function<std::optional<QString>()>;

    MixPanelAnalyticsType(MixpanelSettings settings, BrandKeySource brandKey);
    ~MixPanelAnalyticsType() override;

    QCoro::Task<> configure() override;

    /// Creates the client with the project token.
    void initializeMixPanel();

    /// Puts "brandKey" into the caller's map (replacing one that was there)
    /// and tracks the event. Without a brand record or before
    /// initializeMixPanel() the event is lost: this throws.
    void logEvent(QVariantMap &properties, const QString &eventName) override;

    /// The client, once initialised (tests watch its requests).
    MixpanelClient *client() const { return m_client.get(); }

private:
    MixpanelSettings m_settings;
    BrandKeySource m_brandKey;
    std::unique_ptr<MixpanelClient> m_client;
};
