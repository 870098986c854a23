// Moving a Data Center worklog: the sentence, the body, the component's load and
// the screen's move on the fake site.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_body.h"
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_adapter.h"
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_bloc.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/state_recorder.h"

#include <boost/json.hpp>

using fake_jira::AnswerHold;
using fake_jira::Fault;
using testing_support::StateRecorder;
using testing_support::waitUntil;

namespace {

// Checks the move of a worklog from its texts up to the whole screen. The plain tests need no
// site: they pin the sentence for each language and the JSON sent with a move. The fixture's tests
// run on the Data Center fake, first with the bloc alone, which loads the worklog and the issue
// sections, then with the adapter, which adds the choice of issue, the typed estimate, the alerts
// and the closing of the screen. The outcome is read from the fake's store and its recorded
// requests as well as from the adapter.
TEST(TempoMoveSentence, ByLanguageWithEnglishForTheOthers)
{
    EXPECT_EQ(tempo_move_body::sentenceFor(QStringLiteral("de")).beforeKey, QStringLiteral("von der Ausgabe "));
    EXPECT_EQ(tempo_move_body::sentenceFor(QStringLiteral("it")), tempo_move_body::sentenceFor(QStringLiteral("en")));
    EXPECT_EQ(tempo_move_body::sentenceFor(QStringLiteral("en")).opening, QStringLiteral("You are moving "));
    EXPECT_TRUE(tempo_move_body::sentenceFor(QStringLiteral("fr")).afterKey.contains(QChar(0x00A0)));
    // The English time ends in a space because the next part, "from issue ...", starts without
    // one. The Hungarian time has no such space.
    EXPECT_TRUE(tempo_move_body::timeText(9000, QStringLiteral("en")).endsWith(u' '));
    EXPECT_FALSE(tempo_move_body::timeText(9000, QStringLiteral("hu")).endsWith(u' '));
}

TEST(TempoMoveBody, TheWorklogsValuesAndTheRemainingEstimateInSeconds)
{
    // Time spent, billable time and remaining estimate all differ here, so a value put under the
    // wrong key would show.
    const auto worklog = model::TempoWorkLog::fromJson(
        json::parse(R"({"tempoWorklogId":7,"originId":7,"originTaskId":10002,"timeSpentSeconds":5400,"billableSeconds":3600,)"
                    R"("started":"2024-03-11 09:00:00.000","comment":"Review",)"
                    R"("issue":{"key":"TRL-2","id":10002,"estimatedRemainingSeconds":7200}})"),
        {false, QStringLiteral("https://jira.example.com")});
    // The typed 3600 wins over the 7200 that the issue itself carries.
    const json::object typed = tempo_move_body::body(worklog, 3600, QStringLiteral("JIRAUSER10000"));
    // Compared as text, so the order of the keys counts too. Boost.JSON keeps them as they were
    // inserted, and a new key in the body must be added here at its place.
    EXPECT_EQ(json::serialize(typed),
              R"({"attributes":{},"billableSeconds":3600,"comment":"Review","originId":7,"originTaskId":10002,)"
              R"("remainingEstimate":3600,"started":"2024-03-11 09:00:00.000","timeSpentSeconds":5400,"worker":"JIRAUSER10000"})");
    EXPECT_EQ(tempo_move_body::body(worklog, std::nullopt, QString()).at("remainingEstimate"), json::value(7200))
        << "the issue's own without a typed one";
}

// On Data Center the Tempo store belongs to the Jira fake, so faults and recorded requests are
// those of `jira`.
class TempoMoveWorklogTest : public TempoSite
{
protected:
    fake_jira::TempoInstallation &installation() { return fake_jira::TempoRoutes::installation(*jira); }

