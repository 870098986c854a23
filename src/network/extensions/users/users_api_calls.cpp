/*
 * Sends the user requests through a shared ApiService and turns the answers into JSON, models or
 * results. The public methods put their arguments into UsersEndpointValues, have the URL built for
 * the current base URL and environment, and then either call the service directly or go through
 * one of three private helpers. Those helpers differ in what becomes of a failure: userList gives
 * no value, whole hands the failure on as a value, and userArray turns it into an error with a
 * text. The ApiService is held by reference and has to outlive this object and its running tasks.
 */
#include "network/extensions/users/users_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/users/users_endpoints.h"

#include <boost/json.hpp>

namespace {
// Reads the base URL and environment at the moment of the call, so a URL belongs to the account
// that is current then. Inside userList, whole and userArray the parameter `url` hides this
// function, which is why their callers build the address.
QString url(const ApiService &api, UsersEndpoints endpoint, const UsersEndpointValues &values = {})
{
    return getStringPresentation(endpoint, api.currentBaseUrl(), api.currentEnvironment(), values);
}
} // namespace

UsersApiCalls::UsersApiCalls(ApiService &api)
    : m_api(api)
{
}

// Sets no error callback, so a failed request shows as an empty optional. That differs from a
// successful answer without the expected member, which shows as JSON null.
QCoro::Task<std::optional<boost::json::value>> UsersApiCalls::userList(QString url, QString className,
                                                                       bool usersMember)
{
    CallOptions<boost::json::value> options;
    options.className = std::move(className);
    // Callbacks are built before co_await: GCC 12 destroys temporaries made inside one too early.
    const SuccessCallback<boost::json::value> onSuccess = [usersMember](const ApiResponse &response) {
        const auto body = response.bodyValue();
        if (!usersMember)
            return body;
        // With usersMember set, {"users": [a, b]} becomes [a, b], and a body without "users"
        // becomes null, which callers can tell from an empty list.
        const auto *users = JsonBody::member(body, "users");
        return users ? *users : boost::json::value(nullptr);
    };
    co_return co_await m_api.get<boost::json::value>(std::move(url), onSuccess, std::move(options));
}

// Both callbacks produce the same type, so a caller gets the status and body of a refused request
// as a value instead of losing them in an empty optional.
QCoro::Task<std::optional<ResponseOrFailure>> UsersApiCalls::whole(QString url, QString className)
{
    CallOptions<ResponseOrFailure> options;
    options.className = std::move(className);
    options.onErrorCallbackFunction = [](const ApiFailure &failure) { return ResponseOrFailure(failure); };
    const SuccessCallback<ResponseOrFailure> onSuccess = [](const ApiResponse &response) {
        return ResponseOrFailure(response);
    };
    co_return co_await m_api.get<ResponseOrFailure>(std::move(url), onSuccess, std::move(options));
}

// Collects the pages into one array, keeping the order in which they arrive. A site whose first
// page is empty gives an empty array, not an absent value.
QCoro::Task<std::optional<boost::json::value>> UsersApiCalls::fetchAllUsers()
{
    const QString className = QStringLiteral("ParseIssueValues");
    // Data Center's user picker wraps the list in "users".
    if (m_api.currentEnvironment() == EnvironmentType::dataCenter)
        co_return co_await userList(url(m_api, UsersEndpoints::getUsers), className, true);
    // Cloud answers a page at a time and may answer fewer users than a page
    // holds before the end, so only an empty page ends the list.
    boost::json::array users;
    // The first entry of the page before, kept to notice a repeated page. If each request is
    // answered with [A, B], the second answer starts with A again, the loop ends and the result is
    // [A, B]; without this check the loop would not end.
    std::optional<boost::json::value> previousFirst;
    for (;;) {
        // Made anew for each request. The first one leaves startAt unset, so the URL carries no
        // offset; with 50 users collected the next one asks for startAt=50.
        UsersEndpointValues values;
        if (!users.empty())
            values.startAt = QString::number(users.size());
        auto page = co_await userList(url(m_api, UsersEndpoints::getUsers, values), className, false);
        // A lost page loses the list rather than cutting it short.
        if (!page)
            co_return std::nullopt;
        // A first answer that is no array is passed on unchanged for the caller to judge. After
        // some users have been collected it counts as a lost page, since it can't be joined to the
        // list.
        if (!page->is_array())
            co_return users.empty() ? page : std::nullopt;
        const boost::json::array &entries = page->get_array();
        // A server that ignores the offset sends the same page again.
        if (entries.empty() || (previousFirst && entries.front() == *previousFirst))
            break;
        previousFirst = entries.front();
        for (const auto &user : entries)
            users.push_back(user);
    }
    co_return boost::json::value(std::move(users));
}

