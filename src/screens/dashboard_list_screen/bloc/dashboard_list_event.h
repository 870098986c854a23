#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace dashboard_list {

/// Loads both lists from the site; the search starts empty again.
struct RequestDashboardList
{
    bool operator==(const RequestDashboardList &) const = default;
};

/// The search field's text as typed.
struct SearchDashboardList
{
    QString text;
    bool operator==(const SearchDashboardList &) const = default;
};

/// Stars (favourite true) or unstars a dashboard.
struct FavorizeDashboard
{
    std::optional<QString> dashboardId;
    bool favourite = false;
    bool operator==(const FavorizeDashboard &) const = default;
};

using DashboardListEvent = std::variant<RequestDashboardList, SearchDashboardList, FavorizeDashboard>;

} // namespace dashboard_list
