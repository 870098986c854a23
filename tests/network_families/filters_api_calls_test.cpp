/*
 * Drives the filter and dashboard calls against a fake Jira site and checks two things: the
 * request each call sends, and what it makes of the answers. The saved state sits behind the
 * site's routes, so stars, edits and deletions made by one call show up in the next read. Tests
 * switch between Cloud and Data Center with setCloud where starring takes a different road, and
 * they replace a route with on() when they need a chosen answer.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/filters/dashboards_api_calls.h"
#include "network/extensions/filters/filters_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/filter_routes.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;
using namespace model;

namespace {

class FiltersApiCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        // The base set-up comes first because the routes are installed on its site.
        FamilySitesTest::SetUp();
        saved = fake_jira::FilterRoutes::install(*site);
    }

    FiltersApiCalls filters{api};
    DashboardsApiCalls dashboards{api};
    // Shared with the installed routes, so a test can change what the site serves, as the paging
    // test does with dashboardCount.
    std::shared_ptr<fake_jira::SavedFilters> saved;
};

TEST_P(FiltersApiCallsTest, EachCallSendsItsRequest)
{
    struct Case
    {
        const char *name;
        std::function<void(FiltersApiCallsTest &)> call;
        QByteArray cloudMethod;
        QByteArray cloudTarget;
        const char *cloudBody;
        // Left empty when Data Center takes the same request as Cloud; only the four starring and
        // unstarring rows fill these two.
        QByteArray dataCenterMethod = {};
        QByteArray dataCenterTarget = {};
    };
    const Case cases[] = {
        {"picker", [](auto &t) { await(t.filters.getFilters()); }, "GET", "/rest/gadget/1.0/pickers/filters", nullptr},
        {"favourites", [](auto &t) { await(t.filters.getFavFilters()); }, "GET", "/rest/api/2/filter/favourite", nullptr},
        {"one filter", [](auto &t) { await(t.filters.getFilterData("10000")); }, "GET", "/rest/api/2/filter/10000",
         nullptr},
        {"create", [](auto &t) { await(t.filters.createFilter("Mine", "assignee = currentUser()")); }, "POST",
         "/rest/api/2/filter", R"j({"name":"Mine","jql":"assignee = currentUser()","favourite":true})j"},
        {"edit", [](auto &t) { await(t.filters.editFilter("10001", {{"name", "Renamed"}, {"jql", "type = Bug"}})); },
         "PUT", "/rest/api/2/filter/10001", R"({"name":"Renamed","description":null,"jql":"type = Bug"})"},
        {"delete", [](auto &t) { await(t.filters.deleteFilter("10001")); }, "DELETE", "/rest/api/2/filter/10001", nullptr},
        {"star a filter", [](auto &t) { await(t.filters.addRemoveFilterToFavFilter(true, "10000")); }, "POST",
         "/rest/internal/2/favourites", R"({"entity":{"id":"10000","type":"filters"},"beforeEntityPosition":null})",
         "PUT", "/rest/api/1.0/filters/10000/favourite"},
        {"unstar a filter", [](auto &t) { await(t.filters.addRemoveFilterToFavFilter(false, "10000")); }, "DELETE",
         "/rest/internal/2/favourites/filters/10000", nullptr, "DELETE", "/rest/api/1.0/filters/10000/favourite"},
        {"dashboards", [](auto &t) { await(t.dashboards.getDashboards()); }, "GET", "/rest/api/2/dashboard", nullptr},
        {"favourite dashboards", [](auto &t) { await(t.dashboards.getFavDashboards()); }, "GET",
         "/rest/api/2/dashboard?filter=favourite", nullptr},
        {"star a dashboard", [](auto &t) { await(t.dashboards.makeDashboardFavorite(10002)); }, "POST",
         "/rest/internal/2/favourites", R"({"entity":{"id":"10002","type":"dashboards"},"beforeEntityPosition":null})",
         "PUT", "/rest/api/1.0/dashboards/10002/favourite"},
        {"unstar a dashboard", [](auto &t) { await(t.dashboards.removeDashboardFromFavorite(10002)); }, "DELETE",
         "/rest/internal/2/favourites/dashboards/10002", nullptr, "DELETE", "/rest/api/1.0/dashboards/10002/favourite"},
    };
    expectEachCallSends(cases, [this](const Case &c) { c.call(*this); }, [](const Case &c, bool cloud) {
        // An empty Data Center target marks a shared request. "one filter" gives GET
        // /rest/api/2/filter/10000 on both, while "star a filter" gives a POST with a body on
        // Cloud and a PUT with nullptr for the body on Data Center, so method, target and body
        // switch together.
        const bool same = cloud || c.dataCenterTarget.isEmpty();
        return ExpectedRequest{same ? c.cloudMethod : c.dataCenterMethod, same ? c.cloudTarget : c.dataCenterTarget,
                               same ? c.cloudBody : nullptr};
    });
}

TEST_P(FiltersApiCallsTest, FiltersRoundTrip)
{
    ASSERT_TRUE(await(filters.createFilter("Mine", "assignee = currentUser()"))->hasValue());
    const auto favourites = await(filters.getFavFilters());
    ASSERT_TRUE(favourites && favourites->hasValue()) << favourites->error().message.toStdString();
    // The site starts with one favourite, so the new filter makes two and comes last.
    ASSERT_EQ(favourites->value().size(), 2);
    EXPECT_EQ(favourites->value().at(0).owner->displayName, QStringLiteral("Demo User"));
    EXPECT_EQ(favourites->value().at(1).name, QStringLiteral("Mine"));

    // No jql is passed here, and the stored query must survive the edit.
    const auto changed = await(filters.editFilter("10001", {{"name", "Renamed"}, {"description", "Bugs"}}));
    ASSERT_TRUE(changed && changed->hasValue());
    EXPECT_EQ(changed->value().name, QStringLiteral("Renamed"));
    EXPECT_EQ(changed->value().jql, QStringLiteral("type = Bug AND created >= -7d"));

    // Starring uses different endpoints per deployment, but the flag is read back through the same
    // filter resource, so each pass shows that the write landed.
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        ASSERT_TRUE(await(filters.addRemoveFilterToFavFilter(true, "10001"))->hasValue());
        EXPECT_EQ(await(filters.getFilterData("10001"))->value().favourite, true);
        ASSERT_TRUE(await(filters.addRemoveFilterToFavFilter(false, "10001"))->hasValue());
        EXPECT_EQ(await(filters.getFilterData("10001"))->value().favourite, false);
    }

    ASSERT_TRUE(await(filters.deleteFilter("10001"))->hasValue());
    const auto gone = await(filters.getFilterData("10001"));
    ASSERT_TRUE(gone && gone->isError());
    // A refused read is an HTTP failure of the typed GET: 500, with the status in the description.
    EXPECT_EQ(gone->error().statusCode, 500);
    EXPECT_TRUE(gone->error().message.contains(QStringLiteral("400"))) << gone->error().message.toStdString();
}

TEST_P(FiltersApiCallsTest, PickerListIsReadFromTheFirstListItHolds)
{
    struct Case
    {
        const char *body;
        QList<QString> names;
    };
    // The first key that holds a list wins: "values" beats "results" in the second row, and a
    // "filters" that is text is passed over in the third. An entry that is no object, such as 7,
    // still yields a filter, only without a name, and an answer with no list at all gives an empty
    // result.
    const Case cases[] = {
        {R"({"filters":[{"id":"1","name":"A"},{"id":"2","name":"B"}]})", {"A", "B"}},
        {R"({"values":[{"id":"1","name":"V"}],"results":[{"id":"2","name":"R"}]})", {"V"}},
        {R"({"filters":"none","results":[{"id":"2","name":"R"},7]})", {"R", ""}},
        {R"({"total":0})", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        on(*site, QStringLiteral("/rest/gadget/1.0/pickers/filters"), Reply{200, c.body});
        const auto list = await(filters.getFilters());
        ASSERT_TRUE(list && list->hasValue());
        // Missing names are collected as empty text, so the nameless entry stays visible in the
        // comparison.
        QList<QString> names;
        for (const auto &filter : list->value())
            names.append(filter.name.value_or(QString()));
        EXPECT_EQ(names, c.names);
    }
}

TEST_P(FiltersApiCallsTest, DashboardListsFetchEveryPage)
{
    // 45 dashboards need three requests at twenty a page: the first carries no startAt, the third
    // starts at 40 and brings the last five.
    saved->dashboardCount = 45;
    const auto all = await(dashboards.getDashboards());
    ASSERT_TRUE(all && all->hasValue());
    ASSERT_EQ(all->value().size(), 45);
    EXPECT_EQ(all->value().last().name, QStringLiteral("Dashboard 45"));
    // Counted before the starring calls below, which would add requests of their own.
    ASSERT_EQ(site->requests().size(), 3);
    EXPECT_FALSE(site->requests().at(0).hasQueryItem(QStringLiteral("startAt")));
    EXPECT_EQ(site->requests().at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("40"));

    // Each pass removes its star again, so the next one also finds exactly one favourite.
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        ASSERT_TRUE(await(dashboards.makeDashboardFavorite(10007))->hasValue());
        const auto favourites = await(dashboards.getFavDashboards());
        ASSERT_TRUE(favourites && favourites->hasValue());
        ASSERT_EQ(favourites->value().size(), 1);
        EXPECT_EQ(favourites->value().at(0).id, QStringLiteral("10007"));
        ASSERT_TRUE(await(dashboards.removeDashboardFromFavorite(10007))->hasValue());
        EXPECT_TRUE(await(dashboards.getFavDashboards())->value().isEmpty());
    }

    // Comes last because this reply replaces the dashboard route for the rest of the test.
    on(*site, QStringLiteral("/rest/api/2/dashboard"), Reply{401, R"({"errorMessages":["Log in first"]})"});
    const auto refused = await(dashboards.getDashboards());
    ASSERT_TRUE(refused && refused->isError());
    EXPECT_FALSE(refused->error().message.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothSites, FiltersApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace
