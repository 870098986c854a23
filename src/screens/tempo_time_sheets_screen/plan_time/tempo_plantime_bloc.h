#pragma once

#include "core/bloc/bloc.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plantime_event.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plantime_state.h"

struct TempoServices;

/// What the Plan Time form's pickers offer: the issue picker's sections with the
/// Tempo favourites, and every project of the site. A load overtaken by a later
/// request ends without a state.
class TempoPlantimeBloc : public Bloc<TempoPlantimeEvent, TempoPlantimeState>
{
public:
    explicit TempoPlantimeBloc(TempoServices &services);

protected:
    ~TempoPlantimeBloc() override = default;

    QCoro::Task<> onEvent(TempoPlantimeEvent event) override;

private:
    TempoServices &m_services;
    quint64 m_load = 0;
};
