#pragma once

#include "app/analytics/analytics_types.h"

#include <QStringList>

/// An analytics back end that keeps the names of the events it is handed.
class RecordingAnalytics final : public AnalyticsTypes
{
public:
    QCoro::Task<> configure() override { co_return; }
    void logEvent(QVariantMap &, const QString &eventName) override { events << eventName; }

    QStringList events;
};
