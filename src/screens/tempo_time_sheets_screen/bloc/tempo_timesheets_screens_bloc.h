#pragma once

#include "core/bloc/bloc.h"
#include "screens/tempo_time_sheets_screen/bloc/tempo_timesheets_screens_event.h"
#include "screens/tempo_time_sheets_screen/bloc/tempo_timesheets_screens_state.h"

struct TempoServices;

/// Which view of the week the timesheet page shows, restored per account; a Server
/// account without its Jira user key gets it first, once, for the account that asked.
class TempoTimesheetsScreensBloc : public Bloc<TempoTimesheetsScreensEvent, TempoTimesheetsScreensState>
{
public:
    explicit TempoTimesheetsScreensBloc(TempoServices &services);

protected:
    ~TempoTimesheetsScreensBloc() override = default;

    QCoro::Task<> onEvent(TempoTimesheetsScreensEvent event) override;

private:
    QCoro::Task<> storeServerUserKey();
    QCoro::Task<> restoreLastView();

    TempoServices &m_services;
};
