// The Tempo menu's tracker page on the fake site: the issue search, the pick and
// the tracker started from the injected clock.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/tracker/tracker_tempo_controller.h"

namespace {

using testing_support::waitUntil;

// Attaches the controller to the site's services before a test body runs, so each test can call it
// at once. The recorded trackers and home pages, the fake Jira and the clock come from the base
// class.
class TrackerTempoTest : public TempoSite
{
protected:
    TrackerTempoTest() { tracker.attach(*services); }

    TrackerTempoController tracker;
};

TEST_P(TrackerTempoTest, APickedIssueStartsATrackerFromNow)
{
    tracker.track();
    // The refused call must leave no entry, otherwise the count of one further down would not
    // belong to the second call.
    EXPECT_TRUE(trackers.isEmpty()) << "no issue, no tracker";
    tracker.search(QStringLiteral("TRL"));
    // The results arrive asynchronously, so both they and the recorded request can be read only
    // after this wait.
    ASSERT_TRUE(waitUntil([&] { return !tracker.results().isEmpty(); }));
    const auto picks = jira->requestsTo(QStringLiteral("/rest/api/2/issue/picker"));
    ASSERT_FALSE(picks.isEmpty());
    EXPECT_EQ(picks.last().queryValue(QStringLiteral("showSubTasks")), QStringLiteral("true"));
    EXPECT_EQ(picks.last().queryValue(QStringLiteral("query")), QStringLiteral("TRL"));
    tracker.pick(tracker.results().first().toMap());
    // Picking empties the result list but keeps the issue, whose key is compared below.
    EXPECT_TRUE(tracker.results().isEmpty());
    tracker.setDescription(QStringLiteral("Review"));
    tracker.track();
    ASSERT_EQ(trackers.size(), 1);
    EXPECT_EQ(std::get<0>(trackers[0]), tracker.issueKey());
    EXPECT_FALSE(tracker.issueKey().isEmpty());
    EXPECT_EQ(std::get<1>(trackers[0]), QStringLiteral("Review"));
    // The test doesn't advance the clock, so the start must match it to the millisecond.
    EXPECT_EQ(std::get<2>(trackers[0]).toMSecsSinceEpoch(), clock.nowMs());
    tracker.back();
    ASSERT_EQ(homePages.size(), 1);
    EXPECT_EQ(homePages[0].screen, QStringLiteral("tempoMenu"));
}

TEST_P(TrackerTempoTest, AnEmptyTextClearsTheResultsWithoutASearch)
{
    tracker.search(QStringLiteral("TRL"));
    ASSERT_TRUE(waitUntil([&] { return !tracker.results().isEmpty(); }));
    // Counted after the first search has delivered, so its own request can't be mistaken for one
    // caused by the blank text.
    const qsizetype asked = jira->requests().size();
    // Two blanks count as an empty text.
    tracker.search(QStringLiteral("  "));
    EXPECT_TRUE(tracker.results().isEmpty());
    EXPECT_EQ(jira->requests().size(), asked);
}

TRELLIQ_BOTH_DEPLOYMENTS(TrackerTempoTest);

} // namespace
