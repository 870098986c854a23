/*
 * Builds the request body for moving a worklog to another day, words the alert for a refused move,
 * and reads the answer back into a worklog or plan. Cloud and Server differ in the fields they are
 * sent and in how they answer, so the bodies and the reading branch on that. Both readers throw
 * when the answer holds no object, so a caller has to be ready for an exception. The scroll step
 * for dragging near the row's edges stands apart from these.
 */
#include "screens/tempo_time_sheets_screen/board_view/tempo_board_moves.h"

#include <boost/json.hpp>

#include <QDateTime>

namespace tempo_moves {

namespace {

// A missing value becomes JSON null, so its field is still sent; an empty string stays an empty
// string.
boost::json::value text(const std::optional<QString> &value)
{
    return value ? boost::json::value(boost::json::string(value->toStdString())) : boost::json::value();
}

boost::json::value number(const std::optional<qint64> &value)
{
    return value ? boost::json::value(*value) : boost::json::value();
}

QString targetDay(const TempoTimesheetData &target)
{
    return target.calendarDate.toString(QStringLiteral("yyyy-MM-dd"));
}

// The worklog's own time of day, so a move changes only its day.
QTime timeOfDay(const model::TempoWorkLog &worklog)
{
    const QString started = worklog.started.value_or(QString());
    QDateTime at = QDateTime::fromString(started, Qt::ISODateWithMs);
    // The first 19 characters are exactly a date and time to the second, so "2024-05-01
    // 09:30:00.000" is read without its fraction.
    if (!at.isValid())
        at = QDateTime::fromString(started.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // This is the time as written, not converted to the local zone: 09:30 with an offset of +02:00
    // stays 09:30.
    if (at.isValid())
        return at.time();
    // The separate start time counts only when "started" could not be read; with neither, the
    // worklog starts at midnight.
    const QTime start = QTime::fromString(worklog.startTime.value_or(QString()), Qt::ISODate);
    return start.isValid() ? start : QTime(0, 0);
}

std::optional<QString> errorsOf(const boost::json::value &body)
{
    const auto *errors = body.is_object() ? body.get_object().if_contains("errors") : nullptr;
    if (!errors)
        return std::nullopt;
    // A string is shown as it is; an object or list is shown as its JSON text.
    if (errors->is_string())
        return QString::fromUtf8(errors->get_string().c_str());
    return QString::fromStdString(boost::json::serialize(*errors));
}

} // namespace

boost::json::object worklogBody(const model::TempoWorkLog &worklog, const TempoTimesheetData &target, bool cloud,
                                const QString &userKey)
{
    boost::json::object body;
    // Cloud gets the worklog's own author and fields with a new start date, and userKey is not
    // used. Server gets the ids of the existing worklog, the new start and userKey as the worker.
    if (cloud) {
        body["authorAccountId"] = text(worklog.worker);
        body["billableSeconds"] = number(worklog.billableSeconds);
        body["description"] = text(worklog.comment);
        body["remainingEstimateSeconds"] = nullptr;
        body["startDate"] = targetDay(target).toStdString();
        body["startTime"] = text(worklog.startTime);
        body["timeSpentSeconds"] = number(worklog.timeSpentSeconds);
        return body;
    }
    // Day and time are joined without a zone, and the format writes none: 09:30 moved to 2 May
    // 2024 is sent as "2024-05-02T09:30:00.000".
    const QDateTime started(target.calendarDate, timeOfDay(worklog));
    body["originId"] = number(worklog.tempoWorklogId);
    body["originTaskId"] = number(worklog.originTaskId);
    body["started"] = started.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")).toStdString();
    body["worker"] = userKey.toStdString();
    return body;
}

std::optional<QString> refusalOf(Kind kind, int status, const boost::json::value &body, const Translate &translate)
{
    if (status == 200 || status == 401)
        return std::nullopt;
    // Only worklogs have their body searched for "errors"; a plan's alert depends on the status
    // alone. A 404 for a worklog with errors shows those, a 404 for a plan shows "Plan not found",
    // and a 500 without errors gets the general text.
    if (kind == Kind::Worklog) {
        if (auto errors = errorsOf(body))
            return errors;
        if (status == 404)
            return translate(QStringLiteral("worklogCannotBeFoundInSystemError"),
                             QStringLiteral("Worklog cannot be found in the system"));
        if (status == 400)
            return translate(QStringLiteral("worklogCannotBeUpdatedForSomeReasonError"),
                             QStringLiteral("Worklog cannot be updated for some reasons"));
    } else {
        if (status == 404)
            return translate(QStringLiteral("planNotFoundError"), QStringLiteral("Plan not found"));
        if (status == 400)
            return translate(QStringLiteral("planCannotBeUpdatedError"), QStringLiteral("Plan cannot be updated"));
    }
    return translate(QStringLiteral("somethingWentWrong"), QStringLiteral("Oops! Something went wrong."));
}

model::TempoWorkLog movedWorklog(boost::json::value answer, const model::TempoWorkLog &before,
                                 const model::TempoShape &shape)
{
    // Tempo Server answers a list of the one worklog.
    if (answer.is_array() && !answer.get_array().empty())
        answer = boost::json::value(answer.get_array().front());
    // An empty list was not unwrapped above, so it is still an array and throws here as well.
    if (!answer.is_object())
        throw std::runtime_error("a moved worklog's answer is no object");
    boost::json::object &body = answer.get_object();
    if (const auto *started = body.if_contains("started"))
        body["dateStarted"] = *started;
    model::TempoWorkLog moved = model::TempoWorkLog::fromJson(answer, shape);
    if (shape.isCloud)
        moved.issue = before.issue;
    return moved;
}

model::TempoPlanAllocation movedPlan(const boost::json::value &answer, const model::TempoPlanAllocation &before,
                                     const model::TempoShape &shape)
{
    // Tempo Server may answer a list of the one plan.
    const boost::json::value *plan = &answer;
    // The pointer refers into the answer, so nothing is copied; an empty list gives null and is
    // refused below.
    if (const auto *list = answer.if_array())
        plan = list->empty() ? nullptr : &list->front();
    if (!plan || !plan->is_object())
        throw std::runtime_error("a moved plan's answer holds no plan");
    model::TempoPlanAllocation moved = model::TempoPlanAllocation::fromJson(*plan, shape);
    if (shape.isCloud)
        moved.planItemInfo = before.planItemInfo;
    return moved;
}

// For a row from 0 to 800, x = 60 gives -7, x = 740 gives 7, and 100 to 700 inclusive gives 0. In
// a row narrower than 200 the edge zones overlap and the left one wins, being tested first.
double edgeScrollStep(double x, double left, double width)
{
    if (x < left + 100)
        return -7;
    if (x > left + width - 100)
        return 7;
    return 0;
}

} // namespace tempo_moves
