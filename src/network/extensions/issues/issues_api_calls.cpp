/*
 * Searches for issues, loads single facts about one issue and updates issues, through the callback
 * style of ApiService. Each call fills a CallOptions, adds callbacks that turn an answer or a
 * failure into the result type, and awaits the request. The calls treat failure differently: those
 * built on whole return it as a value, the JQL search returns a text, the history falls back to an
 * empty one, and the update throws. The static helpers build the search bodies and turn a rejected
 * update into readable text.
 */
#include "network/extensions/issues/issues_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"
#include "network/extensions/issues/issues_endpoints.h"
#include "network/extensions/json_body.h"

#include <boost/json.hpp>

namespace {
QString url(const ApiService &api, IssuesEndpoints endpoint, const IssuesEndpointValues &values = {})
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), api.currentEnvironment(), values);
}

// Fills in just the issue key, for the endpoints that need no other value.
IssuesEndpointValues ofIssue(QString issueKey)
{
    IssuesEndpointValues values;
    values.issueKey = std::move(issueKey);
    return values;
}

// Asked for when the caller of the JQL search names no fields. A caller that does name some gets
// just those, as the lists are not merged.
const QStringList defaultTaskFields{
    QStringLiteral("reporter"), QStringLiteral("attachment"), QStringLiteral("id"),       QStringLiteral("key"),
    QStringLiteral("duedate"),  QStringLiteral("summary"),    QStringLiteral("assignee"), QStringLiteral("status"),
    QStringLiteral("created"),  QStringLiteral("comment"),    QStringLiteral("issuetype"), QStringLiteral("priority"),
    QStringLiteral("watches"),  QStringLiteral("resolution"), QStringLiteral("votes"),    QStringLiteral("project"),
};

// A condition without an ordering, so that a further condition can be appended before "order by".
const char *workableProjects = "project in projectsWhereUserHasPermission(\"Work on issues\")";

boost::json::value textList(const QStringList &texts)
{
    boost::json::array list;
    for (const QString &text : texts)
        list.push_back(JsonBody::string(text));
    return list;
}

// Both callbacks of the JQL search read what they are given alike.
IssuesApiCalls::TasksList tasksOf(const boost::json::value &body)
{
    // The mere presence of "errorMessages" makes the result a text: {"errorMessages": ["Bad
    // query", "Other"]} gives "Bad query", and an empty list gives an empty text. Without the key,
    // the body is read as a page of issues.
    const auto messages = JsonBody::array(body, "errorMessages");
    if (JsonBody::member(body, "errorMessages"))
        return messages.empty() ? QString() : JsonBody::text(messages.front());
    return model::IssueList::fromJson(body);
}
} // namespace

IssuesApiCalls::IssuesApiCalls(ApiService &api)
    : m_api(api)
{
}

// The deployments page differently. Cloud goes on by token, ignores startAt, and leaves the token
// out for a first page. Data Center goes on by offset and ignores the token: startAt 40 asks for
// up to 20 issues from offset 40, and no startAt means 0.
boost::json::object IssuesApiCalls::tasksListBody(const QString &jql, const QStringList &fields, bool cloud,
                                                  std::optional<qint64> startAt,
                                                  const std::optional<QString> &nextPageToken)
{
    boost::json::object body;
    body["jql"] = JsonBody::string(jql);
    body["maxResults"] = 20;
    body["fields"] = textList(fields.isEmpty() ? defaultTaskFields : fields);
    if (cloud) {
        body["fieldsByKeys"] = false;
        if (nextPageToken)
            body["nextPageToken"] = JsonBody::string(*nextPageToken);
    } else {
        body["startAt"] = startAt.value_or(0);
    }
    return body;
}

boost::json::object IssuesApiCalls::initialIssuesBody(bool getAssigned, bool getInternal, bool getWatched)
{
    std::string jql;
    if (getAssigned)
        jql = "assignee = currentUser() order by lastViewed";
    else if (getWatched)
        jql = "watcher = currentUser() order by lastViewed";
    else {
        // Appended rather than added up: GCC 12 at -O3 takes `std::string(...) + "..."` here for
        // an out-of-bounds copy and fails the release build.
        jql = workableProjects;
        jql += getInternal ? " AND issue.internal = \"TRUE\" order by lastViewed DESC" : " order by lastViewed DESC";
    }
    boost::json::object body;
    body["fields"] = boost::json::array{"issuetype", "summary"};
    body["jql"] = jql;
    body["maxResults"] = 25;
    return body;
}

