#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

#include <optional>

/// The user resources.
enum class UsersEndpoints {
    getUsers,
    mentionUser,
    mentionUserInCreate,
    getUser,
    searchUsers,
    getUserPermission,
    getCloudUser,
    getAssignees,
    setIssueAssignee,
    /// The group field's picker for a form's project and issue type (an absent
    /// field id asks for any group field); the typed text goes after "query=".
    getGroupPicker,
};

/// The values a users URL takes; an absent one is written as "null".
struct UsersEndpointValues
{
    std::optional<QString> accountId;
    std::optional<QString> fieldId;
    std::optional<QString> issueTypeId;
    std::optional<QString> issueKey;
    std::optional<QString> maxResults;
    std::optional<QString> projectId;
    std::optional<QString> projectKey;
    std::optional<QString> query;
    std::optional<QString> startAt;
};

/// The permission keys asked for by getUserPermission, in order.
extern const QStringView userPermissionKeys;

QString getStringPresentation(UsersEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const UsersEndpointValues &values = {});
