#pragma once

#include "screens/log_work_screen/data/repo/log_work_repo.h"

#include <memory>

/// The time tracking of one issue, and the site's day and week it is counted in.
class GetTimeTrackingDataUsecase
{
public:
    explicit GetTimeTrackingDataUsecase(std::shared_ptr<LogWorkRepo> repo);

    QCoro::Task<Result<model::TimeTracking>> call(QString issueKey);
    QCoro::Task<DurationUnits> workingTime();

private:
    std::shared_ptr<LogWorkRepo> m_repo;
};
