/*
 * Tests the bloc behind the log work screen: it loads an issue's time tracking, adds worklogs and
 * keeps the shown estimates in step with the site. Events go in through add() and results come out
 * as states, which the fixture counts in emitted. send() covers the usual case, waiting until a
 * new state has arrived and neither loading nor submitting is under way. Events that end without a
 * state are added directly and awaited through runningCount().
 */
#include "log_work_site.h"

#include "core/injections/get_it.h"
#include "screens/log_work_screen/log_work_injection_container.h"
#include "screens/log_work_screen/presentation/log_work_bloc.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"

using testing_support::waitUntil;

namespace {

const QString kIssue = QStringLiteral("TRL-1");
// Has milliseconds and a half-hour offset, so that a request which loses either is noticed.
const QDateTime kStart(QDate(2024, 5, 3), QTime(14, 7, 9, 42), QTimeZone(5 * 3600 + 1800));

// The app-wide component as the locator builds it, over the real REST source and the fake.
class LogWorkBlocTest : public LogWorkSite
{
protected:
    void SetUp() override
    {
        LogWorkSite::SetUp();
        // The service must be registered before the locator is asked for the bloc, and it is built
        // on the api the base has set up.
        LogWorkInjectionContainer::registerLogWorkService(locator, *api);
        bloc = locator.get<LogWorkBloc>();
        // Connected before the first event, so no state goes uncounted.
        QObject::connect(bloc.get(), &BlocBase::stateChanged, [this] { ++emitted; });
        // In seconds: 10h estimated, 1h remaining and 10m spent.
        track(kIssue, 36000, 3600, 600);
    }
    void TearDown() override { bloc.reset(); }

