/*
 * Keeps worklogs and plans in two lists, seeds them with a week of data, and translates between
 * them and the JSON of Cloud and Server. Incoming bodies pass through worklogFrom or planFrom,
 * which accept the field names of both shapes and return an entry that the caller has to put into
 * a list. worklogsOf and plansOf pick copies by person and date range, and the cloud and server
 * writers turn one entry into JSON. Worklogs and plans draw ids from one counter, so an id is
 * never handed out twice. Issue ids and keys are tied by an offset of 10000.
 */
#include "support/fake_jira/tempo_store.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace json = boost::json;

namespace {

// Copies the text as UTF-8 into a JSON string that owns it, so temporaries can be passed in.
json::string jsonText(const QString &text)
{
    return json::string(text.toStdString());
}

// The first key that holds a string wins, even an empty string; later keys are tried just when
// earlier ones are absent or of another type. The result does not tell an absent member from an
// empty one.
QString textAt(const json::object &body, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const json::value *value = body.if_contains(key);
        if (value && value->is_string())
            return QString::fromStdString(std::string(value->get_string()));
    }
    return {};
}

// Takes ids sent as number or as text: 10001 and "10001" give the same result. Text that is no
// number gives 0 and still ends the search. A number that does not fit a qint64 exactly, such as
// 1.5, makes to_number throw.
qint64 numberAt(const json::object &body, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const json::value *value = body.if_contains(key);
        if (value && value->is_number())
            return value->to_number<qint64>();
        if (value && value->is_string())
            return QString::fromStdString(std::string(value->get_string())).toLongLong();
    }
    return 0;
}

// A date of either form: "2024-03-11" or "2024-03-11T09:00:00.000".
QDate dateAt(const json::object &body, std::initializer_list<const char *> keys)
{
    // The first ten characters are the date in both forms. Absent or unreadable text gives an
    // invalid date.
    return QDate::fromString(textAt(body, keys).left(10), Qt::ISODate);
}

const char *issueSummary(qint64 id)
{
    // Derived from the id, so an issue has the same summary wherever it is used: 10001 % 3 is 2,
    // 10002 % 3 is 0 and 10003 % 3 is 1.
    switch (id % 3) {
    case 0:
        return "Prepare the release notes";
    case 1:
        return "Fix the login time-out";
    default:
        return "Review the timesheet export";
    }
}

} // namespace

TempoStore::TempoStore(QDate weekStart, QString worker)
    : m_weekStart(weekStart)
    , m_worker(std::move(worker))
{
    // Days count from Monday as 0. The time is entered as both spent and billable seconds.
    const auto add = [this](int day, const char *key, qint64 issueId, const char *start, qint64 seconds,
                            const char *description) {
        m_worklogs.append({nextId(), QString::fromLatin1(key), issueId, QString::fromLatin1(issueSummary(issueId)),
                           m_weekStart.addDays(day), QString::fromLatin1(start), seconds, seconds,
                           QString::fromLatin1(description), m_worker});
    };
    // The order of these calls sets the ids: the worklogs become 1001 to 1004 and the two plans
    // 1005 and 1006, so a new entry in between shifts those after it. Monday holds 5400 + 7200
    // seconds (3.5 hours), Tuesday 4 hours and Wednesday 8; Thursday and Friday stay free of
    // worklogs.
    add(0, "TEMPO-1", 10001, "09:00:00", 5400, "Release notes draft");
    add(0, "TEMPO-2", 10002, "11:00:00", 7200, "Reproduce the time-out");
    add(1, "TEMPO-2", 10002, "09:30:00", 14400, "");
    add(2, "TEMPO-3", 10003, "10:00:00", 28800, "Export review");
    // A plan for an issue on Thursday alone: start and end are the same day, with 4 hours.
    m_plans.append({nextId(), QStringLiteral("ISSUE"), QStringLiteral("TEMPO-3"), 10003,
                    QString::fromLatin1(issueSummary(10003)), m_weekStart.addDays(3), m_weekStart.addDays(3),
                    QStringLiteral("09:00"), 14400, QStringLiteral("Finish the review"), m_worker});
    // A plan for the project over two days, Tuesday and Wednesday. The 3600 seconds apply to each
    // day, so it covers 7200 in sum.
    m_plans.append({nextId(), QStringLiteral("PROJECT"), QStringLiteral("TEMPO"), 10000, QStringLiteral("Tempo Demo"),
                    m_weekStart.addDays(1), m_weekStart.addDays(2), QStringLiteral("13:00"), 3600,
                    QStringLiteral("Project upkeep"), m_worker});
}

