#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

/// The Tempo calls that exist on both back ends: on Cloud under the Tempo API host
/// ("/4/..."), on Server and Data Center under the Jira site.
enum class TempoTimesheetEndpoints {
    addWorklog,
    editWorklog,
    getWorklog,
    deleteWorklog,
    userWorklogs,
    userSchedule,
    userPlans,
    addPlan,
    editPlan,
    deletePlan,
    workAttributes,
    globalConfiguration,
    submitTimesheet,
    reviewers,
    favoriteIssues,
};

/// The values a Tempo URL takes, each percent-encoded.
struct TempoTimesheetValues
{
    /// A worklog's or a plan's id.
    QString id;
    QString from;
    QString to;
    /// The user the path or query names: the account id on Cloud, else the user name or key.
    std::optional<QString> user;
};

/// The URL on `host`: the Tempo API (or app) host on Cloud, the site's base URL otherwise.
QString getStringPresentation(TempoTimesheetEndpoints endpoint, EnvironmentType environment, const QString &host,
                              const TempoTimesheetValues &values = {});
