// The components component on the fake Cloud site: counts on the first load,
// on later loads and on a refresh, and changes that meet each other.
#include "../issues_list_screen/issue_list_site.h"

#include "screens/components/bloc/components_bloc.h"
#include "screens/components/view/component_rules.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/state_recorder.h"

#include <QPointer>

using fake_jira::FakeResponse;
using fake_jira::Fault;
using testing_support::waitUntil;

namespace {

// Drives a ComponentsBloc against the fake Cloud site and checks its states, the rows and counts
// they carry, and the requests the site received. A test adds events, waits for the running
// handlers to end and reads the current state, while the recorder keeps the states passed through
// on the way. To make changes overlap, a test plants a held answer, adds the event, waits until
// the request has arrived, acts again and then releases the hold. The fault has to be in place
// before the event that should meet it. The query and search rules are checked without a site.
class ComponentsBlocTest : public IssueListSite
{
protected:
    // The recorder is built on the bloc, so the bloc comes first. No event is added here, which
    // lets the first-load test count exactly the states it caused.
    void SetUp() override
    {
        IssueListSite::SetUp();
        bloc = makeBloc<ComponentsBloc>(*api);
        recorder = std::make_unique<testing_support::StateRecorder<ComponentsBloc>>(*bloc);
    }

    // The recorder goes before the bloc it watches. Resetting the pointer need not destroy the
    // bloc at once, as a handler may still be running, so the wait keeps the fixture in place
    // until the object is gone. A test that has reset the bloc itself passes straight through: the
    // QPointer is then null from the start.
    void TearDown() override
    {
        recorder.reset();
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }

    // Waits for an exact number of running handlers, not for at most that many. While one request
    // is held the count cannot fall to 0, so such a test passes 1.
    bool idle(int stillRunning = 0) { return waitUntil([&] { return bloc->runningCount() == stillRunning; }); }

    /// Sends the event and waits until its handler and every other but `stillRunning` have ended.
    void settle(ComponentsEvent event, int stillRunning = 0)
    {
        bloc->add(std::move(event));
        // Lets the added event reach its handler before the count is read. Without this the count
        // could still have its old value, and the wait would end before the work had begun.
        QCoreApplication::processEvents();
        // An ASSERT in a helper leaves the helper alone: the failure is recorded and the calling
        // test runs on.
        ASSERT_TRUE(idle(stillRunning));
    }

    // Gives an empty value while the bloc is loading or in error, so a condition polled by
    // waitUntil can read it at any moment. An empty list is therefore no proof that a load
    // succeeded; check the variant for that. The reference points into the bloc's current state,
    // so copy what has to outlast the next event.
    const ComponentsLoaded &loaded() const
    {
        static const ComponentsLoaded none;
        const auto *state = std::get_if<ComponentsLoaded>(&bloc->state());
        return state ? *state : none;
    }

    // A component without a name gives an empty string instead of being skipped, so positions
    // match the rows.
    QStringList names() const
    {
        QStringList shown;
        for (const auto &c : loaded().components)
            shown << c.name.value_or(QString());
        return shown;
    }

    // Counts requests as they reach the site, also those answered with an error: a failed count
    // and its repeat make 2.
    qsizetype countRequests(const char *id) const
    {
        return jira->requestsTo(QStringLiteral("/rest/api/3/component/%1/relatedIssueCounts").arg(QLatin1String(id))).size();
    }

    // Keeps the answer to the next matching request back until the test calls release(). With no
    // answer given, the request gets the site's normal one, just later. times(1) lets a following
    // request to the same path through. The test and the fault share ownership of the hold.
    std::shared_ptr<fake_jira::AnswerHold> hold(const QByteArray &method, const QString &path, std::optional<FakeResponse> answer = {})
    {
        auto held = std::make_shared<fake_jira::AnswerHold>();
        Fault fault = answer ? Fault::answer(*answer) : Fault::normal();
        jira->addFault(method, path, fault.heldBy(held).times(1));
        return held;
    }

    // Returns a copy, so the component can be kept after the state has changed. The row must
    // exist, and outside the loaded state there are none.
    model::Component component(int row) const { return loaded().components.at(row); }