void TempoStore::addWorklogs(int count)
{
    for (int i = 0; i < count; ++i) {
        // Issues cycle by three and days by five, Monday to Friday, so an issue and day pair
        // recurs after 15 entries. The seventh (i = 6) is "Entry 7" on TEMPO-1, on Tuesday. A
        // count of zero or less adds nothing.
        const qint64 issueId = 10001 + i % 3;
        m_worklogs.append({nextId(), QStringLiteral("TEMPO-%1").arg(issueId - 10000), issueId,
                           QString::fromLatin1(issueSummary(issueId)), m_weekStart.addDays(i % 5),
                           QStringLiteral("08:00:00"), 600, 600, QStringLiteral("Entry %1").arg(i + 1), m_worker});
    }
}

QList<TempoStore::Worklog> TempoStore::worklogsOf(const QString &worker, QDate from, QDate to) const
{
    QList<Worklog> found;
    for (const Worklog &worklog : m_worklogs) {
        // Both ends of the range count. An invalid `from` sorts before every date and sets no
        // lower limit, whereas an invalid `to` excludes every dated entry.
        if (worklog.worker == worker && worklog.date >= from && worklog.date <= to)
            found.append(worklog);
    }
    return found;
}

QList<TempoStore::Plan> TempoStore::plansOf(const QString &assignee, QDate from, QDate to) const
{
    QList<Plan> found;
    for (const Plan &plan : m_plans) {
        // Tests for overlap, not containment: a plan for Tuesday to Wednesday is found by a search
        // from Wednesday to Friday, since it ends on or after the first day and starts on or
        // before the last. Comparing just its start would lose it.
        if (plan.assignee == assignee && plan.end >= from && plan.start <= to)
            found.append(plan);
    }
    return found;
}

// Builds a new value and leaves the list alone; the id comes from the caller, so an update can
// keep the old one. In each pair of names below, the first one present with a usable type decides.
TempoStore::Worklog TempoStore::worklogFrom(const json::object &body, qint64 id) const
{
    Worklog worklog;
    worklog.id = id;
    worklog.issueId = numberAt(body, {"issueId", "originTaskId"});
    worklog.issueKey = textAt(body, {"issueKey"});
    // A key sent in the body is kept. Otherwise it follows from the id, 10002 giving "TEMPO-2"; an
    // id of 10000 or less, including the 0 of a missing one, leaves the key empty.
    if (worklog.issueKey.isEmpty() && worklog.issueId > 10000)
        worklog.issueKey = QStringLiteral("TEMPO-%1").arg(worklog.issueId - 10000);
    worklog.summary = QString::fromLatin1(issueSummary(worklog.issueId));
    worklog.date = dateAt(body, {"startDate", "started"});
    worklog.startTime = textAt(body, {"startTime"});
    // A body with a single `started` stamp has no separate time. In "2024-03-11T09:00:00.000" the
    // time begins at index 11, after the date and the "T", and eight characters give "09:00:00". A
    // stamp with no time part gives an empty text.
    if (worklog.startTime.isEmpty())
        worklog.startTime = textAt(body, {"started"}).mid(11, 8);
    worklog.seconds = numberAt(body, {"timeSpentSeconds"});
    worklog.billableSeconds = numberAt(body, {"billableSeconds"});
    worklog.description = textAt(body, {"description", "comment"});
    worklog.worker = textAt(body, {"authorAccountId", "worker"});
    return worklog;
}

TempoStore::Plan TempoStore::planFrom(const json::object &body, qint64 id) const
{
    Plan plan;
    plan.id = id;
    plan.itemType = textAt(body, {"planItemType"});
    plan.itemId = numberAt(body, {"planItemId"});
    // Any type other than "PROJECT" is treated as an issue, here and for the name below. Item
    // 10003 becomes "TEMPO-3", while a project gets the fixed key whatever its id.
    plan.itemKey = plan.itemType == QLatin1String("PROJECT") ? QStringLiteral("TEMPO")
                                                              : QStringLiteral("TEMPO-%1").arg(plan.itemId - 10000);
    plan.itemName = plan.itemType == QLatin1String("PROJECT") ? QStringLiteral("Tempo Demo")
                                                               : QString::fromLatin1(issueSummary(plan.itemId));
    plan.start = dateAt(body, {"startDate", "start"});
    plan.end = dateAt(body, {"endDate", "end"});
    plan.startTime = textAt(body, {"startTime"});
    // Time per day, not for the whole plan; cloudPlan multiplies it by the number of days.
    plan.secondsPerDay = numberAt(body, {"plannedSecondsPerDay", "secondsPerDay"});
    plan.description = textAt(body, {"description"});
    plan.assignee = textAt(body, {"assigneeId", "assigneeKey"});
    return plan;
}

json::array TempoStore::schedule(QDate from, QDate to) const
{
    json::array days;
    // Both ends are included. If either date is invalid, the loop does not run and the result is
    // an empty array.
    for (QDate day = from; day.isValid() && day <= to; day = day.addDays(1)) {
        const bool weekend = day.dayOfWeek() >= 6;
        // One date, not each Friday: the Friday of any other week is a working day of 28800
        // seconds (8 hours).
        const bool holiday = day == m_weekStart.addDays(4);
        json::object entry{{"date", jsonText(day.toString(Qt::ISODate))},
                           {"requiredSeconds", weekend || holiday ? 0 : 28800},
                           {"type", holiday ? "HOLIDAY" : weekend ? "NON_WORKING_DAY" : "WORKING_DAY"}};
        // The member is present on the holiday alone, so readers have to expect days without it.
        if (holiday)
            entry["holiday"] = json::object{{"name", "Company day"}};
        days.push_back(std::move(entry));
    }
    return days;
}

// Both shapes list the same three attributes, of which just "_Billing_" is required. Cloud gives
// the type as plain text, Server as an object with a name and a value, plus a numeric id. The
// placeholder in the ticket's externalUrl is handed out unfilled; whoever reads the attribute has
// to put the issue key there.
json::array TempoStore::workAttributes(bool cloud)
{
    json::object account{{"key", "_Account_"}, {"name", "Account"}, {"required", false}};
    json::object billing{{"key", "_Billing_"}, {"name", "Billing"}, {"required", true}};
    if (cloud) {
        account["type"] = "ACCOUNT";
        billing["type"] = "STATIC_LIST";
        billing["values"] = json::array{"Billable", "Internal"};
    } else {
        account["id"] = 1;
        account["type"] = json::object{{"name", "Account"}, {"value", "ACCOUNT"}};
        billing["id"] = 2;
        billing["type"] = json::object{{"name", "Static list"}, {"value", "STATIC_LIST"}};
        billing["staticListValues"] = json::array{json::object{{"id", 1}, {"name", "Billable"}, {"value", "Billable"}},
                                                  json::object{{"id", 2}, {"name", "Internal"}, {"value", "Internal"}}};
    }
    // Its options come from an address of the Jira site, in a JSONP wrapper.
    json::object ticket{{"key", "_Ticket_"}, {"name", "Ticket"}, {"required", false},
                        {"externalUrl", "/rest/fake-lists/1/options?issue={IssueKey}"}};
    if (cloud) {
        ticket["type"] = "DYNAMIC_DROPDOWN";
    } else {
        ticket["id"] = 3;
        ticket["type"] = json::object{{"name", "Dynamic dropdown"}, {"value", "DYNAMIC_DROPDOWN"}};
    }
    return {account, billing, ticket};
}

json::object TempoStore::globalConfiguration()
{
    return {{"weekStart", 1},
            {"approvalPeriod", "WEEKLY"},
            {"worklogDescriptionOptional", true},
            {"remainingEstimateOptional", true},
            {"startAndEndTimesEnabled", true},
            {"userCanChangeBilledHours", false}};
}

json::object TempoStore::cloudWorklog(const Worklog &worklog, const QString &host)
{
    // Built once since it is used twice: as the worklog's own address and as the start of its
    // attribute values' address. Worklog 1001 gives the host followed by "/4/worklogs/1001".
    const std::string self = (host + QStringLiteral("/4/worklogs/%1").arg(worklog.id)).toStdString();
    return {{"self", self},
            {"tempoWorklogId", worklog.id},
            {"issue", json::object{{"self", "https://tempo-demo.atlassian.net/rest/api/2/issue/"
                                                + std::to_string(worklog.issueId)},
                                   {"id", worklog.issueId}}},
            {"timeSpentSeconds", worklog.seconds},
            {"billableSeconds", worklog.billableSeconds},
            {"startDate", jsonText(worklog.date.toString(Qt::ISODate))},
            {"startTime", jsonText(worklog.startTime)},
            {"description", jsonText(worklog.description)},
            {"createdAt", "2024-03-01T08:00:00Z"},
            {"updatedAt", "2024-03-01T08:00:00Z"},
            {"author", json::object{{"accountId", jsonText(worklog.worker)}}},
            {"attributes", json::object{{"self", self + "/work-attribute-values"}, {"values", json::array()}}}};
}

