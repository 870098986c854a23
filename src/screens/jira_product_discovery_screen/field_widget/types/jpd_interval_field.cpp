/*
 * Converts between the JSON form of an interval and a pair of QDate, and works out the texts and
 * day ranges for picking by day, month or quarter. readInterval acts as the gate: it lets through
 * only intervals with two valid days, and displayText and intervalValue use those without checking
 * again. Month and quarter indexes count from 0 while QDate counts months from 1, hence the shifts
 * by one. Month names come from the C locale, so they stay English whatever the system language
 * is.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_interval_field.h"

#include "model/json_reader.h"

#include <boost/json.hpp>

#include <QLocale>

namespace jpd_interval {

namespace {

// A missing member, a member that is no string and a text that is no ISO date all end as an
// invalid QDate, which readInterval then rejects in one test.
QDate dayOf(const boost::json::object &object, std::string_view member)
{
    const boost::json::value *text = object.if_contains(member);
    return text && text->is_string() ? QDate::fromString(JsonReader::toQString(text->get_string()), Qt::ISODate) : QDate();
}

QString shortMonth(const QDate &day)
{
    return QLocale::c().toString(day, QStringLiteral("MMM"));
}

} // namespace

std::optional<Interval> readInterval(const boost::json::value &value)
{
    // Declared outside the branch because `object` may point into it until the days have been
    // read.
    boost::json::value parsed;
    const boost::json::object *object = value.if_object();
    if (value.is_string()) {
        boost::system::error_code error;
        parsed = boost::json::parse(value.get_string(), error);
        if (error)
            return std::nullopt;
        object = parsed.if_object();
    }
    if (!object)
        return std::nullopt;
    Interval interval{dayOf(*object, "start"), dayOf(*object, "end")};
    if (!interval.start.isValid() || !interval.end.isValid())
        return std::nullopt;
    return interval;
}

QString displayText(const Interval &interval)
{
    const QDate &start = interval.start;
    const QDate &end = interval.end;
    if (start == end)
        return QLocale::c().toString(start, QStringLiteral("MMM dd, yyyy"));
    // Two different days in March 2024 give "Mar, 2024"; December 2023 to January 2024 falls
    // through to "Dec-Jan, 2023".
    if (start.year() == end.year() && start.month() == end.month())
        return shortMonth(start) + QStringLiteral(", ") + QString::number(start.year());
    return shortMonth(start) + QLatin1Char('-') + shortMonth(end) + QStringLiteral(", ") + QString::number(start.year());
}

QString intervalValue(const Interval &interval)
{
    boost::json::object object;
    object["start"] = interval.start.toString(Qt::ISODate).toStdString();
    object["end"] = interval.end.toString(Qt::ISODate).toStdString();
    return QString::fromStdString(boost::json::serialize(object));
}

QString getMonth(int index, int year)
{
    return shortMonth(QDate(year, index + 1, 1));
}

QList<QDate> getMonthRange(int year, int index)
{
    if (index < 0 || index > 11)
        return {};
    const QDate first(year, index + 1, 1);
    return {first, QDate(year, index + 1, first.daysInMonth())};
}

QList<QDate> getQuarterOfYear(int index, int year)
{
    if (index < 0 || index > 3)
        return {};
    // Index 1 gives months 4 and 6, so the range runs from April 1 to June 30.
    const QDate first(year, index * 3 + 1, 1);
    const QDate lastMonth(year, index * 3 + 3, 1);
    return {first, QDate(year, lastMonth.month(), lastMonth.daysInMonth())};
}

QString quarterText(int index)
{
    // Only month names are taken from the range, so the year has no effect on the text.
    const QList<QDate> range = getQuarterOfYear(index, 2000);
    return range.isEmpty() ? QString() : shortMonth(range.front()) + QLatin1Char('-') + shortMonth(range.back());
}

QString getHeadingTextFromIndex(int index, const std::function<QString(const QString &, const QString &)> &translate)
{
    switch (index) {
    case 1:
        return translate(QStringLiteral("month"), QStringLiteral("Month"));
    case 2:
        return translate(QStringLiteral("quarter"), QStringLiteral("Quarter"));
    default:
        return translate(QStringLiteral("day"), QStringLiteral("Day"));
    }
}

QDate clampToCalendar(QDate day)
{
    return std::clamp(day, firstDay, lastDay);
}

QString calendarTitle(int year, int month)
{
    return QLocale::c().toString(QDate(year, month, 1), QStringLiteral("MMM yyyy"));
}

QDate firstShownDay(int year, int month)
{
    // The remainder turns Sunday's 7 into 0, so a month that starts on a Sunday begins with its
    // own 1st. March 2024 starts on a Friday (5) and is shown from February 25.
    const QDate first(year, month, 1);
    // Qt counts Monday as 1 and Sunday as 7.
    return first.addDays(-(first.dayOfWeek() % 7));
}

} // namespace jpd_interval