    BlocPtr<ComponentsBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<ComponentsBloc>> recorder;
};

TEST_P(ComponentsBlocTest, TheFirstLoadShowsTheListWhenEveryCountHasCome)
{
    auto held = hold("GET", QStringLiteral("/rest/api/3/component/10101/relatedIssueCounts"),
                     FakeResponse::json(R"({"self":"s","issueCount":"17"})"));
    bloc->add(LoadComponents{QStringLiteral("TRL")});
    // The count of 10100 is asked while that of 10101 is still held, so it does not wait for the
    // other's answer.
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1 && countRequests("10100") == 1; }));
    EXPECT_TRUE(std::holds_alternative<ComponentsLoading>(bloc->state())) << "both counts are asked together";
    held->release();
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(), (QStringList{"Backend", "Mobile"}));
    EXPECT_EQ(loaded().issueCounts.value(QStringLiteral("10101")), 17) << "a count sent as text";
    EXPECT_TRUE(loaded().issueCounts.contains(QStringLiteral("10100")));
    // Loading and loaded, nothing between: a list shown before its counts, or again for each
    // count, would add a third state.
    ASSERT_EQ(recorder->states().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<ComponentsLoading>(recorder->states().front()));

    // A later load shows the list at once and asks no count it has.
    settle(LoadComponents{QStringLiteral("TRL")});
    EXPECT_EQ(countRequests("10100"), 1);
    EXPECT_EQ(countRequests("10101"), 1);

    // A refresh asks every count again and shows the list when they have come.
    bloc->add(RefreshComponents{QStringLiteral("TRL")});
    // The running count alone would not do, since it is also 0 before the refresh has started. The
    // second request for 10101 shows that it has.
    ASSERT_TRUE(waitUntil([&] { return countRequests("10101") == 2 && bloc->runningCount() == 0; }));
    EXPECT_EQ(countRequests("10100"), 2);
    EXPECT_EQ(countRequests("10101"), 2);
    EXPECT_EQ(loaded().issueCounts.size(), 2);
}

TEST_P(ComponentsBlocTest, ALaterLoadAsksTheCountsThatFailedOrReadAsNothing)
{
    jira->addFault("GET", QStringLiteral("/rest/api/3/component/10101/relatedIssueCounts"),
                   Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    jira->addFault("GET", QStringLiteral("/rest/api/3/component/10100/relatedIssueCounts"),
                   Fault::answer(FakeResponse::json(R"({"issueCount":"x"})")).times(1));
    settle(LoadComponents{QStringLiteral("TRL")});
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(loaded().issueCounts.value(QStringLiteral("10100"), -1), 0) << "a text that is no number counts 0";
    EXPECT_FALSE(loaded().issueCounts.contains(QStringLiteral("10101")));
    settle(LoadComponents{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return loaded().issueCounts.contains(QStringLiteral("10101")); }));
    // The stored 0 is a count the bloc has, so it is not asked again. 10101 has no entry, so its
    // failed request is followed by a second.
    EXPECT_EQ(countRequests("10100"), 1);
    EXPECT_EQ(countRequests("10101"), 2);
}

TEST_P(ComponentsBlocTest, AProjectWithoutComponentsAsksNoCount)
{
    settle(LoadComponents{QStringLiteral("OPS")});
    // Checked first because loaded() also gives an empty list in the loading and error states.
    ASSERT_TRUE(std::holds_alternative<ComponentsLoaded>(bloc->state()));
    EXPECT_TRUE(loaded().components.isEmpty());
    EXPECT_EQ(countRequests("10100") + countRequests("10101"), 0);

    jira->addFault("GET", QStringLiteral("/rest/api/3/project/TRL/components"),
                   Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    // Here the list itself fails, not a count, so the load ends in the error state although the
    // load before it succeeded.
    settle(LoadComponents{QStringLiteral("TRL")});
    ASSERT_TRUE(std::holds_alternative<ComponentsError>(bloc->state()));
}

TEST_P(ComponentsBlocTest, OfTwoEditsTheFailedOneAloneGoesBack)
{
    settle(LoadComponents{QStringLiteral("TRL")});
    auto failing = hold("PUT", QStringLiteral("/rest/api/3/component/10100"), FakeResponse::jiraError(400, QStringLiteral("no")));
    bloc->add(UpdateComponent{component(0), QStringLiteral("Server"), QStringLiteral("API")});
    ASSERT_TRUE(waitUntil([&] { return failing->heldCount() == 1; }));
    EXPECT_EQ(names(), (QStringList{"Server", "Mobile"})) << "shown before the site answers";
    bloc->add(UpdateComponent{component(1), QStringLiteral("Phones"), QString()});
    // One handler is left, the held edit, so the second edit has ended while the first still
    // waits.
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 1 && names().last() == u"Phones"; }));
    failing->release();
    ASSERT_TRUE(idle());
    // The undo has to touch the failed component alone. Putting back the whole list from before
    // the first edit would give Backend and Mobile and lose the second edit.
    EXPECT_EQ(names(), (QStringList{"Backend", "Phones"}));
    EXPECT_EQ(component(0).description, QStringLiteral("Server side"));
}

