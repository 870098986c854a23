#include "network/extensions/sprints/sprints_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/sprints/sprints_endpoints.h"

#include <boost/json.hpp>

#include <stdexcept>

namespace json = boost::json;
using namespace model;

namespace {

const QString kCreateSprintScreen = QStringLiteral("CreateSprintScreen");
const QString kBacklogBoard = QStringLiteral("BacklogBoardBloc");

json::array listOf(const QStringList &texts)
{
    json::array list;
    for (const QString &text : texts)
        list.push_back(JsonBody::string(text));
    return list;
}

bool isAbsent(const std::optional<QString> &date)
{
    return !date || date->isEmpty();
}

std::optional<json::value> decodedBody(const ApiResponse &response)
{
    return response.bodyValue();
}

// A transport failure raises the common error text; anything else is a refusal.
std::optional<bool> createFailure(const ApiFailure &failure)
{
    if (failure.kind == ApiFailure::Kind::Transport)
        ErrorCallbacks::throwCommonError(failure);
    return false;
}

} // namespace

QCoro::Task<std::optional<json::value>> SprintsApiCalls::putRank(json::object body, QString caller)
{
    CallOptions<std::optional<json::value>> options;
    options.className = caller;
    options.data = json::value(std::move(body));
    options.onSuccessCallbackFunction = &decodedBody;
    options.onErrorCallbackFunction = ErrorCallbacks::returningNothing<std::optional<json::value>>();
    const QString url = getStringPresentation(SprintsEndpoints::setSprintValue, m_api.currentBaseUrl());
    const auto answer = co_await m_api.put<std::optional<json::value>>(url, std::move(options));
    co_return answer.value_or(std::nullopt);
}

SprintsApiCalls::SprintsApiCalls(ApiService &api, QTimeZone localZone)
    : m_api(api)
    , m_dates(std::move(localZone))
{
}

QCoro::Task<Result<Nothing>> SprintsApiCalls::addIssueToSprint(Issue issue, Sprint sprint)
{
    json::object body{{"idOrKeys", listOf({issue.key.value_or(QString())})}};
    if (sprint.id == Sprint::kBacklogId) {
        body["addToBacklog"] = true;
    } else {
        body["addToBacklog"] = false;
        body["sprintId"] = sprint.id ? json::value(*sprint.id) : json::value();
    }
    return m_api.putRequest<Nothing>(getStringPresentation(SprintsEndpoints::setSprintValue, m_api.currentBaseUrl()),
                                     &ignoreBody, json::value(std::move(body)));
}

QCoro::Task<std::optional<json::value>> SprintsApiCalls::setSprintValue(QStringList idOrKeys, qint64 sprintId,
                                                                        QString caller)
{
    return putRank({{"idOrKeys", listOf(idOrKeys)}, {"addToBacklog", false}, {"sprintId", sprintId}}, caller);
}

QCoro::Task<std::optional<json::value>> SprintsApiCalls::removeSprint(QStringList idOrKeys, QString caller)
{
    return putRank({{"idOrKeys", listOf(idOrKeys)}, {"addToBacklog", true}}, caller);
}

json::object SprintsApiCalls::sprintBody(const std::optional<QString> &endDate, const Date &goal, const Date &name,
                                         const std::optional<QString> &startDate) const
{
    json::object body;
    if (endDate)
        body["endDate"] = JsonBody::string(*endDate);
    body["goal"] = jsonText(goal);
    body["name"] = jsonText(name);
    if (startDate)
        body["startDate"] = JsonBody::string(*startDate);
    return body;
}

QCoro::Task<SprintsApiCalls::Creation> SprintsApiCalls::setSprint(QString boardId, Date endDate, Date goal, Date name,
                                                                  Date startDate)
{
    const EnvironmentType environment = m_api.currentEnvironment();
    const auto formText = [&](const Date &date) -> std::optional<QString> {
        if (isAbsent(date))
            return std::nullopt;
        return m_dates.dateToString(m_dates.parseIso(*date), environment);
    };
    const Date end = formText(endDate);
    const Date start = formText(startDate);
    json::object body{{"endDate", jsonText(end)}, {"goal", jsonText(goal)}, {"name", jsonText(name)},
                      {"startDate", jsonText(start)}};

    struct Created
    {
        std::optional<QString> newSprintId;
    };
    CallOptions<std::optional<Created>> options;
    options.className = kCreateSprintScreen;
    options.data = json::value(std::move(body));
    const ErrorCallback<std::optional<Created>> onError = [](const ApiFailure &failure) -> std::optional<Created> {
        if (failure.kind == ApiFailure::Kind::Transport)
            ErrorCallbacks::throwCommonError(failure);
        return std::nullopt;
    };
    const SuccessCallback<std::optional<Created>> onSuccess = [](const ApiResponse &response) {
        const json::value answer = response.bodyValue();
        const json::value *id = JsonBody::member(answer, "id");
        return std::optional<Created>(Created{id ? std::optional<QString>(JsonBody::text(*id)) : std::nullopt});
    };
    const QString url = getStringPresentation(SprintsEndpoints::setSprint, m_api.currentBaseUrl(), boardId);
    const auto created = co_await m_api.post<std::optional<Created>>(url, onError, onSuccess, std::move(options));
    if (!created || !*created)
        co_return Creation{};
    if (environment != EnvironmentType::cloud)
        co_return Creation{true};
    // Cloud keeps no dates on creation: the new sprint is changed to take them.
    const QString newSprintId = (*created)->newSprintId.value_or(QStringLiteral("null"));
    auto update = updateSprint(newSprintId, end, goal, name, start);
    std::optional<QString> failure;
    try {
        const std::optional<bool> changed = co_await std::move(update);
        if (changed != std::optional<bool>(true))
            failure = QStringLiteral("The server refused the dates");
    } catch (const std::exception &error) {
        failure = QString::fromStdString(error.what());
    }
    co_return Creation{true, failure};
}

