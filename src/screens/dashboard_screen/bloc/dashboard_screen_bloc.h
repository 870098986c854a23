#pragma once

#include "core/bloc/bloc.h"
#include "screens/dashboard_screen/bloc/dashboard_screen_event.h"
#include "screens/dashboard_screen/bloc/dashboard_screen_state.h"

/// The state of one in-app Jira page view (the desktop view of an issue's
/// page): made with the view, gone with it. It starts initial and turns
/// loaded on `EmitLoadedState`.
class DashboardScreenBloc
    : public Bloc<dashboard_screen::DashboardScreenEvent, dashboard_screen::DashboardScreenState>
{
public:
    DashboardScreenBloc();

protected:
    ~DashboardScreenBloc() override = default;

    QCoro::Task<> onEvent(dashboard_screen::DashboardScreenEvent event) override;
};
