/*
 * Talks to Jira's REST interface for the Log Work use cases: it searches for an issue's time
 * tracking, posts a worklog and reads the site's working time. The first two build a RestUrl and a
 * JSON body for the active environment, post them through ApiService, and reduce answers, failures
 * and exceptions to a Result. getWorkingTime() goes through WorklogApiCalls and falls back to
 * default units instead of reporting an error. The methods are coroutines and take their
 * parameters by value, because a reference could dangle once the caller has moved on.
 */
#include "screens/log_work_screen/data/repo/log_work_data_repo.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/jql.h"
#include "network/extensions/json_body.h"
#include "network/extensions/rest_url.h"
#include "network/extensions/worklog/worklog_api_calls.h"
#include "screens/log_work_screen/utils/date_formatter_handler.h"

#include <boost/json.hpp>

namespace {

// The status of the answer, whichever callback had it; none without an answer.
using Status = std::optional<int>;

// REST 3 takes a worklog's comment only as a document: one paragraph of the text.
boost::json::value documentOf(const QString &text)
{
    // A text node may not be empty in this document format, so an empty text gives a paragraph
    // with no content.
    boost::json::array content;
    if (!text.isEmpty())
        content.push_back(boost::json::object{{"type", "text"}, {"text", JsonBody::string(text)}});
    return boost::json::object{{"type", "doc"},
                               {"version", 1},
                               {"content", boost::json::array{boost::json::object{{"type", "paragraph"},
                                                                                  {"content", std::move(content)}}}}};
}

// Walks issues[0].fields.timetracking and gives null as soon as a step is missing or has the wrong
// type. The pointer leads into body and lives no longer than it does.
const boost::json::value *timeTrackingIn(const boost::json::value &body)
{
    const boost::json::value *issues = JsonBody::member(body, "issues");
    if (!issues || !issues->is_array() || issues->get_array().empty())
        return nullptr;
    const boost::json::value *fields = JsonBody::member(issues->get_array().front(), "fields");
    const boost::json::value *tracking = fields ? JsonBody::member(*fields, "timetracking") : nullptr;
    return tracking && tracking->is_object() ? tracking : nullptr;
}

} // namespace

LogWorkDataRepo::LogWorkDataRepo(ApiService &api)
    : m_api(api)
{
}

// Asks through the search, since that answers with the one field wanted instead of the whole
// issue. Cloud and Data Center differ here only in the path.
QCoro::Task<Result<model::TimeTracking>> LogWorkDataRepo::getTimeTrackingData(QString issueKey)
{
    const bool cloud = m_api.currentEnvironment() == EnvironmentType::cloud;
    RestUrl url(m_api.currentBaseUrl());
    url.path(cloud ? u"/rest/api/3/search/jql" : u"/rest/api/2/search");
    CallOptions<std::optional<model::TimeTracking>> options;
    options.className = QStringLiteral("LogWorkScreen");
    // The key as a JQL literal: it cannot add clauses to the search.
    options.data = boost::json::object{{"jql", JsonBody::string(QStringLiteral("issueKey=") + Jql::quote(issueKey))},
                                       {"fields", boost::json::array{"timetracking"}}};
    // Any status but 200, a body that is not JSON, or a search that found no issue all read as no
    // time tracking.
    const auto read = [](const ApiResponse &answer) -> std::optional<model::TimeTracking> {
        if (answer.statusCode != 200 || !answer.json)
            return std::nullopt;
        const boost::json::value *tracking = timeTrackingIn(*answer.json);
        return tracking ? std::optional(model::TimeTracking::fromJson(*tracking)) : std::nullopt;
    };
    const ErrorCallback<std::optional<model::TimeTracking>> onError = [](const ApiFailure &) { return std::nullopt; };
    // Two layers: the outer optional is empty when the post yields nothing, the inner one when the
    // answer held no time tracking. Both must be filled before the double dereference below.
    std::optional<std::optional<model::TimeTracking>> loaded;
    try {
        loaded = co_await m_api.post<std::optional<model::TimeTracking>>(url, onError, read, std::move(options));
    } catch (const std::exception &error) {
        // An exception becomes an error result with its text, so callers need to check only the
        // Result.
        co_return Result<model::TimeTracking>(ErrorDataModel{500, QString::fromUtf8(error.what())});
    }
    if (!loaded || !*loaded)
        co_return Result<model::TimeTracking>(ErrorDataModel{500, QStringLiteral("No time tracking")});
    co_return Result<model::TimeTracking>(std::move(**loaded));
}

QCoro::Task<Result<Nothing>> LogWorkDataRepo::logWork(std::optional<QString> comment, bool hasNewEstimate, QString issueKey,
                                                      std::optional<QString> newEstimate, QDateTime started,
                                                      qint64 timeSpentSeconds)
{
    const bool cloud = m_api.currentEnvironment() == EnvironmentType::cloud;
    RestUrl url(m_api.currentBaseUrl());
    // The key goes in as a segment of its own between two fixed paths: ABC-1 on Data Center gives
    // /rest/api/2/issue/ABC-1/worklog.
    url.path(cloud ? u"/rest/api/3/issue/" : u"/rest/api/2/issue/").segment(issueKey).path(u"/worklog");
    // With a new estimate of 2h the query carries adjustEstimate=new and newEstimate=2h. Without
    // one neither is sent, and Jira lowers the remaining estimate by itself.
    if (hasNewEstimate)
        url.query(u"adjustEstimate", QStringLiteral("new")).query(u"newEstimate", newEstimate.value_or(QString()));
    boost::json::object body;
    // No comment leaves the field out, while an empty one is still sent. Cloud gets a document,
    // Data Center the plain text.
    if (comment)
        body["comment"] = cloud ? documentOf(*comment) : JsonBody::string(*comment);
    body["started"] = JsonBody::string(DateFormatterHandler::formatISOTime(started));
    body["timeSpentSeconds"] = timeSpentSeconds;
    CallOptions<Status> options;
    options.className = QStringLiteral("LogWorkScreen");
    options.data = std::move(body);
    const SuccessCallback<Status> onSuccess = [](const ApiResponse &answer) { return answer.statusCode; };
    const ErrorCallback<Status> onError = [](const ApiFailure &) { return Status(); };
    std::optional<Status> status;
    try {
        status = co_await m_api.post<Status>(url, onError, onSuccess, std::move(options));
    } catch (const std::exception &error) {
        co_return Result<Nothing>(ErrorDataModel{500, QString::fromUtf8(error.what())});
    }
    // A failed call has no status and counts as 500.
    const int answered = status ? status->value_or(500) : 500;
    // Only 201, Jira's answer for a created worklog, is success. Any other status, even 200,
    // becomes an error carrying that status.
    if (answered != 201)
        co_return Result<Nothing>(ErrorDataModel{answered, QStringLiteral("The worklog was not added")});
    co_return Result<Nothing>(Nothing{});
}

QCoro::Task<DurationUnits> LogWorkDataRepo::getWorkingTime()
{
    // Held in the coroutine's frame, so it outlives the wait on the next line.
    WorklogApiCalls calls(m_api);
    const Result<WorkingTime> time = co_await calls.getWorkingTime();
    // The error is dropped on purpose of the return type: callers get DurationUnits' defaults and
    // cannot tell them from the site's own values.
    if (time.isError())
        co_return DurationUnits{};
    co_return DurationUnits{time.value().hoursPerDay, time.value().daysPerWeek};
}