// Field errors come before general messages. {"errors": {"summary": "Required", "duedate": "Bad
// date"}} gives "summary : Required, duedate : Bad date". If "errors" is missing or empty, the
// "errorMessages" are joined by commas instead. No value means the failure has no answer or the
// answer has neither, and the caller must choose its own text.
std::optional<QString> IssuesApiCalls::fieldErrorsText(const ApiFailure &failure)
{
    if (failure.kind != ApiFailure::Kind::Response || !failure.response)
        return std::nullopt;
    // Kept in a local because errors points into it.
    const auto body = failure.response->bodyValue();
    const auto *errors = JsonBody::member(body, "errors");
    if (errors && errors->is_object() && !errors->get_object().empty()) {
        QStringList entries;
        // The key is a view with its own length, so both pointer and size are passed on.
        for (const auto &entry : errors->get_object())
            entries.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())) + QStringLiteral(" : ")
                           + JsonBody::text(entry.value()));
        return entries.join(QStringLiteral(", "));
    }
    const auto messages = JsonBody::array(body, "errorMessages");
    if (messages.empty())
        return std::nullopt;
    QStringList texts;
    for (const auto &message : messages)
        texts.append(JsonBody::text(message));
    return texts.join(QStringLiteral(", "));
}

// Picks the text by kind of failure. Transport gives the answer's body or else the description, a
// thrown failure or one without an answer gives "Error " and its text, and a real answer gives its
// field errors or messages. That last case has no "Error " prefix, even when it falls back to
// failure.text().
QString IssuesApiCalls::rejectionText(const ApiFailure &failure)
{
    if (failure.kind == ApiFailure::Kind::Transport)
        return failure.response ? failure.response->bodyText() : failure.description;
    if (failure.kind == ApiFailure::Kind::Thrown || !failure.response)
        return QStringLiteral("Error ") + failure.text();
    return fieldErrorsText(failure).value_or(failure.text());
}

// Returns answer and failure alike as a ResponseOrFailure, so the caller decides what a failure
// means. The parameters are taken by value because callers return this task without awaiting it;
// the coroutine's frame then owns them after the caller's temporaries are gone.
QCoro::Task<std::optional<ResponseOrFailure>> IssuesApiCalls::whole(QByteArray method, QString url, QString className,
                                                                    std::optional<boost::json::value> body)
{
    CallOptions<ResponseOrFailure> options;
    options.className = std::move(className);
    options.data = std::move(body);
    const ErrorCallback<ResponseOrFailure> onError = [](const ApiFailure &failure) {
        return ResponseOrFailure(failure);
    };
    const SuccessCallback<ResponseOrFailure> onSuccess = [](const ApiResponse &response) {
        return ResponseOrFailure(response);
    };
    // "POST" is matched exactly, and any other method is sent as a GET. post takes the error
    // callback as an argument while get finds it in the options, so it must be set there before
    // the GET.
    if (method == "POST")
        co_return co_await m_api.post<ResponseOrFailure>(std::move(url), onError, onSuccess, std::move(options));
    options.onErrorCallbackFunction = onError;
    co_return co_await m_api.get<ResponseOrFailure>(std::move(url), onSuccess, std::move(options));
}

QCoro::Task<std::optional<IssuesApiCalls::TasksList>> IssuesApiCalls::getTasksList(QString className, QString jql,
                                                                                   QStringList fields,
                                                                                   std::optional<qint64> startAt,
                                                                                   std::optional<QString> nextPageToken)
{
    CallOptions<TasksList> options;
    options.className = std::move(className);
    options.data = boost::json::value(
        tasksListBody(jql, fields, m_api.currentEnvironment() == EnvironmentType::cloud, startAt, nextPageToken));
    const SuccessCallback<TasksList> onSuccess = [](const ApiResponse &response) {
        return tasksOf(response.bodyValue());
    };
    // A refused search whose answer holds "errorMessages" is read by tasksOf like a success,
    // giving its first message. Without an answer, body is a JSON null, the test fails and the
    // failure's own text is returned.
    const ErrorCallback<TasksList> onError = [](const ApiFailure &failure) -> TasksList {
        const auto body = failure.response ? failure.response->bodyValue() : boost::json::value();
        // An answer that is no search page is a failure, never an empty list.
        if (body.is_object() && body.get_object().contains("errorMessages"))
            return tasksOf(body);
        return failure.text();
    };
    const QString target = url(m_api, IssuesEndpoints::getIssuesUsingJQL);
    co_return co_await m_api.post<TasksList>(target, onError, onSuccess, std::move(options));
}

QCoro::Task<std::optional<ResponseOrFailure>> IssuesApiCalls::getCloudInitialIssues(bool getAssigned, bool getInternal,
                                                                                    bool getWatched)
{
    // The flags end up in the JQL of the body, not in the URL.
    return whole("POST", url(m_api, IssuesEndpoints::getCloudInitialIssues), QStringLiteral("Tempo Log Time Screen"),
                 boost::json::value(initialIssuesBody(getAssigned, getInternal, getWatched)));
}

