#pragma once

#include <QString>

#include <optional>

/// The home pages a user can choose, in this order.
enum class HomePageSelection {
    Dynamic,
    Dashboards,
    Boards,
    Projects,
    Filters,
    AssignedToMe,
    ReportedByMe,
    RecentlyViewed,
    WatchedByMe,
    SingleBoard,
    SingleBacklog,
    SingleDashboard,
    SingleFilter,
    SingleProject,
    Jpd,
    Jql,
    Tempo,
    AssetManagement,
    SingleSchema,
    ObjectsList,
};

/// The key text stored for a value ("Dynamic", "dashboards", ..., "tempoTimesheets", "assets", ...).
QString homePageSelectionKey(HomePageSelection selection);
/// The value whose key is `key`, or nothing.
std::optional<HomePageSelection> homePageSelectionFromKey(const QString &key);
/// "HomePageSelection." and the value's name.
QString toString(HomePageSelection selection);
