/*
 * Drives the work log history adapter against the fake Jira and checks the rows it shows, the
 * requests it sends and the screens it opens or closes. A typical test seeds worklogs, calls
 * open(), which starts a new adapter and waits until it has left its initial kind, and then acts
 * on a row by index. Day headers count as rows, so with one day loaded row 0 is the header and row
 * 1 the first worklog. Requests and navigation finish after the call that starts them, so the
 * tests wait on conditions. One plain test checks the endpoint addresses without a site.
 */
#include "log_work_site.h"

#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/worklog/worklog_endpoints.h"
#include "local_data/records/user.h"
#include "screens/log_work_history_screen/log_work_history_screen_adapter.h"
#include "screens/log_work_history_screen/log_work_history_services.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

using testing_support::waitUntil;

namespace {

const QString kIssue = QStringLiteral("TRL-1");
// The history is read under version 2 on both deployments, while the configuration path follows
// the deployment.
const QString kHistoryPath = QStringLiteral("/rest/api/2/issue/TRL-1/worklog");

// The history screen's adapter over its own component, the real REST family and the fake.
class LogWorkHistoryTest : public LogWorkSite
{
protected:
    void SetUp() override
    {
        // The base comes first because the services below dereference api.
        LogWorkSite::SetUp();
        // The screen below the ones opened: the last one is never popped.
        navigator.push(QStringLiteral("home"));
        // The zone is UTC+1, the offset most worklogs here are written with, so they fall on the
        // day their text shows. The text callback returns the English, which is what the expected
        // strings hold.
        services.emplace(LogWorkHistoryServices{*api, preferences, navigator, [] { return QTimeZone(3600); },
                                                [](const QString &, const QString &english) { return english; }});
    }
    // The adapter goes while the services, navigator and preferences it was built on still exist.
    void TearDown() override { adapter.reset(); }

    // Replaces an earlier adapter, so a test can open the screen twice over the same preferences
    // and navigator. The properties must be set before start(), which begins the load from them. A
    // failed ASSERT only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void open(bool result = false)
    {
        adapter = std::make_unique<LogWorkHistoryScreenAdapter>(*services);
        adapter->setProperty("issueKey", kIssue);
        adapter->setProperty("result", result);
        adapter->start();
        ASSERT_TRUE(waitUntil([&] { return adapter->kind() != u"LogWorkHistoryInitial"; }));
    }
    QVariantList rows() const { return adapter->data().value(QStringLiteral("rows")).toList(); }
    // Flattens the rows to one text each so that order and grouping compare in one go: a header
    // becomes "day=total", as in "Saturday 4 May 2024=1m", and an entry just its time spent.
    QStringList shown() const
    {
        QStringList texts;
        for (const QVariant &row : rows()) {
            const QVariantMap map = row.toMap();
            texts << (map.value(QStringLiteral("kind")).toString() == u"header"
                          ? map.value(QStringLiteral("day")).toString() + u'=' + map.value(QStringLiteral("total")).toString()
                          : map.value(QStringLiteral("timeSpent")).toString());
        }
        return texts;
    }
    // Counts page requests, not loads: a history of three pages adds 3.
    int historyGets() const { return int(requestsTo("GET", kHistoryPath).size()); }

