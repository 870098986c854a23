#pragma once

#include "network/extensions/environment_type.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

/// The date texts of the sprint forms: "d/MMM/yy h:mm a" on Cloud,
/// "yyyy-MM-dd HH:mm" on Data Center, with the user's time zone as local time.
class SprintDateFormat
{
public:
    explicit SprintDateFormat(QTimeZone localZone);

    /// Reads an ISO-8601 date-time (a blank may stand for the "T"). Without an
    /// offset it is local time; with one it is read as UTC. Throws
    /// std::invalid_argument when the text is no such date-time.
    QDateTime parseIso(const QString &text) const;
    /// The sprint form's text of a date-time, in the date-time's own zone.
    QString dateToString(const QDateTime &dateTime, EnvironmentType environment) const;
    /// Reads a sprint form's text as local time; throws std::invalid_argument
    /// when it does not match the pattern.
    QDateTime parseDateTime(const QString &text, EnvironmentType environment) const;
    /// The Cloud change form: local time as "dd/MMM/yy h:mm a".
    QString getFormattedDate(const QDateTime &dateTime) const;
    /// UTC in ISO-8601 form with milliseconds and a trailing "Z".
    static QString toIso8601(const QDateTime &dateTime);

    /// Whether a form's date text holds no date: empty, or the server's "None".
    static bool isNoDate(const QString &text);
    /// The same wall-clock time `weeks` weeks later in the zone: calendar days, so a change
    /// to or from summer time on the way does not move the hour.
    QDateTime plusWeeks(const QDateTime &start, int weeks) const;
    /// A sprint date as the server sends it (ISO-8601 with an offset) in the site's form in
    /// the zone; a text already in the site's form, one without a date and one that is no
    /// date at all stay as they are.
    QString toSiteForm(const QString &text, EnvironmentType environment) const;
    /// A site-form text as a plain local date-time ("yyyy-MM-dd HH:mm:ss.zzz", no offset),
    /// the form the create call reads; empty for no date. Throws std::invalid_argument as
    /// parseDateTime does.
    QString toPlainText(const QString &text, EnvironmentType environment) const;

private:
    QTimeZone m_zone;
};
