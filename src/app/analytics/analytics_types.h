#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

/// One analytics back end behind AnalyticsManager.
class AnalyticsTypes
{
public:
    virtual ~AnalyticsTypes() = default;

    /// Prepares the back end's client.
    virtual QCoro::Task<> configure() = 0;

    /// Hands one event on and returns at once. The back end may add entries
    /// to `properties`, and the caller sees them. May throw; the manager keeps
    /// that from its callers.
    virtual void logEvent(QVariantMap &properties, const QString &eventName) = 0;
};
