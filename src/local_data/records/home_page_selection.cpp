/*
 * Translates home-page choices to their stored key and their printed name, and finds a choice
 * again from its key. One constant table serves both directions: going from a value uses its enum
 * position as an index, while going from a key scans the entries.
 */
#include "local_data/records/home_page_selection.h"

#include <array>

namespace {
struct Names
{
    // Read when searching by key; lookup by index ignores it, so a misplaced entry would give one
    // value another's texts.
    HomePageSelection value;
    const char *key;
    const char *name;
};

// In the order of the values: a value's names are found by its index.
constexpr std::array<Names, 20> kNames{{
    {HomePageSelection::Dynamic, "Dynamic", "Dynamic"},
    {HomePageSelection::Dashboards, "dashboards", "Dashboards"},
    {HomePageSelection::Boards, "boards", "Boards"},
    {HomePageSelection::Projects, "projects", "Projects"},
    {HomePageSelection::Filters, "filters", "Filters"},
    {HomePageSelection::AssignedToMe, "assignedToMe", "AssignedToMe"},
    {HomePageSelection::ReportedByMe, "reportedByMe", "ReportedByMe"},
    {HomePageSelection::RecentlyViewed, "recentlyViewed", "RecentlyViewed"},
    {HomePageSelection::WatchedByMe, "watchedByMe", "WatchedByMe"},
    {HomePageSelection::SingleBoard, "SingleBoard", "SingleBoard"},
    {HomePageSelection::SingleBacklog, "SingleBacklog", "SingleBacklog"},
    {HomePageSelection::SingleDashboard, "SingleDashboard", "SingleDashboard"},
    {HomePageSelection::SingleFilter, "SingleFilter", "SingleFilter"},
    {HomePageSelection::SingleProject, "SingleProject", "SingleProject"},
    {HomePageSelection::Jpd, "jpd", "Jpd"},
    {HomePageSelection::Jql, "JQL", "Jql"},
    {HomePageSelection::Tempo, "tempoTimesheets", "Tempo"},
    {HomePageSelection::AssetManagement, "assets", "AssetManagement"},
    {HomePageSelection::SingleSchema, "SingleSchema", "SingleSchema"},
    {HomePageSelection::ObjectsList, "ObjectsList", "ObjectsList"},
}};

// AssignedToMe, for example, is enumerator 5 and so takes entry 5, with key "assignedToMe". The
// index is unchecked: the argument must be a declared enumerator.
const Names &namesOf(HomePageSelection selection)
{
    return kNames[static_cast<size_t>(selection)];
}
} // namespace

QString homePageSelectionKey(HomePageSelection selection)
{
    return QString::fromLatin1(namesOf(selection).key);
}

std::optional<HomePageSelection> homePageSelectionFromKey(const QString &key)
{
    // The comparison is case-sensitive: "JQL" gives Jql, while "jql" matches no entry and gives
    // nothing.
    for (const Names &names : kNames)
        if (key == QLatin1String(names.key))
            return names.value;
    return std::nullopt;
}

QString toString(HomePageSelection selection)
{
    return QStringLiteral("HomePageSelection.") + QString::fromLatin1(namesOf(selection).name);
}