    // The deployments differ in path as well as version, though both are searched by POST.
    QString searchPath() const { return cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search"); }
    QString worklogPath(const QString &key = kIssue) const
    {
        // Adding a worklog uses version 3 on Cloud, unlike the history, which is read under
        // version 2 on both.
        return QStringLiteral("/rest/api/%1/issue/%2/worklog").arg(cloud() ? QStringLiteral("3") : QStringLiteral("2"), key);
    }

    /// Sends the event and waits for a state that ends its work.
    void send(LogWorkEvent event)
    {
        // The state may already be a finished one from the event before, so the count must also
        // have moved. An event the bloc drops emits nothing and would fail this wait.
        const int before = emitted;
        bloc->add(std::move(event));
        ASSERT_TRUE(waitUntil([&] {
            const auto *loaded = std::get_if<LogWorkLoaded>(&bloc->state());
            return emitted > before && !std::holds_alternative<LogWorkLoading>(bloc->state()) && !(loaded && loaded->isSubmitting);
        }));
    }
    // Null in any other state. It points into the bloc's current state, so ask again after each
    // event instead of keeping it.
    const LogWorkLoaded *loaded() const { return std::get_if<LogWorkLoaded>(&bloc->state()); }

    // Names kIssue whatever the bloc holds, which the overtaken load below makes use of.
    static AddLogWorkEvent add(qint64 seconds, std::optional<QString> newEstimate = std::nullopt,
                               std::optional<QString> comment = std::nullopt)
    {
        return AddLogWorkEvent{kIssue, kStart, seconds, std::move(newEstimate), std::move(comment)};
    }

    GetIt locator;
    std::shared_ptr<LogWorkBloc> bloc;
    int emitted = 0;
};

TEST_P(LogWorkBlocTest, LoadsTheTimeTrackingByTheQuotedKeyOnTheDeploymentsSearch)
{
    EXPECT_TRUE(std::holds_alternative<LogWorkInitial>(bloc->state()));
    send(InitializeLogWorkEvent{kIssue});
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(loaded()->timeTracking);
    EXPECT_EQ(loaded()->timeTracking->originalEstimateSeconds, 36000);
    // With an 8h day, 36000 seconds are 28800 + 7200.
    EXPECT_EQ(loaded()->timeTracking->originalEstimate, QStringLiteral("1d 2h"));
    EXPECT_EQ(loaded()->timeTracking->remainingEstimateSeconds, 3600);
    EXPECT_EQ(loaded()->timeTracking->timeSpentSeconds, 600);
    EXPECT_EQ(loaded()->issueKey, kIssue);
    ASSERT_EQ(requestsTo("POST", searchPath()).size(), 1);
    EXPECT_EQ(bodyOf(requestsTo("POST", searchPath()).last()),
              boost::json::parse(R"({"jql":"issueKey=\"TRL-1\"","fields":["timetracking"]})"));

    // Without a key the held one loads again; an unknown issue is an error.
    send(InitializeLogWorkEvent{});
    // A second search shows that the tracking was fetched again, not taken from the held state.
    EXPECT_EQ(requestsTo("POST", searchPath()).size(), 2);
    EXPECT_EQ(bloc->issueKey(), kIssue);
    // The quote in the key must be escaped, or the rest would become a condition of its own and
    // could find other issues.
    send(InitializeLogWorkEvent{QStringLiteral("NOPE-1\" OR project = OPS")});
    EXPECT_TRUE(std::holds_alternative<ErrorState>(bloc->state()));
    EXPECT_EQ(IssueListSite::bodyOf(requestsTo("POST", searchPath()).last()).at("jql"),
              boost::json::value(R"(issueKey="NOPE-1\" OR project = OPS")"));
}

TEST_P(LogWorkBlocTest, AddsWorklogsAndFollowsTheirEstimates)
{
    send(InitializeLogWorkEvent{kIssue});
    // Logged without a new estimate: Jira's own adjustment, which stops at 0.
    send(add(5400));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(loaded()->isLogAdded);
    EXPECT_FALSE(loaded()->isLogFailed);
    // 600 + 5400 = 6000 seconds, and the 3600 remaining less 5400 stop at 0 instead of going
    // negative.
    EXPECT_EQ(loaded()->timeTracking->timeSpentSeconds, 6000);
    EXPECT_EQ(loaded()->timeTracking->timeSpent, QStringLiteral("1h 40m"));
    EXPECT_EQ(loaded()->timeTracking->remainingEstimateSeconds, 0);
    EXPECT_EQ(loaded()->timeTracking->remainingEstimate, QStringLiteral("0m"));
    EXPECT_EQ(loaded()->timeTracking->originalEstimateSeconds, 36000);
    fake_jira::RecordedRequest sent = requestsTo("POST", worklogPath()).last();
    EXPECT_TRUE(sent.queryValue(QStringLiteral("adjustEstimate")).isEmpty());
    // A comment that was not given is left out of the body, not sent empty.
    EXPECT_EQ(bodyOf(sent), boost::json::parse(R"({"started":"2024-05-03T14:07:09.042+0530","timeSpentSeconds":5400})"));
    EXPECT_EQ(secondsOf(kIssue, "timeestimate"), 0);
    EXPECT_EQ(secondsOf(kIssue, "timespent"), 6000);

    // A new estimate and a comment: the comment is a document on Cloud, a text on Data Center.
    send(add(1800, QStringLiteral("2h 30m"), QStringLiteral("Fixed \"it\"")));
    // A new estimate is taken as it stands: 9000 seconds, not reduced by the 1800 just logged.
    EXPECT_EQ(loaded()->timeTracking->remainingEstimate, QStringLiteral("2h 30m"));
    EXPECT_EQ(loaded()->timeTracking->remainingEstimateSeconds, 9000);
    EXPECT_EQ(loaded()->timeTracking->timeSpentSeconds, 7800);
    sent = requestsTo("POST", worklogPath()).last();
    EXPECT_EQ(sent.queryValue(QStringLiteral("adjustEstimate")), QStringLiteral("new"));
    EXPECT_EQ(sent.queryValue(QStringLiteral("newEstimate")), QStringLiteral("2h 30m"));
    const boost::json::value comment = bodyOf(sent).at("comment");
    if (cloud())
        EXPECT_EQ(comment, boost::json::parse(R"({"type":"doc","version":1,"content":[{"type":"paragraph",
            "content":[{"type":"text","text":"Fixed \"it\""}]}]})"));
    else
        EXPECT_EQ(comment, boost::json::value("Fixed \"it\""));
    EXPECT_EQ(secondsOf(kIssue, "timeestimate"), 9000);
    EXPECT_EQ(worklogsOf(kIssue).size(), 2u);
}

TEST_P(LogWorkBlocTest, AFailedAddKeepsTheTimeTrackingAndSaysSo)
{
    send(InitializeLogWorkEvent{kIssue});
    // A copy, as the state that loaded() points into is replaced by the add.
    const std::optional<model::TimeTracking> before = loaded()->timeTracking;
    // Jira refuses nothing logged with its "timeLogged" error.
    send(add(0));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(loaded()->isLogFailed);
    EXPECT_FALSE(loaded()->isLogAdded);
    EXPECT_TRUE(log_work_detail::sameTracking(loaded()->timeTracking, before));
    EXPECT_TRUE(worklogsOf(kIssue).empty());

    jira->addFault("POST", worklogPath(),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(503, QStringLiteral("busy"))).times(1));
    send(add(60));
    EXPECT_TRUE(loaded()->isLogFailed);
    // The time spent at the site is still the first 600 seconds.
    EXPECT_EQ(secondsOf(kIssue, "timespent"), 600);
}

