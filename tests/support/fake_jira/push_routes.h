#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace fake_jira {

class FakeJira;

/// What the push stand-ins remember: the registered devices and the
/// notification switch, by Jira user name (servlet) or account id (backend).
struct PushRegistry
{
    QHash<QString, QString> devices;
    QHash<QString, bool> notificationsEnabled;
    /// Notification ids the list still holds.
    QStringList notificationIds{QStringLiteral("n-1"), QStringLiteral("n-2"), QStringLiteral("n-3")};
};

/// Stand-ins for the two push back ends. The servlet answers under
/// "/plugins/servlet/{servlet}/" of a Data Center site: devices, devicesLogout,
/// UserMobileNotification, notificationlist (paged by "startAt" and "size") and
/// sse/notification-history, beside the AI add-on's "/plugins/servlet/lumeq/ai-response". The
/// brand's cloud backend answers at its root: Customer, CustomerLogout,
/// NotificationsHistory and notifications/deleteNotification.
class PushRoutes
{
public:
    static std::shared_ptr<PushRegistry> installServlet(FakeJira &site);
    static std::shared_ptr<PushRegistry> installCloudBackend(FakeJira &backend);
};

} // namespace fake_jira
