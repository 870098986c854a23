/*
 * Runs a state machine of two states: it is built as initial, and EmitLoadedState moves it to
 * loaded.
 */
#include "screens/dashboard_screen/bloc/dashboard_screen_bloc.h"

DashboardScreenBloc::DashboardScreenBloc()
    : Bloc(dashboard_screen::DashboardScreenInitial{})
{
}

QCoro::Task<> DashboardScreenBloc::onEvent(dashboard_screen::DashboardScreenEvent event)
{
    if (std::holds_alternative<dashboard_screen::EmitLoadedState>(event))
        emit(dashboard_screen::DashboardScreenLoaded{});
    co_return;
}
