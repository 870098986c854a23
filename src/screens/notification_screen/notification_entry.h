#pragma once

#include "model/issue.h"
#include "model/notifications/single_notification.h"

#include <optional>

/// One notification with the issue it names, once the page's search has
/// found it (an empty issue when the search did not return it).
struct NotificationEntry
{
    model::SingleNotification notification;
    std::optional<model::IssuePtr> issue = std::nullopt;

    /// "true" in any letter case.
    bool isCustomEvent() const;
    /// Has an issue key and is no custom event.
    bool isDecorated() const;

    bool operator==(const NotificationEntry &other) const;
};
