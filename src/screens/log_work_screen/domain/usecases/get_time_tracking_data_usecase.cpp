/*
 * Passes the issue's time tracking and the site's units on from the repository, as two separate
 * tasks that a caller may start together.
 */
#include "screens/log_work_screen/domain/usecases/get_time_tracking_data_usecase.h"

GetTimeTrackingDataUsecase::GetTimeTrackingDataUsecase(std::shared_ptr<LogWorkRepo> repo)
    : m_repo(std::move(repo))
{
}

QCoro::Task<Result<model::TimeTracking>> GetTimeTrackingDataUsecase::call(QString issueKey)
{
    return m_repo->getTimeTrackingData(std::move(issueKey));
}

QCoro::Task<DurationUnits> GetTimeTrackingDataUsecase::workingTime()
{
    return m_repo->getWorkingTime();
}
