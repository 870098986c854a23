#pragma once

#include "core/bloc/bloc.h"
#include "network/extensions/filters/dashboards_api_calls.h"
#include "screens/dashboard_list_screen/bloc/dashboard_list_event.h"
#include "screens/dashboard_list_screen/bloc/dashboard_list_state.h"

#include <QSet>

/// The site's dashboards, app-wide: the favourites and the others, the search
/// over their names and the star of one. Of two loads that overlap the later
/// one sets the lists, and a star answered after a later load (another
/// account's, after a switch) changes nothing; a dashboard takes one star
/// request at a time.
class DashboardListBloc : public Bloc<dashboard_list::DashboardListEvent, dashboard_list::DashboardListState>
{
public:
    explicit DashboardListBloc(ApiService &api);

protected:
    ~DashboardListBloc() override = default;

    QCoro::Task<> onEvent(dashboard_list::DashboardListEvent event) override;

private:
    QCoro::Task<> load();
    void search(const QString &typed);
    QCoro::Task<> favorize(dashboard_list::FavorizeDashboard event);

    DashboardsApiCalls m_calls;
    QList<model::DashboardsModel> m_dashboards;
    QList<model::DashboardsModel> m_favourites;
    QString m_searchText;
    /// Counts the loads; answers of an earlier one are dropped.
    quint64 m_loads = 0;
    QSet<QString> m_starring;
};
