/*
 * Declares the record pair for the notification list, an outer response with its status and an
 * inner page with the entries.
 */
#pragma once

#include "model/notifications/single_jira_notification.h"

#include <QList>

#include <optional>

namespace model {

/// The add-on's "notificationlist" answer as the badge count reads it.
struct NotificationListResponse
{
    struct Data
    {
        OptInt total;
        OptString maxResult;
        // Unset when no list was read, which is not the same as an empty list.
        std::optional<QList<SingleJiraNotification>> values;
        OptString startAt;

        static Data fromJson(const boost::json::value &json);
        boost::json::object toJson() const;
    };

    std::optional<Data> data;
    OptString status;

    static NotificationListResponse fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model
