#pragma once

#include "core/bloc/bloc.h"
#include "screens/log_work_screen/presentation/log_work_event.h"
#include "screens/log_work_screen/presentation/log_work_state.h"

#include <memory>

class GetTimeTrackingDataUsecase;
class LogTimeUsecase;

/// Loads one issue's time tracking and adds worklogs to it; one for the whole
/// app, holding the issue opened last.
///
/// Each load takes a new generation: a load or an add answered after a newer
/// load began changes nothing, so a late answer never shows another issue's
/// time tracking.
class LogWorkBloc : public Bloc<LogWorkEvent, LogWorkState>
{
public:
    LogWorkBloc(std::shared_ptr<GetTimeTrackingDataUsecase> getTimeTracking, std::shared_ptr<LogTimeUsecase> logTime);

    const QString &issueKey() const { return m_issueKey; }
    const std::optional<model::TimeTracking> &timeTracking() const { return m_timeTracking; }

    /// The held time tracking after `seconds` were logged: the remaining estimate
    /// is the new one when given, else what is left, never below 0.
    static std::optional<model::TimeTracking> afterLogging(const std::optional<model::TimeTracking> &held, qint64 seconds,
                                                           const std::optional<QString> &newEstimate,
                                                           const DurationUnits &units);

protected:
    ~LogWorkBloc() override = default;

    QCoro::Task<> onEvent(LogWorkEvent event) override;

private:
    QCoro::Task<> _getTimeTrackingEventHandler(InitializeLogWorkEvent event);
    QCoro::Task<> _addLogWorkEventHandler(AddLogWorkEvent event);
    LogWorkLoaded loaded() const;

    std::shared_ptr<GetTimeTrackingDataUsecase> m_getTimeTracking;
    std::shared_ptr<LogTimeUsecase> m_logTime;
    QString m_issueKey;
    std::optional<model::TimeTracking> m_timeTracking;
    DurationUnits m_units;
    quint64 m_generation = 0;
};
