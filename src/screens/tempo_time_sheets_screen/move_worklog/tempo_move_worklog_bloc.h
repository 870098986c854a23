#pragma once

#include "core/bloc/bloc.h"
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_event.h"
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_state.h"

struct TempoServices;

/// The Move Worklog screen's data: the worklog, Tempo's work attributes and the
/// picker's sections, one after another. Any failure ends in the error state;
/// a load overtaken by a later request ends without one.
class TempoMoveWorklogBloc : public Bloc<TempoMoveWorklogEvent, TempoMoveWorklogState>
{
public:
    explicit TempoMoveWorklogBloc(TempoServices &services);

protected:
    ~TempoMoveWorklogBloc() override = default;

    QCoro::Task<> onEvent(TempoMoveWorklogEvent event) override;

private:
    TempoServices &m_services;
    quint64 m_load = 0;
};
