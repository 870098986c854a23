#pragma once

#include "model/notifications/single_notification.h"

#include <QList>

#include <optional>

namespace model {

/// The "data" of a notification page.
struct NotificationsResponseData
{
    /// Absent when the answer has no "values".
    std::optional<QList<SingleNotification>> values;

    /// Also checks "total", "maxResult" and "startAt", which are not kept.
    static NotificationsResponseData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
