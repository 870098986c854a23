#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

/// Readers of the date texts Jira sends.
namespace DateTextReader {

/// A date-time read from ISO-8601 text: the wall-clock fields and, when the
/// text named one, the offset from UTC in seconds.
struct IsoReading
{
    QDate date;
    QTime time;
    std::optional<int> offsetSeconds;

    /// The exact moment for a text with an offset (in UTC), else the fields
    /// read as the device's local time.
    QDateTime toDateTime() const;
};

/// Reads ISO-8601: a date (with or without dashes), optionally a time after
/// "T" or a blank (hours, minutes, seconds, a fraction), optionally "Z" or an
/// offset (+hh, +hhmm, +hh:mm). Nothing when the text is not of that shape or
/// names a day or time that does not exist.
std::optional<IsoReading> readIso8601(const QString &text);

/// Reads the whole text with an LDML pattern made of the fields yyyy, yy, MM,
/// MMM (English month abbreviations), dd, HH, H, h, mm and a (AM/PM), and
/// literal characters; a blank matches any run of white space. "yyyy" takes
/// exactly four digits. A two-digit
/// "yy" year is put in the century that places it within 80 years before and
/// 20 years after `now`. The result is in the device's local time.
std::optional<QDateTime> readPattern(const QString &text, const QString &pattern, const QDateTime &now);

/// The fields as "yyyy-MM-dd HH:mm:ss.zzz", without an offset.
QString standardText(const QDateTime &localTime);

} // namespace DateTextReader
