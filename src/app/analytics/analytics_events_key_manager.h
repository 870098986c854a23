#pragma once

#include "app/analytics/analytics_event_key.h"

#include <QString>

/// The name table of the analytics events: the text sent for each key.
class AnalyticsEventsKeyManager
{
public:
    static const AnalyticsEventsKeyManager &instance();

    /// The event's name, such as "trelliq_about_page".
    QString stringRepresentation(AnalyticsEventKey key) const;
};
