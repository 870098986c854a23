/*
 * Checks, by comparing plain values, how a stored home page choice turns into a page, how tab
 * indexes map to pages, and how a stopwatch counts. The stored choices are rows of a table: each
 * row's JSON is parsed and handed to HomePages::fromSelection, and the resulting screen, arguments
 * and identity are compared with the row. Index mapping is checked in both directions for the
 * phone and the large layout, because the two number their tabs differently. Time comes from a
 * manual clock, so the stopwatch's hours pass without waiting.
 */
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_pages.h"
#include "screens/home_screen/issue_stopwatch.h"

#include "support/manual_clock.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace json = boost::json;

// Malformed text throws here instead of yielding an empty object, so a typo in a case cannot pass
// for an account with nothing stored.
json::object stored(const char *text)
{
    return json::parse(text).as_object();
}

struct FactoryCase
{
    // Becomes the suffix of the generated test's name through the lambda that ends the table, so
    // it must be unique and hold only characters that GoogleTest accepts in a name.
    const char *name;
    // The selection as JSON text, parsed anew for every call, so two builds of one case share no
    // parsed object.
    const char *stored;
    QString screen;
    QVariantMap arguments;
    /// Empty: a fresh identity each time.
    QString identity;
};

class HomePageFactoryTest : public ::testing::TestWithParam<FactoryCase>
{
};

TEST_P(HomePageFactoryTest, BuildsTheStoredKindsView)
{
    const FactoryCase &c = GetParam();
    const HomePage page = HomePages::fromSelection(stored(c.stored));
    EXPECT_EQ(page.screen, c.screen);
    EXPECT_EQ(page.arguments, c.arguments);
    // An identity that changes with each build has no value to put in the table. The same
    // selection is built a second time instead, and the two identities must differ.
    if (c.identity.isEmpty()) {
        EXPECT_NE(HomePages::fromSelection(stored(c.stored)).identity, page.identity) << "a fresh view each time";
    } else {
        EXPECT_EQ(page.identity, c.identity);
    }
}

// The schema after both layers of encoding are gone. The Schema case stores a JSON string that
// itself contains a quoted JSON string: the arguments hold the inner object text, while the
// expected identity keeps the quoted form behind the workspace id.
const QString kSchema = QStringLiteral(R"j({"id":"7","name":"IT"})j");
const QString kDefaultJql = QStringLiteral("assignee = currentUser() order by created DESC");

// Expected arguments of an issue list used as the home page; isHomePage is part of the comparison,
// so a list built without it fails.
QVariantMap list(const QString &title, const QString &jql)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("jql"), jql}, {QStringLiteral("isHomePage"), true}};
}

