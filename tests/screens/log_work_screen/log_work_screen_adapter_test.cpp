/*
 * Drives the log-work screen's adapter against the fake Jira in both deployments, checking what
 * the form and dialogs show and which requests go out. A test seeds an issue's time tracking, lets
 * open build the adapter and wait out the load, acts on the form, then waits for a dialog or a
 * change of kind before asserting. The bloc comes from the locator and outlives an adapter, so
 * what one screen loaded is still in it when the next one starts. A fault or hold has to be added
 * before the action that sends the request it is meant for.
 */
#include "log_work_site.h"

#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/log_work_screen/log_work_injection_container.h"
#include "screens/log_work_screen/log_work_services.h"
#include "screens/log_work_screen/presentation/log_work_bloc.h"
#include "screens/log_work_screen/presentation/log_work_form_controller.h"
#include "screens/log_work_screen/presentation/log_work_screen_adapter.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"

using testing_support::waitUntil;

namespace {

const QString kIssue = QStringLiteral("TRL-1");
// 5 * 3600 + 1800 is 19800 seconds, a fixed UTC+5:30. The half hour makes a time taken in UTC or
// in a whole-hour zone visibly wrong.
const QTimeZone kZone(5 * 3600 + 1800);

// The screen's adapter over the app-wide component, the real REST source and the fake.
class LogWorkScreenAdapterTest : public LogWorkSite
{
protected:
    void SetUp() override
    {
        // The base goes first because the next lines use its api and jira. The service has to be
        // registered before the locator is asked for the bloc.
        LogWorkSite::SetUp();
        LogWorkInjectionContainer::registerLogWorkService(locator, *api);
        bloc = locator.get<LogWorkBloc>();
        // 36000 s is 10 h, which reads "1d 2h" with an eight-hour day; 3600 s remain and 600 s are
        // logged. The texts expected in the tests derive from these three numbers.
        track(kIssue, 36000, 3600, 600);
        // Nine o'clock at UTC+5:30 is 03:30 UTC, so a form that ignored the zone would start at
        // another hour.
        clock.setNowMs(QDateTime(QDate(2024, 5, 3), QTime(9, 0), kZone).toMSecsSinceEpoch());
    }
    void TearDown() override
    {
        // The adapter goes before the bloc: its services hand out *bloc, which would be a null
        // dereference once the pointer is reset.
        adapter.reset();
        bloc.reset();
    }

    // Returns as soon as the kind is neither initial nor loading, so a failed load ends the wait
    // too. An ASSERT in a helper leaves just the helper, which is why callers wrap this in
    // ASSERT_NO_FATAL_FAILURE.
    void open(const QString &key = kIssue)
    {
        adapter = std::make_unique<LogWorkScreenAdapter>(services);
        adapter->setProperty("issueKey", key);
        adapter->start();
        ASSERT_TRUE(waitUntil([&] { return adapter->kind() != u"LogWorkLoading" && adapter->kind() != u"LogWorkInitial"; }));
    }
    LogWorkFormController &form() const { return *adapter->form(); }
    // Tied to TRL-1, whatever key open was given.
    QString worklogPath() const
    {
        return QStringLiteral("/rest/api/%1/issue/TRL-1/worklog").arg(cloud() ? QStringLiteral("3") : QStringLiteral("2"));
    }

