#pragma once

#include <variant>

// In a namespace of their own: one shared library holds every screen's states.
namespace dashboard_screen {

/// The first state; the in-app page view stays in it while it is shown.
struct DashboardScreenInitial
{
    bool operator==(const DashboardScreenInitial &) const = default;
};

struct DashboardScreenLoaded
{
    bool operator==(const DashboardScreenLoaded &) const = default;
};

using DashboardScreenState = std::variant<DashboardScreenInitial, DashboardScreenLoaded>;

} // namespace dashboard_screen
