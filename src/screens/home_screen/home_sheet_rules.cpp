/*
 * Maps the sheet's rows to data: queries for the fixed filters, page and icon for each home page
 * choice, and icon and action for a recent item. Nothing here navigates or stores;
 * HomeSheetController reads the results and carries them out. Recent items are told apart by their
 * itemType text, and that type also decides how itemKeys is read. An item that can't be used gives
 * an action of kind Nothing rather than an error.
 */
#include "screens/home_screen/home_sheet_rules.h"

namespace {

// Turns a missing value into empty text, so the type comparisons below simply fail for it.
QString textOf(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

// Both kinds open the issue details; iconFor() still tells them apart.
bool isIssueKind(const RecentlyViewed &item)
{
    const QString type = textOf(item.itemType);
    return type == QLatin1String("issue") || type == QLatin1String("support");
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold references into it.
// The order is the row order that tapPredefinedFilter() indexes.
const QList<HomeSheetRules::PredefinedFilter> &HomeSheetRules::predefinedFilters()
{
    static const QList<PredefinedFilter> filters{
        {QStringLiteral("assignedToMe"), QStringLiteral("Assigned To Me"), HomePages::assignedToMeJql,
         AnalyticsEventKey::assignToMeBottomSheetButton},
        {QStringLiteral("reportedByMe"), QStringLiteral("Reported By Me"),
         QStringLiteral("reporter = currentUser() order by created DESC"), AnalyticsEventKey::reportedByMeBottomSheetButton},
        {QStringLiteral("recentlyViewed"), QStringLiteral("Recently Viewed"),
         QStringLiteral("issuekey in issueHistory() order by lastViewed DESC"),
         AnalyticsEventKey::recentlyViewedByMeBottomSheetButton},
        // Two blanks before "order", as Jira's own filter has them.
        {QStringLiteral("watchedByMe"), QStringLiteral("Watched By Me"),
         QStringLiteral("watcher = currentUser()  order by created DESC"), AnalyticsEventKey::watchedByMeBottomSheetButton},
    };
    return filters;
}

// The stored text is the kind's own key in each case, the default one included. A new kind needs
// its own case here, or its row would open the assigned-to-me list without an icon.
HomeSheetRules::Choice HomeSheetRules::choiceFor(HomePageSelection kind)
{
    using namespace HomePageScreens;
    const QString stored = homePageSelectionKey(kind);
    switch (kind) {
    case HomePageSelection::Dashboards:
        return {stored, AnalyticsEventKey::dashboardsBottomSheetButton, {dashboards, {}, dashboards}, QStringLiteral("dashboardSVG")};
    case HomePageSelection::Boards:
        return {stored, AnalyticsEventKey::boardsBottomSheetButton, {boards, {}, boards}, QStringLiteral("boardSVG")};
    case HomePageSelection::Projects:
        return {stored, AnalyticsEventKey::projectBottomSheetButton, {projects, {}, projects}, QStringLiteral("projectsSVG")};
    case HomePageSelection::Filters:
        return {stored, AnalyticsEventKey::filterBottomSheetButton, {filters, {}, filters}, QStringLiteral("filtersSVG")};
    case HomePageSelection::AssetManagement:
        return {stored, AnalyticsEventKey::assetsBottomSheetButton, {objectSchemaList, {}, objectSchemaList},
                QStringLiteral("bottomsheetAssets")};
    case HomePageSelection::Tempo:
        return {stored, AnalyticsEventKey::tempo, HomePages::fresh(tempoTimesheets), QStringLiteral("tempoSVGIcon")};
    default: break; // the sheet offers no other kind; it stands for the default list
    }
    return {stored, AnalyticsEventKey::assignToMeBottomSheetButton,
            HomePages::issueList(QStringLiteral("assignedToMe"), HomePages::assignedToMeJql, HomePages::assignedToMeJql),
            {}};
}

// Fills either the name or the url, not both. An issue without an icon address falls through to
// "square", as do "jql" items and unknown types.
HomeSheetRules::RowIcon HomeSheetRules::iconFor(const RecentlyViewed &item)
{
    const QString type = textOf(item.itemType);
    if (type == QLatin1String("filter"))
        return {QStringLiteral("filtersSVG"), {}};
    if (type == QLatin1String("support"))
        return {QStringLiteral("headset"), {}};
    if (type == QLatin1String("board"))
        return {QStringLiteral("boardSVG"), {}};
    if (type == QLatin1String("project"))
        return {QStringLiteral("projectsSVG"), {}};
    if (type == QLatin1String("dashboard"))
        return {QStringLiteral("dashboardSVG"), {}};
    // An issue's own type icon, loaded from the site with the account's header.
    if (type == QLatin1String("issue") && !textOf(item.itemIconURL).isEmpty())
        return {{}, textOf(item.itemIconURL)};
    return {QStringLiteral("square"), {}};
}

// What itemKeys holds depends on the type: a filter's reference, text containing "project=", a
// whole query, an issue key or a board number. Dashboards use itemURL instead.
HomeSheetRules::RecentAction HomeSheetRules::actionFor(const RecentlyViewed &item)
{
    using Kind = RecentAction::Kind;
    const QString type = textOf(item.itemType);
    const QString name = textOf(item.itemName);
    const QString keys = textOf(item.itemKeys);
    if (type == QLatin1String("filter")) {
        // The keys are appended as they are: "10010" gives "filter = 10010".
        const QString jql = QStringLiteral("filter = ") + keys;
        return {Kind::SetHomeScreen, HomePages::issueList(name, jql, jql), {}};
    }
    if (type == QLatin1String("project")) {
        // Tested before the "project=" search because this page needs only the id and the title,
        // so such a project opens even when its keys lack that marker.
        if (textOf(item.projectType) == QLatin1String("product_discovery"))
            return {Kind::SetHomeScreen,
                    HomePages::fresh(HomePageScreens::productDiscovery,
                                     {{QStringLiteral("projectId"), item.projectID.value_or(-1)},
                                      {QStringLiteral("title"), name}}),
                    {}};
        // The project key is everything after the first "project=", which is 8 characters long: in
        // "project=ABC" the marker is at 0 and mid(8) gives "ABC". Without the marker there is no
        // key to open, so the tap does nothing.
        const qsizetype marker = keys.indexOf(QLatin1String("project="));
        if (marker < 0)
            return {};
        return {Kind::SetHomeScreen,
                HomePages::fresh(HomePageScreens::project,
                                 {{QStringLiteral("projectId"), QString::number(item.projectID.value_or(-1))},
                                  {QStringLiteral("projectKey"), keys.mid(marker + 8)},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("projectTypeKey"), textOf(item.projectType)}}),
                {}};
    }
    // Here the keys are the query itself and go in unchanged.
    if (type == QLatin1String("jql"))
        return {Kind::SetHomeScreen, HomePages::issueList(name, keys, keys), {}};
    if (isIssueKind(item))
        return {Kind::OpenIssue, {}, keys};
    if (type == QLatin1String("board")) {
        bool isNumber = false;
        // toLongLong() returns 0 for text that is not a number, so the flag is what keeps such an
        // item from opening board 0.
        const qint64 id = keys.toLongLong(&isNumber);
        if (!isNumber)
            return {};
        // A board whose sprint support is unknown counts as "kanban"; only a stored true gives
        // "scrum".
        return {Kind::SetHomeScreen,
                HomePages::fresh(HomePageScreens::boardView,
                                 {{QStringLiteral("boardId"), id},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("isHomePage"), true},
                                  {QStringLiteral("type"), item.sprintSupportEnabled.value_or(false)
                                                               ? QStringLiteral("scrum")
                                                               : QStringLiteral("kanban")}}),
                {}};
    }
    if (type == QLatin1String("dashboard"))
        return {Kind::SetHomeScreen,
                HomePages::fresh(HomePageScreens::dashboardWebView,
                                 {{QStringLiteral("title"), name}, {QStringLiteral("viewUrl"), textOf(item.itemURL)}}),
                {}};
    // Reached for a missing or unknown type; the empty action has kind Nothing.
    return {};
}
