#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

/// One event for the user's calendar, made from a date of an issue.
struct IcsEvent
{
    QString title;
    QString description;
    QDateTime start;
    QDateTime end;
    /// How long before the start the reminder goes off; none for no reminder.
    std::optional<qint64> reminderSeconds;

    /// The longest reminder written: a year before the start.
    static constexpr qint64 kLongestReminderSeconds = 366LL * 24 * 60 * 60;

    /// The form's event: thirty minutes from the start, with the reminder of the whole number
    /// of minutes typed, from 0 to a year (an empty or other text, or one out of range, sets none).
    static IcsEvent fromForm(const QString &title, const QString &description, const QDateTime &start,
                                  const QString &reminderMinutes);

    /// The event as an iCalendar (RFC 5545) file, stamped `now`, under the unique id. A
    /// reminder out of range is left out; texts lose their control characters.
    QByteArray toIcs(const QString &uid, const QDateTime &now) const;
};
