/*
 * Passes each event by name to the configured back ends in turn, all sharing one property map, so
 * an entry added by one is seen by those after it.
 */
#include "app/analytics/analytics_manager.h"

#include "app/analytics/analytics_events_key_manager.h"
#include "app/analytics/analytics_types.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcAnalytics, "trelliq.analytics")

void AnalyticsManager::configure(std::vector<AnalyticsTypes *> types)
{
    m_types = std::move(types);
    for (AnalyticsTypes *type : m_types) {
        // Runs on its own; dropping the handle does not stop it.
        [[maybe_unused]] auto task = type->configure();
    }
}

void AnalyticsManager::logEvent(QVariantMap &properties, AnalyticsEventKey key)
{
    const QString name = AnalyticsEventsKeyManager::instance().stringRepresentation(key);
    for (AnalyticsTypes *type : m_types) {
        // Inside the loop, so a back end that throws loses its own event and the next ones still
        // get theirs.
        try {
            type->logEvent(properties, name);
        } catch (const std::exception &error) {
            qCDebug(lcAnalytics) << "event" << name << "lost:" << error.what();
        }
    }
}

void AnalyticsManager::logEvent(AnalyticsEventKey key)
{
    // Back ends write into the map, so even an event without properties needs one.
    QVariantMap properties;
    logEvent(properties, key);
}
