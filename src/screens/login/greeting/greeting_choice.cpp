#include "screens/login/greeting/greeting_choice.h"

QList<GreetingChoice> GreetingChoice::offered(bool isCloud, const ConfigModel &brand)
{
    QList<GreetingChoice> choices{
        {QStringLiteral("dashboards"), QStringLiteral("Dashboards"), QStringLiteral("dashboardSVG"),
         AnalyticsEventKey::greetingPageDashboard, HomePageSelection::Dashboards},
        {QStringLiteral("boards"), QStringLiteral("Boards"), QStringLiteral("boardSVG"),
         AnalyticsEventKey::greetingPageBoards, HomePageSelection::Boards},
        {QStringLiteral("projects"), QStringLiteral("Projects"), QStringLiteral("projectsSVG"),
         AnalyticsEventKey::greetingPageProjects, HomePageSelection::Projects},
        {QStringLiteral("filters"), QStringLiteral("Filters"), QStringLiteral("filtersSVG"),
         AnalyticsEventKey::greetingPageFilters, HomePageSelection::Filters},
    };
    if (isCloud && brand.showAssets)
        choices.append({QStringLiteral("assets"), QStringLiteral("Assets"), QStringLiteral("bottomsheetAssets"),
                        AnalyticsEventKey::greetingPageAssets, HomePageSelection::AssetManagement});
    if (brand.showTempo)
        choices.append({QStringLiteral("tempo"), QStringLiteral("Tempo"), QStringLiteral("tempoSVGIcon"),
                        AnalyticsEventKey::greetingPageTempo, HomePageSelection::Tempo});
    return choices;
}

GreetingChoice GreetingChoice::skip()
{
    return {QStringLiteral("skip"), QStringLiteral("Skip"), QString(), AnalyticsEventKey::greetingPageSkip,
            HomePageSelection::AssignedToMe};
}
