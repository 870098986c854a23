/*
 * Builds the address of a push or notification request in two steps: part puts the endpoint's path
 * and query behind the prefix, and getStringPresentation then puts the base URL in front for
 * accounts that are not Cloud. No state is kept, so the result depends on the arguments alone.
 */
#include "network/extensions/notifications/notifications_endpoints.h"

#include "network/extensions/rest_url.h"

namespace {

RestUrl part(NotificationsEndpoints endpoint, const QString &prefix, const QString &baseUrl,
             const NotificationsAddressValues &values)
{
    RestUrl url(prefix);
    switch (endpoint) {
    case NotificationsEndpoints::addOnRegisterForPushNotifications:
        return url.path(u"devices");
    case NotificationsEndpoints::addOnRegisterForPushNotificationsCloud:
        // The base URL travels as a query value here; the address itself starts with the prefix.
        return url.path(u"Customer")
            .query(u"cloudBaseUrl", baseUrl)
            .query(u"userKey", values.accountId)
            .query(u"token", values.token)
            .query(u"deviceType", values.deviceType);
    case NotificationsEndpoints::addOnUnRegisterForPushNotificationsCloud:
        return url.path(u"CustomerLogout").query(u"cloudBaseUrl", baseUrl).query(u"userKey", values.accountId);
    case NotificationsEndpoints::changeNotificationState:
        return url.path(u"UserMobileNotification");
    case NotificationsEndpoints::unregisterFromNotification:
        return url.path(u"devicesLogout");
    // Both members give one address; the count has no resource of its own.
    case NotificationsEndpoints::getNotificationList:
    case NotificationsEndpoints::getNotificationCount:
        return url.path(u"notificationlist");
    case NotificationsEndpoints::getNotificationListCloud:
        return url.path(u"NotificationsHistory");
    case NotificationsEndpoints::deleteDesktopCloudNotification:
        return url.path(u"notifications/deleteNotification")
            .query(u"baseUrl", baseUrl)
            .query(u"accountId", values.accountId)
            .query(u"notificationId", values.notificationId);
    case NotificationsEndpoints::deleteDesktopDCNotification:
        return url.path(u"sse/notification-history").query(u"id", values.notificationId);
    }
    // Reached only by a value outside the enumerators, as each case returns.
    return url;
}

} // namespace

QString getStringPresentation(NotificationsEndpoints endpoint, const QString &prefix, const QString &baseUrl,
                              EnvironmentType environment, const NotificationsAddressValues &values)
{
    const QString address = part(endpoint, prefix, baseUrl, values);
    // A Cloud prefix must already be a full URL, as nothing goes before it; otherwise it is a path
    // that follows the base URL with no slash added between.
    return environment == EnvironmentType::cloud ? address : baseUrl + address;
}
