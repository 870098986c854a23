#pragma once

#include <QString>
#include <QTime>
#include <QTimeZone>

/// The user's date display: Jira's zone of the user and the app's date formats.
class FieldDates
{
public:
    virtual ~FieldDates() = default;

    /// The zone dates are shown and sent in.
    virtual QTimeZone timeZone() const = 0;
    /// The display text of a Jira date text, with the brand's clock flag and
    /// the time only for a date-time, never the relative form.
    virtual QString formatCommonDate(const QString &isoText, bool dateAndTime) const = 0;
    /// A time in the locale's short form ("1:45 PM" in English).
    virtual QString shortTime(QTime time) const = 0;
};
