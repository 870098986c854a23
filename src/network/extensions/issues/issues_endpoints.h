#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

#include <optional>

/// The issue resources of the issue lists and the time-logging screens.
enum class IssuesEndpoints {
    getIssuesUsingJQL,
    getIssueHistory,
    deleteIssue,
    getIssueId,
    getInternalIssues,
    getCloudInitialIssues,
    getIssuePickerSearch,
    updateIssue,
    getIssueTypeIcon,
};

struct IssuesEndpointValues
{
    std::optional<QString> issueKey;
    std::optional<QString> query;
};

QString getStringPresentation(IssuesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const IssuesEndpointValues &values = {});

/// The votes of an issue: listed on the deployment's version, cast on version 2.
enum class VotesEndpoints { getVoters, voteUnvoteForAnIssue };

QString getStringPresentation(VotesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const QString &issueKey);

/// The watchers of an issue; one is removed by account id on Cloud, by user name on Data Center.
enum class WatchesEndpoints { getWatchers, addWatcher, removeWatcher };

QString getStringPresentation(WatchesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const QString &issueKey, const std::optional<QString> &accountId = std::nullopt);

/// The web links of an issue.
enum class RemoteLinksEndpoints { addRemoteLink };

QString getStringPresentation(RemoteLinksEndpoints endpoint, const QString &baseUrl, const QString &issueKey);

/// The issues a VLinks field may link, by the field configuration `configId`
/// (read from the server's edit HTML, so percent-encoded).
enum class VLinksEndpoints { getAvailableIssues };

QString getStringPresentation(VLinksEndpoints endpoint, const QString &baseUrl, const QString &configId);

/// The field order of the quick-edit screen.
enum class EditEndpoints { getEditIssueFieldsOrder };

QString getStringPresentation(EditEndpoints endpoint, const QString &baseUrl, const QString &issueId);
