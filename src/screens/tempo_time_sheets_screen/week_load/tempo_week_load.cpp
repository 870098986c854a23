/*
 * Loads one Tempo week through requests that build on each other: the configuration gives the
 * first weekday, that gives the dates to ask for, and the schedule gives the days that worklogs
 * and plans are put into. For Cloud, a last pass gathers the ids those days name and replaces the
 * sparse entries with details from Jira. Failures travel as exceptions up to tryLoad, which turns
 * them into an empty result. The smaller helpers work on day lists that are already loaded.
 */
#include "screens/tempo_time_sheets_screen/week_load/tempo_week_load.h"

#include "app_util/common_functions.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "model/fields.h"
#include "model/issue.h"
#include "model/issue_list.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <boost/json.hpp>

#include <QHash>
#include <QLoggingCategory>

#include <stdexcept>

namespace TempoWeekLoad {

namespace {

Q_LOGGING_CATEGORY(weekLoad, "trelliq.tempo.week")

// A Tempo answer that the load can go on with; anything else ends it.
const boost::json::value &accepted(const TempoAnswer &answer, const char *what, boost::json::value &store)
{
    if (!answer || !answer->statusCode || *answer->statusCode != 200)
        throw std::runtime_error(std::string("Tempo gave no ") + what);
    // The returned reference points into `store`, so it holds until the caller reuses that store
    // for the next answer.
    store = answer->bodyValue();
    return store;
}

// Accepts both forms of an id: 10001 and "10001" give the same number. Text that is no whole
// number gives none, as does a missing id.
std::optional<qint64> idIn(const std::optional<boost::json::object> &item)
{
    const auto *id = item ? item->if_contains("id") : nullptr;
    if (!id)
        return std::nullopt;
    if (id->is_int64())
        return id->get_int64();
    if (id->is_string()) {
        bool ok = false;
        const qint64 number = QString::fromUtf8(id->get_string().c_str()).toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// A missing or non-text type gives an empty string, which matches neither "PROJECT" nor "ISSUE" in
// the callers.
QString typeIn(const std::optional<boost::json::object> &item)
{
    const auto *type = item ? item->if_contains("type") : nullptr;
    return type && type->is_string() ? QString::fromUtf8(type->get_string().c_str()) : QString();
}

// Keeps the order of first sight: 101, 102, 101 becomes 101, 102. Missing, zero and negative ids
// are dropped here, so the searches need no check of their own.
void addOnce(QList<qint64> &ids, std::optional<qint64> id)
{
    if (id && *id > 0 && !ids.contains(*id))
        ids.append(*id);
}

// The issue as Jira sent it, with every field it was asked for.
boost::json::value jsonOf(const model::Issue &issue)
{
    // An unset id or key is written as empty text, so both members are present in the result.
    boost::json::object json{{"id", issue.id.value_or(QString()).toStdString()},
                             {"key", issue.key.value_or(QString()).toStdString()}};
    if (issue.fields && issue.fields->fields)
        json["fields"] = *issue.fields->fields;
    return json;
}

// The ids are taken by value because the coroutine goes on using them after it suspends; a
// reference could dangle by then.
QCoro::Task<QHash<qint64, boost::json::value>> issuesById(TempoServices &services, QList<qint64> ids)
{
    IssuesApiCalls issues(services.api);
    QHash<qint64, boost::json::value> found;
    // 45 ids make three searches of 20, 20 and 5, as mid() stops at the end of the list.
    for (qsizetype from = 0; from < ids.size(); from += issuesPerSearch) {
        const auto page = co_await issues.getTasksList(QStringLiteral("Tempo Time Sheets"),
                                                       issueSearchOf(ids.mid(from, issuesPerSearch)));
        if (!page)
            throw std::runtime_error("Jira did not answer the Tempo week's issues");
        const auto *list = std::get_if<model::IssueList>(&*page);
        // Jira refuses a search naming an issue it no longer shows: those keep what Tempo gave.
        if (!list) {
            qCDebug(weekLoad) << "Jira refused the Tempo week's issues:" << std::get<QString>(*page);
            // A refusal costs just this batch; the remaining batches are still asked for.
            continue;
        }
        for (const model::IssuePtr &issue : list->issues) {
            bool ok = false;
            // Jira's issue ids arrive as text, while Tempo's are looked up as numbers. An id that
            // does not parse is left out of the map.
            const qint64 id = issue->id.value_or(QString()).toLongLong(&ok);
            if (ok)
                found.insert(id, jsonOf(*issue));
        }
    }
    co_return found;
}

QCoro::Task<QHash<qint64, boost::json::value>> projectsById(TempoServices &services, QList<qint64> ids)
{
    QList<QString> texts;
    for (qint64 id : ids)
        texts.append(QString::number(id));
    ProjectsApiCalls projects(services.api);
    const std::optional<ApiResponse> answer = co_await projects.getListOfProjectsInCloudUsingIds(texts);
    // Stricter than the issue search: a refused project request ends the load instead of leaving
    // Tempo's data in place.
    if (!answer || answer->statusCode != 200)
        throw std::runtime_error("Jira did not answer the Tempo week's projects");
    QHash<qint64, boost::json::value> found;
    // `values` points into this local copy of the body, so the copy has to live until the loop is
    // done.
    const boost::json::value body = answer->bodyValue();
    const auto *values = body.is_object() ? body.get_object().if_contains("values") : nullptr;
    if (values && values->is_array()) {
        for (const boost::json::value &project : values->get_array()) {
            const auto id = project.is_object() ? idIn(project.get_object()) : std::nullopt;
            if (id)
                found.insert(*id, project);
        }
    }
    co_return found;
}

} // namespace

// `days` is changed in place after the awaits, so the caller must keep the list alive and
// unaltered until the task ends. Both lookups finish before the first entry is replaced, so a
// lookup that throws leaves the days as they were.
QCoro::Task<> addCloudDetails(TempoServices &services, QList<TempoTimesheetData> &days, model::TempoShape shape)
{
    const CloudIds ids = cloudIdsOf(days);
    QHash<qint64, boost::json::value> issues;
    QHash<qint64, boost::json::value> projects;
    if (!ids.issues.isEmpty())
        issues = co_await issuesById(services, ids.issues);
    if (!ids.projects.isEmpty())
        projects = co_await projectsById(services, ids.projects);
    for (TempoTimesheetData &day : days) {
        for (model::TempoWorkLog &worklog : day.issues) {
            // The id is copied out first because the assignment below replaces the issue it came
            // from.
            const auto id = worklog.issue ? worklog.issue->id : std::nullopt;
            if (id && issues.contains(*id))
                worklog.issue = model::TempoIssue::fromJson(issues.value(*id), shape);
        }
        for (model::TempoPlanAllocation &plan : day.plans) {
            const auto id = idIn(plan.planItem);
            const QString type = typeIn(plan.planItem);
            // Jira numbers projects and issues separately, so the same id may exist in both; the
            // type decides which map is searched.
            const auto &source = type == QLatin1String("PROJECT") ? projects : issues;
            if (id && source.contains(*id))
                plan.planItemInfo = model::TempoPlan::fromJson(source.value(*id));
        }
    }
}

CloudIds cloudIdsOf(const QList<TempoTimesheetData> &days)
{
    CloudIds ids;
    for (const TempoTimesheetData &day : days) {
        for (const model::TempoWorkLog &worklog : day.issues)
            addOnce(ids.issues, worklog.issue ? worklog.issue->id : std::nullopt);
        for (const model::TempoPlanAllocation &plan : day.plans) {
            // A worklog refers to an issue, but a plan may refer to either kind, so its type sorts
            // the id. Plans of another type add nothing.
            const QString type = typeIn(plan.planItem);
            if (type == QLatin1String("PROJECT"))
                addOnce(ids.projects, idIn(plan.planItem));
            else if (type == QLatin1String("ISSUE"))
                addOnce(ids.issues, idIn(plan.planItem));
        }
    }
    return ids;
}

// The ids 10001 and 10002 give "issue in (10001,10002)". The list must not be empty, because JQL
// rejects an empty pair of brackets; issuesById passes at least one id a batch.
QString issueSearchOf(const QList<qint64> &ids)
{
    QStringList texts;
    for (qint64 id : ids)
        texts.append(QString::number(id));
    return QStringLiteral("issue in (") + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

qint64 loggedSeconds(const QList<TempoTimesheetData> &days)
{
    qint64 total = 0;
    for (const TempoTimesheetData &day : days)
        total += day.timeSpent;
    return total;
}

// Sums are rebuilt from zero rather than adjusted, so repeated calls give the same result. A
// worklog without seconds counts as 0.
void recountDays(QList<TempoTimesheetData> &days)
{
    for (TempoTimesheetData &day : days) {
        day.timeSpent = 0;
        for (const model::TempoWorkLog &worklog : day.issues)
            day.timeSpent += worklog.timeSpentSeconds.value_or(0);
    }
}

// `services` is held by reference across each await and must outlive the task; `request` is the
// coroutine's own copy and can be changed below.
QCoro::Task<Loaded> load(TempoServices &services, Request request)
{
    const std::optional<User> user = services.currentUser();
    if (!user)
        throw std::runtime_error("nobody is signed in");
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    Loaded loaded;
    if (!request.configuration || request.refetchConfiguration) {
        const TempoAnswer answer = co_await tempo.getTempoGlobalConfiguration();
        // This check has to come before configurationFrom, which would turn a 500 into a Monday
        // week and so hide the failure from a strict caller.
        if (request.strictConfiguration
            && (!answer || answer->statusCode != 200 || !TempoWeek::weekStartOf(answer->bodyValue())))
            throw std::runtime_error("Tempo gave no first weekday");
        const auto configuration = TempoWeek::configurationFrom(
            answer ? answer->statusCode : std::nullopt, answer ? answer->bodyValue() : boost::json::value());
        if (!configuration)
            throw std::runtime_error("Tempo gave no configuration");
        request.configuration = *configuration;
    }
    loaded.configuration = *request.configuration;
    // A 200 may carry an object without a usable "weekStart", and a held configuration may lack
    // one too, so Monday is the default here as well.
    const int weekStart = TempoWeek::weekStartOf(loaded.configuration).value_or(1);
    const QTimeZone zone = TempoWeek::accountZone(user->timeZone);
    loaded.week = TempoWeek::weekOf(request.day.value_or(TempoWeek::today(services.clock, zone)), weekStart);

    loaded.language = co_await CommonFunctions::getLanguageSelected(services.preferences);
    const QLocale locale(loaded.language);
    const QString from = TempoWeek::requestDate(loaded.week.start);
    const QString to = TempoWeek::requestDate(loaded.week.end);
    // Cloud knows users by account id, Server by user key. A single user is asked for, which fits
    // daysOf reading the first element of a Server schedule.
    const QStringList users{user->isCloud ? user->accountId.value_or(QString()) : user->key.value_or(QString())};
    const model::TempoShape shape{user->isCloud, user->baseUrl.value_or(QString())};

    // One store serves the answers in turn; each is read into the days before the next replaces
    // it.
    boost::json::value body;
    const TempoAnswer schedule = co_await tempo.getTempoTimeSheetsDays(from, to, users);
    loaded.days = TempoWeek::daysOf(accepted(schedule, "schedule", body), shape.isCloud, locale, locale);
    const TempoAnswer worklogs = co_await tempo.getTempoTimeSheets(from, to);
    TempoWeek::fillWorklogs(loaded.days, accepted(worklogs, "worklogs", body), shape);
    // The days returned here already hold their worklogs and sums, but no plans.
    if (!request.plansAndDetails)
        co_return loaded;
    const TempoAnswer plans = co_await tempo.getTempoPlansTimeSheets(from, to, users);
    TempoWeek::fillPlans(loaded.days, accepted(plans, "plans", body), shape);
    if (shape.isCloud)
        co_await addCloudDetails(services, loaded.days, shape);
    co_return loaded;
}

QCoro::Task<std::optional<Loaded>> tryLoad(TempoServices &services, Request request)
{
    try {
        // Awaiting inside the try is what lets it catch errors thrown after the load has
        // suspended.
        co_return co_await load(services, std::move(request));
    } catch (const std::exception &error) {
        qCDebug(weekLoad) << "the Tempo week did not load:" << error.what();
    }
    co_return std::nullopt;
}

QString statusText(Status status)
{
    switch (status) {
    case Status::Loading: return QStringLiteral("loading");
    case Status::Loaded: return QStringLiteral("loaded");
    case Status::Error: return QStringLiteral("error");
    }
    return {};
}

QDate today(const TempoServices *services)
{
    if (!services)
        return {};
    const std::optional<User> user = services->currentUser();
    // With nobody signed in, the device's zone decides the date.
    return TempoWeek::today(services->clock, TempoWeek::accountZone(user ? user->timeZone : std::nullopt));
}

bool isCloud(const TempoServices *services)
{
    const std::optional<User> user = services ? services->currentUser() : std::nullopt;
    return user && user->isCloud;
}

bool removeItem(QList<TempoTimesheetData> &days, bool plan, qint64 id)
{
    // Counts removals over the whole list, so an id present on more than one day is taken from
    // each. Entries without an id compare as 0, so callers must pass a real id.
    qsizetype removed = 0;
    for (TempoTimesheetData &day : days) {
        removed += plan ? day.plans.removeIf([id](const model::TempoPlanAllocation &p) { return p.allocationId.value_or(0) == id; })
                        : day.issues.removeIf([id](const model::TempoWorkLog &w) { return w.tempoWorklogId.value_or(0) == id; });
    }
    recountDays(days);
    return removed > 0;
}

} // namespace TempoWeekLoad