// The rows pin down differences that are easy to lose. "AsSeTs" is matched in any case, but
// "Boards" is not "boards" and falls through to an issue list titled "Boards". A project's id
// 10001 is expected as text, while board and "jpd" ids stay numbers. A saved filter is identified
// by its title, other lists by their JQL. For ObjectsList, the schema "null" and the empty
// objecttype add nothing to the identity, so "w1" and "a=1" give "w1a=1".
INSTANTIATE_TEST_SUITE_P(
    EachKind, HomePageFactoryTest,
    ::testing::Values(
        FactoryCase{"Nothing", "{}", QStringLiteral("issueList"), list(QStringLiteral("assignedToMe"), kDefaultJql),
                    kDefaultJql},
        FactoryCase{"Tempo", R"j({"homePageSelection":"tempoTimesheets"})j", QStringLiteral("tempoTimesheets"), {}, {}},
        FactoryCase{"Backlog", R"j({"homePageSelection":"SingleBacklog","boardId":12,"title":"Team"})j",
                    QStringLiteral("backlogView"),
                    {{QStringLiteral("boardId"), 12}, {QStringLiteral("name"), QStringLiteral("Team")},
                     {QStringLiteral("isHomePage"), true}},
                    {}},
        FactoryCase{"Schema", R"j({"homePageSelection":"SingleSchema","workspaceId":"w1","schema":"\"{\\\"id\\\":\\\"7\\\",\\\"name\\\":\\\"IT\\\"}\""})j",
                    QStringLiteral("objectTypesList"),
                    {{QStringLiteral("workspaceId"), QStringLiteral("w1")}, {QStringLiteral("schema"), kSchema}},
                    QStringLiteral("w1") + QStringLiteral(R"j("{\"id\":\"7\",\"name\":\"IT\"}")j")},
        FactoryCase{"ObjectsListSchemaNull",
                    R"j({"homePageSelection":"ObjectsList","workspaceId":"w1","schema":"null","objecttype":"","aql":"a=1","showBackButton":true})j",
                    QStringLiteral("objectsList"),
                    {{QStringLiteral("workspaceId"), QStringLiteral("w1")}, {QStringLiteral("schema"), QString()},
                     {QStringLiteral("objectType"), QString()}, {QStringLiteral("aql"), QStringLiteral("a=1")},
                     {QStringLiteral("showBackButton"), true}},
                    QStringLiteral("w1a=1")},
        FactoryCase{"AssetsAnyCase", R"j({"homePageSelection":"AsSeTs"})j", QStringLiteral("objectSchemaList"), {},
                    QStringLiteral("objectSchemaList")},
        FactoryCase{"Dashboard", R"j({"homePageSelection":"SingleDashboard","title":"Ops","viewUrl":"https://x/d/1"})j",
                    QStringLiteral("dashboardWebView"),
                    {{QStringLiteral("title"), QStringLiteral("Ops")}, {QStringLiteral("viewUrl"), QStringLiteral("https://x/d/1")}},
                    QStringLiteral("https://x/d/1")},
        FactoryCase{"ScrumBoard", R"j({"homePageSelection":"SingleBoard","boardId":3,"title":"B","sprintSupportEnabled":true})j",
                    QStringLiteral("boardView"),
                    {{QStringLiteral("boardId"), 3}, {QStringLiteral("name"), QStringLiteral("B")},
                     {QStringLiteral("isHomePage"), true}, {QStringLiteral("type"), QStringLiteral("scrum")}},
                    QStringLiteral("3")},
        FactoryCase{"KanbanBoard", R"j({"homePageSelection":"SingleBoard","boardId":4,"title":"K"})j",
                    QStringLiteral("boardView"),
                    {{QStringLiteral("boardId"), 4}, {QStringLiteral("name"), QStringLiteral("K")},
                     {QStringLiteral("isHomePage"), true}, {QStringLiteral("type"), QStringLiteral("kanban")}},
                    QStringLiteral("4")},
        FactoryCase{"Projects", R"j({"homePageSelection":"projects"})j", QStringLiteral("projects"), {},
                    QStringLiteral("projects")},
        FactoryCase{"Project",
                    R"j({"homePageSelection":"SingleProject","projectId":10001,"projectKey":"TRL","title":"Trelliq","projectTypeKey":"software"})j",
                    QStringLiteral("project"),
                    {{QStringLiteral("projectId"), QStringLiteral("10001")}, {QStringLiteral("projectKey"), QStringLiteral("TRL")},
                     {QStringLiteral("name"), QStringLiteral("Trelliq")}, {QStringLiteral("projectTypeKey"), QStringLiteral("software")}},
                    {}},
        FactoryCase{"Filters", R"j({"homePageSelection":"filters"})j", QStringLiteral("filters"), {}, QStringLiteral("filters")},
        FactoryCase{"Boards", R"j({"homePageSelection":"boards"})j", QStringLiteral("boards"), {}, QStringLiteral("boards")},
        FactoryCase{"Dashboards", R"j({"homePageSelection":"dashboards"})j", QStringLiteral("dashboards"), {},
                    QStringLiteral("dashboards")},
        FactoryCase{"ProductDiscovery", R"j({"homePageSelection":"jpd","projectId":5,"title":"Ideas"})j",
                    QStringLiteral("jpd"), {{QStringLiteral("projectId"), 5}, {QStringLiteral("title"), QStringLiteral("Ideas")}}, {}},
        FactoryCase{"SavedFilter", R"j({"homePageSelection":"SingleFilter","title":"Mine","jql":"filter = 10"})j",
                    QStringLiteral("issueList"), list(QStringLiteral("Mine"), QStringLiteral("filter = 10")), QStringLiteral("Mine")},
        FactoryCase{"OtherCaseOfBoardsIsAList", R"j({"homePageSelection":"Boards","jql":"project = TRL"})j",
                    QStringLiteral("issueList"), list(QStringLiteral("Boards"), QStringLiteral("project = TRL")),
                    QStringLiteral("project = TRL")},
        FactoryCase{"Unknown", R"j({"homePageSelection":"watchedByMe","jql":"watcher = currentUser()"})j",
                    QStringLiteral("issueList"), list(QStringLiteral("watchedByMe"), QStringLiteral("watcher = currentUser()")),
                    QStringLiteral("watcher = currentUser()")}),
    [](const ::testing::TestParamInfo<FactoryCase> &info) { return std::string(info.param.name); });

