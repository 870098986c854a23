#include "local_data/records/home_page_selection.h"

#include <array>

namespace {
struct Names
{
    HomePageSelection value;
    const char *key;
    const char *name;
};

constexpr std::array<Names, 7> kNames{{
    {HomePageSelection::Dashboards, "dashboards", "Dashboards"},
    {HomePageSelection::Boards, "boards", "Boards"},
    {HomePageSelection::Projects, "projects", "Projects"},
    {HomePageSelection::Filters, "filters", "Filters"},
    {HomePageSelection::AssignedToMe, "assignedToMe", "AssignedToMe"},
    {HomePageSelection::Tempo, "tempoTimesheets", "Tempo"},
    {HomePageSelection::AssetManagement, "assets", "AssetManagement"},
}};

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
    for (const Names &names : kNames)
        if (key == QLatin1String(names.key))
            return names.value;
    return std::nullopt;
}

QString toString(HomePageSelection selection)
{
    return QStringLiteral("HomePageSelection.") + QString::fromLatin1(namesOf(selection).name);
}
