#pragma once

#include "model/notifications/single_notification.h"

#include <QList>

namespace model {

/// A page of notifications: the add-on's list page or the whole cloud history.
struct NotificationsResponse
{
    QList<SingleNotification> values;
    /// The number of notifications the server holds (the page size when it gives none).
    qint64 total = 0;
    OptString status;

    /// The add-on's answer: "data" with "total" and "values", and "status".
    static NotificationsResponse fromJson(const boost::json::value &json);
    /// The cloud backend's answer, a JSON array of all notifications, as one page.
    static NotificationsResponse cloudPage(QList<SingleNotification> values);
};

} // namespace model