    // The properties are set before start(), as the screen's arguments would be. The worklog is
    // still loading on return, so callers wait for the loaded kind before they use the adapter.
    std::unique_ptr<TempoMoveWorklogAdapter> open(qint64 worklogId)
    {
        auto adapter = std::make_unique<TempoMoveWorklogAdapter>();
        adapter->setProperty("worklogId", QString::number(worklogId));
        adapter->setProperty("issueKey", QStringLiteral("TEMPO-1"));
        adapter->start(*services);
        return adapter;
    }
};

TEST_P(TempoMoveWorklogTest, TheComponentLoadsTheWorklogAndTheSections)
{
    auto bloc = makeBloc<TempoMoveWorklogBloc>(*services);
    StateRecorder<TempoMoveWorklogBloc> states(*bloc);
    const qint64 id = installation().store.worklogs().first().id;
    bloc->add(RequestMoveWorkLog{QString::number(id)});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoMoveWorklogLoaded>(bloc->state()); }));
    const auto &loaded = std::get<TempoMoveWorklogLoaded>(bloc->state());
    // A missing id counts as 0, so this one check refuses both an absent id and a zero one.
    EXPECT_EQ(loaded.worklog.tempoWorklogId.value_or(0) != 0, true);
    EXPECT_EQ(loaded.filters.size(), 4);
    bloc->add(RequestMoveWorkLog{QString::number(id)});
    // Three recorded states must be there before the one at index 1 is read.
    ASSERT_TRUE(states.waitForCount(3));
    EXPECT_TRUE(std::holds_alternative<TempoMoveWorklogInitial>(states.states()[1]));
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoMoveWorklogLoaded>(bloc->state()); }));
    // Sections added to those of the first load would make eight.
    EXPECT_EQ(std::get<TempoMoveWorklogLoaded>(bloc->state()).filters.size(), 4) << "fresh sections, not added to";
}

TEST_P(TempoMoveWorklogTest, FailuresEndInTheErrorState)
{
    auto bloc = makeBloc<TempoMoveWorklogBloc>(*services);
    // No worklog has this id, so the fake's own answer makes the load fail and no fault is needed.
    bloc->add(RequestMoveWorkLog{QStringLiteral("999999")});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoMoveWorklogError>(bloc->state()); }));
    const qint64 id = installation().store.worklogs().first().id;
    jira->addFault("GET", QStringLiteral("/rest/tempo-timesheets/4/worklogs/{id}"),
                   Fault::answer(fake_jira::FakeResponse::json("{}", 401)).times(1));
    bloc->add(RequestMoveWorkLog{QString::number(id)});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoMoveWorklogError>(bloc->state()); }));
    jira->addFault("GET", QStringLiteral("/rest/tempo-core/1/favorites/issue/"),
                   Fault::answer(fake_jira::FakeResponse::json("{}", 500)).times(1));
    bloc->add(RequestMoveWorkLog{QString::number(id)});
    ASSERT_TRUE(waitUntil([&] { return std::holds_alternative<TempoMoveWorklogError>(bloc->state()); }));
}

