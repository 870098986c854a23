/*
 * Declares the use case that LogWorkBloc calls to send a worklog.
 */
#pragma once

#include "screens/log_work_screen/data/repo/log_work_repo.h"

#include <memory>

/// Adds one worklog.
class LogTimeUsecase
{
public:
    explicit LogTimeUsecase(std::shared_ptr<LogWorkRepo> repo);

    // hasNewEstimate and newEstimate belong together: LogWorkBloc derives the flag from whether
    // the estimate is present.
    QCoro::Task<Result<Nothing>> call(std::optional<QString> comment, bool hasNewEstimate, QString issueKey,
                                      std::optional<QString> newEstimate, QDateTime started, qint64 timeSpentSeconds);

private:
    std::shared_ptr<LogWorkRepo> m_repo;
};