TEST(HomePageFactory, AStoredSchemaThatIsNotJsonFails)
{
    // Three ways to be unusable: broken JSON, valid JSON that is an array instead of an object,
    // and an object type that is not JSON. The table above shows that "null" and empty text are
    // accepted instead.
    for (const char *text : {R"j({"homePageSelection":"SingleSchema","schema":"{not json"})j",
                             R"j({"homePageSelection":"ObjectsList","schema":"\"[1]\""})j",
                             R"j({"homePageSelection":"ObjectsList","objecttype":"nope"})j"}) {
        SCOPED_TRACE(text);
        // The exact exception type matters: a mistake in the outer text would make stored() throw
        // Boost's own parse error, which is not an invalid_argument, so it cannot satisfy this
        // check.
        EXPECT_THROW(HomePages::fromSelection(stored(text)), std::invalid_argument);
    }
}

struct IndexCase
{
    int index;
    Pages phone;
    Pages large;
};

TEST(HomePageIndex, FollowsTheLayoutsTables)
{
    // The large layout has no tab for Create, so from index 2 on its pages sit one place earlier:
    // index 3 is Notifications on a phone and Settings on a large screen. Index 4 still gives
    // Settings there, and indexes outside the table's range, such as 5 and -1, give Home.
    const IndexCase cases[] = {
        {0, Pages::Home, Pages::Home},
        {1, Pages::AdvancedSearch, Pages::AdvancedSearch},
        {2, Pages::Create, Pages::Notifications},
        {3, Pages::Notifications, Pages::Settings},
        {4, Pages::Settings, Pages::Settings},
        {5, Pages::Home, Pages::Home},
        {-1, Pages::Home, Pages::Home},
    };
    for (const IndexCase &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(HomePageIndex::fromIndexToPage(c.index, false), c.phone);
        EXPECT_EQ(HomePageIndex::fromIndexToPage(c.index, true), c.large);
    }
    // Each pair is the phone index, then the large one. Create has no tab of its own on the large
    // layout and shares index 2 with Notifications, so going from page to index and back does not
    // return Create there.
    const std::pair<Pages, std::pair<int, int>> inverse[] = {
        {Pages::Home, {0, 0}},          {Pages::AdvancedSearch, {1, 1}}, {Pages::Create, {2, 2}},
        {Pages::Notifications, {3, 2}}, {Pages::Settings, {4, 3}},
    };
    for (const auto &[page, indices] : inverse) {
        EXPECT_EQ(HomePageIndex::fromPageToIndex(page, false), indices.first);
        EXPECT_EQ(HomePageIndex::fromPageToIndex(page, true), indices.second);
    }
}

TEST(HomePageIndex, PageViewEventsFollowTheOpenedPage)
{
    // The same index 2 must report a different page view on each layout, which is why the event is
    // derived from the page and not from the index.
    EXPECT_EQ(HomePageIndex::pageViewEvent(HomePageIndex::fromIndexToPage(2, false)), AnalyticsEventKey::createPage);
    EXPECT_EQ(HomePageIndex::pageViewEvent(HomePageIndex::fromIndexToPage(2, true)), AnalyticsEventKey::notificationPage);
    EXPECT_EQ(HomePageIndex::pageViewEvent(HomePageIndex::fromIndexToPage(3, true)), AnalyticsEventKey::settingsPage);
    EXPECT_EQ(HomePageIndex::fromName(QStringLiteral("Settings")), Pages::Settings);
    // Names match by exact case; a name that does not match falls back to Home instead of failing.
    EXPECT_EQ(HomePageIndex::fromName(QStringLiteral("settings")), Pages::Home);
}

TEST(IssueStopwatch, CountsOnTheClockAndKeepsItsTimeWhenStopped)
{
    ManualClock clock(1'000'000);
    IssueStopwatch stopwatch(clock, clock.nowMs());
    EXPECT_EQ(IssueStopwatch::format(stopwatch.elapsedMs()), QStringLiteral("00:00:00.00"));
    // 3,723,456 ms is 1 h, 2 min, 3 s and 456 ms. The hundredths are cut off, not rounded: 456 ms
    // shows as .45.
    clock.advanceMs(3'723'456);
    EXPECT_EQ(IssueStopwatch::format(stopwatch.elapsedMs()), QStringLiteral("01:02:03.45"));
    stopwatch.stop();
    // Another 100 hours pass after the stop, so a stopwatch that still read the clock would show a
    // far larger time.
    clock.advanceMs(360'000'000);
    EXPECT_FALSE(stopwatch.isRunning());
    EXPECT_EQ(IssueStopwatch::format(stopwatch.elapsedMs()), QStringLiteral("01:02:03.45"));
    // Hours neither wrap at 24 nor stop at two digits: 360,000,000 ms is exactly 100 hours.
    EXPECT_EQ(IssueStopwatch::format(360'000'000), QStringLiteral("100:00:00.00"));
    EXPECT_EQ(clock.pendingCount(), 0u) << "a stopwatch keeps no timer";
}

} // namespace