    ManualClock clock;
    MemoryKeyValueStore keyValues;
    std::optional<User> user;
    // Declared after keyValues and clock, since members are built in order and both are passed in
    // here. The user callback finds no user, as none is set.
    SharedPreferenceWrapper preferences{keyValues, clock, {[this] { return user; }, {}, {}}};
    Navigator navigator{nullptr};
    // Filled in SetUp, once api can be dereferenced.
    std::optional<LogWorkHistoryServices> services;
    std::unique_ptr<LogWorkHistoryScreenAdapter> adapter;
};

TEST_P(LogWorkHistoryTest, GroupsEveryPageByStartDayInTheServersOrder)
{
    addWorklog(kIssue, "2024-05-05T09:00:00.000+0100", 3600);
    addWorklog(kIssue, "2024-05-03T10:00:00.000+0100", 28800);
    addWorklog(kIssue, "2024-05-05T11:00:00.000+0100", 1800);
    addWorklog(kIssue, "2024-05-04T12:00:00.000+0100", 60);
    addWorklog(kIssue, "2024-05-03T13:00:00.000+0100", 144000 + 7200);
    // Five worklogs at two a page need three requests, starting at 0, 2 and 4.
    jira->setPageCap(2);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(adapter->kind(), QStringLiteral("LogWorkHistoryLoaded"));
    // Days stand in the order they first turn up (5, 3, 4), not by date, and a day split over
    // pages still gets one header. Friday adds 28800 and 151200 to 180000 seconds: a week of 40h
    // is 144000, a day of 8h is 28800, and the 7200 left are 2h.
    EXPECT_EQ(shown(), (QStringList{"Sunday 5 May 2024=1h 30m", "1h", "30m", "Friday 3 May 2024=1w 1d 2h", "1d",
                                     "1w 2h", "Saturday 4 May 2024=1m", "1m"}));
    const auto gets = requestsTo("GET", kHistoryPath);
    ASSERT_EQ(gets.size(), 3);
    EXPECT_EQ(gets.at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("4"));
    // Row 0 is Sunday's header, so row 1 is the first worklog.
    const QVariantMap entry = rows().at(1).toMap();
    EXPECT_EQ(entry.value(QStringLiteral("name")), QStringLiteral("Demo User"));
    // The site's day and week, asked by the account's REST version.
    EXPECT_EQ(requestsTo("GET", cloud() ? QStringLiteral("/rest/api/3/configuration") : QStringLiteral("/rest/api/2/configuration")).size(), 1);
}

TEST(WorkLogEndpointsTest, PathsOfTheWorklogResources)
{
    const QString base = QStringLiteral("https://jira.example.com");
    const QString key = QStringLiteral("TRL-1");
    WorkLogEndpointValues values;
    // The slashes must come out as %2F. The dots between them are then no path segment of their
    // own, and the id cannot climb to another resource.
    values.workLogId = QStringLiteral("10/../11");
    EXPECT_EQ(getStringPresentation(WorkLogEndpoints::updateWorkLog, base, key, values),
              QStringLiteral("https://jira.example.com/rest/api/2/issue/TRL-1/worklog/10%2F..%2F11"));
    // The typed text holds a space, an ampersand and an equals sign. Each is encoded, so "&x=1"
    // stays part of newEstimate and adds no parameter.
    const EstimateAdjustment estimate{EstimateAdjustment::Kind::newEstimate, QStringLiteral("1h 30m&x=1")};
    values.param = estimate.query();
    EXPECT_EQ(getStringPresentation(WorkLogEndpoints::deleteWorkLog, base, key, values),
              QStringLiteral("https://jira.example.com/rest/api/2/issue/TRL-1/worklog/10%2F..%2F11?adjustEstimate=new&newEstimate=1h%2030m%26x%3D1"));
    // The manual kind names its amount increaseBy where the new estimate uses newEstimate, and a
    // default adjustment gives no query at all.
    const EstimateAdjustment manual{EstimateAdjustment::Kind::manual, QStringLiteral("2h")};
    EXPECT_EQ(manual.query(), QStringLiteral("adjustEstimate=manual&increaseBy=2h"));
    EXPECT_EQ(EstimateAdjustment().query(), QString());
    WorkLogEndpointValues page;
    page.startAt = 40;
    EXPECT_EQ(getStringPresentation(WorkLogEndpoints::getWorkLogHistory, base, key, page),
              QStringLiteral("https://jira.example.com/rest/api/2/issue/TRL-1/worklog?startAt=40"));
    // The same values still carry startAt 40 and a key, yet the configuration address uses
    // neither; only the version changes to 3.
    page.isCloud = true;
    EXPECT_EQ(getStringPresentation(WorkLogEndpoints::configuration, base, key, page),
              QStringLiteral("https://jira.example.com/rest/api/3/configuration"));
}

// Each load maps its own rows: the second list's third row is its second worklog.
TEST_P(LogWorkHistoryTest, AReloadedListMapsItsOwnRows)
{
    addWorklog(kIssue, "2024-05-03T09:00:00.000+0100", 3600);
    ASSERT_NO_FATAL_FAILURE(open());
    const QString second = addWorklog(kIssue, "2024-05-03T10:00:00.000+0100", 1800);
    const int before = historyGets();
    adapter->refresh();
    // No single condition is enough: the request is recorded before its answer is shown, and the
    // kind is already Loaded from the first load. Three rows are one header and two worklogs.
    ASSERT_TRUE(waitUntil([&] { return historyGets() > before && adapter->kind() == u"LogWorkHistoryLoaded" && rows().size() == 3; }));
    // Row 2 did not exist in the first list, so a mapping left over from it could not give this
    // id.
    adapter->deleteWorklog(2);
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 2; }));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("worklogId")), second);
}

TEST_P(LogWorkHistoryTest, EmptyAndFailedHistoriesSayWhat)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(adapter->kind(), QStringLiteral("LogWorkHistoryEmpty"));
    // The fault lasts for one request and waits for the next load, so it also shows which pull
    // sent it.
    jira->addFault("GET", kHistoryPath,
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    // A pull that stops at the threshold asks nothing; one beyond it loads again.
    const int before = historyGets();
    // A pull of exactly the threshold is not yet enough, and a positive offset is no pull.
    adapter->pulled(-LogWorkHistoryScreenAdapter::kPullDistance);
    adapter->pulled(12);
    EXPECT_EQ(adapter->kind(), QStringLiteral("LogWorkHistoryEmpty"));
    adapter->pulled(-LogWorkHistoryScreenAdapter::kPullDistance - 1);
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"LogWorkHistoryError"; }));
    // Just one request since the count was taken, so the two pulls before it sent none.
    EXPECT_EQ(historyGets(), before + 1);
    // The typed request's own text for an unexpected status.
    EXPECT_EQ(adapter->data().value(QStringLiteral("message")).toString(), QStringLiteral("The request failed with status code 500"));
}

TEST_P(LogWorkHistoryTest, TheTipShowsOnTheFirstLoadedHistoryOnly)
{
    jira->addFault("GET", kHistoryPath,
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(adapter->tipShown()) << "an error shows no tip";
    adapter->refresh();
    ASSERT_TRUE(waitUntil([&] { return adapter->tipShown(); }));
    // The shown tip is stored as seen a little later. An await that gives no value counts as still
    // true, so the wait goes on until false is really stored; the second open() below depends on
    // it.
    ASSERT_TRUE(waitUntil([&] { return !testing_support::await(preferences.getShowWorkLogOnboardingTips()).value_or(true); }));
    adapter->dismissTip();
    EXPECT_FALSE(adapter->tipShown());
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(adapter->tipShown());
}

TEST_P(LogWorkHistoryTest, SwipesPastTheThresholdEditOrDeleteAndATrueCloseReloads)
{
    // The offset differs from the screen's zone on purpose, so a start converted to UTC+1 would
    // read 09:37 and fail the check below.
    const QString id = addWorklog(kIssue, "2024-05-03T14:07:09.042+0530", 5400, "Review");
    ASSERT_NO_FATAL_FAILURE(open());
    struct Case
    {
        int row;
        double offset;
        const char *screen;
    };
    // With 400 as the last argument, 159 opens nothing and 160 does; a positive offset edits and a
    // negative one deletes. Row 0 is the header and row 7 lies past the two rows there are, so
    // even a long swipe opens nothing on them.
    const Case cases[] = {{1, 159, ""},
                          {1, 160, "updateWorkLogHistoryScreen"},
                          {1, -159, ""},
                          {1, -160, "deleteWorkLogHistoryScreen"},
                          {0, 300, ""},
                          {7, 300, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        adapter->swipeEnded(c.row, c.offset, 400);
        ASSERT_TRUE(waitUntil([&] { return navigator.depth() == (*c.screen ? 2 : 1); }));
        if (!*c.screen)
            continue;
        EXPECT_EQ(navigator.currentName(), QString::fromLatin1(c.screen));
        const QVariantMap arguments = navigator.entries().last().arguments;
        EXPECT_EQ(arguments.value(QStringLiteral("worklogId")), id);
        EXPECT_EQ(arguments.value(QStringLiteral("issueKey")), kIssue);
        if (c.offset > 0) {
            // The whole start, with its own offset: an untouched edit keeps its time of day.
            EXPECT_EQ(arguments.value(QStringLiteral("started")), QStringLiteral("2024-05-03T14:07:09.042+05:30"));
            EXPECT_EQ(arguments.value(QStringLiteral("timeSpent")), QStringLiteral("1h 30m"));
            EXPECT_EQ(arguments.value(QStringLiteral("comment")), QStringLiteral("Review"));
        }
        const int before = historyGets();
        // An empty result means cancelled, which must cost no request.
        navigator.pop(QVariant());
        ASSERT_EQ(navigator.depth(), 1);
        EXPECT_EQ(historyGets(), before) << "cancelled: the list stays";
        // The first opening has already had its result, so the same swipe opens the screen again
        // to close it with true.
        adapter->swipeEnded(c.row, c.offset, 400);
        ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 2; }));
        navigator.pop(true);
        ASSERT_TRUE(waitUntil([&] { return historyGets() == before + 1; })) << "done: the list reloads";
        ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"LogWorkHistoryLoaded"; }));
    }
}