// Takes the URL by value, so the string lives in the coroutine's frame while the request runs.
// This lets mentionUser and mentionUserInCreate return the task directly although their own locals
// are gone by then.
QCoro::Task<Result<boost::json::value>> UsersApiCalls::userArray(QString url)
{
    using Users = Result<boost::json::value>;
    CallOptions<Users> options;
    options.className = QStringLiteral("AssigneeBloc");
    // Jira's own words where its answer has them, else what went wrong.
    options.onErrorCallbackFunction = [](const ApiFailure &failure) -> Users {
        if (failure.kind == ApiFailure::Kind::Response && failure.response) {
            // Reading the error body may throw when it isn't in the expected form. The exception
            // is swallowed here so that the general description below is used, as it is when the
            // message is empty.
            try {
                // A 403 answer with the message "No access" becomes the error {403, "No access"};
                // without a status code the error carries 500.
                const ErrorDataModel jira = ErrorDataModel::fromJson(failure.response->bodyValue());
                if (!jira.message.isEmpty())
                    return ErrorDataModel{failure.response->statusCode.value_or(500), jira.message};
            } catch (const std::exception &) {
            }
        }
        return ErrorDataModel{500, failure.description};
    };
    // A successful status isn't enough: an object or null in the body becomes an error here, so a
    // Result without an error holds an array.
    const SuccessCallback<Users> onSuccess = [](const ApiResponse &response) -> Users {
        boost::json::value body = response.bodyValue();
        if (!body.is_array())
            return ErrorDataModel{500, QStringLiteral("The response is not a JSON list")};
        return body;
    };
    const std::optional<Users> users = co_await m_api.get<Users>(std::move(url), onSuccess, std::move(options));
    // None: the status policy took the failure over (a new sign-in, say).
    co_return users.value_or(Users(ErrorDataModel{}));
}

QCoro::Task<Result<boost::json::value>> UsersApiCalls::mentionUser(QString issueKey, QString query)
{
    UsersEndpointValues values;
    values.issueKey = std::move(issueKey);
    values.query = std::move(query);
    return userArray(url(m_api, UsersEndpoints::mentionUser, values));
}

QCoro::Task<Result<boost::json::value>> UsersApiCalls::mentionUserInCreate(QString projectKey, QString query)
{
    UsersEndpointValues values;
    values.projectKey = std::move(projectKey);
    values.query = std::move(query);
    return userArray(url(m_api, UsersEndpoints::mentionUserInCreate, values));
}

QCoro::Task<std::optional<ResponseOrFailure>> UsersApiCalls::getCurrentUserData(QString className)
{
    return whole(url(m_api, UsersEndpoints::getUser), std::move(className));
}

// Moving through the matches is up to the caller: startAt 0 asks for the first 50 and startAt 50
// for the next. Entries are converted by JiraUser::fromJson.
QCoro::Task<Result<QList<model::JiraUser>>> UsersApiCalls::searchUsers(QString query, qint64 startAt)
{
    UsersEndpointValues values;
    values.query = std::move(query);
    values.startAt = QString::number(startAt);
    values.maxResults = QStringLiteral("50");
    return m_api.getList<model::JiraUser>(url(m_api, UsersEndpoints::searchUsers, values), &model::JiraUser::fromJson);
}

// A successful answer that isn't a JSON object gives default permissions, while a failed request
// gives no value, so callers can tell the two apart.
QCoro::Task<std::optional<model::UserPermissions>> UsersApiCalls::getUserPermission(QString projectId)
{
    UsersEndpointValues values;
    values.projectId = std::move(projectId);
    const QString target = url(m_api, UsersEndpoints::getUserPermission, values);
    const SuccessCallback<model::UserPermissions> onSuccess = [](const ApiResponse &response) {
        const auto body = response.bodyValue();
        return body.is_object() ? model::UserPermissions::fromJson(body) : model::UserPermissions{};
    };
    co_return co_await m_api.get<model::UserPermissions>(target, onSuccess);
}

QCoro::Task<std::optional<ResponseOrFailure>> UsersApiCalls::getCloudUser(QString accountId)
{
    UsersEndpointValues values;
    values.accountId = std::move(accountId);
    return whole(url(m_api, UsersEndpoints::getCloudUser, values), QStringLiteral("Submit Timesheet Screen"));
}

// Passes all three values on, but the Cloud URL uses the issue key alone. There the query doesn't
// narrow the answer, so a caller who needs it narrowed has to filter the list.
QCoro::Task<Result<QList<model::JiraUser>>> UsersApiCalls::fetchAssignees(QString issueKey, QString projectKey,
                                                                           QString query)
{
    UsersEndpointValues values;
    values.issueKey = std::move(issueKey);
    values.projectKey = std::move(projectKey);
    values.query = std::move(query);
    return m_api.getList<model::JiraUser>(url(m_api, UsersEndpoints::getAssignees, values), &model::JiraUser::fromJson);
}

QCoro::Task<Result<Nothing>> UsersApiCalls::setIssueAssignee(model::JiraUser user, QString issueKey)
{
    UsersEndpointValues values;
    values.issueKey = std::move(issueKey);
    // One flag picks both the id to read and the member name to send. They have to agree, because
    // Cloud knows users by account id and Data Center by name.
    const bool cloud = m_api.currentEnvironment() == EnvironmentType::cloud;
    // The pickers' "Unassigned" entry carries "-1", which Jira reads as the
    // project's default assignee; null is what leaves the issue unassigned.
    const std::optional<QString> &id = cloud ? user.accountId : user.name;
    // An absent id doesn't equal "-1", so it goes to jsonText. On Cloud the "-1" entry sends
    // {"accountId": null}, and the account id "abc" sends {"accountId": "abc"}.
    const boost::json::value value = id == QStringLiteral("-1") ? boost::json::value(nullptr) : jsonText(id);
    boost::json::object body;
    body[cloud ? "accountId" : "name"] = value;
    return m_api.putRequest<Nothing>(url(m_api, UsersEndpoints::setIssueAssignee, values), &ignoreBody,
                                     boost::json::value(std::move(body)));
}