TEST_P(ComponentsBlocTest, AFailedDeleteComesBackInItsPlaceWithItsCount)
{
    settle(LoadComponents{QStringLiteral("TRL")});
    // A copy, since the delete takes 10100 out of the state's map and the comparison at the end
    // needs both entries.
    const ComponentIssueCountMap counts = loaded().issueCounts;
    auto failing = hold("DELETE", QStringLiteral("/rest/api/3/component/10100"), FakeResponse::jiraError(403, QStringLiteral("no")));
    bloc->add(DeleteComponent{component(0)});
    ASSERT_TRUE(waitUntil([&] { return failing->heldCount() == 1; }));
    EXPECT_EQ(names(), QStringList{"Mobile"});
    EXPECT_FALSE(loaded().issueCounts.contains(QStringLiteral("10100")));
    // Row 0 is now Mobile, as the deleted Backend has left the list.
    bloc->add(UpdateComponent{component(0), QStringLiteral("Phones"), QString()});
    ASSERT_TRUE(waitUntil([&] { return bloc->runningCount() == 1 && names() == QStringList{"Phones"}; }));
    failing->release();
    ASSERT_TRUE(idle());
    // Backend returns to row 0 and not to the end, and the edit made meanwhile survives.
    EXPECT_EQ(names(), (QStringList{"Backend", "Phones"}));
    EXPECT_EQ(loaded().issueCounts, counts);
}

TEST_P(ComponentsBlocTest, AFailedCreateShowsTheListAsItStandsNow)
{
    settle(LoadComponents{QStringLiteral("TRL")});
    auto failing = hold("POST", QStringLiteral("/rest/api/3/component"), FakeResponse::jiraError(400, QStringLiteral("Taken")));
    bloc->add(CreateComponent{QStringLiteral("TRL"), QStringLiteral("Web"), QString()});
    ASSERT_TRUE(waitUntil([&] { return failing->heldCount() == 1; }));
    // Unlike an edit or a delete, a create replaces the list with the loading state until it is
    // answered.
    ASSERT_TRUE(std::holds_alternative<ComponentsLoading>(bloc->state()));
    failing->release();
    ASSERT_TRUE(idle());
    const auto &states = recorder->states();
    ASSERT_GE(states.size(), 2u);
    // The error is the last state but one: the list follows it, so names() can read rows again.
    EXPECT_EQ(std::get<ComponentsError>(states.at(states.size() - 2)).message, QStringLiteral("Taken"));
    EXPECT_EQ(names(), (QStringList{"Backend", "Mobile"}));

    // Meanwhile deleted, a component stays gone after a failed create.
    auto failingAgain = hold("POST", QStringLiteral("/rest/api/3/component"), FakeResponse::jiraError(400, QStringLiteral("Taken")));
    // Taken before the create starts, since the loading state that follows has no rows to copy
    // from.
    const model::Component mobile = component(1);
    bloc->add(CreateComponent{QStringLiteral("TRL"), QStringLiteral("Web"), QString()});
    ASSERT_TRUE(waitUntil([&] { return failingAgain->heldCount() == 1; }));
    settle(LoadComponents{QStringLiteral("TRL")}, 1); // the create's request is still held
    bloc->add(DeleteComponent{mobile});
    ASSERT_TRUE(waitUntil([&] { return names() == QStringList{"Backend"}; }));
    // The create fails after the delete has shown. A list remembered from when the create began
    // would bring Mobile back.
    failingAgain->release();
    ASSERT_TRUE(idle());
    EXPECT_EQ(names(), QStringList{"Backend"});
}

