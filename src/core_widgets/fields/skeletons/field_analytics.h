#pragma once

#include <QString>
#include <QVariantMap>

/// The analytics events the form builder logs, by key name, with the few
/// properties some of them carry.
class FieldAnalytics
{
public:
    virtual ~FieldAnalytics() = default;
    virtual void logEvent(const QString &eventKey, const QVariantMap &properties) = 0;
    void logEvent(const QString &eventKey) { logEvent(eventKey, {}); }
};
