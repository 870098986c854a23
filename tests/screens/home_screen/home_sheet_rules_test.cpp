/*
 * Calls the home sheet's rules directly, without a window or server, and compares what they
 * return. Rows built by item() go through actionFor and iconFor, while choiceFor and
 * predefinedFilters are read as they are. The last test pins the integer order of
 * HomePageSelection and the text of each kind, in both directions. The tests share no state, so
 * they can run in any order.
 */
#include "screens/home_screen/home_sheet_rules.h"

#include <gtest/gtest.h>

namespace {

using RecentKind = HomeSheetRules::RecentAction::Kind;

// Sets type, keys and name only. The other fields keep their defaults, so a case that depends on a
// project type, a URL or sprint support sets it on the returned row. The texts are read as
// Latin-1, so keep the literals plain ASCII.
RecentlyViewed item(const char *type, const char *keys, const char *name = "Item")
{
    RecentlyViewed row;
    row.itemType = QString::fromLatin1(type);
    row.itemKeys = QString::fromLatin1(keys);
    row.itemName = QString::fromLatin1(name);
    return row;
}

// One input row with the whole action expected for it. Empty members are checked too: a Nothing
// row must carry no screen, arguments or issue key, and an OpenIssue row must carry a key but no
// page.
struct RecentCase
{
    const char *name;
    RecentlyViewed item;
    RecentKind kind;
    QString screen;
    QVariantMap arguments;
    QString issueKey;
};

TEST(HomeSheetRules, EachRecentItemKindOpensItsView)
{
    RecentlyViewed discovery = item("project", "project=IDEA", "Ideas");
    // The project type picks the screen: with the same form of keys, product_discovery leads to
    // "jpd" and software to "project".
    discovery.projectType = QStringLiteral("product_discovery");
    discovery.projectID = 7;
    RecentlyViewed project = item("project", "project=TRL", "Trelliq");
    // projectID stays unset here, and the expected projectId is then the text "-1", not a number
    // as in the discovery case.
    project.projectType = QStringLiteral("software");
    RecentlyViewed board = item("board", "12", "Team");
    // Sprint support is what the expected type "scrum" stands on. The keys "12" must come out as
    // the number 12, while "twelve" gives Nothing.
    board.sprintSupportEnabled = true;
    RecentlyViewed dashboard = item("dashboard", "", "Ops");
    // A dashboard is opened by its URL, which comes back as viewUrl; its keys are empty here and
    // the action is still complete.
    dashboard.itemURL = QStringLiteral("https://jira.example/dash/1");

    // Keys are read differently by type. A filter's "10010" is wrapped into "filter = 10010", a
    // jql item's keys are passed on unchanged, and a project needs the "project=" marker:
    // "project=TRL" gives the key TRL, a bare "TRL" gives Nothing. A type without a rule, such as
    // "sprint", gives Nothing as well.
    const RecentCase cases[] = {
        {"filter", item("filter", "10010", "Mine"), RecentKind::SetHomeScreen, QStringLiteral("issueList"),
         {{QStringLiteral("title"), QStringLiteral("Mine")}, {QStringLiteral("jql"), QStringLiteral("filter = 10010")},
          {QStringLiteral("isHomePage"), true}},
         {}},
        {"discovery", discovery, RecentKind::SetHomeScreen, QStringLiteral("jpd"),
         {{QStringLiteral("projectId"), 7}, {QStringLiteral("title"), QStringLiteral("Ideas")}}, {}},
        {"project without id", project, RecentKind::SetHomeScreen, QStringLiteral("project"),
         {{QStringLiteral("projectId"), QStringLiteral("-1")}, {QStringLiteral("projectKey"), QStringLiteral("TRL")},
          {QStringLiteral("name"), QStringLiteral("Trelliq")}, {QStringLiteral("projectTypeKey"), QStringLiteral("software")}},
         {}},
        {"project without marker", item("project", "TRL"), RecentKind::Nothing, {}, {}, {}},
        {"jql", item("jql", "project = TRL", "Mine"), RecentKind::SetHomeScreen, QStringLiteral("issueList"),
         {{QStringLiteral("title"), QStringLiteral("Mine")}, {QStringLiteral("jql"), QStringLiteral("project = TRL")},
          {QStringLiteral("isHomePage"), true}},
         {}},
        {"issue", item("issue", "TRL-4"), RecentKind::OpenIssue, {}, {}, QStringLiteral("TRL-4")},
        {"support", item("support", "HELP-2"), RecentKind::OpenIssue, {}, {}, QStringLiteral("HELP-2")},
        {"board", board, RecentKind::SetHomeScreen, QStringLiteral("boardView"),
         {{QStringLiteral("boardId"), 12}, {QStringLiteral("name"), QStringLiteral("Team")},
          {QStringLiteral("isHomePage"), true}, {QStringLiteral("type"), QStringLiteral("scrum")}},
         {}},
        {"board without number", item("board", "twelve"), RecentKind::Nothing, {}, {}, {}},
        {"dashboard", dashboard, RecentKind::SetHomeScreen, QStringLiteral("dashboardWebView"),
         {{QStringLiteral("title"), QStringLiteral("Ops")}, {QStringLiteral("viewUrl"), QStringLiteral("https://jira.example/dash/1")}},
         {}},
        {"other", item("sprint", "3"), RecentKind::Nothing, {}, {}, {}},
    };
    for (const RecentCase &c : cases) {
        // Names the row in the message of a failed check below. The checks are EXPECTs, so one
        // wrong row does not hide the rows after it.
        SCOPED_TRACE(c.name);
        const HomeSheetRules::RecentAction action = HomeSheetRules::actionFor(c.item);
        EXPECT_EQ(action.kind, c.kind);
        EXPECT_EQ(action.page.screen, c.screen);
        EXPECT_EQ(action.page.arguments, c.arguments);
        EXPECT_EQ(action.issueKey, c.issueKey);
    }
}

TEST(HomeSheetRules, TwoRecentFiltersAreTwoListsAndTheWatchedJqlKeepsItsBlanks)
{
    // Both items have the same screen and the same title, "Item", and differ only in the filter
    // number. The identity must therefore depend on the query, or the second list would pass for
    // the first.
    EXPECT_NE(HomeSheetRules::actionFor(item("filter", "1")).page.identity,
              HomeSheetRules::actionFor(item("filter", "2")).page.identity);
    const auto &filters = HomeSheetRules::predefinedFilters();
    // Must stop the test on a mismatch, since at(3) below is out of range for a shorter list.
    ASSERT_EQ(filters.size(), 4);
    // The two blanks before "order" are part of the text. The home shell's flow test waits for
    // exactly this query after clicking predefinedFilter3, so the two change together.
    EXPECT_EQ(filters.at(3).jql, QStringLiteral("watcher = currentUser()  order by created DESC"));
    EXPECT_EQ(HomeSheetRules::choiceFor(HomePageSelection::Boards).storedText, QStringLiteral("boards"));
    EXPECT_EQ(HomeSheetRules::choiceFor(HomePageSelection::Boards).page.screen, QStringLiteral("boards"));
    EXPECT_EQ(HomeSheetRules::choiceFor(HomePageSelection::Tempo).storedText, QStringLiteral("tempoTimesheets"));
}

// Each row's picture: the choices' icons of the app's set, a recent item's by its type,
// an issue's own type icon from the site, the sheet's drawings where there is none.
TEST(HomeSheetRules, EachRowShowsThePictureOfItsKind)
{
    const std::pair<HomePageSelection, const char *> choices[] = {
        {HomePageSelection::Dashboards, "dashboardSVG"}, {HomePageSelection::Boards, "boardSVG"},
        {HomePageSelection::Projects, "projectsSVG"},     {HomePageSelection::Filters, "filtersSVG"},
        {HomePageSelection::AssetManagement, "bottomsheetAssets"}, {HomePageSelection::Tempo, "tempoSVGIcon"},
    };
    for (const auto &[kind, icon] : choices)
        EXPECT_EQ(HomeSheetRules::choiceFor(kind).icon, QLatin1String(icon)) << icon;

    RecentlyViewed issue = item("issue", "TRL-1");
    issue.itemIconURL = QStringLiteral("https://jira.example.com/images/icons/bug.svg");
    RecentlyViewed support = item("support", "SD-1");
    // The support item has a site icon as well, yet "headset" is expected: only an issue's own
    // icon URL is used. An issue without one, like TRL-2, falls back to "square".
    support.itemIconURL = QStringLiteral("https://jira.example.com/images/icons/request.png");
    using Icon = HomeSheetRules::RowIcon;
    // In each expected icon exactly one part is filled: first the name of a drawing, second the
    // URL of a site icon.
    const std::pair<RecentlyViewed, Icon> recents[] = {
        {issue, Icon{{}, QStringLiteral("https://jira.example.com/images/icons/bug.svg")}},
        {item("issue", "TRL-2"), Icon{QStringLiteral("square"), {}}},
        {support, Icon{QStringLiteral("headset"), {}}},
        {item("filter", "10"), Icon{QStringLiteral("filtersSVG"), {}}},
        {item("board", "3"), Icon{QStringLiteral("boardSVG"), {}}},
        {item("project", "project=TRL"), Icon{QStringLiteral("projectsSVG"), {}}},
        {item("dashboard", "7"), Icon{QStringLiteral("dashboardSVG"), {}}},
        {item("jql", "project = TRL"), Icon{QStringLiteral("square"), {}}},
    };
    // The type and keys are dereferenced for the failure message, which is valid because item()
    // sets both.
    for (const auto &[recent, icon] : recents)
        EXPECT_EQ(HomeSheetRules::iconFor(recent), icon) << recent.itemType->toStdString() << " " << recent.itemKeys->toStdString();
}

// Every home page kind, in its order, with the text it is stored under and its name.
TEST(HomePageSelection, EveryKindHasItsStoredTextAndReadsBackFromIt)
{
    // A row's position is the integer value expected of its kind, from Dynamic at 0 to ObjectsList
    // at 19. A kind inserted in the middle shifts all those after it and fails here. The stored
    // texts follow no single spelling, so none can be derived from the enumerator's name.
    const std::pair<HomePageSelection, const char *> kinds[] = {
        {HomePageSelection::Dynamic, "Dynamic"},          {HomePageSelection::Dashboards, "dashboards"},
        {HomePageSelection::Boards, "boards"},            {HomePageSelection::Projects, "projects"},
        {HomePageSelection::Filters, "filters"},          {HomePageSelection::AssignedToMe, "assignedToMe"},
        {HomePageSelection::ReportedByMe, "reportedByMe"}, {HomePageSelection::RecentlyViewed, "recentlyViewed"},
        {HomePageSelection::WatchedByMe, "watchedByMe"},  {HomePageSelection::SingleBoard, "SingleBoard"},
        {HomePageSelection::SingleBacklog, "SingleBacklog"}, {HomePageSelection::SingleDashboard, "SingleDashboard"},
        {HomePageSelection::SingleFilter, "SingleFilter"}, {HomePageSelection::SingleProject, "SingleProject"},
        {HomePageSelection::Jpd, "jpd"},                  {HomePageSelection::Jql, "JQL"},
        {HomePageSelection::Tempo, "tempoTimesheets"},    {HomePageSelection::AssetManagement, "assets"},
        {HomePageSelection::SingleSchema, "SingleSchema"}, {HomePageSelection::ObjectsList, "ObjectsList"},
    };
    int index = 0;
    for (const auto &[kind, stored] : kinds) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(int(kind), index++) << "the kinds keep their order";
        EXPECT_EQ(homePageSelectionKey(kind), QLatin1String(stored));
        EXPECT_EQ(homePageSelectionFromKey(QLatin1String(stored)), kind);
    }
    // toString gives a different text from the stored key: Jql is "HomePageSelection.Jql" here but
    // "JQL" in storage.
    EXPECT_EQ(toString(HomePageSelection::Jql), QStringLiteral("HomePageSelection.Jql"));
    EXPECT_EQ(toString(HomePageSelection::AssetManagement), QStringLiteral("HomePageSelection.AssetManagement"));
    // A text that matches no key yields nullopt rather than some default kind, so callers have to
    // handle that result.
    EXPECT_EQ(homePageSelectionFromKey(QStringLiteral("jql")), std::nullopt) << "stored texts compare with their case";
}

} // namespace
