#pragma once

#include "model/filters/dashboards_model.h"

#include <QList>
#include <QString>

#include <variant>

// In a namespace of their own: the saved filters' component has a state of the same name.
namespace dashboard_list {

/// The first state, and while a load or a search runs.
struct DashboardListLoading
{
    bool operator==(const DashboardListLoading &) const = default;
};

/// Both lists under the current search: the others and the favourites.
struct DashboardListLoaded
{
    QList<model::DashboardsModel> dashboards;
    QList<model::DashboardsModel> favourites;
    bool operator==(const DashboardListLoaded &) const = default;
};

/// The star of `dashboardId` is on its way.
struct AddRemoveFavorite
{
    QList<model::DashboardsModel> dashboards;
    QList<model::DashboardsModel> favourites;
    QString dashboardId;
    bool operator==(const AddRemoveFavorite &) const = default;
};

using DashboardListState = std::variant<DashboardListLoading, DashboardListLoaded, AddRemoveFavorite>;

} // namespace dashboard_list
