/*
 * Reads, edits and deletes the worklogs of an issue and reads the site's working time, all through
 * a shared ApiService. The history is fetched page by page, with a PageWalk holding the offset and
 * deciding whether to go on. An edit or delete carries its estimate adjustment as query text in
 * the URL. Failures reach the caller in different forms: as a Result for the two reads, as a
 * ResponseOrFailure for the edit and as a bare status for the delete. The ApiService is held by
 * reference and has to outlive the running tasks.
 */
#include "network/extensions/worklog/worklog_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/page_walk.h"

#include <boost/json.hpp>

namespace {

// Gives no value for a missing key, a non-number, zero or a negative number, so the caller's
// default applies. Integers and fractions are both accepted: 8 and 7.5 pass, "8" as a string
// doesn't.
std::optional<double> positiveNumber(const boost::json::object &object, const char *key)
{
    const auto *value = object.if_contains(key);
    if (!value || !value->is_number())
        return std::nullopt;
    const double number = value->to_number<double>();
    return number > 0 ? std::optional(number) : std::nullopt;
}

} // namespace

WorklogApiCalls::WorklogApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<model::WorkLog>> WorklogApiCalls::getIssueLogWorkHistory(QString issueKey)
{
    // The resource pages at the site's limit; the history is the whole list.
    PageWalk walk(QStringLiteral("worklogs"));
    // Gathers the entries of all pages. A failure on any page returns that error and drops what
    // was gathered, so a partial history isn't mistaken for the whole.
    model::WorkLog history;
    bool more = true;
    while (more) {
        WorkLogEndpointValues values;
        values.startAt = walk.offset();
        const QString url = getStringPresentation(WorkLogEndpoints::getWorkLogHistory, m_api.currentBaseUrl(), issueKey, values);
        Result<model::WorkLog> page = co_await m_api.getRequest<model::WorkLog>(
            url, [](boost::json::value &&body) { return model::WorkLog::fromJson(body); });
        if (page.isError())
            co_return page.error();
        const model::WorkLog &part = page.value();
        // The start and page size are taken from the first page, so the merged history begins
        // where that page did. This test belongs before walk.take, which moves the walk on.
        if (walk.offset() == 0) {
            history.startAt = part.startAt;
            history.maxResults = part.maxResults;
        }
        // Overwritten by each page, so the latest count wins: totals of 120 and then 121 leave
        // 121.
        history.total = part.total;
        // Adds this page's entries to the history and tells whether another request is needed.
        // Entries are identified by their worklog id.
        more = walk.take(history.worklogs, part.worklogs, PageFacts{part.startAt, part.total, std::nullopt},
                         [](const model::WorklogItem &item) { return PageWalk::key(item.id); });
    }
    co_return history;
}

// An HTTP error and a success both come back as a ResponseOrFailure, so the caller can read the
// server's answer in either case.
QCoro::Task<std::optional<ResponseOrFailure>> WorklogApiCalls::updateLogWork(QString worklogId, QString issueKey,
                                                                             EstimateAdjustment adjustment,
                                                                             boost::json::object body)
{
    WorkLogEndpointValues values;
    values.workLogId = worklogId;
    values.param = adjustment.query();
    CallOptions<ResponseOrFailure> options;
    options.className = QStringLiteral("UpdateWorkLogHistoryScreen");
    options.data = boost::json::value(std::move(body));
    options.onErrorCallbackFunction = [](const ApiFailure &failure) { return ResponseOrFailure(failure); };
    options.onSuccessCallbackFunction = [](const ApiResponse &response) { return ResponseOrFailure(response); };
    co_return co_await m_api.put<ResponseOrFailure>(
        getStringPresentation(WorkLogEndpoints::updateWorkLog, m_api.currentBaseUrl(), issueKey, values), std::move(options));
}

QCoro::Task<std::optional<int>> WorklogApiCalls::deleteLogWork(QString worklogId, QString issueKey,
                                                               EstimateAdjustment adjustment)
{
    WorkLogEndpointValues values;
    values.workLogId = worklogId;
    values.param = adjustment.query();
    CallOptions<std::optional<int>> options;
    options.className = QStringLiteral("DeleteWorkLogHistoryScreen");
    // A delete refused with 403 gives 403 just as a successful one gives its own code, so a
    // present value doesn't mean success. Without a response there is no status.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> std::optional<int> {
        return failure.response ? failure.response->statusCode : std::nullopt;
    };
    options.onSuccessCallbackFunction = [](const ApiResponse &response) { return response.statusCode; };
    // The outer optional tells whether a callback gave a result, the inner one whether that result
    // has a status code. The return below flattens both into one "no status".
    const std::optional<std::optional<int>> status = co_await m_api.deleteRequest<std::optional<int>>(
        getStringPresentation(WorkLogEndpoints::deleteWorkLog, m_api.currentBaseUrl(), issueKey, values), std::move(options));
    co_return status.value_or(std::nullopt);
}

// Each setting falls back by itself: 7.5 hours with 0 days gives 7.5 and the default 5. A body
// that isn't an object, or has no tracking object, gives both defaults. Keeping the values above
// zero lets callers divide by them.
WorkingTime WorklogApiCalls::workingTimeOf(const boost::json::value &body)
{
    WorkingTime time;
    const auto *object = body.if_object();
    const auto *tracking = object ? object->if_contains("timeTrackingConfiguration") : nullptr;
    if (!tracking || !tracking->is_object())
        return time;
    time.hoursPerDay = positiveNumber(tracking->get_object(), "workingHoursPerDay").value_or(time.hoursPerDay);
    time.daysPerWeek = positiveNumber(tracking->get_object(), "workingDaysPerWeek").value_or(time.daysPerWeek);
    return time;
}

// The settings belong to the site, so the issue key is passed empty; the configuration URL doesn't
// use it. A failed request stays an error and isn't replaced by the defaults.
QCoro::Task<Result<WorkingTime>> WorklogApiCalls::getWorkingTime()
{
    WorkLogEndpointValues values;
    values.isCloud = m_api.currentEnvironment() == EnvironmentType::cloud;
    return m_api.getRequest<WorkingTime>(getStringPresentation(WorkLogEndpoints::configuration, m_api.currentBaseUrl(), QString(), values),
                                         [](boost::json::value &&body) { return workingTimeOf(body); });
}
