/*
 * Makes a DashboardScreenBloc for the adapter's own use and follows it, passing viewOf as the
 * function that turns a bloc state into a kind name and a data map. That mapping reads only the
 * state's type, so no data inside a state reaches the view.
 */
#include "screens/dashboard_screen/view/dashboard_screen_adapter.h"

#include "core/bloc/overloaded.h"
#include "screens/dashboard_screen/bloc/dashboard_screen_bloc.h"

DashboardScreenAdapter::DashboardScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
    , m_bloc(makeBloc<DashboardScreenBloc>())
{
    follow(*m_bloc, &DashboardScreenAdapter::viewOf);
}

DashboardScreenAdapter::~DashboardScreenAdapter() = default;

StateView DashboardScreenAdapter::viewOf(const dashboard_screen::DashboardScreenState &state)
{
    // Both state types need a lambda here: std::visit doesn't compile when an alternative has
    // none.
    return std::visit(Overloaded{
                          [](const dashboard_screen::DashboardScreenInitial &) {
                              return StateView{QStringLiteral("DashboardScreenInitial"),
                                               {{QStringLiteral("overlay"), QStringLiteral("none")}}};
                          },
                          [](const dashboard_screen::DashboardScreenLoaded &) {
                              return StateView{QStringLiteral("DashboardScreenLoaded"),
                                               {{QStringLiteral("overlay"), QStringLiteral("box")}}};
                          },
                      },
                      state);
}
