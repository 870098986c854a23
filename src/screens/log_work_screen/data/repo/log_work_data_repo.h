#pragma once

#include "app_util/duration_text.h"
#include "model/time_tracking.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QDateTime>
#include <QString>

#include <QCoroTask>

#include <optional>

class ApiService;

/// The REST side of logging work: the issue's time tracking, a new worklog
/// (REST 3 on Cloud, 2 on Data Center) and the site's working day and week.
/// Reads the active account at each call.
class LogWorkDataRepo
{
public:
    explicit LogWorkDataRepo(ApiService &api);
    virtual ~LogWorkDataRepo() = default;

    virtual QCoro::Task<Result<model::TimeTracking>> getTimeTrackingData(QString issueKey);
    virtual QCoro::Task<Result<Nothing>> logWork(std::optional<QString> comment, bool hasNewEstimate, QString issueKey,
                                                 std::optional<QString> newEstimate, QDateTime started,
                                                 qint64 timeSpentSeconds);
    /// The site's day and week; Jira's 8 hours and 5 days when it cannot say.
    virtual QCoro::Task<DurationUnits> getWorkingTime();

private:
    ApiService &m_api;
};
