/*
 * Hands a new worklog to the repository and returns its task untouched. Nothing is checked here,
 * so the caller must settle the key, time and estimate first.
 */
#include "screens/log_work_screen/domain/usecases/log_time_usecase.h"

LogTimeUsecase::LogTimeUsecase(std::shared_ptr<LogWorkRepo> repo)
    : m_repo(std::move(repo))
{
}

QCoro::Task<Result<Nothing>> LogTimeUsecase::call(std::optional<QString> comment, bool hasNewEstimate, QString issueKey,
                                                  std::optional<QString> newEstimate, QDateTime started,
                                                  qint64 timeSpentSeconds)
{
    return m_repo->logTime(std::move(comment), hasNewEstimate, std::move(issueKey), std::move(newEstimate),
                           std::move(started), timeSpentSeconds);
}
