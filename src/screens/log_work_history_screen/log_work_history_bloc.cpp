/*
 * Loads an issue's worklogs with the working time settings and emits them as day groups. Each load
 * emits the initial state, waits for its data and ends in an error, a loaded state or, when a
 * newer load has started, in silence.
 */
#include "screens/log_work_history_screen/log_work_history_bloc.h"

#include "local_data/preferences/shared_preference_wrapper.h"

#include <QCoroTask>

LogWorkHistoryBloc::LogWorkHistoryBloc(ApiService &api, SharedPreferenceWrapper &preferences)
    : Bloc(LogWorkHistoryInitial{})
    , m_calls(api)
    , m_preferences(preferences)
{
}

QList<QList<model::WorklogItem>> LogWorkHistoryBloc::groupByDay(const QList<model::WorklogItem> &worklogs)
{
    QList<QList<model::WorklogItem>> groups;
    QHash<QDate, qsizetype> groupOfDay;
    for (const model::WorklogItem &worklog : worklogs) {
        const QDate day = worklog.started.date();
        const auto found = groupOfDay.constFind(day);
        if (found == groupOfDay.cend()) {
            // The size before the append is the new group's index. Days 3, 4, 3 give two groups,
            // the first holding the first and third worklogs.
            groupOfDay.insert(day, groups.size());
            groups.append({worklog});
        } else {
            groups[*found].append(worklog);
        }
    }
    return groups;
}

QCoro::Task<> LogWorkHistoryBloc::onEvent(LogWorkHistoryEvent event)
{
    const InitializeLogWorkHistory load = std::get<InitializeLogWorkHistory>(event);
    // Taken before the first co_await, so that a later event is noticed at whatever point this
    // load is suspended.
    const quint64 generation = ++m_generation;
    emit(LogWorkHistoryInitial{});
    const bool showTips = co_await m_preferences.getShowWorkLogOnboardingTips();
    // Both calls are made before either is awaited, so neither needs the other's answer to begin.
    auto units = m_calls.getWorkingTime();
    auto history = m_calls.getIssueLogWorkHistory(load.issueKey);
    const Result<WorkingTime> time = co_await std::move(units);
    Result<model::WorkLog> answer = co_await std::move(history);
    // Checked after the last co_await and before m_workLog changes.
    if (generation != m_generation)
        co_return;
    if (answer.isError()) {
        emit(LogWorkHistoryError{answer.error().message});
        co_return;
    }
    m_workLog = std::move(answer.value());
    LogWorkHistoryLoaded loaded;
    loaded.groups = groupByDay(m_workLog.worklogs);
    loaded.showOnboardingTips = showTips;
    // Failed working time settings do not fail the load; the state keeps its default units.
    if (time.hasValue())
        loaded.units = DurationUnits{time.value().hoursPerDay, time.value().daysPerWeek};
    loaded.serial = ++m_serial;
    emit(std::move(loaded));
}
