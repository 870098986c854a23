#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// How long a working day and a working week are on the site; Jira's own
/// defaults are 8 hours and 5 days.
struct DurationUnits
{
    double hoursPerDay = 8;
    double daysPerWeek = 5;

    qint64 minute() const { return 60; }
    qint64 hour() const { return 3600; }
    qint64 day() const;
    qint64 week() const;
    bool operator==(const DurationUnits &) const = default;
};

/// The duration texts people type and read: terms of a number and one of
/// w, d, h, m. Every reader refuses an amount beyond `kMaxSeconds` rather
/// than wrap it.
class DurationText
{
public:
    /// Jira stores a worklog's seconds as a 32-bit number.
    static constexpr qint64 kMaxSeconds = 2147483647;

    /// Terms of whole or decimal amounts, exactly one blank apart, nothing around them.
    static bool isDurationText(const QString &text);
    /// The whole text as one finite decimal number (blanks around it, a sign
    /// and an exponent allowed).
    static std::optional<double> tryParseDouble(const QString &text);
    /// Hours as "3h " or "1h 30m". The representation error of the decimal
    /// is corrected before the minutes are cut, so 1.2 gives 1h 12m.
    static QString convertToHoursAndMinutes(double hours);
    /// The seconds of the terms found anywhere in the text, in any order and
    /// with decimals; a plain amount of digits means hours. None when the sum
    /// is beyond kMaxSeconds.
    static std::optional<qint64> convertTimeStringToSeconds(const QString &text, const DurationUnits &units = {});
    /// The seconds of the terms anywhere in the text, without the plain-hours
    /// reading; none when beyond kMaxSeconds.
    static std::optional<qint64> termSeconds(const QString &text, const DurationUnits &units = {});
    /// Whole amounts in the order w, d, h, m from the text's start, blanks
    /// optional; -1 when none is there or when it is beyond kMaxSeconds.
    static qint64 convertToSeconds(const QString &text, const DurationUnits &units = {});
    /// "1w 2d 3h 4m" with empty parts left out; below one second "0m".
    static QString convertToReadableTime(qint64 seconds, const DurationUnits &units = {});
    /// The same text without the "0m": nothing below a minute.
    static QString convertSecondsToReadableTime(qint64 seconds, const DurationUnits &units = {});
    /// A worklog's start as Jira reads it, "2024-05-03T14:07:09.042+0530": the
    /// moment's own date, time and UTC offset.
    static QString worklogStart(const QDateTime &t);
};
