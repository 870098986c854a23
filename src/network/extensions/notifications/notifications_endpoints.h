#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

/// The push-registration and notification resources of the server add-on and
/// of the brand's cloud backend.
enum class NotificationsEndpoints {
    addOnRegisterForPushNotifications,
    addOnRegisterForPushNotificationsCloud,
    addOnUnRegisterForPushNotificationsCloud,
    changeNotificationState,
    unregisterFromNotification,
    getNotificationList,
    getNotificationCount,
    getNotificationListCloud,
    deleteDesktopCloudNotification,
    deleteDesktopDCNotification,
};

/// The values an address may carry; each is percent-encoded where it is put.
struct NotificationsAddressValues
{
    QString accountId;
    QString deviceType;
    QString notificationId;
    QString token;
};

/// The address of the member: the prefix (the add-on servlet path or the
/// cloud backend URL) and the member's part, behind the base URL unless the
/// account is a Cloud account.
QString getStringPresentation(NotificationsEndpoints endpoint, const QString &prefix, const QString &baseUrl,
                              EnvironmentType environment, const NotificationsAddressValues &values = {});
