#pragma once

#include <QString>

#include <optional>

/// The worklog resources of one issue: REST version 2 on Cloud and Data
/// Center alike; the site's time-tracking settings by the account's version.
enum class WorkLogEndpoints { deleteWorkLog, updateWorkLog, getWorkLogHistory, configuration };

/// How the issue's remaining estimate follows a change of a worklog (Jira's
/// "adjustEstimate"); `amount` is the duration text of `newEstimate` and
/// `manual`.
struct EstimateAdjustment
{
    enum class Kind { jiraDefault, automatic, leave, newEstimate, manual };
    Kind kind = Kind::jiraDefault;
    QString amount;

    /// The query text: "adjustEstimate=..." with the amount encoded, or empty for Jira's default.
    QString query() const;
    bool operator==(const EstimateAdjustment &) const = default;
};

struct WorkLogEndpointValues
{
    std::optional<QString> workLogId;
    /// A query text built by EstimateAdjustment::query.
    QString param;
    std::optional<qint64> startAt;
    bool isCloud = false;
};

QString getStringPresentation(WorkLogEndpoints endpoint, const QString &baseUrl, const QString &issueKey,
                              const WorkLogEndpointValues &values = {});
