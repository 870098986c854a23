#include "screens/notification_screen/notification_days.h"

#include <QDateTime>

#include <tuple>

bool NotificationEntry::isCustomEvent() const
{
    return notification.isCustomEvent.value_or(QString()).toLower() == QLatin1String("true");
}

bool NotificationEntry::isDecorated() const
{
    return notification.issueKey.has_value() && !isCustomEvent();
}

bool NotificationEntry::operator==(const NotificationEntry &other) const
{
    const auto key = [](const NotificationEntry &entry) {
        return std::make_tuple(entry.notification.id, entry.notification.notificationDateAsTimestamp,
                               entry.notification.message, entry.issue.has_value());
    };
    return key(*this) == key(other);
}

qint64 NotificationDays::timestampMs(qint64 timestamp)
{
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

void NotificationDays::addTo(NotificationGroups &groups, const QList<NotificationEntry> &entries, const QDate &today)
{
    for (const NotificationEntry &entry : entries) {
        const qint64 distance = dayOf(entry.notification, today).daysTo(today);
        if (distance <= 0)
            groups.today << entry;
        else if (distance == 1)
            groups.yesterday << entry;
        else
            groups.earlier << entry;
    }
}
