#pragma once

#include "core/bloc/bloc.h"
#include "model/work_log.h"
#include "network/extensions/worklog/worklog_api_calls.h"
#include "screens/log_work_history_screen/log_work_history_event.h"
#include "screens/log_work_history_screen/log_work_history_state.h"

class ApiService;
class SharedPreferenceWrapper;

/// The worklogs of one issue, grouped by their start day. A load overtaken by
/// a newer one changes nothing.
class LogWorkHistoryBloc : public Bloc<LogWorkHistoryEvent, LogWorkHistoryState>
{
public:
    LogWorkHistoryBloc(ApiService &api, SharedPreferenceWrapper &preferences);

    /// One group per start day in the order each day first occurs; worklogs keep their order.
    static QList<QList<model::WorklogItem>> groupByDay(const QList<model::WorklogItem> &worklogs);

protected:
    ~LogWorkHistoryBloc() override = default;

    QCoro::Task<> onEvent(LogWorkHistoryEvent event) override;

private:
    WorklogApiCalls m_calls;
    SharedPreferenceWrapper &m_preferences;
    model::WorkLog m_workLog;
    quint64 m_generation = 0;
    quint64 m_serial = 0;
};
