#pragma once

#include "model/notifications/notifications_response_data.h"

#include <QList>

#include <optional>

namespace model {

/// A page of notifications: the add-on's list page or the whole cloud history.
struct NotificationsResponse
{
    std::optional<NotificationsResponseData> data;

    /// The add-on's answer: "data" with its "values"; "status" is checked, not kept.
    static NotificationsResponse fromJson(const boost::json::value &json);
    /// The cloud backend's answer, a JSON array of all notifications, as one page.
    static NotificationsResponse cloudFromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    /// The page's entries; none when it has no data or no values.
    QList<SingleNotification> entries() const;
};

} // namespace model
