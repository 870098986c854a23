/*
 * Sets the interface between the Log Work use cases and their data source, so the use cases depend
 * on no REST class. Expected failures travel in the Result.
 */
#pragma once

#include "app_util/duration_text.h"
#include "model/time_tracking.h"
#include "network/app_service/result.h"
#include "network/extensions/json_body.h"

#include <QDateTime>
#include <QString>

#include <QCoroTask>

#include <optional>

/// What the Log Work use cases need of the site.
class LogWorkRepo
{
public:
    virtual ~LogWorkRepo() = default;

    virtual QCoro::Task<Result<model::TimeTracking>> getTimeTrackingData(QString issueKey) = 0;
    // newEstimate is meant to be read only when hasNewEstimate is true; timeSpentSeconds is in
    // whole seconds.
    virtual QCoro::Task<Result<Nothing>> logTime(std::optional<QString> comment, bool hasNewEstimate, QString issueKey,
                                                 std::optional<QString> newEstimate, QDateTime started,
                                                 qint64 timeSpentSeconds) = 0;
    // Has no error to report, so an implementation must always come up with usable units.
    virtual QCoro::Task<DurationUnits> getWorkingTime() = 0;
};
