#pragma once

#include <boost/json/value.hpp>

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The rules of an interval field: its value (the text of {"start", "end"} with days written
// year-month-day), its compact text and the ranges the month and quarter pickers give. Days are
// calendar days: they never pass through a time zone.
namespace jpd_interval {

struct Interval
{
    QDate start;
    QDate end;
    bool operator==(const Interval &) const = default;
};

/// The interval of a value: the text of an object, or the object, with two valid days; none
/// for anything else (the view then shows an empty button).
std::optional<Interval> readInterval(const boost::json::value &value);
/// "Mar 05, 2024" for one day, "Mar, 2024" within one month, else "Jan-Mar, 2024" with the
/// start's year.
QString displayText(const Interval &interval);
/// The value written back: {"start", "end"} as JSON text.
QString intervalValue(const Interval &interval);

/// The short name of month `index` (0 for January).
QString getMonth(int index, int year);
/// The first and last day of month `index` of the year; empty for an index outside 0..11.
QList<QDate> getMonthRange(int year, int index);
/// The first and last day of quarter `index` of the year; empty for an index outside 0..3.
QList<QDate> getQuarterOfYear(int index, int year);
/// "Jan-Mar" for quarter 0.
QString quarterText(int index);
/// The dialog heading of a mode: 1 "month", 2 "quarter", any other "day", by key with the fallback.
QString getHeadingTextFromIndex(int index, const std::function<QString(const QString &, const QString &)> &translate);

/// The days the day calendar offers.
inline const QDate firstDay{2010, 10, 16};
inline const QDate lastDay{2030, 3, 14};
/// The day moved into the calendar's days.
QDate clampToCalendar(QDate day);
/// The day calendar's title of the month page: "Mar 2024".
QString calendarTitle(int year, int month);
/// The first day shown on a month page: the Sunday on or before the 1st.
QDate firstShownDay(int year, int month);

} // namespace jpd_interval