// The result is also input: a worklog update merges the body into it and has worklogFrom read it
// back. Renaming originTaskId, timeSpentSeconds, billableSeconds, comment or worker here would
// make updates lose those values. Worklog 1001 carries 21001 as originId and jiraWorklogId, and
// the routes look worklogs up by the same offset. timeSpent is in whole minutes, so 5400 seconds
// read "90m" and a rest below a minute is dropped.
json::object TempoStore::serverWorklog(const Worklog &worklog)
{
    return {{"billableSeconds", worklog.billableSeconds},
            {"timeSpentSeconds", worklog.seconds},
            {"timeSpent", jsonText(QStringLiteral("%1m").arg(worklog.seconds / 60))},
            {"tempoWorklogId", worklog.id},
            {"jiraWorklogId", worklog.id + 20000},
            {"originId", worklog.id + 20000},
            {"originTaskId", worklog.issueId},
            {"comment", jsonText(worklog.description)},
            {"dateStarted", jsonText(worklog.date.toString(Qt::ISODate) + QLatin1Char('T') + worklog.startTime
                                     + QStringLiteral(".000"))},
            {"dateCreated", "2024-03-01 08:00:00.0"},
            {"dateUpdated", "2024-03-01 08:00:00.0"},
            {"worker", jsonText(worklog.worker)},
            {"updater", jsonText(worklog.worker)},
            {"issue", json::object{{"key", jsonText(worklog.issueKey)},
                                   {"id", worklog.issueId},
                                   {"summary", jsonText(worklog.summary)},
                                   {"issueType", "Task"},
                                   {"iconUrl", "/images/icons/issuetypes/task.svg"},
                                   {"projectId", 10000},
                                   {"projectKey", "TEMPO"},
                                   {"issueStatus", "In Progress"},
                                   {"estimatedRemainingSeconds", 3600},
                                   {"originalEstimateSeconds", 28800}}},
            {"attributes", json::object()}};
}

// The total counts calendar days with both ends, hence the + 1: 3600 seconds a day from Tuesday to
// Wednesday make 3600 * (1 + 1) = 7200. The planned item's id is written as text here but as a
// number in serverPlan.
json::object TempoStore::cloudPlan(const Plan &plan, const QString &host)
{
    return {{"self", (host + QStringLiteral("/4/plans/%1").arg(plan.id)).toStdString()},
            {"id", plan.id},
            {"startDate", jsonText(plan.start.toString(Qt::ISODate))},
            {"endDate", jsonText(plan.end.toString(Qt::ISODate))},
            {"startTime", jsonText(plan.startTime)},
            {"plannedSecondsPerDay", plan.secondsPerDay},
            {"totalPlannedSecondsInScope", plan.secondsPerDay * (plan.start.daysTo(plan.end) + 1)},
            {"description", jsonText(plan.description)},
            {"includeNonWorkingDays", false},
            {"assignee", json::object{{"id", jsonText(plan.assignee)}, {"type", "USER"}}},
            {"planItem", json::object{{"id", std::to_string(plan.itemId)}, {"type", jsonText(plan.itemType)}}}};
}

// `day` is the caller's choice and can lie after the plan's start, which is still reported as
// planStart. timePlannedSeconds stands for that one day and so equals secondsPerDay.
json::object TempoStore::serverPlan(const Plan &plan, QDate day)
{
    json::object info{{"key", jsonText(plan.itemKey)},
                      {"id", plan.itemId},
                      {"type", jsonText(plan.itemType)},
                      {"projectKey", "TEMPO"},
                      {"projectId", 10000}};
    // The title goes under "name" for a project and under "summary" for anything else, so a reader
    // must look at the type first.
    info[plan.itemType == QLatin1String("PROJECT") ? "name" : "summary"] = jsonText(plan.itemName);
    if (plan.itemType == QLatin1String("ISSUE"))
        info["iconUrl"] = "/images/icons/issuetypes/task.svg";
    return {{"id", plan.id},
            {"assignee", json::object{{"key", jsonText(plan.assignee)}, {"type", "user"}}},
            {"assigneeType", "user"},
            {"planItemId", plan.itemId},
            {"planItemType", jsonText(plan.itemType)},
            {"planItemInfo", std::move(info)},
            {"day", jsonText(day.toString(Qt::ISODate))},
            {"secondsPerDay", plan.secondsPerDay},
            {"timePlannedSeconds", plan.secondsPerDay},
            {"planDescription", jsonText(plan.description)},
            {"planStart", jsonText(plan.start.toString(Qt::ISODate))},
            {"planEnd", jsonText(plan.end.toString(Qt::ISODate))},
            {"planStartTime", jsonText(plan.startTime)},
            {"includeNonWorkingDays", false}};
}

} // namespace fake_jira
