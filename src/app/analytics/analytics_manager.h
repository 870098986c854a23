#pragma once

#include "app/analytics/analytics_event_key.h"

#include <QVariantMap>

#include <vector>

class AnalyticsTypes;

/// The one place every screen and component logs analytics events through.
/// It fans each event out to the configured back ends without waiting for
/// them; nothing a back end does blocks or fails the caller. The app's
/// services hold the one the screens use.
class AnalyticsManager
{
public:
    /// Replaces the back ends (not owned; they live as long as the process)
    /// and starts configuring each, in order, without waiting.
    void configure(std::vector<AnalyticsTypes *> types);

    /// Sends the event's name with the properties to every back end, in
    /// order; back ends may add entries to the map. Does nothing before
    /// configure().
    void logEvent(QVariantMap &properties, AnalyticsEventKey key);
    /// The same with no properties of the caller's.
    void logEvent(AnalyticsEventKey key);

private:
    std::vector<AnalyticsTypes *> m_types;
};