TEST_P(LogWorkBlocTest, ALoadOvertakenByAnotherIssuesIsDropped)
{
    track(QStringLiteral("TRL-2"), 7200, 7200, 0);
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds back one answer, so the first search waits while the second passes it.
    jira->addFault("POST", searchPath(), fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->add(InitializeLogWorkEvent{kIssue});
    // The first search must have taken the hold before the second starts, or the hold could fall
    // to TRL-2.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() > 0; }));
    send(InitializeLogWorkEvent{QStringLiteral("TRL-2")});
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->issueKey, QStringLiteral("TRL-2"));
    // Counted after TRL-2 has loaded, so a single late state from the first load would show.
    const int before = emitted;
    hold->release();
    // Once the first load's handler has ended, nothing of it showed.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(emitted, before) << "the first issue's late answer changes nothing";
    EXPECT_EQ(loaded()->timeTracking->originalEstimateSeconds, 7200);

    // An add for the issue no longer held is not sent.
    bloc->add(add(60));
    // The add names TRL-1 while the bloc holds TRL-2. It ends without a state, so send() would
    // wait in vain.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; }));
    EXPECT_EQ(emitted, before);
    EXPECT_TRUE(requestsTo("POST", worklogPath()).isEmpty());
}

TEST_P(LogWorkBlocTest, AnAddWithoutTimeTrackingStaysWithout)
{
    jira->addFault("POST", searchPath(), fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    send(InitializeLogWorkEvent{kIssue});
    EXPECT_TRUE(std::holds_alternative<ErrorState>(bloc->state()));
    // The failed load still leaves the issue held, so the add is sent. It succeeds with no
    // tracking to update, and none is made up.
    send(add(60));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(loaded()->isLogAdded);
    EXPECT_FALSE(loaded()->timeTracking);
}

// Durations follow the site's working day: "1d" is 7.5 hours where the day is.
TEST_P(LogWorkBlocTest, DurationsUseTheSitesWorkingDay)
{
    // Set before the load, which asks the site for its configuration. A day is now 27000 seconds.
    jira->setHoursPerDay(7.5);
    track(kIssue, 27000, 27000, 0);
    send(InitializeLogWorkEvent{kIssue});
    EXPECT_EQ(loaded()->units, (DurationUnits{7.5, 5}));
    EXPECT_EQ(requestsTo("GET", cloud() ? QStringLiteral("/rest/api/3/configuration") : QStringLiteral("/rest/api/2/configuration")).size(), 1);
    send(add(27000 + 3600, QStringLiteral("1d")));
    EXPECT_EQ(loaded()->timeTracking->remainingEstimateSeconds, 27000);
    // 30600 seconds are 27000 + 3600. With an 8h day the same time would read "1d 30m".
    EXPECT_EQ(loaded()->timeTracking->timeSpent, QStringLiteral("1d 1h"));
    EXPECT_EQ(secondsOf(kIssue, "timeestimate"), 27000);
}

TRELLIQ_BOTH_DEPLOYMENTS(LogWorkBlocTest);

} // namespace
