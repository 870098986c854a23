#pragma once

#include <QString>

#include <optional>

/// The resources of the Cloud business-project list view.
enum class CloudIssueListProjectModeEndpoints {
    tenantInfo,
    availableFields,
    initialFilterValues,
    editIssue,
    editAssignee,
    createIssue,
    listItems,
};

/// The path (without the base URL) of the endpoint; the issue key is percent-encoded.
QString getStringPresentation(CloudIssueListProjectModeEndpoints endpoint,
                              const std::optional<QString> &issueKey = std::nullopt);
