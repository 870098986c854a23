#pragma once

#include "core_widgets/fields/skeletons/field_analytics.h"

class AnalyticsManager;

/// Logs the form builder's events through the app's analytics; the builder
/// names them by their key name.
class AppFieldAnalytics final : public FieldAnalytics
{
public:
    explicit AppFieldAnalytics(AnalyticsManager &analytics);

    using FieldAnalytics::logEvent;
    /// Names that are no field event of the app are dropped with a warning.
    void logEvent(const QString &eventKey, const QVariantMap &properties) override;

private:
    AnalyticsManager &m_analytics;
};
