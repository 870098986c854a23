/*
 * Sorts notifications into today, yesterday and earlier: addTo asks dayOf for each entry's day,
 * and dayOf turns to timestampMs when the date text gives no valid day. addTo appends, so several
 * calls can fill the same groups.
 */
#include "screens/notification_screen/notification_days.h"

#include <QDateTime>

qint64 NotificationDays::timestampMs(qint64 timestamp)
{
    // 1700000000 has 10 digits and becomes 1700000000000; a minus sign counts as a character too.
    return QString::number(timestamp).size() == 13 ? timestamp : timestamp * 1000;
}

QDate NotificationDays::dayOf(const model::SingleNotification &notification, const QDate &today)
{
    if (notification.notificationDate) {
        const QDate day = QDate::fromString(notification.notificationDate->left(10), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            return day;
    }
    if (notification.notificationDateAsTimestamp)
        return QDateTime::fromMSecsSinceEpoch(timestampMs(*notification.notificationDateAsTimestamp)).date();
    return today;
}

void NotificationDays::addTo(NotificationGroups &groups, const QList<model::SingleNotification> &entries, const QDate &today)
{
    for (const model::SingleNotification &entry : entries) {
        // Negative for a later day: from the 12th back to the 10th is -2, hence today.
        const qint64 distance = dayOf(entry, today).daysTo(today);
        if (distance <= 0)
            groups.today << entry;
        else if (distance == 1)
            groups.yesterday << entry;
        else
            groups.earlier << entry;
    }
}
