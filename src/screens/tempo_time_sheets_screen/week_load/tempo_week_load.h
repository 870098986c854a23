#pragma once

#include "screens/tempo_time_sheets_screen/week/tempo_week.h"

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>

struct TempoServices;

/// One week of the signed-in user's Tempo time, read from Tempo (and, on Cloud,
/// the issues and projects it names from Jira) into its days.
namespace TempoWeekLoad {

struct Loaded
{
    /// The configuration the load used: the one given, or the one it fetched.
    boost::json::value configuration;
    TempoWeek::Week week;
    QList<TempoTimesheetData> days;
    /// The app's language ("en_US", ...), for the time texts.
    QString language;
};

/// Where a load begins: the week holding `day`, or today's week.
struct Request
{
    /// The configuration held from an earlier load; none asks Tempo for it.
    std::optional<boost::json::value> configuration;
    std::optional<QDate> day;
    /// On the list view every load asks Tempo for the configuration again.
    bool refetchConfiguration = false;
    /// The submission's overview needs neither the plans nor the issues' details.
    bool plansAndDetails = true;
    /// Only a 200 with a "weekStart" will do: no fallback to Monday.
    bool strictConfiguration = false;
};

/// Throws std::runtime_error when any answer is missing, refused or unreadable.
/// Reaches only the services: a caller whose view has gone drops the result.
QCoro::Task<Loaded> load(TempoServices &services, Request request);
/// The same, with a failed load as none (and a line in the debug log).
QCoro::Task<std::optional<Loaded>> tryLoad(TempoServices &services, Request request);

/// Cloud worklogs and plans name their issue or project by id: their details from Jira,
/// 20 issues a search. An id Jira no longer shows keeps what Tempo gave.
QCoro::Task<> addCloudDetails(TempoServices &services, QList<TempoTimesheetData> &days, model::TempoShape shape);

/// The ids of the Jira issues and projects a Cloud week names, each once, in day order.
struct CloudIds
{
    QList<qint64> issues;
    QList<qint64> projects;

    bool operator==(const CloudIds &) const = default;
};
CloudIds cloudIdsOf(const QList<TempoTimesheetData> &days);
/// The JQL of one search for these issue ids.
QString issueSearchOf(const QList<qint64> &ids);
/// Issue searches are asked this many ids at a time: a search page holds 20 issues.
inline constexpr int issuesPerSearch = 20;

/// Where a week's view stands; its name as the views read it.
enum class Status { Loading, Loaded, Error };
QString statusText(Status status);

/// Today in the active account's zone, by the injected clock; none without services.
QDate today(const TempoServices *services);
bool isCloud(const TempoServices *services);

/// Takes the worklog (or the plan) with this id from whichever day holds it and recounts
/// the days; false when no day held it.
bool removeItem(QList<TempoTimesheetData> &days, bool plan, qint64 id);

/// The week's logged seconds: the sum over its days.
qint64 loggedSeconds(const QList<TempoTimesheetData> &days);
/// The worklogs' sum, written into each day's "timeSpent".
void recountDays(QList<TempoTimesheetData> &days);

} // namespace TempoWeekLoad
