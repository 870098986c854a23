#pragma once

#include "core/bloc/bloc.h"
#include "screens/inisght_details_screen/insight_details_screen_event.h"
#include "screens/inisght_details_screen/insight_details_screen_state.h"

class ApiService;

/// One Assets object as an issue's Assets field refers to it, read through the add-on field
/// calls; one per opened screen.
class InsightDetailsScreenBloc : public Bloc<InsightDetailsScreenEvent, InsightDetailsScreenState>
{
public:
    explicit InsightDetailsScreenBloc(ApiService &api);

protected:
    ~InsightDetailsScreenBloc() override = default;

    QCoro::Task<> onEvent(InsightDetailsScreenEvent event) override;

private:
    ApiService &m_api;
    quint64 m_serial = 0;
};