QCoro::Task<std::optional<ResponseOrFailure>> IssuesApiCalls::getInternalIssues()
{
    return whole("GET", url(m_api, IssuesEndpoints::getInternalIssues), QStringLiteral("Tempo Log time"));
}

QCoro::Task<std::optional<ResponseOrFailure>> IssuesApiCalls::logTimePlanTimeIssuePickerSearch(QString query)
{
    // The typed text travels as an endpoint value, so the endpoint builder decides how it enters
    // the URL.
    IssuesEndpointValues values;
    values.query = std::move(query);
    return whole("GET", url(m_api, IssuesEndpoints::getIssuePickerSearch, values), QStringLiteral("Log Time Screen"));
}

QCoro::Task<std::optional<ResponseOrFailure>> IssuesApiCalls::getIssueId(QString issueKey)
{
    return whole("GET", url(m_api, IssuesEndpoints::getIssueId, ofIssue(std::move(issueKey))),
                 QStringLiteral("Tempo Log Time / Plan Time Screens"));
}

// The result is doubly optional inside: the outer layer comes from ApiService, the inner one says
// whether the answer had an icon.
QCoro::Task<std::optional<QString>> IssuesApiCalls::getIssueTypeIcon(QString issueKey)
{
    using Icon = std::optional<QString>;
    CallOptions<Icon> options;
    options.className = QStringLiteral("CreateScreenBloc");
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> Icon {
        // Only a transport failure throws. Another failure, such as a refused request, counts as
        // having no icon.
        if (failure.kind == ApiFailure::Kind::Transport)
            ErrorCallbacks::throwBuiltText(failure);
        return std::nullopt;
    };
    const SuccessCallback<Icon> onSuccess = [](const ApiResponse &response) -> Icon {
        const auto body = response.bodyValue();
        // Follows fields, issuetype and iconUrl, and a missing step or an iconUrl that is no text
        // ends in no value. The pointers lead into body, so the text is taken out before the
        // callback returns.
        const auto *fields = JsonBody::member(body, "fields");
        const auto *type = fields ? JsonBody::member(*fields, "issuetype") : nullptr;
        const auto *icon = type ? JsonBody::member(*type, "iconUrl") : nullptr;
        if (!icon || !icon->is_string())
            return std::nullopt;
        return JsonBody::text(*icon);
    };
    const QString target = url(m_api, IssuesEndpoints::getIssueTypeIcon, ofIssue(std::move(issueKey)));
    const auto icon = co_await m_api.get<Icon>(target, onSuccess, std::move(options));
    // Folds both layers into one, so the caller sees a single "no icon" case.
    co_return icon ? *icon : std::nullopt;
}

QCoro::Task<std::optional<model::HistoryResponse>> IssuesApiCalls::getHistoryOfIssue(QString issueKey)
{
    CallOptions<model::HistoryResponse> options;
    options.className = QStringLiteral("HistoryResponse");
    // A failure passed to this callback becomes an empty history and does not throw.
    options.onErrorCallbackFunction = [](const ApiFailure &) { return model::HistoryResponse::empty(); };
    const SuccessCallback<model::HistoryResponse> onSuccess = [](const ApiResponse &response) {
        const auto body = response.bodyValue();
        // An answer such as an array or a bare text is refused here, before fromJson reads it.
        if (!body.is_object())
            throw ApiException(QStringLiteral("the history is not a JSON object"));
        return model::HistoryResponse::fromJson(body);
    };
    const QString target = url(m_api, IssuesEndpoints::getIssueHistory, ofIssue(std::move(issueKey)));
    co_return co_await m_api.get<model::HistoryResponse>(target, onSuccess, std::move(options));
}

QCoro::Task<std::optional<int>> IssuesApiCalls::updateIssue(QString issueKey, boost::json::object body,
                                                            QString className)
{
    CallOptions<int> options;
    options.className = std::move(className);
    options.data = boost::json::value(std::move(body));
    options.headers.set(QStringLiteral("Accept"), QStringLiteral("application/json"));
    // The 200 is a fixed sign of success, not the status received: an answer of 204 also gives
    // 200.
    options.onSuccessCallbackFunction = [](const ApiResponse &) { return 200; };
    // A refusal leaves as an ApiException that carries the field errors. For example, a rejected
    // due date reads "duedate : Bad date".
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> int {
        throw ApiException(rejectionText(failure));
    };
    const QString target = url(m_api, IssuesEndpoints::updateIssue, ofIssue(std::move(issueKey)));
    co_return co_await m_api.put<int>(target, std::move(options));
}