TEST_P(LogWorkHistoryTest, TheAddButtonLogsWorkAndAWorklogWithoutAnIdOpensNothing)
{
    (*jira->seed()->issue(kIssue))["fields"].as_object()["worklog"] = boost::json::parse(
        R"({"startAt":0,"maxResults":1,"total":1,"worklogs":[{"started":"2024-05-03T10:00:00.000+0000","timeSpent":"1h","timeSpentSeconds":3600}]})");
    ASSERT_NO_FATAL_FAILURE(open());
    // Row 1 is the worklog seeded without an id. Neither screen could name what to change, so the
    // depth stays at 1.
    adapter->editWorklog(1);
    adapter->deleteWorklog(1);
    EXPECT_EQ(navigator.depth(), 1);

    const int before = historyGets();
    adapter->addWork();
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 2; }));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("logWorkScreen"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("issueKey")), kIssue);
    // The same empty result that leaves the list alone after an edit or delete does reload it
    // after adding work.
    navigator.pop(QVariant());
    ASSERT_TRUE(waitUntil([&] { return historyGets() == before + 1; })) << "reloads however it closed";
}

TEST_P(LogWorkHistoryTest, ClosesWithTheFlagItWasGiven)
{
    for (bool flag : {false, true}) {
        // The entry has to be on the navigator before back(), which pops it and so completes this
        // task. "home" stays below.
        auto closed = navigator.pushForResult(QStringLiteral("logWorkHistoryScreen"), {});
        ASSERT_NO_FATAL_FAILURE(open(flag));
        adapter->back();
        const std::optional<QVariant> result = testing_support::await(std::move(closed));
        ASSERT_TRUE(result);
        // The flag comes back inside a map under "result", not as a bare bool; both values are
        // tried so that a constant would fail.
        EXPECT_EQ(result->toMap(), (QVariantMap{{QStringLiteral("result"), flag}}));
    }
}

// Gives the TEST_P cases their parameters; cloud() tells the tests which deployment is running.
TRELLIQ_BOTH_DEPLOYMENTS(LogWorkHistoryTest);

} // namespace
