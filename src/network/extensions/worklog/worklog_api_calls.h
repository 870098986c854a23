#pragma once

#include "model/work_log.h"
#include "network/app_service/result.h"
#include "network/extensions/response_or_failure.h"
#include "network/extensions/worklog/worklog_endpoints.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>

#include <optional>

class ApiService;

/// The site's working day and week, as its time tracking counts them.
struct WorkingTime
{
    double hoursPerDay = 8;
    double daysPerWeek = 5;
    bool operator==(const WorkingTime &) const = default;
};

/// The worklogs of one issue: the whole history, an edit and a delete.
class WorklogApiCalls
{
public:
    explicit WorklogApiCalls(ApiService &api);

    /// Every page of the issue's worklogs in the server's order, as one WorkLog.
    QCoro::Task<Result<model::WorkLog>> getIssueLogWorkHistory(QString issueKey);
    /// PUT of the body; the answer, or the failure, for the caller to judge.
    QCoro::Task<std::optional<ResponseOrFailure>> updateLogWork(QString worklogId, QString issueKey,
                                                                EstimateAdjustment adjustment, boost::json::object body);
    /// The status of the delete's answer, or none when it failed.
    QCoro::Task<std::optional<int>> deleteLogWork(QString worklogId, QString issueKey, EstimateAdjustment adjustment);
    /// The site's "timeTrackingConfiguration"; 8 hours and 5 days where it says nothing.
    QCoro::Task<Result<WorkingTime>> getWorkingTime();

    /// Reads a configuration answer.
    static WorkingTime workingTimeOf(const boost::json::value &body);

private:
    ApiService &m_api;
};