    GetIt locator;
    std::shared_ptr<LogWorkBloc> bloc;
    ManualClock clock;
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    // Initialised from navigator, dialogs and clock, so it must stay declared after them. The bloc
    // is fetched by a callback at the time of use, which lets SetUp fill it in later.
    LogWorkServices services{[this]() -> LogWorkBloc & { return *bloc; }, navigator, dialogs, clock,
                             [] { return kZone; },
                             [](const QString &, const QString &english) { return english; }};
    std::unique_ptr<LogWorkScreenAdapter> adapter;
};

TEST_P(LogWorkScreenAdapterTest, ALoadedIssueShowsAFreshFormStartingNowInTheAccountsZone)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(adapter->kind(), QStringLiteral("LogWorkLoaded"));
    EXPECT_EQ(form().remainingEstimate(), QStringLiteral("1h"));
    EXPECT_EQ(form().loggedText(), QStringLiteral("10m"));
    // 600 of 36000 seconds is about 1.7 percent, hence the icon for one to five.
    EXPECT_EQ(form().clockIcon(), QStringLiteral("oneToFivePercentClock"));
    EXPECT_EQ(form().selectedDate(), QDateTime(QDate(2024, 5, 3), QTime(9, 0), kZone));
    // QDateTime compares instants, so the line above would also pass for the same moment in
    // another zone; the offset is checked on its own.
    EXPECT_EQ(form().selectedDate().offsetFromUtc(), kZone.offsetFromUtc(QDateTime()));
    ASSERT_TRUE(adapter->resultJson());
    // Both sides are parsed, so key order and white space do not matter.
    EXPECT_EQ(boost::json::parse(adapter->resultJson()->toStdString()),
              boost::json::parse(R"({"originalEstimate":"1d 2h","remainingEstimate":"1h","timeSpent":"10m",
                  "timeSpentSeconds":600,"originalEstimateSeconds":36000,"remainingEstimateSeconds":3600})"));
}

TEST_P(LogWorkScreenAdapterTest, AnAddedWorklogIsToldAndStartsAFreshForm)
{
    ASSERT_NO_FATAL_FAILURE(open());
    form().setTimeSpent(QStringLiteral("1h 30m"));
    form().setDescription(QStringLiteral("Review"));
    form().submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Success"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Log time added successfully"));
    EXPECT_EQ(form().timeSpent(), QString()) << "the form starts afresh";
    EXPECT_EQ(form().description(), QString());
    // 1h 30m is 5400 s, more than the 3600 s remaining, so the remainder stops at zero instead of
    // going to -1800.
    EXPECT_EQ(form().remainingEstimate(), QStringLiteral("0m"));
    // 600 + 5400 = 6000 seconds, which is 1h 40m and also the number looked for in the result
    // below.
    EXPECT_EQ(form().loggedText(), QStringLiteral("1h 40m"));
    EXPECT_EQ(requestsTo("POST", worklogPath()).size(), 1);
    EXPECT_TRUE(adapter->resultJson()->contains(QStringLiteral(R"("timeSpentSeconds":6000)")));
}

TEST_P(LogWorkScreenAdapterTest, AFailedAddKeepsWhatWasTyped)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // times(1) spends the fault on the first POST; the second submit further down gets the normal
    // answer.
    jira->addFault("POST", worklogPath(),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    form().setTimeSpent(QStringLiteral("2h"));
    form().setRemainingEstimate(QStringLiteral("3h"));
    form().setDescription(QStringLiteral("Kept"));
    form().submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Error"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Error! Please try again."));
    EXPECT_FALSE(form().submitting());
    EXPECT_EQ(form().timeSpent(), QStringLiteral("2h"));
    EXPECT_EQ(form().remainingEstimate(), QStringLiteral("3h"));
    EXPECT_EQ(form().description(), QStringLiteral("Kept"));
    EXPECT_EQ(form().loggedText(), QStringLiteral("10m"));

    // Sent again, the typed values go out as they are.
    dialogs.submit();
    form().submit();
    // The title is part of the condition so that an error dialog cannot end the wait.
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen() && dialogs.title() == u"Success"; }));
    const fake_jira::RecordedRequest sent = requestsTo("POST", worklogPath()).last();
    EXPECT_EQ(sent.queryValue(QStringLiteral("newEstimate")), QStringLiteral("3h"));
    EXPECT_EQ(bodyOf(sent).at("timeSpentSeconds"), boost::json::value(7200));
}

