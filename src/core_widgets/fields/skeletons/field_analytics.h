#pragma once

#include <QString>

/// The analytics events the form builder logs, by key name, without properties.
class FieldAnalytics
{
public:
    virtual ~FieldAnalytics() = default;
    virtual void logEvent(const QString &eventKey) = 0;
};
