#pragma once

#include <QDateTime>
#include <QString>

#include <boost/json/fwd.hpp>

class CrashReporter;

/// The texts of the change history.
namespace history_text {

/// Weeks, days, hours and minutes of 7, 1, 1/24 and 1/1440 days, each part
/// empty when its count is 0, joined by single blanks; the seconds left are dropped.
QString convertFromSecondsToTime(qint64 seconds);

/// How long ago the change was: minutes under an hour, hours under a day, then days.
QString timeAgo(const QDateTime &created, const QDateTime &now);

/// One changed field: its title line and its old and new value.
struct ChangeText
{
    QString title;
    QString from;
    QString to;
    bool operator==(const ChangeText &) const = default;
};

/// Time fields show their durations beside the raw seconds; a value that is
/// not a whole number is reported and shown without durations.
ChangeText changeText(const boost::json::value &item, CrashReporter &crashes);

} // namespace history_text
