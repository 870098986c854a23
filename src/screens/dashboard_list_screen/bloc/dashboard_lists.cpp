/*
 * Pure functions over lists of dashboards, with no state kept between calls. A typed search goes
 * through normalised before it reaches view, because view lowers only the names and compares them
 * with the search exactly as given.
 */
#include "screens/dashboard_list_screen/bloc/dashboard_lists.h"

#include <algorithm>

namespace dashboard_lists {

QString normalised(const QString &typed)
{
    return typed.trimmed().toLower();
}

QList<model::DashboardsModel> view(const QList<model::DashboardsModel> &dashboards, const QString &search)
{
    if (search.isEmpty())
        return dashboards;
    QList<model::DashboardsModel> shown;
    for (const model::DashboardsModel &dashboard : dashboards) {
        if (dashboard.name.value_or(QString()).toLower().contains(search))
            shown << dashboard;
    }
    return shown;
}

QList<model::DashboardsModel> withoutFavourites(QList<model::DashboardsModel> dashboards,
                                                const QList<model::DashboardsModel> &favourites)
{
    // The ids are compared as optionals, so a dashboard without an id is removed as soon as one
    // favourite has no id either.
    dashboards.removeIf([&](const model::DashboardsModel &dashboard) {
        return std::any_of(favourites.cbegin(), favourites.cend(),
                           [&](const model::DashboardsModel &favourite) { return favourite.id == dashboard.id; });
    });
    return dashboards;
}

bool moveToFront(QList<model::DashboardsModel> &from, QList<model::DashboardsModel> &to, const QString &dashboardId)
{
    const auto found = std::find_if(from.begin(), from.end(), [&](const model::DashboardsModel &dashboard) {
        return dashboard.id.value_or(QString()) == dashboardId;
    });
    if (found == from.end())
        return false;
    // The entry is copied into the other list first, since erase destroys it and invalidates the
    // iterator.
    to.prepend(*found);
    from.erase(found);
    return true;
}

} // namespace dashboard_lists
