/*
 * Checks the dashboard list from its pure list functions up to the screen adapter, with both
 * deployments played by a fake Jira. Taps, searches and refreshes enter through the adapter, run
 * as tasks in the bloc and come back as changed states, which the fixture logs by kind and
 * flattens into short text rows. Work is queued, so the tests wait for a visible effect before
 * they compare rows. Held answers and injected faults let them choose when a request finishes or
 * whether it fails. The adapter refers to services that refer to the bloc, hence it is always
 * dropped first.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "screens/dashboard_list_screen/bloc/dashboard_list_bloc.h"
#include "screens/dashboard_list_screen/bloc/dashboard_lists.h"
#include "screens/dashboard_list_screen/dashboard_list_services.h"
#include "screens/dashboard_list_screen/view/dashboard_list_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/saved_filters.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"
#include "support/recording_analytics.h"

#include <QPointer>

#include <optional>

// Rows read as text in a failure's message.
void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

using testing_support::waitUntil;

namespace {

model::DashboardsModel named(const char *id, const char *name)
{
    model::DashboardsModel dashboard;
    dashboard.id = QString::fromLatin1(id);
    dashboard.name = QString::fromLatin1(name);
    return dashboard;
}

QStringList namesOf(const QList<model::DashboardsModel> &dashboards)
{
    QStringList names;
    for (const model::DashboardsModel &dashboard : dashboards)
        names << dashboard.name.value_or(QStringLiteral("<none>"));
    return names;
}

TEST(DashboardLists, SearchesTrimmedLowerCaseNamesAndMovesByIdOnly)
{
    // The fourth dashboard has neither id nor name, which checks that searching, filtering and
    // moving cope with absent values.
    const QList<model::DashboardsModel> all{named("1", "Team Board"), named("2", "Ops"), named("3", "my TEAM"),
                                            {std::nullopt, std::nullopt, {}, {}, {}}};
    // Spaces and tabs at both ends go and the rest is lower-cased. The views below are given text
    // that is already in this form.
    EXPECT_EQ(dashboard_lists::normalised(QStringLiteral("  TeAm \t")), QStringLiteral("team"));
    EXPECT_EQ(namesOf(dashboard_lists::view(all, QStringLiteral("team"))), (QStringList{"Team Board", "my TEAM"}));
    EXPECT_EQ(dashboard_lists::view(all, QString()).size(), 4) << "no search keeps every dashboard, unnamed ones too";
    EXPECT_TRUE(dashboard_lists::view(all, QStringLiteral("zzz")).isEmpty());

    // The favourites list may carry other fields than the full list: the id decides.
    model::DashboardsModel starredOps = named("2", "Ops");
    starredOps.isFavourite = true;
    // The starred copy differs from the listed one in its favourite flag, yet "Ops" is removed
    // because both have id 2. The dashboard without an id stays.
    EXPECT_EQ(namesOf(dashboard_lists::withoutFavourites(all, {starredOps})),
              (QStringList{"Team Board", "my TEAM", "<none>"}));

    QList<model::DashboardsModel> from = all;
    QList<model::DashboardsModel> to{named("9", "Nine")};
    // Both lists are changed in place: "my TEAM" leaves the four in the source, making three, and
    // lands ahead of "Nine" in the target.
    EXPECT_TRUE(dashboard_lists::moveToFront(from, to, QStringLiteral("3")));
    EXPECT_EQ(namesOf(to), (QStringList{"my TEAM", "Nine"}));
    EXPECT_EQ(from.size(), 3);
    EXPECT_FALSE(dashboard_lists::moveToFront(from, to, QStringLiteral("3"))) << "gone from the list it leaves";
    // A move that finds no such id returns false and leaves the target at two, so repeating it
    // cannot add a duplicate.
    EXPECT_EQ(to.size(), 2);
}

// The dashboard list's component and screen on the fake Jira of each deployment.
class DashboardListTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<DashboardListBloc>(*api);
        analytics.configure({&recorded});
        // The callbacks stand in for the app around the screen: each writes to a fixture member
        // that the tests read afterwards. The user id is fixed at 7, and the text lookup returns
        // the English wording, which is why headings can be compared literally.
        services.emplace(DashboardListServices{
            *bloc, analytics, clock, [] { return std::optional<qint64>(7); },
            [this](RecentlyViewed item) { recents << item; },
            [this](QString title, QString viewUrl) -> QCoro::Task<> {
                homePages << title + u'|' + viewUrl;
                co_return;
            },
            [this](const HomePage &page) { shown << page; }, [this] { ++homeSheets; }, [this] { return rightToLeft; },
            [](const QString &, const QString &english) { return english; }});
    }

    void TearDown() override
    {
        // The adapter works through the services on the bloc, so it has to be gone before the bloc
        // is.
        adapter.reset();
        // The guarded pointer turns null when the object is really destroyed. Releasing the owner
        // may not destroy it at once, so the wait below keeps the rest of the fixture alive until
        // then.
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    DashboardListAdapter &open()
    {
        adapter.emplace(*services);
        // Connected before the start so that no change is missed. The adapter is also the context
        // object, so the connection ends with it and a second call to this method does not log
        // twice.
        QObject::connect(&*adapter, &BlocAdapter::changed, &*adapter, [this] {
            kinds << adapter->kind();
            // The busy state can pass between two polls, so its rows are copied the moment it is
            // announced.
            if (adapter->kind() == u"AddRemoveFavorite")
                busyRows = rows();
        });
        // Looking just at kinds logged from here on keeps a loading state of an earlier screen
        // from satisfying the wait.
        const qsizetype before = kinds.size();
        adapter->start();
        // The load is queued: the screen first shows what the component last showed.
        EXPECT_TRUE(waitUntil([&] { return kinds.mid(before).contains(QStringLiteral("DashboardListLoading")); }));
        EXPECT_TRUE(settle());
        return *adapter;
    }

    // Settled means that no task runs in the bloc and that the screen shows neither loading nor a
    // star in progress. It can already be true before a queued event has begun, so wait for some
    // effect of the action first.
    bool settle()
    {
        return waitUntil([&] {
            return bloc->runningCount() == 0 && adapter->kind() != u"DashboardListLoading" &&
                   adapter->kind() != u"AddRemoveFavorite";
        });
    }

    /// The shown rows as "section:name", a busy one marked with "*", a favourite's star with "+".
    QStringList rows() const
    {
        QStringList shown;
        // Reads the same nested data the view is given. For example, a starred row that is still
        // busy comes out as "favorites:Dashboard 3*+".
        for (const QVariant &section : adapter->data().value(QStringLiteral("sections")).toList()) {
            const QVariantMap map = section.toMap();
            for (const QVariant &row : map.value(QStringLiteral("rows")).toList()) {
                const QVariantMap r = row.toMap();
                shown << map.value(QStringLiteral("name")).toString() + u':' + r.value(QStringLiteral("name")).toString() +
                             (r.value(QStringLiteral("busy")).toBool() ? QStringLiteral("*") : QString()) +
                             (r.value(QStringLiteral("favourite")).toBool() ? QStringLiteral("+") : QString());
            }
        }
        return shown;
    }

    QStringList headings() const
    {
        QStringList titles;
        for (const QVariant &section : adapter->data().value(QStringLiteral("sections")).toList())
            titles << section.toMap().value(QStringLiteral("title")).toString();
        return titles;
    }

    // A live reference into the fake site's seed for the demo user. Changing it alters what the
    // next load returns, and a star that reaches the site shows up in it.
    QSet<QString> &starred() { return jira->seed()->savedFilters->favouriteDashboards[QStringLiteral("demo")]; }
    // Cloud has one address for all dashboards and names the one meant in the request body, so the
    // id is ignored there. Data Center puts the id in the path.
    QString starPath(const char *id) const
    {
        return cloud() ? QStringLiteral("/rest/internal/2/favourites")
                       : QStringLiteral("/rest/api/1.0/dashboards/%1/favourite").arg(QLatin1String(id));
    }
    qsizetype starRequests() const
    {
        qsizetype count = 0;
        // Adds one for each request that sets or removes a star. Reads are left out by the method
        // check, so loading the favourites never raises the count.
        for (const fake_jira::RecordedRequest &request : jira->requests())
            count += request.path.contains(u"favourite") && request.method != "GET";
        return count;
    }

    ManualClock clock{5'000};
    BlocPtr<DashboardListBloc> bloc;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    std::optional<DashboardListServices> services;
    std::optional<DashboardListAdapter> adapter;
    QList<RecentlyViewed> recents;
    QStringList homePages;
    QList<HomePage> shown;
    int homeSheets = 0;
    bool rightToLeft = false;
    QStringList kinds;
    // Rows as they stood at the latest busy state; stays empty until a star has been announced.
    QStringList busyRows;
};

TEST_P(DashboardListTest, AFavouriteIsListedOnlyAmongTheFavourites)
{
    // Starred at the site before the screen opens, so the first load already brings it as a
    // favourite.
    starred().insert(QStringLiteral("10002"));
    DashboardListAdapter &list = open();
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_dashboard_list_page")});
    EXPECT_EQ(list.kind(), QStringLiteral("DashboardListLoaded"));
    // Dashboard 2 is part of the full list as well, but must appear once, under the favourites.
    EXPECT_EQ(rows(), (QStringList{"favorites:Dashboard 2+", "others:Dashboard 1", "others:Dashboard 3"}));
    EXPECT_EQ(headings(), (QStringList{"Favorites", "All Dashboards"}));
    EXPECT_FALSE(list.data().value(QStringLiteral("alignRight")).toBool());
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/dashboard")).size(), 2) << "the full list and the favourites";

    // Every dashboard a favourite: no "All Dashboards"; in a right-to-left language the headings go right.
    starred() = {QStringLiteral("10001"), QStringLiteral("10002"), QStringLiteral("10003")};
    rightToLeft = true;
    // The seed changed behind the screen's back, so a new load is needed to show it.
    list.refresh();
    ASSERT_TRUE(waitUntil([&] {
        return rows() == QStringList{"favorites:Dashboard 1+", "favorites:Dashboard 2+", "favorites:Dashboard 3+"};
    }));
    EXPECT_EQ(headings(), QStringList{QStringLiteral("Favorites")});
    EXPECT_TRUE(list.data().value(QStringLiteral("alignRight")).toBool());

    list.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);
}

TEST_P(DashboardListTest, SearchesNamesAndBlanksAreNoSearch)
{
    DashboardListAdapter &list = open();
    EXPECT_EQ(headings(), QStringList{QStringLiteral("All Dashboards")}) << "no favourites, no favourites heading";
    list.searchOpened();
    EXPECT_EQ(recorded.names().last(), QStringLiteral("trelliq_top_navigation_search_button"));
    // Drops the kinds logged while opening, so the comparison below sees just those of the search.
    kinds.clear();
    // Trimmed and lower-cased this becomes "dashboard 3", which matches a single name.
    list.searchChanged(QStringLiteral("  DASHBOARD 3 "));
    ASSERT_TRUE(waitUntil([&] { return rows() == QStringList{"others:Dashboard 3"}; })) << rows().join(u'|').toStdString();
    // A search passes through the loading state as well, although it filters lists that are
    // already in memory.
    EXPECT_EQ(kinds, (QStringList{"DashboardListLoading", "DashboardListLoaded"}));
    list.searchChanged(QStringLiteral("   "));
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 3; }));
    list.searchChanged(QStringLiteral("nothing like it"));
    // A search without a match ends in the same empty state, with the same text, as a site without
    // dashboards.
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"DashboardListEmpty"; }));
    EXPECT_EQ(list.data().value(QStringLiteral("text")).toString(), QStringLiteral("There are no dashboards at the moment."));
    list.searchClosed();
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 3; }));
    // The two requests are those of the first load; four searches and closing the field added
    // none.
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/dashboard")).size(), 2) << "a search asks the site nothing";
}

TEST_P(DashboardListTest, AStarDuringASearchShowsTheFilteredListsAndPutsTheDashboardFirst)
{
    starred().insert(QStringLiteral("10001"));
    DashboardListAdapter &list = open();
    // This text matches all three names. The narrower "3" that follows has to replace it, not
    // filter on top of it.
    list.searchChanged(QStringLiteral("dashboard"));
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"DashboardListLoaded"; }));
    list.searchChanged(QStringLiteral("3"));
    ASSERT_TRUE(waitUntil([&] { return rows() == QStringList{"others:Dashboard 3"}; }));
    // The index counts the rows on view. Row 0 is Dashboard 3 here, while without the search it
    // would be Dashboard 2, as Dashboard 1 sits among the favourites.
    list.tapStar(QStringLiteral("others"), 0);
    // The star is queued, so settling at once could succeed before it starts. A busy row proves
    // that it did.
    ASSERT_TRUE(waitUntil([&] { return !busyRows.isEmpty(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(busyRows, QStringList{"others:Dashboard 3*"});
    EXPECT_EQ(rows(), QStringList{"favorites:Dashboard 3+"}) << "the search still applies";
    EXPECT_TRUE(starred().contains(QStringLiteral("10003")));
    if (cloud()) {
        const auto posted = jira->requestsTo(QStringLiteral("/rest/internal/2/favourites"));
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(bodyOf(posted.first()), boost::json::parse(R"({"entity":{"id":"10003","type":"dashboards"},"beforeEntityPosition":null})"));
    } else {
        EXPECT_EQ(jira->requestsTo(starPath("10003")).size(), 1);
    }
    list.searchClosed();
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 3; }));
    // Closing the search reveals the order kept beneath it: the newly starred Dashboard 3 stands
    // ahead of Dashboard 1, which was a favourite before.
    EXPECT_EQ(rows(), (QStringList{"favorites:Dashboard 3+", "favorites:Dashboard 1+", "others:Dashboard 2"}));

    // Unstarring the last favourites: the dashboard heads the other list.
    list.tapStar(QStringLiteral("favorites"), 1);
    ASSERT_TRUE(waitUntil([&] { return !starred().contains(QStringLiteral("10001")); }));
    // The site's set changes before its answer reaches the bloc, so the rows are not ready until
    // the bloc has settled.
    ASSERT_TRUE(settle());
    list.tapStar(QStringLiteral("favorites"), 0);
    ASSERT_TRUE(waitUntil([&] { return starred().isEmpty(); }));
    ASSERT_TRUE(settle());
    // Each unstarred dashboard goes to the front: first 1 ahead of 2, then 3 ahead of both, giving
    // 3, 1, 2.
    EXPECT_EQ(rows(), (QStringList{"others:Dashboard 3", "others:Dashboard 1", "others:Dashboard 2"}));
    EXPECT_EQ(headings(), QStringList{QStringLiteral("All Dashboards")});
}

TEST_P(DashboardListTest, ASecondStarWhileTheFirstIsOnItsWaySendsNothing)
{
    DashboardListAdapter &list = open();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The hold keeps the answer back while the request itself arrives. On Data Center the path is
    // written with "{id}" so that it covers the stars of both dashboards used below.
    jira->addFault(cloud() ? "POST" : "PUT", cloud() ? starPath("") : QStringLiteral("/rest/api/1.0/dashboards/{id}/favourite"),
                   fake_jira::Fault::normal().heldBy(hold));
    list.tapStar(QStringLiteral("others"), 1);
    // One held answer means the first star has reached the site and is still unanswered, which is
    // the moment the second tap needs.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_EQ(rows(), (QStringList{"others:Dashboard 1", "others:Dashboard 2*", "others:Dashboard 3"})) << "only its row is busy";
    // The busy row's star is the same dashboard; another row's star still works.
    list.tapStar(QStringLiteral("others"), 1);
    list.tapStar(QStringLiteral("others"), 0);
    // Two held answers are the stars of Dashboard 2 and Dashboard 1; the repeated tap on Dashboard
    // 2 is not among them.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 2; }));
    hold->release();
    ASSERT_TRUE(settle());
    // Counted after everything has settled, so it also shows that the repeated tap was dropped and
    // not sent later.
    EXPECT_EQ(starRequests(), 2);
    // The two answers come in either order; each puts its dashboard first.
    QStringList favourites = rows().mid(0, 2);
    // Sorting removes the dependence on which answer came first.
    favourites.sort();
    EXPECT_EQ(favourites, (QStringList{"favorites:Dashboard 1+", "favorites:Dashboard 2+"}));
    EXPECT_EQ(rows().value(2), QStringLiteral("others:Dashboard 3"));
    const QStringList beforeFailure = rows();

    // Rows out of range and stars the site refuses change nothing.
    const qsizetype before = starRequests();
    // One dashboard is left in this section, so index 7 has no row, and the next call names a
    // section that does not exist.
    list.tapStar(QStringLiteral("others"), 7);
    list.tapStar(QStringLiteral("nowhere"), 0);
    EXPECT_EQ(starRequests(), before);
    // Removing a star uses DELETE on both deployments, with the dashboard's id in the path. The
    // fault answers one such request with a 500.
    jira->addFault("DELETE",
                   cloud() ? QStringLiteral("/rest/internal/2/favourites/dashboards/{id}") : QStringLiteral("/rest/api/1.0/dashboards/{id}/favourite"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    list.tapStar(QStringLiteral("favorites"), 0);
    // Waiting for the request first shows that the removal was really tried; otherwise unchanged
    // rows would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return starRequests() == before + 1; }));
    ASSERT_TRUE(settle());
    // The refused star leaves its dashboard in the same place, with the star still set and no busy
    // mark left behind.
    EXPECT_EQ(rows(), beforeFailure);
}

TEST_P(DashboardListTest, AStarWithoutANumberChangesNothing)
{
    open();
    const qsizetype requests = jira->requests().size();
    kinds.clear();
    // A missing id, a text that is not a number and an empty text. The events go straight to the
    // bloc, because a tap would need a row carrying such an id.
    for (const std::optional<QString> &id : {std::optional<QString>(), std::optional(QStringLiteral("abc")), std::optional(QString())})
        bloc->add(dashboard_list::FavorizeDashboard{id, true});
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(jira->requests().size(), requests);
    // Not even the busy state was announced, so no row flickers for an event that cannot be
    // carried out.
    EXPECT_TRUE(kinds.isEmpty()) << kinds.join(u',').toStdString();
}

TEST_P(DashboardListTest, EachFailedListLeavesItsSectionEmptyAndBothShowThePlaceholder)
{
    starred().insert(QStringLiteral("10003"));
    // Opening sends two requests to this path, one for each list, and the fault fails one of them.
    jira->addFault("GET", QStringLiteral("/rest/api/2/dashboard"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    DashboardListAdapter &list = open();
    // One of the two requests failed: whichever it was, its section is empty and the other shows.
    const QStringList first = rows();
    // If the full list fails, the favourite still shows. If the favourites fail, Dashboard 3 shows
    // nowhere: it is not listed among the others as though it had no star.
    EXPECT_TRUE(first == QStringList{"favorites:Dashboard 3+"} ||
                first == (QStringList{"others:Dashboard 1", "others:Dashboard 2"}))
        << first.join(u'|').toStdString();

    // Two failures cover both requests of the next load and are then used up, so the refresh after
    // it succeeds.
    jira->addFault("GET", QStringLiteral("/rest/api/2/dashboard"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(2));
    list.refresh();
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"DashboardListEmpty"; }));
    // Pulled down, it loads again.
    list.refresh();
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 3; }));
}

TEST_P(DashboardListTest, ANewScreenAndARefreshStartWithoutTheOldSearch)
{
    DashboardListAdapter &list = open();
    list.searchChanged(QStringLiteral("2"));
    ASSERT_TRUE(waitUntil([&] { return rows() == QStringList{"others:Dashboard 2"}; }));
    int cleared = 0;
    // The connection belongs to this adapter and ends when the adapter is replaced further down.
    QObject::connect(&list, &DashboardListAdapter::searchCleared, [&] { ++cleared; });
    list.refresh();
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 3; }));
    EXPECT_EQ(cleared, 1) << "the field is emptied with the lists";
    // A star now applies no hidden text: every dashboard stays in view.
    list.tapStar(QStringLiteral("others"), 0);
    ASSERT_TRUE(waitUntil([&] { return !starred().isEmpty(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows().size(), 3);

    // A new screen over the same component: the unfiltered lists again.
    list.searchChanged(QStringLiteral("3"));
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 1; }));
    // The screen goes while the bloc stays with its filtered lists, so the next screen begins on a
    // component that still holds the search for "3".
    adapter.reset();
    open();
    EXPECT_EQ(rows().size(), 3);
}

TEST_P(DashboardListTest, AnOvertakenLoadAndALateStarAreDropped)
{
    DashboardListAdapter &list = open();
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Limited to one request, so the held star is the first and later ones would pass freely.
    jira->addFault(cloud() ? "POST" : "PUT", cloud() ? starPath("") : QStringLiteral("/rest/api/1.0/dashboards/{id}/favourite"),
                   fake_jira::Fault::normal().heldBy(hold).times(1));
    list.tapStar(QStringLiteral("others"), 0);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // A load after the star (another account's, say) is what stays: the star's late answer moves nothing more.
    jira->seed()->savedFilters->dashboardCount = 2;
    list.refresh();
    // The star left the screen in its busy state, so the loaded state can be reached here just
    // through the refresh.
    ASSERT_TRUE(waitUntil([&] { return list.kind() == u"DashboardListLoaded"; }));
    const QStringList loaded = rows();
    EXPECT_EQ(loaded.size(), 2) << "the site's two dashboards";
    hold->release();
    // The late answer has been dealt with once no task is running; comparing earlier could pass
    // before it arrives.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(rows(), loaded);

    starred().clear();
    auto listHold = std::make_shared<fake_jira::AnswerHold>();
    // Holds both requests of the next load. The load after that is not held and can overtake it.
    jira->addFault("GET", QStringLiteral("/rest/api/2/dashboard"), fake_jira::Fault::normal().heldBy(listHold).times(2));
    list.refresh();
    ASSERT_TRUE(waitUntil([&] { return listHold->heldCount() == 2; }));
    jira->seed()->savedFilters->dashboardCount = 1;
    list.refresh();
    // One row is the newer load's result, shown while the older load is still waiting for both of
    // its answers.
    ASSERT_TRUE(waitUntil([&] { return rows() == QStringList{"others:Dashboard 1"}; }));
    listHold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The older load finishes last, yet the newer result stays: what counts is the order in which
    // loads started, not the order in which they ended.
    EXPECT_EQ(rows(), QStringList{"others:Dashboard 1"});
}

TEST_P(DashboardListTest, ARowStoresTheHomePageRecordsTheVisitAndShowsTheDashboard)
{
    DashboardListAdapter &list = open();
    // Set after opening, so the stamp compared below must be taken when the row is opened.
    clock.setNowMs(1'700'000'000'000);
    list.open(QStringLiteral("others"), 1);
    // Storing the home page is a task of the adapter, so the adapter's own running count is
    // awaited here and not the bloc's.
    ASSERT_TRUE(waitUntil([&] { return list.runningCount() == 0; }));
    // Cloud gives a path relative to the site, Data Center a full address. The home page, the
    // recent visit and the shown page must all carry the same value.
    const QString view = cloud() ? QStringLiteral("/jira/dashboards/10002")
                                 : jira->baseUrl().toString() + QStringLiteral("/secure/Dashboard.jspa?selectPageId=10002");
    EXPECT_EQ(homePages, QStringList{QStringLiteral("Dashboard 2|") + view});
    ASSERT_EQ(recents.size(), 1);
    EXPECT_EQ(recents.first().itemType, QStringLiteral("dashboard"));
    EXPECT_EQ(recents.first().itemURL, view);
    EXPECT_EQ(recents.first().itemName, QStringLiteral("Dashboard 2"));
    EXPECT_EQ(recents.first().userID, 7);
    EXPECT_EQ(recents.first().currentClickTimesStamp, 1'700'000'000'000);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().screen, QStringLiteral("dashboardWebView"));
    EXPECT_EQ(shown.first().arguments,
              (QVariantMap{{QStringLiteral("title"), QStringLiteral("Dashboard 2")}, {QStringLiteral("viewUrl"), view}}));

    // A row out of range opens nothing.
    list.open(QStringLiteral("favorites"), 0);
    list.open(QStringLiteral("others"), -1);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(recents.size(), 1);
}

TEST_P(DashboardListTest, AScreenClosedWhileItsListIsHeldLeavesTheComponentWhole)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/dashboard"), fake_jira::Fault::normal().heldBy(hold).times(1));
    // Started by hand, because the fixture's helper waits for the load to finish, which cannot
    // happen while an answer is held.
    adapter.emplace(*services);
    adapter->start();
    // Ensures that the load is under way at the site before the screen is closed.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    adapter.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The load ran to its end without a screen and left the bloc in the loaded state, ready for
    // the next screen.
    EXPECT_TRUE(std::holds_alternative<dashboard_list::DashboardListLoaded>(bloc->state()));
}

TRELLIQ_BOTH_DEPLOYMENTS(DashboardListTest);

} // namespace
