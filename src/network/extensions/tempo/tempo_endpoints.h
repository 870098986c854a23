#pragma once

#include <QString>

/// The Tempo add-on's resources on the Jira site.
enum class TempoEndpoints {
    /// The first 15 open accounts of a project, or global ones, whose name matches the query.
    searchAccounts,
    /// The teams whose name matches the query, with their projects.
    searchTeams,
    /// One account by its id.
    getAccount,
    /// An issue among the user's Tempo favourites (PUT marks, DELETE unmarks).
    favoriteIssue,
    /// A Tempo worklog moved to another issue.
    moveWorklog,
    /// The user's issue-picker sections, a Jira user preference.
    issuePickerSections,
    /// Whether the user may log work for others on an issue.
    logWorkForOthersPermission,
};

/// The values a Tempo URL takes, each percent-encoded.
struct TempoEndpointValues
{
    QString query;
    QString projectId;
    QString accountId;
    QString issueId;
    QString worklogId;
    QString issueKey;
};

QString getStringPresentation(TempoEndpoints endpoint, const QString &baseUrl, const TempoEndpointValues &values = {});