TEST_P(ComponentsBlocTest, ACreateReloadsTheListOrAppendsWhenTheReloadFails)
{
    settle(LoadComponents{QStringLiteral("TRL")});
    // Spaces alone count as no description, so the body below has no such key.
    settle(CreateComponent{QStringLiteral("TRL"), QStringLiteral("Web"), QStringLiteral("  ")});
    EXPECT_EQ(names(), (QStringList{"Backend", "Mobile", "Web"}));
    EXPECT_EQ(IssueListSite::bodyOf(jira->requestsTo(QStringLiteral("/rest/api/3/component")).last()),
              boost::json::parse(R"({"name":"Web","project":"TRL"})"));
    // The create succeeds and the reload after it fails once, so Docs has to be added to the rows
    // the bloc already had.
    jira->addFault("GET", QStringLiteral("/rest/api/3/project/TRL/components"),
                   Fault::answer(FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    settle(CreateComponent{QStringLiteral("TRL"), QStringLiteral("Docs"), QString()});
    EXPECT_EQ(names(), (QStringList{"Backend", "Mobile", "Web", "Docs"}));
}

TEST_P(ComponentsBlocTest, ChangesWhileLoadingAreIgnored)
{
    settle(LoadComponents{QStringLiteral("TRL")});
    const model::Component backend = component(0);
    auto held = hold("GET", QStringLiteral("/rest/api/3/project/TRL/components"));
    bloc->add(LoadComponents{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    bloc->add(UpdateComponent{backend, QStringLiteral("Server"), QString()});
    bloc->add(DeleteComponent{backend});
    // Both changes have to reach the bloc while the list is still held. Otherwise the release
    // could come first and they would meet a loaded list.
    QCoreApplication::processEvents();
    held->release();
    ASSERT_TRUE(idle());
    // Edit and delete use the same path, so an empty list of requests rules out both.
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/3/component/10100")).isEmpty());
    EXPECT_EQ(names(), (QStringList{"Backend", "Mobile"}));
}

TEST_P(ComponentsBlocTest, ClosedWhileTheLoadIsHeldItEndsWhenTheAnswerComes)
{
    auto held = hold("GET", QStringLiteral("/rest/api/3/project/TRL/components"));
    bloc->add(LoadComponents{QStringLiteral("TRL")});
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() == 1; }));
    recorder.reset();
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    // The load's handler still waits for this answer, and the bloc goes once that handler has
    // ended.
    held->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

TEST(ComponentRules, JqlQuotesKeyAndNameAndSearchReadsNamesAndDescriptions)
{
    struct Case
    {
        const char *name;
        const char *jql;
    };
    // Key and name are quoted even when they are one plain word. Inside the quotes a"b becomes
    // a\"b, while single quotes, slashes and AND stay as they are. In the last case the escaping
    // keeps a name that reads like a query one single value, with its OR inside the quotes.
    const Case cases[] = {
        {"Backend", R"(project = "ABC" AND component = "Backend")"},
        {"Mobile App", R"(project = "ABC" AND component = "Mobile App")"},
        {R"(a"b)", R"(project = "ABC" AND component = "a\"b")"},
        {"'x y'", R"(project = "ABC" AND component = "'x y'")"},
        {"UI/UX", R"(project = "ABC" AND component = "UI/UX")"},
        {"AND", R"(project = "ABC" AND component = "AND")"},
        {R"("a" OR key != "b")", R"(project = "ABC" AND component = "\"a\" OR key != \"b\"")"},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.name);
        EXPECT_EQ(component_rules::issuesJql(QStringLiteral("ABC"), QString::fromUtf8(one.name)), QString::fromUtf8(one.jql));
    }
    model::Component web;
    web.name = QStringLiteral("Frontend");
    web.description = QStringLiteral("The Web client");
    model::Component api;
    api.name = QStringLiteral("API");
    // Found by the description with case ignored: Frontend does not contain web, but The Web
    // client does. The other component has no description and does not match.
    EXPECT_EQ(component_rules::searched({web, api}, QStringLiteral("web")).size(), 1);
    EXPECT_EQ(component_rules::searched({web, api}, QStringLiteral("api")).first().name, QStringLiteral("API"));
    EXPECT_EQ(component_rules::searched({web, api}, QString()).size(), 2);
    EXPECT_EQ(component_rules::leadAvatar(web), QString());
}

// One deployment is given, so each TEST_P runs once; without an instantiation they would not run
// at all. The plain TEST above takes no parameter.
INSTANTIATE_TEST_SUITE_P(Cloud, ComponentsBlocTest, ::testing::Values(fake_jira::FakeJira::Deployment::Cloud),
                         IssueListSite::deploymentName);

} // namespace
