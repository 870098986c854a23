#pragma once

#include "screens/notification_screen/notification_state.h"

#include <QString>

#include <variant>

/// The first page again: the screen's start and pull to refresh.
struct RequestNotification
{
    QString username;
    bool wide = false;
    bool operator==(const RequestNotification &) const = default;
};

/// The next page of 20, at the list's end.
struct RequestMoreNotifications
{
    bool operator==(const RequestMoreNotifications &) const = default;
};

/// A row tapped on a wide layout: its issue beside the list.
struct SetSecondPane
{
    std::optional<NotificationPane> pane;
    QString text;
    qint64 timestamp = 0;
    bool operator==(const SetSecondPane &) const = default;
};

using NotificationEvent = std::variant<RequestNotification, RequestMoreNotifications, SetSecondPane>;