std::optional<QString> SprintsApiCalls::changeDate(const Date &date) const
{
    if (isAbsent(date) || *date == QStringLiteral("None"))
        return std::nullopt;
    if (m_api.currentEnvironment() == EnvironmentType::cloud) {
        if (date->contains(QLatin1Char('/')))
            return date;
        return m_dates.getFormattedDate(m_dates.parseIso(*date));
    }
    return m_dates.dateToString(m_dates.parseIso(*date), EnvironmentType::dataCenter);
}

QCoro::Task<std::optional<bool>> SprintsApiCalls::updateSprint(QString sprintId, Date endDate, Date goal, Date name,
                                                               Date startDate)
{
    CallOptions<std::optional<bool>> options;
    options.className = kCreateSprintScreen;
    options.data = json::value(sprintBody(changeDate(endDate), goal, name, changeDate(startDate)));
    options.onSuccessCallbackFunction = [](const ApiResponse &) { return std::optional<bool>(true); };
    options.onErrorCallbackFunction = &createFailure;
    const QString url = getStringPresentation(SprintsEndpoints::updateSprint, m_api.currentBaseUrl(), sprintId);
    const auto answer = co_await m_api.put<std::optional<bool>>(url, std::move(options));
    co_return answer.value_or(std::nullopt);
}

QCoro::Task<std::optional<bool>> SprintsApiCalls::deleteSprint(QString sprintId)
{
    CallOptions<bool> options;
    options.className = kBacklogBoard;
    options.onSuccessCallbackFunction = [](const ApiResponse &) { return true; };
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> bool {
        if (!failure.response)
            throw ApiException(failure.text());
        const json::value body = failure.response->bodyValue();
        const json::value *messages = JsonBody::member(body, "errorMessages");
        if (!messages || !messages->is_array())
            throw ApiException(JsonBody::text(body));
        QStringList texts;
        for (const auto &message : messages->get_array())
            texts.append(JsonBody::text(message));
        throw ApiException(texts.join(QStringLiteral(", ")));
    };
    const QString url = getStringPresentation(SprintsEndpoints::deleteSprint, m_api.currentBaseUrl(), sprintId);
    co_return co_await m_api.deleteRequest<bool>(url, std::move(options));
}

QCoro::Task<SprintsApiCalls::StartOutcome> SprintsApiCalls::startSprint(QString sprintId, Date endDate, Date name,
                                                                        Date startDate, Date goal)
{
    if (isAbsent(startDate) || isAbsent(endDate))
        co_return StartOutcome{false, QStringLiteral("Start Date and End Date are required")};
    bool isNumber = false;
    const qint64 id = sprintId.toLongLong(&isNumber);
    if (!isNumber)
        throw std::invalid_argument("the sprint id is not a decimal integer: " + sprintId.toStdString());
    const EnvironmentType environment = m_api.currentEnvironment();
    const QString start = SprintDateFormat::toIso8601(m_dates.parseDateTime(*startDate, environment));
    const QString end = SprintDateFormat::toIso8601(m_dates.parseDateTime(*endDate, environment));

    CallOptions<ResponseOrFailure> options;
    options.className = kBacklogBoard;
    options.data = json::object{{"state", "active"},
                                {"name", jsonText(name)},
                                {"goal", jsonText(goal)},
                                {"startDate", JsonBody::string(start)},
                                {"endDate", JsonBody::string(end)}};
    const ErrorCallback<ResponseOrFailure> onError = [](const ApiFailure &failure) { return ResponseOrFailure(failure); };
    const SuccessCallback<ResponseOrFailure> onSuccess = [](const ApiResponse &response) {
        return ResponseOrFailure(response);
    };
    const QString url = getStringPresentation(SprintsEndpoints::partialUpdate, m_api.currentBaseUrl(), {}, id);
    const auto result = co_await m_api.post<ResponseOrFailure>(url, onError, onSuccess, std::move(options));
    if (!result)
        co_return StartOutcome{false, QStringLiteral("No answer")};
    if (const auto *response = std::get_if<ApiResponse>(&*result))
        co_return StartOutcome{response->statusCode == 200, *response};
    co_return StartOutcome{false, std::get<ApiFailure>(*result)};
}
