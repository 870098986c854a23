/*
 * Keeps two unfiltered lists, the favourites and the rest, and emits views of them under
 * m_searchText. A load replaces both lists, a search only filters them anew, and a star moves one
 * dashboard across once the server has agreed. load and favorize each remember the value of
 * m_loads they began with and drop their result when a newer load has started meanwhile.
 */
#include "screens/dashboard_list_screen/bloc/dashboard_list_bloc.h"

#include "screens/dashboard_list_screen/bloc/dashboard_lists.h"

#include <QDebug>

namespace {

// A failed answer becomes an empty list and a log line, so one failing request still lets the
// other list show.
QList<model::DashboardsModel> listOrEmpty(const Result<QList<model::DashboardsModel>> &answer, const char *name)
{
    if (answer.hasValue())
        return answer.value();
    qDebug().noquote() << QStringLiteral("[DashboardListBloc] %1 failed: %2").arg(QLatin1String(name), answer.error().message);
    return {};
}

} // namespace

DashboardListBloc::DashboardListBloc(ApiService &api)
    : Bloc(dashboard_list::DashboardListLoading{})
    , m_calls(api)
{
}

QCoro::Task<> DashboardListBloc::onEvent(dashboard_list::DashboardListEvent event)
{
    if (std::holds_alternative<dashboard_list::RequestDashboardList>(event)) {
        co_await load();
    } else if (const auto *typed = std::get_if<dashboard_list::SearchDashboardList>(&event)) {
        search(typed->text);
    } else if (auto *star = std::get_if<dashboard_list::FavorizeDashboard>(&event)) {
        dashboard_list::FavorizeDashboard taken = std::move(*star);
        co_await favorize(std::move(taken));
    }
}

QCoro::Task<> DashboardListBloc::load()
{
    // If load 1 is still waiting when load 2 starts, m_loads is 2; load 1 then resumes with 1,
    // sees the difference and leaves the lists alone.
    const quint64 load = ++m_loads;
    // The lists come unfiltered: a search the screen no longer shows must not
    // come back with the next star.
    m_searchText.clear();
    emit(dashboard_list::DashboardListLoading{});
    // QCoro tasks start when called, so both requests are under way before the first co_await.
    QCoro::Task<Result<QList<model::DashboardsModel>>> all = m_calls.getDashboards();
    QCoro::Task<Result<QList<model::DashboardsModel>>> favourites = m_calls.getFavDashboards();
    const Result<QList<model::DashboardsModel>> allAnswer = co_await std::move(all);
    const Result<QList<model::DashboardsModel>> favouritesAnswer = co_await std::move(favourites);
    if (load != m_loads)
        co_return;
    m_favourites = listOrEmpty(favouritesAnswer, "getFavDashboards");
    // Needs m_favourites set just above; when that request failed it is empty, and nothing is
    // taken out of the full list.
    m_dashboards = dashboard_lists::withoutFavourites(listOrEmpty(allAnswer, "getDashboards"), m_favourites);
    // Unfiltered, unless a search was typed while the lists loaded.
    emit(dashboard_list::DashboardListLoaded{dashboard_lists::view(m_dashboards, m_searchText),
                             dashboard_lists::view(m_favourites, m_searchText)});
}

void DashboardListBloc::search(const QString &typed)
{
    m_searchText = dashboard_lists::normalised(typed);
    emit(dashboard_list::DashboardListLoading{});
    emit(dashboard_list::DashboardListLoaded{dashboard_lists::view(m_dashboards, m_searchText),
                             dashboard_lists::view(m_favourites, m_searchText)});
}

QCoro::Task<> DashboardListBloc::favorize(dashboard_list::FavorizeDashboard event)
{
    // A missing id becomes an empty text, which toLongLong rejects, so the check below covers it
    // too.
    const QString id = event.dashboardId.value_or(QString());
    bool number = false;
    const qint64 dashboardId = id.toLongLong(&number);
    // Not a dashboard's number, or its star already on its way: nothing to send.
    if (!number || m_starring.contains(id))
        co_return;
    m_starring.insert(id);
    const quint64 load = m_loads;
    // The lists go out unmoved here; the dashboard changes sides only after a successful answer.
    emit(dashboard_list::AddRemoveFavorite{dashboard_lists::view(m_dashboards, m_searchText),
                           dashboard_lists::view(m_favourites, m_searchText), id});
    QCoro::Task<Result<Nothing>> star = event.favourite ? m_calls.makeDashboardFavorite(dashboardId)
                                                        : m_calls.removeDashboardFromFavorite(dashboardId);
    const Result<Nothing> answer = co_await std::move(star);
    // Freed before the load check: returning first would leave the id in the set and block every
    // later star of this dashboard.
    m_starring.remove(id);
    if (load != m_loads)
        co_return;
    if (answer.isError())
        qDebug().noquote() << QStringLiteral("[DashboardListBloc] star of %1 failed: %2").arg(id, answer.error().message);
    else if (event.favourite)
        dashboard_lists::moveToFront(m_dashboards, m_favourites, id);
    else
        dashboard_lists::moveToFront(m_favourites, m_dashboards, id);
    // Sent after a failure as well: search then emits the loaded state, which ends
    // AddRemoveFavorite and shows the lists as they now stand.
    add(dashboard_list::SearchDashboardList{m_searchText});
}
