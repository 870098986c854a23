/*
 * Declares the LogWorkRepo that stands on a shared LogWorkDataRepo.
 */
#pragma once

#include "screens/log_work_screen/data/repo/log_work_repo.h"

// A forward declaration is enough, as shared_ptr can hold an incomplete type; the source file
// includes the full one.
class LogWorkDataRepo;

/// The repository over the REST data source, handing its results on unchanged.
class LogWorkRepoImpl : public LogWorkRepo
{
public:
    // The data source must not be null, because the calls use it unchecked.
    explicit LogWorkRepoImpl(std::shared_ptr<LogWorkDataRepo> dataRepo);

    QCoro::Task<Result<model::TimeTracking>> getTimeTrackingData(QString issueKey) override;
    QCoro::Task<Result<Nothing>> logTime(std::optional<QString> comment, bool hasNewEstimate, QString issueKey,
                                         std::optional<QString> newEstimate, QDateTime started,
                                         qint64 timeSpentSeconds) override;
    QCoro::Task<DurationUnits> getWorkingTime() override;

private:
    std::shared_ptr<LogWorkDataRepo> m_dataRepo;
};