TEST_P(TempoMoveWorklogTest, TheWorklogMovesToThePickedIssue)
{
    const qint64 id = installation().store.worklogs().first().id;
    // Stands for the page of the move screen, so that closing it has something to pop: the depth
    // goes from 2 back to 1.
    navigator.push(QStringLiteral("home"));
    auto adapter = open(id);
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("TempoMoveWorklogLoaded"); }));
    // A reference into the fake's store, not a copy. The values are compared before the move
    // changes the worklog.
    const fake_jira::TempoStore::Worklog &moved = installation().store.worklogs().first();
    EXPECT_EQ(adapter->data().value(QStringLiteral("opening")), QStringLiteral("You are moving "));
    EXPECT_EQ(adapter->data().value(QStringLiteral("time")), tempo_move_body::timeText(moved.seconds, QString()));
    EXPECT_EQ(adapter->data().value(QStringLiteral("rest")), QStringLiteral("from issue TEMPO-1 to the following issue:"));
    EXPECT_EQ(adapter->data().value(QStringLiteral("description")), moved.description);
    EXPECT_FALSE(adapter->data().value(QStringLiteral("date")).toString().isEmpty());
    // Without a chosen issue the move ends in an alert. It is closed before the next steps, as a
    // dialog left open would stay in front of them.
    adapter->move();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Please choose an issue."));
    dialogs.submit();
    // This choice brings its id, so the move can use 10003 as it stands. The next test leaves the
    // id out.
    adapter->pickIssue({{QStringLiteral("key"), QStringLiteral("TEMPO-3")}, {QStringLiteral("id"), QStringLiteral("10003")}});
    adapter->setRemainingEstimate(QStringLiteral("1h"));
    adapter->move();
    // Relies on saving() being true by the time move() returns. If it were raised later, this wait
    // would end before the request was sent.
    ASSERT_TRUE(waitUntil([&] { return !adapter->saving(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("Worklog moved successfully."));
    EXPECT_EQ(installation().store.worklogs().first().issueId, 10003);
    // By the Jira worklog id the worklog answered with.
    const auto moves = jira->requestsTo(QStringLiteral("/rest/tempo-timesheets/4/worklogs/%1/issue/10003").arg(id + 20000));
    // The fake's Jira worklog id is the Tempo id plus 20000, so Tempo id 7 would be moved under
    // 20007. A move sent under the Tempo id would not be counted here.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(bodyOf(moves[0]).at("remainingEstimate"), json::value(3600)) << "seconds, not the text";
    EXPECT_EQ(navigator.depth(), 1) << "the screen closed";
}

TEST_P(TempoMoveWorklogTest, AnIssueFoundBySearchIsLookedUpByKey)
{
    const qint64 id = installation().store.worklogs().first().id;
    auto adapter = open(id);
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("TempoMoveWorklogLoaded"); }));
    // Only the key is known, so the adapter has to find the id before it can build the move's
    // path.
    adapter->pickIssue({{QStringLiteral("key"), QStringLiteral("TRL-2")}});
    adapter->move();
    ASSERT_TRUE(waitUntil([&] { return !adapter->saving(); }));
    // The expected id comes from the seeded issue, where it is stored as a string.
    const QString issueId = QString::fromStdString(std::string((*jira->seed()->issue(QStringLiteral("TRL-2"))).at("id").as_string()));
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/tempo-timesheets/4/worklogs/%1/issue/%2").arg(id + 20000).arg(issueId)).size(), 1);
    EXPECT_EQ(toasts.text(), QStringLiteral("Worklog moved successfully."));
    // Pushed only after the move is done, so that back() is what closes this page and not the
    // close that follows a move.
    navigator.push(QStringLiteral("home"));
    adapter->back();
    EXPECT_EQ(navigator.depth(), 1) << "back closes the screen";
}

TEST_P(TempoMoveWorklogTest, AFailedMoveAlertsAndKeepsTheChoice)
{
    const qint64 id = installation().store.worklogs().first().id;
    // Stays in force for every move in this test, as it has no limit on its uses.
    jira->addFault("PUT", QStringLiteral("/rest/tempo-timesheets/4/worklogs/{id}/issue/{issueId}"),
                   Fault::answer(fake_jira::FakeResponse::json("{}", 400)));
    auto adapter = open(id);
    ASSERT_TRUE(waitUntil([&] { return adapter->kind() == QLatin1String("TempoMoveWorklogLoaded"); }));
    adapter->pickIssue({{QStringLiteral("key"), QStringLiteral("TEMPO-3")}, {QStringLiteral("id"), QStringLiteral("10003")}});
    // Hours and minutes without a space between them are refused, while the "1h" of the earlier
    // test is read as 3600 seconds.
    adapter->setRemainingEstimate(QStringLiteral("1h30m"));
    adapter->move();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Invalid time spent"));
    // The first alert must be closed, or the next wait for an open dialog would end at once on the
    // old one.
    dialogs.submit();
    // Takes the refused text away, so that the second move gets past the estimate and reaches the
    // server's 400.
    adapter->clearRemainingEstimate();
    adapter->move();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Failed to move worklog."));
    EXPECT_FALSE(adapter->saving());
    // The chosen issue is still there, so the user can try again without picking it anew.
    EXPECT_EQ(adapter->target().toMap().value(QStringLiteral("key")), QStringLiteral("TEMPO-3"));
}

// Data Center only: the fixture reads the store of the Jira fake, and the paths in these tests are
// that deployment's.
INSTANTIATE_TEST_SUITE_P(DataCenter, TempoMoveWorklogTest, ::testing::Values(fake_jira::FakeJira::Deployment::DataCenter),
                         IssueListSite::deploymentName);

} // namespace
