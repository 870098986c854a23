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
};

/// The values a Tempo URL takes, each percent-encoded.
struct TempoEndpointValues
{
    QString query;
    QString projectId;
    QString accountId;
};

QString getStringPresentation(TempoEndpoints endpoint, const QString &baseUrl, const TempoEndpointValues &values = {});
