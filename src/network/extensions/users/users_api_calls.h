#pragma once

#include "model/jira_user.h"
#include "model/permissions/user_permissions.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"
#include "network/extensions/response_or_failure.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// The signed-in user, user lists for pickers and mentions, assignable users,
/// the user's project permissions and the assignment of an issue.
class UsersApiCalls
{
public:
    explicit UsersApiCalls(ApiService &api);

    /// The users of the site (a JSON array); no value when the request fails.
    QCoro::Task<std::optional<boost::json::value>> fetchAllUsers();
    /// The users to mention in a comment of the issue (a JSON array), or the failure with its text.
    QCoro::Task<Result<boost::json::value>> mentionUser(QString issueKey, QString query);
    /// The users to mention in a new issue of the project (a JSON array), or the failure with its text.
    QCoro::Task<Result<boost::json::value>> mentionUserInCreate(QString projectKey, QString query);
    /// The answer of "myself", or the failure, for the caller to look at.
    QCoro::Task<std::optional<ResponseOrFailure>> getCurrentUserData(QString className);
    /// One page of 50 users matching the query.
    QCoro::Task<Result<QList<model::JiraUser>>> searchUsers(QString query, qint64 startAt);
    /// The "permissions" object of the user in the project; no value on failure.
    QCoro::Task<std::optional<model::UserPermissions>> getUserPermission(QString projectId);
    /// The user of the account id, or the failure, for the caller to look at.
    QCoro::Task<std::optional<ResponseOrFailure>> getCloudUser(QString accountId);
    /// The users the issue can be assigned to (on Cloud by the issue key only).
    QCoro::Task<Result<QList<model::JiraUser>>> fetchAssignees(QString issueKey, QString projectKey, QString query);
    /// Assigns the issue: by account id on Cloud, by user name on Data Center.
    QCoro::Task<Result<Nothing>> setIssueAssignee(model::JiraUser user, QString issueKey);

private:
    QCoro::Task<std::optional<boost::json::value>> userList(QString url, QString className, bool usersMember);
    QCoro::Task<std::optional<ResponseOrFailure>> whole(QString url, QString className);
    /// A list of users: anything but a JSON array is a failure.
    QCoro::Task<Result<boost::json::value>> userArray(QString url);

    ApiService &m_api;
};
