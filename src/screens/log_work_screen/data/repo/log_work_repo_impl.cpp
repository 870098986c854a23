/*
 * Forwards each repository call to the shared LogWorkDataRepo and returns its task as it is. The
 * methods are plain functions, not coroutines, so no extra frame is made and errors arrive just as
 * the data source wrote them.
 */
#include "screens/log_work_screen/data/repo/log_work_repo_impl.h"

#include "screens/log_work_screen/data/repo/log_work_data_repo.h"

LogWorkRepoImpl::LogWorkRepoImpl(std::shared_ptr<LogWorkDataRepo> dataRepo)
    : m_dataRepo(std::move(dataRepo))
{
}

QCoro::Task<Result<model::TimeTracking>> LogWorkRepoImpl::getTimeTrackingData(QString issueKey)
{
    return m_dataRepo->getTimeTrackingData(std::move(issueKey));
}

// logTime() is named logWork() in the data source; the arguments keep their order.
QCoro::Task<Result<Nothing>> LogWorkRepoImpl::logTime(std::optional<QString> comment, bool hasNewEstimate, QString issueKey,
                                                      std::optional<QString> newEstimate, QDateTime started,
                                                      qint64 timeSpentSeconds)
{
    return m_dataRepo->logWork(std::move(comment), hasNewEstimate, std::move(issueKey), std::move(newEstimate),
                               std::move(started), timeSpentSeconds);
}

QCoro::Task<DurationUnits> LogWorkRepoImpl::getWorkingTime()
{
    return m_dataRepo->getWorkingTime();
}
