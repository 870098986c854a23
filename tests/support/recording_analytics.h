#pragma once

#include "app/analytics/analytics_types.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

/// An analytics back end that keeps every event it is handed, by name.
class RecordingAnalytics final : public AnalyticsTypes
{
public:
    QCoro::Task<> configure() override { co_return; }
    void logEvent(QVariantMap &properties, const QString &eventName) override
    {
        events.append({eventName, properties});
    }

    QStringList names() const
    {
        QStringList list;
        for (const auto &event : events)
            list << event.first;
        return list;
    }

    QList<std::pair<QString, QVariantMap>> events;
};
