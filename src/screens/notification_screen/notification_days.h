#pragma once

#include "model/notifications/single_notification.h"

#include <QDate>
#include <QList>

/// The day groups of the notification list.
struct NotificationGroups
{
    QList<model::SingleNotification> today;
    QList<model::SingleNotification> yesterday;
    QList<model::SingleNotification> earlier;

    bool operator==(const NotificationGroups &) const = default;
};

namespace NotificationDays {
/// The local calendar day of an entry: the yyyy-MM-dd its date begins with,
/// else the day of its timestamp (13 digits are milliseconds, any other
/// length seconds), else `today`.
QDate dayOf(const model::SingleNotification &notification, const QDate &today);
/// Sorts the entries into the groups by calendar days (so a daylight-saving
/// change moves nothing); a day after today counts as today.
void addTo(NotificationGroups &groups, const QList<model::SingleNotification> &entries, const QDate &today);
/// The local moment of a timestamp by the same digit rule.
qint64 timestampMs(qint64 timestamp);
} // namespace NotificationDays
