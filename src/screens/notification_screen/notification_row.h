#pragma once

#include "model/notifications/single_notification.h"

#include <QString>

/// What one row of the notification list shows, from its entry.
struct NotificationRow
{
    QString avatar;
    QString actor;
    QString action;
    QString issueKey;
    QString messageLine;
    /// The selection text of a wide layout.
    QString text;
    qint64 timestamp = 0;
    QString summary;
    QString issueTypeIcon;
    QString statusName;
    /// -1 when the status has no category.
    qint64 statusCategoryId = -1;
    bool hasStatus = false;
    /// The issue details tab a tap opens: 1 comments, 0 details.
    int tab = 0;

    /// A row opens its issue only when it names one.
    bool opensIssue() const { return !issueKey.isEmpty(); }

    static NotificationRow from(const model::SingleNotification &entry);
    /// Left out of the list: an absent, empty or "null" message.
    static bool isListed(const model::SingleNotification &entry);
};
