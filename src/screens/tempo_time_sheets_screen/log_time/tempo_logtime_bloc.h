#pragma once

#include "core/bloc/bloc.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_logtime_event.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_logtime_state.h"

struct TempoServices;

/// What the Log Time form offers besides the worklog: Tempo's configuration, the
/// permission to log for others, the work attributes and the picker's sections.
/// A load overtaken by a later request ends without a state.
class TempoLogtimeBloc : public Bloc<TempoLogtimeBlocEvent, TempoLogtimeBlocState>
{
public:
    explicit TempoLogtimeBloc(TempoServices &services);

protected:
    ~TempoLogtimeBloc() override = default;

    QCoro::Task<> onEvent(TempoLogtimeBlocEvent event) override;

private:
    QCoro::Task<> load(QString issueKey);

    TempoServices &m_services;
    quint64 m_load = 0;
};
