/*
 * Adds the brand key to each event and passes it to a Mixpanel client that configure() has to
 * create first.
 */
#include "app/analytics/mix_panel_analytics_type.h"

#include "platform/mixpanel/mixpanel_client.h"

#include <stdexcept>

MixPanelAnalyticsType::MixPanelAnalyticsType(MixpanelSettings settings, BrandKeySource brandKey)
    : m_settings(std::move(settings))
    , m_brandKey(std::move(brandKey))
{
}

// Defined here, where MixpanelClient is a complete type, as the unique_ptr needs to delete it.
MixPanelAnalyticsType::~MixPanelAnalyticsType() = default;

QCoro::Task<> MixPanelAnalyticsType::configure()
{
    initializeMixPanel();
    co_return;
}

void MixPanelAnalyticsType::initializeMixPanel()
{
    m_client = std::make_unique<MixpanelClient>(m_settings);
}

void MixPanelAnalyticsType::logEvent(QVariantMap &properties, const QString &eventName)
{
    // Asked anew for each event, so a brand that becomes known later is picked up; an empty source
    // counts as no brand.
    const std::optional<QString> brandKey = m_brandKey ? m_brandKey() : std::nullopt;
    if (!brandKey)
        throw std::logic_error("analytics event before the brand is known");
    properties.insert(QStringLiteral("brandKey"), *brandKey);
    if (!m_client)
        throw std::logic_error("analytics event before the client is initialised");
    m_client->track(eventName, properties);
}
