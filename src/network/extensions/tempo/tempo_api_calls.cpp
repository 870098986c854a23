#include "network/extensions/tempo/tempo_api_calls.h"

#include "local_data/records/user.h"
#include "network/app_service/api_service.h"
#include "network/app_service/credential_rule.h"
#include "network/extensions/json_body.h"
#include "network/extensions/tempo/tempo_endpoints.h"

#include <boost/json.hpp>

#include <QSet>

#include <stdexcept>

namespace {

const QString tempoClass = QStringLiteral("TempoApiCalls");

/// Far more than a year of worklogs; a host that keeps answering "next" is stopped here.
constexpr int maxPages = 500;

QString tempoHostText(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString tempoText(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

bool tempoPageRead(const TempoAnswer &answer)
{
    return answer && answer->statusCode == 200 && answer->json && answer->json->is_object();
}

/// The next page's address of a Cloud list, or the empty text.
QString tempoNextPage(const boost::json::value &body)
{
    const auto *metadata = JsonBody::member(body, "metadata");
    const auto *next = metadata ? JsonBody::member(*metadata, "next") : nullptr;
    return next && next->is_string() ? QString::fromUtf8(next->get_string().c_str()) : QString();
}

boost::json::array *tempoResults(boost::json::value &body)
{
    auto *results = body.as_object().if_contains("results");
    return results ? results->if_array() : nullptr;
}

} // namespace

struct TempoApiCalls::Request
{
    QByteArray method;
    QString url;
    QString className;
    std::optional<boost::json::value> body;
    HeaderMap headers;
    bool isTempo = false;
    bool serviceToken = false;
};

TempoApiCalls::TempoApiCalls(ApiService &api, TempoAccess access)
    : m_api(api)
    , m_access(std::move(access))
{
}

QCoro::Task<TempoAnswer> TempoApiCalls::send(Request request)
{
    CallOptions<TempoAnswer> options;
    options.className = request.className;
    options.headers = request.headers;
    options.isTempo = request.isTempo;
    options.serviceToken = request.serviceToken;
    options.data = request.body;
    const SuccessCallback<TempoAnswer> onSuccess = [](ApiResponse &&response) {
        return TempoAnswer(std::move(response));
    };
    // A failed answer goes back as it is; no answer at all gives none.
    const ErrorCallback<TempoAnswer> onError = [](const ApiFailure &failure) { return failure.response; };
    std::optional<TempoAnswer> result;
    if (request.method == "GET") {
        options.onErrorCallbackFunction = onError;
        result = co_await m_api.get<TempoAnswer>(request.url, onSuccess, std::move(options));
    } else if (request.method == "POST") {
        result = co_await m_api.post<TempoAnswer>(request.url, onError, onSuccess, std::move(options));
    } else {
        options.onSuccessCallbackFunction = onSuccess;
        options.onErrorCallbackFunction = onError;
        if (request.method == "PUT")
            result = co_await m_api.put<TempoAnswer>(request.url, std::move(options));
        else
            result = co_await m_api.deleteRequest<TempoAnswer>(request.url, std::move(options));
    }
    co_return result ? std::move(*result) : TempoAnswer();
}

QCoro::Task<TempoAnswer> TempoApiCalls::allPages(Request request)
{
    TempoAnswer first = co_await send(request);
    if (!tempoPageRead(first) || !tempoResults(*first->json))
        co_return first;
    QSet<QString> seen;
    for (QString next = tempoNextPage(*first->json); !next.isEmpty(); next = tempoNextPage(*first->json)) {
        // Only the Tempo host gets the token, and a page once.
        if (!CredentialRule::mayCarryServiceToken(QUrl(next), QUrl(next), {m_access.hosts.api})
            || seen.contains(next) || seen.size() >= maxPages)
            break;
        seen.insert(next);
        Request page = request;
        page.url = next;
        TempoAnswer answer = co_await send(std::move(page));
        if (!tempoPageRead(answer) || !tempoResults(*answer->json))
            co_return answer;
        boost::json::array *results = tempoResults(*first->json);
        for (auto &item : *tempoResults(*answer->json))
            results->push_back(std::move(item));
        first->json->as_object()["metadata"] = answer->json->as_object()["metadata"];
    }
    // One answer of every page: its count is theirs, and there is no further page.
    boost::json::object &body = first->json->as_object();
    if (auto *metadata = body["metadata"].if_object()) {
        (*metadata)["count"] = tempoResults(*first->json)->size();
        (*metadata)["offset"] = 0;
        metadata->erase("next");
    }
    first->body = QByteArray::fromStdString(boost::json::serialize(*first->json));
    co_return first;
}

QCoro::Task<TempoAnswer> TempoApiCalls::tempo(QByteArray method, TempoTimesheetEndpoints endpoint, QString className,
                                              TempoTimesheetValues values, std::optional<boost::json::value> body)
{
    const std::optional<User> user = m_access.currentUser ? m_access.currentUser() : std::nullopt;
    if (!user)
        co_return TempoAnswer();
    Request request;
    request.method = std::move(method);
    request.className = std::move(className);
    request.body = std::move(body);
    if (!user->isCloud) {
        request.url = getStringPresentation(endpoint, EnvironmentType::dataCenter,
                                            tempoHostText(tempoText(user->baseUrl)), values);
        if (endpoint == TempoTimesheetEndpoints::reviewers)
            request.headers.set(QStringLiteral("Accept"), QStringLiteral("application/json"));
        co_return co_await send(std::move(request));
    }
    const QString token = tempoText(user->tempoCloudAuthenticationToken);
    if (token.isEmpty()) {
        // Without a token Tempo can only refuse: ask for one instead of sending.
        m_api.policy().openTempoToken();
        co_return TempoAnswer();
    }
    const QUrl host = endpoint == TempoTimesheetEndpoints::favoriteIssues ? m_access.hosts.app : m_access.hosts.api;
    request.url = getStringPresentation(endpoint, EnvironmentType::cloud, tempoHostText(host.toString()), values);
    request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    request.isTempo = true;
    request.serviceToken = true;
    if (request.method == "GET")
        co_return co_await allPages(std::move(request));
    co_return co_await send(std::move(request));
}

QCoro::Task<TempoAnswer> TempoApiCalls::site(QByteArray method, QString url, QString className,
                                             std::optional<boost::json::value> body, HeaderMap headers)
{
    Request request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.className = std::move(className);
    request.body = std::move(body);
    request.headers = std::move(headers);
    co_return co_await send(std::move(request));
}

QCoro::Task<TempoAnswer> TempoApiCalls::addTempoTimeSheetLogWork(boost::json::value body)
{
    co_return co_await tempo("POST", TempoTimesheetEndpoints::addWorklog, QStringLiteral("Tempo Log Time"), {},
                             std::move(body));
}

QCoro::Task<TempoAnswer> TempoApiCalls::editTempoLogTime(boost::json::value body, QString worklogId)
{
    co_return co_await tempo("PUT", TempoTimesheetEndpoints::editWorklog, QStringLiteral("Edit Tempo Log Time Screen"),
                             {.id = worklogId}, std::move(body));
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoLogTime(QString worklogId)
{
    co_return co_await tempo("GET", TempoTimesheetEndpoints::getWorklog, QStringLiteral("Edit Tempo Log Time Screen"),
                             {.id = worklogId});
}

QCoro::Task<TempoAnswer> TempoApiCalls::deleteTempoWorkLog(QString worklogId)
{
    co_return co_await tempo("DELETE", TempoTimesheetEndpoints::deleteWorklog, QStringLiteral("Tempo Time Sheets"),
                             {.id = worklogId});
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoTimeSheets(QString from, QString to)
{
    const std::optional<User> user = m_access.currentUser ? m_access.currentUser() : std::nullopt;
    const std::optional<QString> who = user ? (user->isCloud ? user->accountId : user->username) : std::nullopt;
    co_return co_await tempo("GET", TempoTimesheetEndpoints::userWorklogs, QStringLiteral("Tempo"),
                             {.from = from, .to = to, .user = who});
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoTimeSheetsDays(QString from, QString to, QStringList userIds)
{
    const std::optional<User> user = m_access.currentUser ? m_access.currentUser() : std::nullopt;
    if (user && user->isCloud) {
        const std::optional<QString> first = userIds.isEmpty() ? std::nullopt : std::optional<QString>(userIds.first());
        co_return co_await tempo("GET", TempoTimesheetEndpoints::userSchedule, QStringLiteral("Tempo Time Sheets"),
                                 {.from = from, .to = to, .user = first});
    }
    boost::json::array keys;
    for (const QString &id : userIds)
        keys.emplace_back(id.toStdString());
    co_return co_await tempo("POST", TempoTimesheetEndpoints::userSchedule, QStringLiteral("Tempo Time Sheets"), {},
                             boost::json::object{{"from", from.toStdString()}, {"to", to.toStdString()}, {"userKeys", keys}});
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoPlansTimeSheets(QString from, QString to, QStringList userIds)
{
    const std::optional<User> user = m_access.currentUser ? m_access.currentUser() : std::nullopt;
    if (user && user->isCloud)
        co_return co_await tempo("GET", TempoTimesheetEndpoints::userPlans, QStringLiteral("Tempo Time Sheets"),
                                 {.from = from, .to = to, .user = user->accountId});
    boost::json::array workers;
    for (const QString &id : userIds)
        workers.emplace_back(id.toStdString());
    co_return co_await tempo("POST", TempoTimesheetEndpoints::userPlans, QStringLiteral("Tempo Time Sheets"), {},
                             boost::json::object{{"from", from.toStdString()}, {"to", to.toStdString()}, {"worker", workers}});
}

QCoro::Task<TempoAnswer> TempoApiCalls::addTempoPlan(boost::json::value body)
{
    co_return co_await tempo("POST", TempoTimesheetEndpoints::addPlan, QStringLiteral("Tempo Plan Time Screen"), {},
                             std::move(body));
}

QCoro::Task<TempoAnswer> TempoApiCalls::editTempoPlan(boost::json::value body, QString planId)
{
    co_return co_await tempo("PUT", TempoTimesheetEndpoints::editPlan, QStringLiteral("Tempo Timesheet"),
                             {.id = planId}, std::move(body));
}

QCoro::Task<TempoAnswer> TempoApiCalls::deleteTempoPlan(QString planId)
{
    co_return co_await tempo("DELETE", TempoTimesheetEndpoints::deletePlan, QStringLiteral("Tempo Timsheet"),
                             {.id = planId});
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoTimeSheetsWorkAttribute()
{
    co_return co_await tempo("GET", TempoTimesheetEndpoints::workAttributes, QStringLiteral("Tempo Log Time"));
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoGlobalConfiguration(std::optional<QString> token)
{
    const std::optional<User> user = m_access.currentUser ? m_access.currentUser() : std::nullopt;
    if (!token || !user || !user->isCloud)
        co_return co_await tempo("GET", TempoTimesheetEndpoints::globalConfiguration,
                                 QStringLiteral("Submit Timesheets Screen"));
    // The token screen's check: the typed token, and a refusal comes back as an answer.
    Request request;
    request.method = "GET";
    request.className = QStringLiteral("Submit Timesheets Screen");
    request.url = getStringPresentation(TempoTimesheetEndpoints::globalConfiguration, EnvironmentType::cloud,
                                        tempoHostText(m_access.hosts.api.toString()));
    request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
    request.serviceToken = true;
    co_return co_await send(std::move(request));
}

QCoro::Task<TempoAnswer> TempoApiCalls::submitTempoTimesheet(boost::json::value body, QString from, QString to)
{
    const std::optional<User> user = m_access.currentUser ? m_access.currentUser() : std::nullopt;
    co_return co_await tempo("POST", TempoTimesheetEndpoints::submitTimesheet, QStringLiteral("Submit Timesheets Screen"),
                             {.from = from, .to = to, .user = user ? user->accountId : std::nullopt}, std::move(body));
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoTimesheetReviewersForUser(QString from, QString to)
{
    const std::optional<User> user = m_access.currentUser ? m_access.currentUser() : std::nullopt;
    const std::optional<QString> who = user ? (user->isCloud ? user->accountId : user->key) : std::nullopt;
    co_return co_await tempo("GET", TempoTimesheetEndpoints::reviewers, QStringLiteral("Submit Timesheets Screen"),
                             {.from = from, .to = to, .user = who});
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoFavoriteIssues()
{
    co_return co_await tempo("GET", TempoTimesheetEndpoints::favoriteIssues, QStringLiteral("Tempo Log time screen"));
}

QCoro::Task<TempoAnswer> TempoApiCalls::markUnmarkTempoIssueAsFavorite(QString issueId, bool mark)
{
    TempoEndpointValues values;
    values.issueId = issueId;
    co_return co_await site(mark ? "PUT" : "DELETE",
                            getStringPresentation(TempoEndpoints::favoriteIssue, m_api.currentBaseUrl(), values), QString());
}

QCoro::Task<TempoAnswer> TempoApiCalls::moveWorklog(boost::json::value body, QString issueId, QString worklogId)
{
    TempoEndpointValues values;
    values.issueId = issueId;
    values.worklogId = worklogId;
    co_return co_await site("PUT", getStringPresentation(TempoEndpoints::moveWorklog, m_api.currentBaseUrl(), values),
                            QStringLiteral("Move Worklog Screen"), std::move(body));
}

QCoro::Task<TempoAnswer> TempoApiCalls::getTempoTimesheetIssuePicker()
{
    co_return co_await site("GET", getStringPresentation(TempoEndpoints::issuePickerSections, m_api.currentBaseUrl()),
                            QStringLiteral("Tempo Timesheet"));
}

QCoro::Task<bool> TempoApiCalls::getUerPermissionToLogWorkOnOthers(QString issueKey)
{
    TempoEndpointValues values;
    values.issueKey = issueKey;
    const TempoAnswer answer =
        co_await site("GET", getStringPresentation(TempoEndpoints::logWorkForOthersPermission, m_api.currentBaseUrl(), values),
                      QStringLiteral("Tempo Log Time"));
    if (!answer || answer->statusCode.value_or(0) < 200 || answer->statusCode.value_or(0) > 299)
        throw std::runtime_error("Error " + (answer ? answer->bodyText() : QString()).toStdString());
    const boost::json::value body = answer->bodyValue();
    const auto *permissions = JsonBody::member(body, "permissions");
    const auto *permission = permissions ? JsonBody::member(*permissions, "PROJECT_LOG_WORK_FOR_OTHERS") : nullptr;
    const auto *have = permission ? JsonBody::member(*permission, "havePermission") : nullptr;
    if (!have || !have->is_bool())
        throw std::runtime_error("Error the answer holds no permission");
    co_return have->get_bool();
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::fetch(QString url, std::optional<std::string_view> member,
                                                                    HeaderMap headers)
{
    CallOptions<boost::json::value> options;
    options.className = tempoClass;
    options.headers = std::move(headers);
    const SuccessCallback<boost::json::value> onSuccess = [member](const ApiResponse &response) {
        const boost::json::value body = response.bodyValue();
        if (!member) {
            if (!body.is_object())
                throw std::runtime_error("the Tempo answer is not a JSON object");
            return body;
        }
        const auto *found = JsonBody::member(body, *member);
        if (!found)
            throw std::runtime_error("the Tempo answer lacks its list");
        return *found;
    };
    // No error callback: a failed request completes without a value.
    co_return co_await m_api.get<boost::json::value>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::getAccountTempo(QString query, QString projectId)
{
    TempoEndpointValues values;
    values.query = query.trimmed();
    values.projectId = projectId;
    const QString url = getStringPresentation(TempoEndpoints::searchAccounts, m_api.currentBaseUrl(), values);
    HeaderMap headers;
    co_return co_await fetch(url, "accounts", std::move(headers));
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::getTeamTempo(QString query)
{
    TempoEndpointValues values;
    values.query = query.trimmed();
    const QString url = getStringPresentation(TempoEndpoints::searchTeams, m_api.currentBaseUrl(), values);
    HeaderMap headers{{QStringLiteral("Accept"), QStringLiteral("application/json, text/javascript, */*; q=0.01")}};
    co_return co_await fetch(url, "objects", std::move(headers));
}

QCoro::Task<std::optional<boost::json::value>> TempoApiCalls::getAccount(QString id)
{
    TempoEndpointValues values;
    values.accountId = id;
    const QString url = getStringPresentation(TempoEndpoints::getAccount, m_api.currentBaseUrl(), values);
    HeaderMap headers;
    co_return co_await fetch(url, std::nullopt, std::move(headers));
}
