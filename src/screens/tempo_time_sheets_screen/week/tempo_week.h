#pragma once

#include "screens/tempo_time_sheets_screen/week/tempo_timesheet_data.h"

#include <QLocale>
#include <QTimeZone>

#include <boost/json/value.hpp>

class Clock;

/// The rules of the shown Tempo week: which days it holds for a first weekday,
/// how it steps, the dates Tempo is asked for, and how its days are filled.
/// Days are calendar days (never 24-hour steps), in the account's zone.
namespace TempoWeek {

struct Week
{
    QDate start;
    QDate end;

    bool operator==(const Week &) const = default;
};

/// Today in the zone, from the clock.
QDate today(const Clock &clock, const QTimeZone &zone);
/// The account's zone ("Europe/Berlin"), or the device's when it names none or an unknown one.
QTimeZone accountZone(const std::optional<QString> &timeZone);

/// The week that holds `day` and begins on `weekStart` (1 = Monday ... 7 = Sunday):
/// the current week for today, the picked week for a chosen date.
Week weekOf(QDate day, int weekStart);
/// The week `weeks` weeks after (before, when negative) the given one.
Week stepped(const Week &week, int weeks);
/// "yyyy-MM-dd", the form of every Tempo request's from and to.
QString requestDate(QDate day);

/// The configuration's "weekStart" when it is a weekday number; none otherwise.
std::optional<int> weekStartOf(const boost::json::value &configuration);
/// What a configuration answer leaves: the body for a 200, the fallback {"weekStart": 1}
/// for another status, none (ask again next time) for no answer or a 401.
std::optional<boost::json::value> configurationFrom(std::optional<int> status, const boost::json::value &body);

/// The day records of a schedule answer (Cloud: its "results"; Server: the "days" of
/// its first element), with labels in `stored` and `selected`. Throws std::runtime_error
/// for an answer without days or a day without its date or required seconds.
QList<TempoTimesheetData> daysOf(const boost::json::value &schedule, bool cloud, const QLocale &stored,
                                 const QLocale &selected);
/// Adds the worklogs of an answer to their days by date and sums their seconds; worklogs
/// dated outside the days are left out. Gives the seconds of the week. Throws
/// std::runtime_error for an answer without a list or a worklog without its date or seconds.
qint64 fillWorklogs(QList<TempoTimesheetData> &days, const boost::json::value &answer,
                    const model::TempoShape &shape);
/// Adds the plans of an answer to the day they start on, or to the first day shown
/// for a plan begun earlier that still runs; others are left out.
void fillPlans(QList<TempoTimesheetData> &days, const boost::json::value &answer, const model::TempoShape &shape);

/// The share of the required time logged, at most 1; a day that requires nothing divides by 1.
double progress(const TempoTimesheetData &day);
qint64 requiredSeconds(const QList<TempoTimesheetData> &days);

} // namespace TempoWeek
