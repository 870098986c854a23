#pragma once

#include <variant>

// In a namespace of their own: one shared library holds every screen's events.
namespace dashboard_screen {

/// Marks the page view as loaded.
struct EmitLoadedState
{
    bool operator==(const EmitLoadedState &) const = default;
};

using DashboardScreenEvent = std::variant<EmitLoadedState>;

} // namespace dashboard_screen
