/*
 * Holds the Log Work state of one issue at a time: its key, time tracking and the site's units. A
 * load event fetches tracking and units and stores them; an add event sends a worklog and then
 * works out the new tracking locally instead of loading it again. loaded() builds the states from
 * the held values. m_generation, raised by each load, lets a handler see after a wait that a newer
 * load has begun and drop its own result.
 */
#include "screens/log_work_screen/presentation/log_work_bloc.h"

#include "screens/log_work_screen/domain/usecases/get_time_tracking_data_usecase.h"
#include "screens/log_work_screen/domain/usecases/log_time_usecase.h"
#include "screens/log_work_screen/utils/date_formatter_handler.h"

#include <QCoroTask>

namespace log_work_detail {

// Two missing trackings are the same, a missing and a present one are not. Otherwise the three
// texts and their three counts of seconds must all match.
bool sameTracking(const std::optional<model::TimeTracking> &a, const std::optional<model::TimeTracking> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->originalEstimate == b->originalEstimate && a->remainingEstimate == b->remainingEstimate
           && a->timeSpent == b->timeSpent && a->originalEstimateSeconds == b->originalEstimateSeconds
           && a->remainingEstimateSeconds == b->remainingEstimateSeconds && a->timeSpentSeconds == b->timeSpentSeconds;
}

} // namespace log_work_detail

LogWorkBloc::LogWorkBloc(std::shared_ptr<GetTimeTrackingDataUsecase> getTimeTracking, std::shared_ptr<LogTimeUsecase> logTime)
    : Bloc(LogWorkInitial{})
    , m_getTimeTracking(std::move(getTimeTracking))
    , m_logTime(std::move(logTime))
{
}

QCoro::Task<> LogWorkBloc::onEvent(LogWorkEvent event)
{
    if (auto *load = std::get_if<InitializeLogWorkEvent>(&event))
        return _getTimeTrackingEventHandler(std::move(*load));
    return _addLogWorkEventHandler(std::move(std::get<AddLogWorkEvent>(event)));
}

LogWorkLoaded LogWorkBloc::loaded() const
{
    LogWorkLoaded state;
    state.timeTracking = m_timeTracking;
    state.issueKey = m_issueKey;
    state.units = m_units;
    return state;
}

QCoro::Task<> LogWorkBloc::_getTimeTrackingEventHandler(InitializeLogWorkEvent event)
{
    // An event without a key loads the held issue again.
    const quint64 generation = ++m_generation;
    if (event.issueKey)
        m_issueKey = *event.issueKey;
    emit(LogWorkLoading{});
    // Both requests are started before either is awaited, since QCoro tasks run at once, so they
    // overlap rather than queue.
    auto units = m_getTimeTracking->workingTime();
    auto tracking = m_getTimeTracking->call(m_issueKey);
    const DurationUnits siteUnits = co_await std::move(units);
    Result<model::TimeTracking> loadedTracking = co_await std::move(tracking);
    // A newer load has taken over, and its states must not be overwritten by this older answer.
    if (generation != m_generation)
        co_return;
    if (loadedTracking.isError()) {
        emit(ErrorState{});
        co_return;
    }
    // Units and tracking are stored together and only on success.
    m_units = siteUnits;
    m_timeTracking = std::move(loadedTracking.value());
    emit(loaded());
}

// Computes the tracking after a worklog was accepted, without asking the site. Nothing held stays
// nothing.
std::optional<model::TimeTracking> LogWorkBloc::afterLogging(const std::optional<model::TimeTracking> &held, qint64 seconds,
                                                             const std::optional<QString> &newEstimate,
                                                             const DurationUnits &units)
{
    if (!held)
        return std::nullopt;
    const qint64 spent = held->timeSpentSeconds.value_or(0) + seconds;
    if (newEstimate) {
        // An estimate the site would refuse leaves the held one as it was.
        const qint64 estimate = DateFormatterHandler::convertToSeconds(*newEstimate, units);
        if (estimate >= 0)
            return held->copyWith(*newEstimate, estimate, DateFormatterHandler::convertToReadableTime(spent, units), spent);
        return held->copyWith(std::nullopt, held->remainingEstimateSeconds,
                              DateFormatterHandler::convertToReadableTime(spent, units), spent);
    }
    // Jira's own adjustment stops at zero.
    const qint64 remaining = std::max<qint64>(0, held->remainingEstimateSeconds.value_or(0) - seconds);
    return held->copyWith(DateFormatterHandler::convertToReadableTime(remaining, units), remaining,
                          DateFormatterHandler::convertToReadableTime(spent, units), spent);
}

QCoro::Task<> LogWorkBloc::_addLogWorkEventHandler(AddLogWorkEvent event)
{
    // Only read, not raised: adding does not outdate a load, but a load outdates the outcome of an
    // add.
    const quint64 generation = m_generation;
    // An event for another issue than the held one is dropped before anything is sent.
    if (event.issueKey != m_issueKey)
        co_return;
    LogWorkLoaded submitting = loaded();
    submitting.isSubmitting = true;
    emit(submitting);
    Result<Nothing> added = co_await m_logTime->call(event.comment, event.newEstimate.has_value(), event.issueKey,
                                                     event.newEstimate, event.started, event.timeSpentSeconds);
    if (generation != m_generation)
        co_return;
    // Built afresh, so isSubmitting is back at its default in both outcomes. On failure the
    // tracking stays as held.
    LogWorkLoaded outcome = loaded();
    if (added.isError()) {
        outcome.isLogFailed = true;
        emit(outcome);
        co_return;
    }
    m_timeTracking = afterLogging(m_timeTracking, event.timeSpentSeconds, event.newEstimate, m_units);
    // outcome was copied before the tracking was updated, so it needs the new value set here.
    outcome.timeTracking = m_timeTracking;
    outcome.isLogAdded = true;
    emit(outcome);
}
