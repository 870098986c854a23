/*
 * Drives the saved filters screen and the edit filter screen against a fake Jira, with the real
 * bloc, navigator, dialogs and database but a manual clock and recorded analytics. A test acts
 * through the adapter or the editor, the bloc sends requests to the fake site, and each new state
 * is counted and read back as plain rows. Most steps go through after(), which waits until a new
 * state has been shown and no request runs. Answers can be failed or held back, which lets a test
 * act in the middle of a load or a change. SetUp() builds the parts, open() starts the list
 * screen, and TearDown() takes them apart in reverse.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/sqlite/app_database.h"
#include "screens/filter_screen/bloc/filter_bloc.h"
#include "screens/filter_screen/filter_screen_services.h"
#include "screens/filter_screen/view/edit_filter_controller.h"
#include "screens/filter_screen/view/filter_screen_adapter.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/saved_filters.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"
#include "support/memory_secure_store.h"
#include "support/recording_analytics.h"

#include <QPointer>
#include <QTemporaryDir>

#include <boost/json.hpp>

#include <optional>

// Rows read as text in a failure's message.
void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

using testing_support::await;
using testing_support::waitUntil;

namespace {

// The saved filters screen, its component and the edit filter screen on the
// fake Jira of each deployment.
class FilterScreensTest : public IssueListSite
{
protected:
    // The base class goes first, because the bloc and the services below dereference `api`, which
    // this class does not create. `services` comes last, since it also needs the bloc and the
    // database.
    void SetUp() override
    {
        IssueListSite::SetUp();
        // A fatal failure here ends SetUp() and skips the test's body. TearDown() still runs, and
        // copes with a bloc and a database that were never made.
        ASSERT_TRUE(dataDir.isValid());
        database = std::make_unique<AppDatabase>(
            AppDatabase::openDatabase(dataDir.filePath(QStringLiteral("db.sqlite")), std::make_shared<MemorySecureStore>()),
            clock);
        // Messages of the bloc land in `shownToasts` with "error: " or "info: " in front. Those of
        // the edit screen go to `toasts` instead, so a test must look in the right one of the two.
        bloc = makeBloc<FilterBloc>(FilterBloc::Services{*api, [this](const QString &text, bool error) {
            shownToasts << (error ? QStringLiteral("error: ") : QStringLiteral("info: ")) + text;
        }});
        analytics.configure({&recorded});
        // With "home" as root, one navigator entry means that no page is open; the tests' counts
        // of entries rest on this.
        navigator.replaceRoot(QStringLiteral("home"));
        services.emplace(FilterScreenServices{*bloc, *api, *database, analytics, navigator, dialogs, toasts, clock,
                                              [] { return std::optional<qint64>(7); }, [this] { ++homeSheets; },
                                              [](const QString &, const QString &english) { return english; }});
    }

    // The screens go before the bloc they use, and the database goes last. The bloc may outlive
    // reset() for a while, so a QPointer taken beforehand tells when it is really gone.
    void TearDown() override
    {
        editor.reset();
        adapter.reset();
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
        database.reset();
    }

    // Connects before start(), so that the states of the first load are counted too. The adapter
    // is the connection's context, so the lambda goes quiet when the adapter is destroyed. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    FilterScreenAdapter &open()
    {
        adapter.emplace(*services);
        // Every state counts, also one that shows what the last showed.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, &*adapter, [this] {
            ++views;
            // The busy state has passed by the time after() returns, so its rows are kept here for
            // the test to read.
            if (adapter->kind() == u"AddRemoveFavorite")
                busyRows = savedRows();
        });
        EXPECT_TRUE(after([&] { adapter->start(); }));
        return *adapter;
    }

    /// Runs `action`, then waits until the screen has shown something new, no
    /// request of the component runs and the screen shows its lists.
    template<typename Action>
    bool after(Action action)
    {
        // Read before the action, which may show a state at once. Without the count, an idle
        // screen would end the wait before the action had any effect.
        const int before = views;
        action();
        return settled(before);
    }

    bool settled(int before)
    {
        return waitUntil([&] { return views > before && idle(); });
    }

    /// Waits until no request of the component runs and the screen shows its lists.
    bool settle()
    {
        // Needs no new state, unlike after(), so it returns at once on a screen that is already
        // idle.
        return waitUntil([&] { return idle(); });
    }

    bool idle() const
    {
        // "FilterEmpty" counts as idle as well as "FilterLoaded". The adapter must exist, since it
        // is dereferenced once the bloc has no request running.
        return bloc->runningCount() == 0 && adapter->kind() != u"FilterLoading" && adapter->kind() != u"AddRemoveFavorite";
    }

    /// The shown rows as "section:title", a busy one marked with "*".
    QStringList rows() const
    {
        // The sections keep their order on the screen, so the built-in rows come first, then the
        // favourites and the others. A busy row reads like "others:Done last month*", and a row
        // without a title ends at the colon.
        QStringList shown;
        for (const QVariant &section : adapter->data().value(QStringLiteral("sections")).toList()) {
            const QVariantMap map = section.toMap();
            for (const QVariant &row : map.value(QStringLiteral("rows")).toList()) {
                const QVariantMap r = row.toMap();
                shown << map.value(QStringLiteral("name")).toString() + u':' + r.value(QStringLiteral("title")).toString()
                             + (r.value(QStringLiteral("isLoading")).toBool() ? QStringLiteral("*") : QString());
            }
        }
        return shown;
    }

    /// The shown row `index` of a section.
    QVariantMap row(const QString &name, int index) const
    {
        // An unknown section or an index out of range gives an empty map, so a wrong row fails the
        // test's expectation rather than crashing.
        for (const QVariant &section : adapter->data().value(QStringLiteral("sections")).toList()) {
            const QVariantMap map = section.toMap();
            if (map.value(QStringLiteral("name")).toString() == name)
                return map.value(QStringLiteral("rows")).toList().value(index).toMap();
        }
        return {};
    }

    // Leaves out the built-in rows by their section name, which rows() puts in front of each
    // title.
    QStringList savedRows() const
    {
        QStringList saved = rows();
        saved.removeIf([](const QString &row) { return row.startsWith(u"default:"); });
        return saved;
    }

    // The fake site's own store, not a copy: a change made here shows in what the site answers
    // later, and a test can check here what a request changed.
    fake_jira::SavedFilters &saved() { return *jira->seed()->savedFilters; }

    // Members are destroyed in reverse order, so the folder outlives the database file in it, and
    // the clock outlives the database and the toasts that are built with it. Keep the screens
    // below `services`, from which they are made.
    QTemporaryDir dataDir;
    ManualClock clock{5'000};
    std::unique_ptr<AppDatabase> database;
    BlocPtr<FilterBloc> bloc;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    Toasts toasts{clock, nullptr};
    QStringList shownToasts;
    int homeSheets = 0;
    std::optional<FilterScreenServices> services;
    std::optional<FilterScreenAdapter> adapter;
    std::optional<EditFilterController> editor;
    // Only grows; after() compares it with the value from before its action.
    int views = 0;
    /// The rows of the last busy state shown.
    QStringList busyRows;
};

// The rows as the seeded site gives them. Tests address them by position: the favourite is filter
// 10000, and the others are 10001 to 10004 in this order. Filter 10002, "Team triage", belongs to
// another owner, so the site refuses to change it.
const QStringList kSeeded{"favorites:My open issues", "others:Bugs this week", "others:Team triage", "others:Done last month",
                          "others:Operations backlog"};

TEST_P(FilterScreensTest, ListsTheBuiltInsFavouritesAndOthersAndSearchesNames)
{
    FilterScreenAdapter &filters = open();
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_filter_list_page")});
    ASSERT_EQ(filters.kind(), QStringLiteral("FilterLoaded"));
    const QStringList shown = rows();
    // Eight built-in rows and five saved ones make the 13 that the steps below count on.
    ASSERT_EQ(shown.size(), 8 + kSeeded.size());
    EXPECT_EQ(shown.mid(8), kSeeded);
    EXPECT_EQ(shown.first(), QStringLiteral("default:"));

    filters.searchOpened();
    EXPECT_EQ(recorded.names().last(), QStringLiteral("trelliq_top_navigation_search_button"));
    // A search hides the built-in section rather than filtering it.
    filters.searchChanged(QStringLiteral("  TEAM "));
    // The typed text is trimmed and its case ignored, so "  TEAM " leaves one row.
    ASSERT_TRUE(waitUntil([&] { return rows() == QStringList{"others:Team triage"}; })) << rows().join(u'|').toStdString();
    filters.searchChanged(QStringLiteral("   "));
    // Blank text is no search, so the built-in section comes back too.
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 13; }));
    filters.searchChanged(QStringLiteral("nothing like it"));
    ASSERT_TRUE(waitUntil([&] { return filters.kind() == u"FilterEmpty"; }));

    // A pull to refresh keeps what the field shows; closing the field lists everything again.
    ASSERT_TRUE(after([&] { filters.refresh(QStringLiteral("bugs")); }));
    EXPECT_EQ(rows(), QStringList{"others:Bugs this week"});
    // The text "bugs" from the refresh goes with the field, and all 13 rows return.
    ASSERT_TRUE(after([&] { filters.searchClosed(); }));
    EXPECT_EQ(rows().size(), 13);

    filters.openHomeSheet();
    EXPECT_EQ(homeSheets, 1);
}

TEST_P(FilterScreensTest, FailedListsEachSayWhyAndLeaveThemEmpty)
{
    // The fault answers one request only, so the list of favourites fails while the picker's list
    // still loads.
    jira->addFault("GET", QStringLiteral("/rest/api/2/filter/favourite"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    FilterScreenAdapter &filters = open();
    // The picker lists favourites as well. With no favourites loaded there is nothing to take out
    // of it, so "My open issues" turns up among the others.
    EXPECT_EQ(savedRows().join(u'|'), (QStringList{"others:My open issues"} << kSeeded.mid(1)).join(u'|'));
    ASSERT_EQ(shownToasts.size(), 1);
    EXPECT_TRUE(shownToasts.first().startsWith(u"error: ")) << shownToasts.first().toStdString();

    jira->addFault("GET", QStringLiteral("/rest/api/2/filter/favourite"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    jira->addFault("GET", QStringLiteral("/rest/gadget/1.0/pickers/filters"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))).times(1));
    // Now both lists fail, and each adds its own message: one from the first load and two from
    // this one make three.
    filters.refresh(QString());
    ASSERT_TRUE(waitUntil([&] { return filters.kind() == u"FilterEmpty"; }));
    EXPECT_EQ(shownToasts.size(), 3);
}

TEST_P(FilterScreensTest, AStarMovesTheFilterToTheFrontOfTheOtherList)
{
    FilterScreenAdapter &filters = open();
    // Index 2 among the others is filter 10003.
    ASSERT_TRUE(after([&] { filters.tapStar(QStringLiteral("others"), 2); })); // Done last month
    EXPECT_TRUE(busyRows.contains(QStringLiteral("others:Done last month*"))) << busyRows.join(u'|').toStdString();
    EXPECT_EQ(filters.kind(), QStringLiteral("FilterLoaded"));
    EXPECT_EQ(savedRows().mid(0, 2), (QStringList{"favorites:Done last month", "favorites:My open issues"}));
    // The star must reach the site's store for this user, not just the shown lists.
    EXPECT_TRUE(saved().favouriteFilters.value(QStringLiteral("demo")).contains(QStringLiteral("10003")));
    // The moved filter is the person's own: it swipes, and shows the filter icon rather than its owner.
    const QVariantMap moved = row(QStringLiteral("favorites"), 0);
    EXPECT_TRUE(moved.value(QStringLiteral("swipeable")).toBool());
    EXPECT_EQ(moved.value(QStringLiteral("iconKind")).toString(), QStringLiteral("picture"));

    // The new favourite went to the front, so "My open issues" has moved from index 0 to 1.
    ASSERT_TRUE(after([&] { filters.tapStar(QStringLiteral("favorites"), 1); })); // My open issues
    // One favourite is left, so the second saved row is the first of the others: a filter that
    // loses its star goes to the front there too.
    EXPECT_EQ(savedRows().mid(0, 2), (QStringList{"favorites:Done last month", "others:My open issues"}));
    EXPECT_FALSE(saved().favouriteFilters.value(QStringLiteral("demo")).contains(QStringLiteral("10000")));

    // The built-in rows have no star; taps out of range do nothing.
    const qsizetype requests = jira->requests().size();
    // A built-in row, an index past the end and an unknown section: none of them may reach the
    // site.
    filters.tapStar(QStringLiteral("default"), 0);
    filters.tapStar(QStringLiteral("others"), 42);
    filters.tapStar(QStringLiteral("nowhere"), 0);
    EXPECT_EQ(jira->requests().size(), requests);
}

TEST_P(FilterScreensTest, ASecondTapWhileTheStarIsOnItsWaySendsNothing)
{
    FilterScreenAdapter &filters = open();
    // Holding the answer keeps the star request under way for as long as the test needs.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The two deployments set a star by different paths and methods. The fault takes the path with
    // {id} in it, while the count below asks for the real path of filter 10001.
    const QString starPath = cloud() ? QStringLiteral("/rest/internal/2/favourites") : QStringLiteral("/rest/api/1.0/filters/{id}/favourite");
    jira->addFault(cloud() ? "POST" : "PUT", starPath, fake_jira::Fault::normal().heldBy(hold));
    filters.tapStar(QStringLiteral("others"), 0);
    // The further taps must come after the request has reached the site, or they would not test a
    // tap during the request.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The busy row still shows a star control; tapped again, it is the same filter.
    filters.tapStar(QStringLiteral("others"), 0);
    filters.tapStar(QStringLiteral("others"), 0);
    hold->release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(jira->requestsTo(cloud() ? QStringLiteral("/rest/internal/2/favourites")
                                       : QStringLiteral("/rest/api/1.0/filters/10001/favourite")).size(), 1);
    EXPECT_EQ(savedRows().first(), QStringLiteral("favorites:Bugs this week"));
}

TEST_P(FilterScreensTest, ARowOpensItsIssuesAsAListOrBesideTheDetailsOnATablet)
{
    FilterScreenAdapter &filters = open();
    // The first of the others is filter 10001; it opens by its id and not by the query stored with
    // it.
    filters.tapRow(QStringLiteral("others"), 0);
    // The home page and the list just opened.
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList"));
    EXPECT_EQ(navigator.entries().last().arguments,
              (QVariantMap{{QStringLiteral("title"), QStringLiteral("Bugs this week")}, {QStringLiteral("jql"), QStringLiteral("filter = 10001")}}));
    navigator.pop();

    // A favourite opens its own query; a built-in one its fixed query; on a tablet beside the details.
    navigator.setWindowSize(QSizeF(1000, 700));
    // The window's shorter side decides: 700 of 1000 by 700 is a tablet, 600 of 600 by 900 is
    // still a phone.
    filters.tapRow(QStringLiteral("favorites"), 0);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueListAndDetails"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("jql")),
              QStringLiteral("assignee = currentUser() AND resolution = Unresolved"));
    navigator.pop();
    navigator.setWindowSize(QSizeF(600, 900));
    filters.tapRow(QStringLiteral("default"), 3);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("issueList")) << "a shortest side of exactly 600 is a phone";
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("jql")), QStringLiteral("statusCategory = Done order by updated DESC"));
    navigator.pop();
    // The built-in rows have indexes 0 to 7, so 8 is one past the end and opens nothing; only the
    // home page is left.
    filters.tapRow(QStringLiteral("default"), 8);
    EXPECT_EQ(navigator.entries().size(), 1);
}

TEST_P(FilterScreensTest, ASwipeToEditSendsWhatTheEditScreenHandsBack)
{
    FilterScreenAdapter &filters = open();
    filters.swipeToEdit(QStringLiteral("others"), 3); // Operations backlog
    ASSERT_EQ(navigator.entries().size(), 2);
    EXPECT_EQ(navigator.entries().last().name, QStringLiteral("editFilter"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("filterId")), QStringLiteral("10004"));

    // The swipe only puts a page on the navigator, so the test builds the controller of that page
    // itself, with the id the page was given.
    editor.emplace(*services, QStringLiteral("10004"));
    editor->start();
    ASSERT_TRUE(waitUntil([&] { return !editor->loading(); }));
    EXPECT_EQ(recorded.names().last(), QStringLiteral("trelliq_edit_filter_page"));
    // The fields come as name, description and query, so index 2 is the query.
    ASSERT_EQ(editor->fields().size(), 3);
    EXPECT_EQ(editor->fields().at(2).toMap().value(QStringLiteral("text")), QStringLiteral("project = OPS AND resolution = Unresolved"));
    editor->setValue(EditFilterController::nameId, QStringLiteral("Ops, open"));
    // The first save closes the edit page and hands its values to the waiting swipe, which sends
    // them. The second finds the page closed and must leave the home page in place.
    ASSERT_TRUE(after([&] {
        editor->save();
        editor->save();
        EXPECT_EQ(navigator.entries().size(), 1) << "a second tap on Edit closes nothing more";
    }));
    EXPECT_TRUE(savedRows().contains(QStringLiteral("others:Ops, open"))) << savedRows().join(u'|').toStdString();
    // The editor read the filter from this same path, so the list holds that read too and the
    // update is its last entry.
    const auto put = jira->requestsTo(QStringLiteral("/rest/api/2/filter/10004"));
    ASSERT_FALSE(put.isEmpty());
    // Only the name was edited, yet the description and the query are sent along with it.
    EXPECT_EQ(bodyOf(put.last()), boost::json::parse(R"({"name":"Ops, open","description":"Everything open in Operations",
                                                         "jql":"project = OPS AND resolution = Unresolved"})"));

    // Left with Back: nothing is sent.
    const qsizetype requests = jira->requests().size();
    filters.swipeToEdit(QStringLiteral("others"), 3);
    // Going back ends the swipe's wait without values. The adapter's own count shows when that
    // wait is over, as no request marks its end.
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return filters.runningCount() == 0; }));
    EXPECT_EQ(jira->requests().size(), requests);
}

TEST_P(FilterScreensTest, AnEditTheSiteRefusesSaysWhyAndChangesNothing)
{
    open();
    struct Case
    {
        const char *name;
        const char *id;
        // The keys are the field names as sent to the site; a field left out is not changed by the
        // test.
        QMap<QString, QString> changes;
    };
    const Case cases[] = {
        {"another owner's filter", "10002", {{"name", "Mine now"}, {"jql", "project = TRL"}}},
        {"a query the site cannot read", "10003", {{"name", "Broken"}, {"jql", "(project = TRL"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = savedRows();
        // Cleared in each round, so the count of one belongs to this case alone, and the message
        // checked after the loop is that of the last case.
        shownToasts.clear();
        // The event goes straight to the bloc, so the edit screen's own check for a name and a
        // query plays no part.
        ASSERT_TRUE(after([&] { bloc->add(EditFilter{QString::fromLatin1(c.id), c.changes}); }));
        // The lists stay on the screen while the edit runs; no row may vanish in the busy state.
        EXPECT_EQ(busyRows.size(), before.size());
        EXPECT_EQ(savedRows(), before);
        ASSERT_EQ(shownToasts.size(), 1);
        EXPECT_TRUE(shownToasts.first().startsWith(u"error: "));
    }
    // The query of the last case opens a bracket and never closes it, and the site's own
    // explanation must reach the user.
    EXPECT_TRUE(shownToasts.first().contains(u"Expecting ')' but reached the end of the query.")) << shownToasts.first().toStdString();
    // An empty change, or one without an id, sends nothing.
    const qsizetype requests = jira->requests().size();
    bloc->add(EditFilter{QStringLiteral("10003"), {}});
    bloc->add(EditFilter{std::nullopt, {{QStringLiteral("name"), QStringLiteral("x")}}});
    bloc->add(FavorizeFilter{std::nullopt, true});
    bloc->add(DeleteFilter{QString()});
    // A search shows a new state without a request, which gives after() something to wait for
    // before the requests are counted.
    ASSERT_TRUE(after([&] { bloc->add(SearchFilterList{}); }));
    EXPECT_EQ(jira->requests().size(), requests);
}

TEST_P(FilterScreensTest, ASwipeToDeleteAsksFirst)
{
    FilterScreenAdapter &filters = open();
    // Index 3 among the others is filter 10004.
    filters.swipeToDelete(QStringLiteral("others"), 3);
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Delete"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Are you sure you want to delete this filter?"));
    // The labels' keys (the tests' texts are the keys).
    EXPECT_EQ(dialogs.cancelLabel(), QStringLiteral("cancel"));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("yes"));
    dialogs.cancel();
    // The swipe counts as running until the dialog is answered, so zero means that the refusal has
    // been dealt with.
    ASSERT_TRUE(waitUntil([&] { return filters.runningCount() == 0; }));
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/2/filter/10004")).isEmpty());

    filters.swipeToDelete(QStringLiteral("others"), 3);
    // The request goes out only once the dialog is confirmed, so the wait is wrapped around
    // submit() and not around the swipe.
    ASSERT_TRUE(after([&] { dialogs.submit(); }));
    // Compares the whole list, so the cancelled attempt must not have left a message either.
    EXPECT_EQ(shownToasts, QStringList{QStringLiteral("info: Filter has been deleted successfully")});
    EXPECT_FALSE(savedRows().contains(QStringLiteral("others:Operations backlog")));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/filter/10004")).last().method, QByteArray("DELETE"));

    // Another owner's filter: the site refuses, the row stays.
    filters.swipeToDelete(QStringLiteral("others"), 1);
    ASSERT_TRUE(after([&] { dialogs.submit(); }));
    // The message of the first deletion is still in the list, so the refusal makes two.
    EXPECT_EQ(shownToasts.size(), 2);
    EXPECT_TRUE(shownToasts.last().startsWith(u"error: "));
    EXPECT_TRUE(savedRows().contains(QStringLiteral("others:Team triage")));

    // Built-in rows are not swiped.
    filters.swipeToDelete(QStringLiteral("default"), 0);
    filters.swipeToEdit(QStringLiteral("default"), 0);
    EXPECT_FALSE(dialogs.isOpen());
    EXPECT_EQ(navigator.entries().size(), 1);
}

TEST_P(FilterScreensTest, AnOvertakenLoadIsDropped)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds the first picker request only; the one from the refresh below gets its answer at once.
    jira->addFault("GET", QStringLiteral("/rest/gadget/1.0/pickers/filters"), fake_jira::Fault::normal().heldBy(hold).times(1));
    // open() cannot be used here: it waits for an idle screen, which a held load does not give.
    adapter.emplace(*services);
    adapter->start();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    EXPECT_EQ(adapter->kind(), QStringLiteral("FilterLoading")) << "the lists on their way show as loading";
    // Removes "Bugs this week" from the site between the two loads, so that the second list
    // differs from the seeded one.
    saved().filters.erase(saved().filters.begin() + 1);
    adapter->refresh(QString());
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"FilterLoaded"; }));
    const QStringList second = savedRows();
    EXPECT_FALSE(second.contains(QStringLiteral("others:Bugs this week")));
    // The first load's answer arrives after the second has been shown, and must not replace the
    // newer rows.
    hold->release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(savedRows(), second);
}

TEST_P(FilterScreensTest, TheEditScreenNeedsANameAndAQuery)
{
    editor.emplace(*services, QStringLiteral("10001"));
    // Edit before the filter has been read: nothing to hand back.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/filter/{id}"), fake_jira::Fault::normal().heldBy(hold).times(1));
    // Gives save() a page it could close: home and this one make two entries, and there must still
    // be two after each refused save.
    navigator.push(QStringLiteral("editFilter"));
    editor->start();
    EXPECT_TRUE(editor->loading());
    editor->save();
    // Until the filter has been read there is no name or query, so save() shows a message in place
    // of closing.
    EXPECT_EQ(toasts.text(), QStringLiteral("Name and JQL are required"));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return !editor->loading(); }));
    // The filter has no description: its field is empty and is sent as null.
    EXPECT_EQ(editor->fields().at(1).toMap().value(QStringLiteral("text")), QString());
    EXPECT_EQ(editor->fields().at(0).toMap().value(QStringLiteral("label")), QStringLiteral("Name"));

    editor->setValue(EditFilterController::jqlId, QString());
    editor->save();
    EXPECT_EQ(navigator.entries().size(), 2) << "an emptied query keeps the screen open";
    // A refresh reads the filter again and drops what was typed.
    editor->refresh();
    // The query was emptied above, so its return shows that the filter was read again. loading()
    // might still be false from the first read.
    ASSERT_TRUE(waitUntil([&] { return editor->fields().at(2).toMap().value(QStringLiteral("text")).toString() == u"type = Bug AND created >= -7d"; }));

    QVariant handedBack;
    // Three spaces count as a name: save() accepts them and hands them back as they are.
    editor->setValue(EditFilterController::nameId, QStringLiteral("   "));
    // A description typed and wiped again is no description.
    editor->setValue(EditFilterController::descriptionId, QStringLiteral("x"));
    editor->setValue(EditFilterController::descriptionId, QString());
    // A second edit page on top of the first, this time with someone waiting for its result.
    // `open` is now 3, and one save must bring it to 2, not 1.
    auto shown = navigator.pushForResult(QStringLiteral("editFilter"));
    const auto open = navigator.entries().size();
    editor->save();
    handedBack = await(std::move(shown)).value_or(QVariant());
    // A second quick tap closes nothing more: the page below stays.
    editor->save();
    EXPECT_EQ(navigator.entries().size(), open - 1);
    const QVariantMap values = handedBack.toMap();
    EXPECT_EQ(values.value(QStringLiteral("name")), QStringLiteral("   ")) << "names are not trimmed";
    // A missing key would also read as null below, so its presence is checked separately: the
    // description is handed back as null, not left out.
    EXPECT_TRUE(values.contains(QStringLiteral("description")));
    EXPECT_TRUE(values.value(QStringLiteral("description")).isNull());
    EXPECT_EQ(values.value(QStringLiteral("jql")), QStringLiteral("type = Bug AND created >= -7d"));
}

TEST_P(FilterScreensTest, AFailedReadSaysWhyAndAClosedScreenIsLeftAlone)
{
    // Here 404 is the id of a filter the site does not have, not a status; the message must carry
    // the 400 of the answer.
    editor.emplace(*services, QStringLiteral("404"));
    editor->start();
    ASSERT_TRUE(waitUntil([&] { return !editor->loading(); }));
    EXPECT_TRUE(editor->fields().isEmpty());
    EXPECT_TRUE(toasts.text().contains(QStringLiteral("400"))) << toasts.text().toStdString();

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/filter/{id}"), fake_jira::Fault::normal().heldBy(hold).times(1));
    editor.emplace(*services, QStringLiteral("10001"));
    editor->start();
    // The read must have reached the site before the editor is closed, or there would be no answer
    // on its way.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // Closed first, released second: the answer comes back when there is no editor left to take
    // it.
    editor.reset();
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(QStringLiteral("/rest/api/2/filter/10001")).size() == 1; }));

    // The saved filters screen too, closed while its load is held.
    auto listHold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("GET", QStringLiteral("/rest/api/2/filter/favourite"), fake_jira::Fault::normal().heldBy(listHold).times(1));
    adapter.emplace(*services);
    adapter->start();
    ASSERT_TRUE(waitUntil([&] { return listHold->heldCount() == 1; }));
    adapter.reset();
    listHold->release();
    // Asks the bloc directly, since settle() would use the adapter, which is gone.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    // The bloc outlives the screen and finishes its load, so its state is loaded although nothing
    // shows it.
    EXPECT_TRUE(std::holds_alternative<FilterLoaded>(bloc->state()));
}

// Cases written with TEST_P run only once their suite is instantiated. Each runs on both
// deployments, and cloud() tells a test which one it is on.
TRELLIQ_BOTH_DEPLOYMENTS(FilterScreensTest);

} // namespace
