/*
 * Turns Tempo's JSON answers into the day records of one week and does the date arithmetic around
 * them. The schedule has to be read first: it creates the days, and worklogs and plans are then
 * attached to days already in the list, matched by calendar date. No state is kept between calls,
 * so the list handed from step to step carries the result. Answers of the wrong shape throw, while
 * entries dated outside the list are passed over.
 */
#include "screens/tempo_time_sheets_screen/week/tempo_week.h"

#include "core/clock/clock.h"

#include <QDateTime>

#include <boost/json.hpp>

#include <stdexcept>

namespace TempoWeek {

namespace {

// Cloud wraps its list in an object and Server sends the bare array. The returned reference points
// into `answer`, which must stay alive while the caller loops over it. An empty array is accepted;
// a missing or non-array list throws.
const boost::json::array &listOf(const boost::json::value &answer, bool cloud, const char *what)
{
    const boost::json::value *list = &answer;
    if (cloud) {
        const auto *object = answer.if_object();
        list = object ? object->if_contains("results") : nullptr;
    }
    if (!list || !list->is_array())
        throw std::runtime_error(std::string("the Tempo answer holds no ") + what);
    return list->get_array();
}

// The first key that holds a string wins, so callers list keys in order of preference. A null or a
// number under a key is skipped and the next key tried.
QString textAt(const boost::json::object &object, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const auto *value = object.if_contains(key);
        if (value && value->is_string())
            return QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()));
    }
    return {};
}

// Either "2024-03-11" or a date and time beginning with it.
QDate dateAt(const boost::json::object &object, std::initializer_list<const char *> keys)
{
    // Cutting to ten characters makes "2024-03-11T09:30:00" read as 2024-03-11, with no zone
    // conversion. Missing or unreadable text gives an invalid QDate, which callers must test.
    return QDate::fromString(textAt(object, keys).left(10), Qt::ISODate);
}

// The pointer leads into the list itself, so it must not be kept across an append or removal of
// days.
TempoTimesheetData *dayOn(QList<TempoTimesheetData> &days, QDate date)
{
    for (TempoTimesheetData &day : days) {
        if (day.calendarDate == date)
            return &day;
    }
    return nullptr;
}

} // namespace

QDate today(const Clock &clock, const QTimeZone &zone)
{
    // The zone decides the date: 23:30 UTC is already the next day in Berlin.
    return QDateTime::fromMSecsSinceEpoch(clock.nowMs(), zone).date();
}

QTimeZone accountZone(const std::optional<QString> &timeZone)
{
    const QTimeZone zone(timeZone.value_or(QString()).toUtf8());
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

Week weekOf(QDate day, int weekStart)
{
    // The difference runs from -6 to 6, and adding 7 keeps it from going negative, since % in C++
    // keeps the sign. Wednesday (3) in a week that begins on Sunday (7) gives (3 - 7 + 7) % 7 = 3
    // days back.
    const int back = (day.dayOfWeek() - weekStart + 7) % 7;
    const QDate start = day.addDays(-back);
    return {start, start.addDays(6)};
}

Week stepped(const Week &week, int weeks)
{
    return {week.start.addDays(7 * weeks), week.end.addDays(7 * weeks)};
}

QString requestDate(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<int> weekStartOf(const boost::json::value &configuration)
{
    const auto *object = configuration.if_object();
    const auto *value = object ? object->if_contains("weekStart") : nullptr;
    // weekOf relies on this range. A number sent as text, such as "1", is refused as well.
    if (!value || !value->is_int64() || value->get_int64() < 1 || value->get_int64() > 7)
        return std::nullopt;
    return int(value->get_int64());
}

std::optional<boost::json::value> configurationFrom(std::optional<int> status, const boost::json::value &body)
{
    // These cases give none so that the caller does not hold on to the Monday fallback as if Tempo
    // had settled it. A 500, or a 200 whose body is no object, does get the fallback.
    if (!status || *status == 401)
        return std::nullopt;
    if (*status == 200 && body.is_object())
        return body;
    return boost::json::object{{"weekStart", 1}};
}

QList<TempoTimesheetData> daysOf(const boost::json::value &schedule, bool cloud, const QLocale &stored,
                                 const QLocale &selected)
{
    const boost::json::value *source = &schedule;
    if (!cloud) {
        const auto *users = schedule.if_array();
        const auto *first = users && !users->empty() ? users->front().if_object() : nullptr;
        source = first ? first->if_contains("days") : nullptr;
        if (!source)
            throw std::runtime_error("the Tempo schedule holds no days");
    }
    QList<TempoTimesheetData> days;
    // On Server `source` is already the bare "days" array; on Cloud it is still the whole answer,
    // which listOf unwraps.
    for (const boost::json::value &entry : listOf(*source, cloud, "days")) {
        const auto *object = entry.if_object();
        const auto *required = object ? object->if_contains("requiredSeconds") : nullptr;
        const QDate date = object ? dateAt(*object, {"date"}) : QDate();
        if (!date.isValid() || !required || !required->is_int64())
            throw std::runtime_error("a Tempo schedule day lacks its date or required seconds");
        TempoTimesheetData day;
        day.calendarDate = date;
        day.day = stored.toString(date, QStringLiteral("ddd"));
        day.date = stored.toString(date, QStringLiteral("dd.MM"));
        // startOfDay works in the device's zone, but the text carries no offset.
        day.actualDate = selected.toString(date.startOfDay(), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
        day.requiredSeconds = required->get_int64();
        const QString type = textAt(*object, {"type"});
        if (!type.isEmpty())
            day.type = type;
        days.append(std::move(day));
    }
    return days;
}

qint64 fillWorklogs(QList<TempoTimesheetData> &days, const boost::json::value &answer, const model::TempoShape &shape)
{
    for (const boost::json::value &entry : listOf(answer, shape.isCloud, "worklogs")) {
        const auto *object = entry.if_object();
        const auto *seconds = object ? object->if_contains("timeSpentSeconds") : nullptr;
        const QDate date = !object ? QDate()
            : shape.isCloud        ? dateAt(*object, {"startDate"})
                                   : dateAt(*object, {"dateStarted", "started"});
        if (!date.isValid() || !seconds || !seconds->is_int64())
            throw std::runtime_error("a Tempo worklog lacks its date or seconds");
        // The entry was checked before its day is looked up, so a malformed worklog throws even
        // when its date lies outside the week.
        if (TempoTimesheetData *day = dayOn(days, date)) {
            day->issues.append(model::TempoWorkLog::fromJson(entry, shape));
            day->timeSpent += seconds->get_int64();
        }
    }
    // The total comes from the days, not from this answer alone. Filling the same list twice would
    // append and count its worklogs twice.
    qint64 total = 0;
    for (const TempoTimesheetData &day : days)
        total += day.timeSpent;
    return total;
}

void fillPlans(QList<TempoTimesheetData> &days, const boost::json::value &answer, const model::TempoShape &shape)
{
    if (days.isEmpty())
        return;
    // The first entry is taken as the earliest day, so the list must be in date order.
    const QDate first = days.constFirst().calendarDate;
    for (const boost::json::value &entry : listOf(answer, shape.isCloud, "plans")) {
        const auto *object = entry.if_object();
        if (!object)
            throw std::runtime_error("a Tempo plan is no object");
        const QDate start = shape.isCloud ? dateAt(*object, {"startDate"}) : dateAt(*object, {"day", "planStart"});
        const QDate end = shape.isCloud ? dateAt(*object, {"endDate"}) : dateAt(*object, {"planEnd", "end"});
        if (!start.isValid())
            throw std::runtime_error("a Tempo plan lacks its date");
        // A plan begun before the week that still runs shows on its first day.
        const QDate shown = start < first && (!end.isValid() || end >= first) ? first : start;
        // In a week starting 11 March, a plan from 8 to 12 March lands on the 11th, and so does
        // one from the 8th without an end. A plan from 4 to 6 March keeps its start, which matches
        // no day.
        if (TempoTimesheetData *day = dayOn(days, shown))
            day->plans.append(model::TempoPlanAllocation::fromJson(entry, shape));
    }
}

double progress(const TempoTimesheetData &day)
{
    // 14400 of 28800 seconds gives 0.5. With nothing required, one logged second already gives the
    // full 1.0 after the cap.
    const double share = double(day.timeSpent) / double(day.requiredSeconds > 0 ? day.requiredSeconds : 1);
    return qMin(share, 1.0);
}

qint64 requiredSeconds(const QList<TempoTimesheetData> &days)
{
    qint64 total = 0;
    for (const TempoTimesheetData &day : days)
        total += day.requiredSeconds;
    return total;
}

} // namespace TempoWeek
