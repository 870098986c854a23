#include "app/app_field_analytics.h"

#include "app/analytics/analytics_manager.h"

#include <QHash>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(fieldAnalyticsLog, "trelliq.fields.analytics")

const QHash<QString, AnalyticsEventKey> &fieldEventKeys()
{
    static const QHash<QString, AnalyticsEventKey> keys{
        {QStringLiteral("elementConnectCreatePageField"), AnalyticsEventKey::elementConnectCreatePageField},
        {QStringLiteral("getCurrentLocation"), AnalyticsEventKey::getCurrentLocation},
        {QStringLiteral("insightFieldCreatePageField"), AnalyticsEventKey::insightFieldCreatePageField},
        {QStringLiteral("linkedIssuesCreatePageField"), AnalyticsEventKey::linkedIssuesCreatePageField},
        {QStringLiteral("multiLevelsCascadeCreatePageField"), AnalyticsEventKey::multiLevelsCascadeCreatePageField},
        {QStringLiteral("vLinksCreatePageField"), AnalyticsEventKey::vLinksCreatePageField},
    };
    return keys;
}

} // namespace

AppFieldAnalytics::AppFieldAnalytics(AnalyticsManager &analytics)
    : m_analytics(analytics)
{
}

void AppFieldAnalytics::logEvent(const QString &eventKey, const QVariantMap &properties)
{
    const auto key = fieldEventKeys().constFind(eventKey);
    if (key == fieldEventKeys().constEnd()) {
        qCWarning(fieldAnalyticsLog) << "no analytics event is named" << eventKey;
        return;
    }
    QVariantMap sent = properties;
    m_analytics.logEvent(sent, *key);
}
