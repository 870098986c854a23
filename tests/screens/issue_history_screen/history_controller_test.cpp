/*
 * Drives HistoryController against the fake Jira server and follows its kind from "loading" to
 * "loaded", "empty" or "failed". The fixture bundles the API, a fixed clock, a crash reporter and
 * analytics into the services the controller is built from. Each test sets the issue key, calls
 * start and waits until the kind is no longer "loading" before it looks at the changes or at the
 * requests the server recorded.
 */
#include "issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "model/history_response.h"
#include "platform/crash_reporter.h"
#include "screens/issue_history_screen/history_controller.h"
#include "screens/issue_history_screen/issue_history_services.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"
#include "support/manual_clock.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

// The services are built from the clock, crashes and analytics, so they are declared after them
// and destroyed before them. They sit in an optional because the API they also need is there only
// once the base SetUp has run.
class HistoryControllerTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        // Must come first, since the next statement dereferences api.
        IssueListSite::SetUp();
        services.emplace(IssueHistoryServices{*api, clock, crashes, analytics,
                                              [](const QString &, const QString &english) { return english; }});
    }

    QString historyPath() const { return QStringLiteral("/rest/api/2/issue/TRL-1"); }

    // Fixed at 09:00 UTC on 11 March 2024; the "ago" texts below are counted back from this
    // moment.
    ManualClock clock{QDateTime(QDate(2024, 3, 11), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch()};
    LoggingCrashReporter crashes;
    AnalyticsManager analytics;
    std::optional<IssueHistoryServices> services;
};

TEST_P(HistoryControllerTest, ShowsTheNewestChangeFirstWithOneRequestPerOpening)
{
    // Jira lists the changes oldest first.
    (*jira->seed()->issue(QStringLiteral("TRL-1")))["changelog"] = boost::json::parse(R"({"startAt":0,"maxResults":2,"total":2,
        "histories":[
          {"id":"1","author":{"displayName":"Alex Rivera","avatarUrls":{"48x48":"/a.png"}},"created":"2024-03-09T08:00:00.000+0000",
           "items":[{"field":"status","fromString":"To Do","from":"10000","toString":"In Progress","to":"3"}]},
          {"id":"2","author":{"displayName":"Demo User"},"created":"2024-03-11T08:30:00.000+0000",
           "items":[{"field":"timespent","from":null,"to":"5400"}]}]})");
    HistoryController history(*services);
    // Set before start, which reads the history of this issue.
    history.setProperty("issueKey", QStringLiteral("TRL-1"));
    history.start();
    ASSERT_TRUE(waitUntil([&] { return history.kind() != u"loading"; }));
    ASSERT_EQ(history.kind(), QStringLiteral("loaded"));
    const auto requests = jira->requestsTo(historyPath());
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.last().queryValue(QStringLiteral("expand")), QStringLiteral("changelog"));
    ASSERT_EQ(history.changes().size(), 2);
    // The change listed last in the answer comes first here. It was made at 08:30, half an hour
    // before the clock's time.
    const QVariantMap newest = history.changes().at(0).toMap();
    EXPECT_EQ(newest.value(QStringLiteral("author")).toString(), QStringLiteral("Demo User"));
    EXPECT_EQ(newest.value(QStringLiteral("ago")).toString(), QStringLiteral("30 minutes ago"));
    const QVariantMap spent = newest.value(QStringLiteral("items")).toList().at(0).toMap();
    // 5400 seconds are 1h 30m. The two leading blanks belong to the empty week and day, and the
    // raw value follows in brackets.
    EXPECT_EQ(spent.value(QStringLiteral("to")).toString(), QStringLiteral("  1h 30m [5400]"));
    const QVariantMap oldest = history.changes().at(1).toMap();
    // From 08:00 on 9 March to 09:00 on 11 March is 49 hours, which counts as two full days.
    EXPECT_EQ(oldest.value(QStringLiteral("ago")).toString(), QStringLiteral("2 days ago"));
    EXPECT_EQ(oldest.value(QStringLiteral("avatar")).toString(), QStringLiteral("/a.png"));
}

TEST_P(HistoryControllerTest, AFailureOffersToTryAgain)
{
    // The fault answers one request only, so the refresh further down reaches the normal answer.
    jira->addFault("GET", historyPath(),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    HistoryController history(*services);
    history.setProperty("issueKey", QStringLiteral("TRL-1"));
    history.start();
    ASSERT_TRUE(waitUntil([&] { return history.kind() != u"loading"; }));
    EXPECT_EQ(history.kind(), QStringLiteral("failed")) << "a failure is not an empty history";
    history.refresh();
    // This wait relies on refresh returning to "loading" before it comes back; a kind still at
    // "failed" would end it at once.
    ASSERT_TRUE(waitUntil([&] { return history.kind() != u"loading"; }));
    // The store's issue has no changes yet.
    EXPECT_EQ(history.kind(), QStringLiteral("empty"));
    EXPECT_EQ(jira->requestsTo(historyPath()).size(), 2);
}

TEST_P(HistoryControllerTest, AnIssueWithoutChangesIsEmpty)
{
    // The seed is left as it is, so a successful answer with nothing to list must end in "empty"
    // and not in "loaded".
    HistoryController history(*services);
    history.setProperty("issueKey", QStringLiteral("TRL-1"));
    history.start();
    ASSERT_TRUE(waitUntil([&] { return history.kind() != u"loading"; }));
    EXPECT_EQ(history.kind(), QStringLiteral("empty"));
}

TRELLIQ_BOTH_DEPLOYMENTS(HistoryControllerTest);

} // namespace