TEST_P(LogWorkScreenAdapterTest, WhatTheLastScreenLeftShowsAsLoadingAndRefreshReloads)
{
    // TRL-2 is loaded first and its adapter dropped, which leaves its time tracking in the shared
    // bloc for the TRL-1 screen to run into.
    track(QStringLiteral("TRL-2"), 7200, 7200, 0);
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("TRL-2")));
    adapter.reset();
    // Holding the answer keeps the load pending, so the checks for the loading kind do not race
    // with it.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search"),
                   fake_jira::Fault::normal().heldBy(hold).times(1));
    adapter = std::make_unique<LogWorkScreenAdapter>(services);
    adapter->setProperty("issueKey", kIssue);
    adapter->start();
    EXPECT_EQ(adapter->kind(), QStringLiteral("LogWorkLoading")) << "another issue's time tracking is not shown";
    EXPECT_FALSE(adapter->resultJson());
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"LogWorkLoaded"; }));
    EXPECT_EQ(form().originalEstimateText(), QStringLiteral("1d 2h"));

    form().setTimeSpent(QStringLiteral("typed"));
    // The generation is noted before the refresh; a higher number later shows that a new form has
    // replaced the typed one.
    const int generation = form().generation();
    auto reload = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search"),
                   fake_jira::Fault::normal().heldBy(reload).times(1));
    adapter->refresh();
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"LogWorkLoading"; }));
    EXPECT_FALSE(adapter->resultJson()) << "while it reloads the back arrow is not there to hand anything back";
    reload->release();
    ASSERT_TRUE(waitUntil([&] { return form().generation() > generation; }));
    EXPECT_EQ(form().timeSpent(), QString()) << "a refresh starts the form afresh";
}

TEST_P(LogWorkScreenAdapterTest, AFailedLoadShowsTheErrorPageAndClosesWithNothing)
{
    jira->addFault("POST", cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    // open does not fail here, since the error kind also ends its wait.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(adapter->kind(), QStringLiteral("ErrorState"));
    EXPECT_FALSE(adapter->resultJson());
    // A pull that stops at the threshold asks nothing; one beyond it loads again.
    const QString search = cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search");
    // Counted before the three pulls, so before + 1 at the end proves that the first two sent no
    // search and the last sent one.
    const qsizetype before = jira->requestsTo(search).size();
    adapter->pulled(-LogWorkScreenAdapter::kPullDistance);
    adapter->pulled(12);
    EXPECT_EQ(adapter->kind(), QStringLiteral("ErrorState"));
    adapter->pulled(-LogWorkScreenAdapter::kPullDistance - 1);
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == u"LogWorkLoaded"; }));
    EXPECT_EQ(jira->requestsTo(search).size(), before + 1);
}

// The screen goes while its load is held; the late answer touches nothing of it.
TEST_P(LogWorkScreenAdapterTest, ClosedWhileItsLoadIsHeld)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("POST", cloud() ? QStringLiteral("/rest/api/3/search/jql") : QStringLiteral("/rest/api/2/search"),
                   fake_jira::Fault::normal().heldBy(hold).times(1));
    adapter = std::make_unique<LogWorkScreenAdapter>(services);
    adapter->setProperty("issueKey", kIssue);
    adapter->start();
    // The request must have reached the fake before the adapter is dropped; otherwise no load
    // would be under way when the screen closes.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() > 0; }));
    adapter.reset();
    hold->release();
    // The bloc outlives the adapter and still takes the answer. Waiting for its loaded state puts
    // the dialog check after the late answer has been handled.
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<LogWorkLoaded>(bloc->state()); }));
    EXPECT_FALSE(dialogs.isOpen());
}

// TEST_P bodies run only once instantiated; the cloud() branches above choose the REST paths of
// the deployment in use.
TRELLIQ_BOTH_DEPLOYMENTS(LogWorkScreenAdapterTest);

} // namespace
