/*
 * Checks what the sprint and epic calls send to a fake Jira site, how they turn dates into each
 * deployment's form, and how each one reports failure. The first test walks a table of calls on
 * both deployments; the later ones follow single calls through several requests or faults. The
 * board data behind the fake routes is kept in the fixture, so a test can look at what a call
 * really stored. Failures take different shapes: some calls return a flag or an empty value,
 * others raise a text that failureOf turns into a result.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/sprints/epics_api_calls.h"
#include "network/extensions/sprints/sprints_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/board_routes.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;
using namespace model;

namespace {

class SprintsApiCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        FamilySitesTest::SetUp();
        boards = fake_jira::BoardRoutes::install(*site);
    }

    // Only the id is set, as that is what addIssueToSprint is tested on: 37 moves the issue into
    // that sprint, while -1 moves it to the backlog.
    static Sprint sprint(qint64 id)
    {
        Sprint sprint;
        sprint.id = id;
        return sprint;
    }

    // Asked inside a row's lambda, so it tells the deployment in force when the call runs, not
    // when the table is built.
    bool onCloud() const { return api.currentEnvironment() == EnvironmentType::cloud; }

    // The user's zone: one hour ahead of UTC.
    SprintsApiCalls sprints{api, QTimeZone(3600)};
    EpicsApiCalls epics{api};
    std::shared_ptr<fake_jira::AgileBoards> boards;
};

TEST_P(SprintsApiCallsTest, EachCallSendsItsRequest)
{
    struct Case
    {
        const char *name;
        std::function<void(SprintsApiCallsTest &)> call;
        QByteArray method;
        QByteArray target;
        const char *cloudBody;
        // Null means that Data Center gets the same body as Cloud.
        const char *dataCenterBody = nullptr;
    };
    Issue issue;
    issue.key = QStringLiteral("TRL-1");
    // Four rows share the rank address and differ only in the body: a move to a sprint carries
    // addToBacklog false and the sprintId, a move to the backlog carries true and leaves sprintId
    // out altogether.
    const Case cases[] = {
        {"move to a sprint", [issue](auto &t) { await(t.sprints.addIssueToSprint(issue, sprint(37))); }, "PUT",
         "/rest/greenhopper/1.0/sprint/rank", R"({"idOrKeys":["TRL-1"],"addToBacklog":false,"sprintId":37})"},
        {"move to the backlog", [issue](auto &t) { await(t.sprints.addIssueToSprint(issue, sprint(-1))); }, "PUT",
         "/rest/greenhopper/1.0/sprint/rank", R"({"idOrKeys":["TRL-1"],"addToBacklog":true})"},
        {"set sprint value", [](auto &t) { await(t.sprints.setSprintValue({"TRL-1", "10002"}, 37, "TransitionBloc")); },
         "PUT", "/rest/greenhopper/1.0/sprint/rank",
         R"({"idOrKeys":["TRL-1","10002"],"addToBacklog":false,"sprintId":37})"},
        {"remove sprint", [](auto &t) { await(t.sprints.removeSprint({"TRL-1"}, "EditScreenBloc")); }, "PUT",
         "/rest/greenhopper/1.0/sprint/rank", R"({"idOrKeys":["TRL-1"],"addToBacklog":true})"},
        {"update sprint",
         [](auto &t) {
             // The end has no zone and keeps its clock time: 17:30 becomes 5:30 PM on Cloud. The
             // start is in UTC, so on Cloud 09:00Z moves into the user's zone, one hour ahead, and
             // is sent as 10:00 AM; Data Center gets 09:00.
             await(t.sprints.updateSprint("37", QString("2026-03-16 17:30"), QString("Goal"), QString("S1"),
                                          QString("2026-03-02T09:00:00.000Z")));
         },
         "PUT", "/rest/greenhopper/1.0/sprint/37",
         R"({"endDate":"16/Mar/26 5:30 PM","goal":"Goal","name":"S1","startDate":"02/Mar/26 10:00 AM"})",
         R"({"endDate":"2026-03-16 17:30","goal":"Goal","name":"S1","startDate":"2026-03-02 09:00"})"},
        {"update sprint, no dates",
         [](auto &t) { await(t.sprints.updateSprint("37", QString("None"), QString("G"), QString("S1"), QString())); },
         "PUT", "/rest/greenhopper/1.0/sprint/37", R"({"goal":"G","name":"S1"})"},
        {"delete sprint", [](auto &t) { await(failureOf(t.sprints.deleteSprint("38"))); }, "DELETE",
         "/rest/greenhopper/1.0/sprint/38", nullptr},
        {"start sprint",
         [](auto &t) {
             // The dates go in as each deployment writes them, yet one body fits both: they are
             // read in the user's zone and sent in UTC, so 9:00 AM becomes 08:00Z and 5:30 PM
             // becomes 16:30Z.
             const bool cloud = t.onCloud();
             await(t.sprints.startSprint("37", QString(cloud ? "16/Mar/26 5:30 PM" : "2026-03-16 17:30"), QString("S1"),
                                         QString(cloud ? "2/Mar/26 9:00 AM" : "2026-03-02 09:00"), QString("Goal")));
         },
         "POST", "/rest/agile/1.0/sprint/37",
         R"({"state":"active","name":"S1","goal":"Goal","startDate":"2026-03-02T08:00:00.000Z",
             "endDate":"2026-03-16T16:30:00.000Z"})"},
        {"add epic", [](auto &t) { await(t.epics.addEpic({"TRL-1", "TRL-2"}, "TRL-10", "TransitionBloc")); }, "PUT",
         "/rest/greenhopper/1.0/epics/TRL-10/add", R"({"issueKeys":["TRL-1","TRL-2"],"ignoreEpics":true})"},
        {"remove epic", [](auto &t) { await(t.epics.removeEpic({"TRL-1"}, "EditScreenBloc")); }, "PUT",
         "/rest/greenhopper/1.0/epics/remove", R"({"issueKeys":["TRL-1"]})"},
    };
    expectEachCallSends(cases, [this](const Case &c) { c.call(*this); }, [](const Case &c, bool cloud) {
        // The Data Center body is chosen only off Cloud and only where the row has one.
        return ExpectedRequest{c.method, c.target, cloud || !c.dataCenterBody ? c.cloudBody : c.dataCenterBody};
    });
}

TEST_P(SprintsApiCallsTest, CreateOnCloudChangesTheNewSprintToTakeItsDates)
{
    setCloud(true);
    EXPECT_EQ(await(sprints.setSprint("1", QString("2026-03-16 17:30"), QString("Goal"), QString("S3"),
                                      QString("2026-03-02 09:00"))),
              SprintsApiCalls::Creation{true});
    // One create on Cloud makes two requests: the POST that makes the sprint, then a PUT with the
    // same fields.
    ASSERT_EQ(site->requests().size(), 2);
    EXPECT_EQ(site->requests().at(0).method, "POST");
    EXPECT_EQ(site->requests().at(0).path, QStringLiteral("/rest/greenhopper/1.0/sprint/1"));
    // Bodies are compared as parsed JSON, so key order is free but date text must match exactly.
    // From this input the day is written 2, without a leading zero, where the UTC input of the
    // update row gives 02.
    EXPECT_EQ(bodyOf(site->requests().at(0)),
              parse(R"({"endDate":"16/Mar/26 5:30 PM","goal":"Goal","name":"S3","startDate":"2/Mar/26 9:00 AM"})"));
    EXPECT_EQ(site->requests().at(1).method, "PUT");
    // The PUT goes to 100, the new sprint, not to the 1 that the create was addressed to.
    EXPECT_EQ(site->requests().at(1).path, QStringLiteral("/rest/greenhopper/1.0/sprint/100"));
    EXPECT_EQ(bodyOf(site->requests().at(1)),
              parse(R"({"endDate":"16/Mar/26 5:30 PM","goal":"Goal","name":"S3","startDate":"2/Mar/26 9:00 AM"})"));
    // New sprints are appended, so the last one is the one just made. Read this reference before
    // the next create, since a growing array may move its elements.
    const auto &created = boards->seed.at("sprints").as_array().back().as_object();
    // The site keeps its dates in ISO-8601, as it sends them back (the fake reads the form in UTC).
    EXPECT_EQ(std::string(created.at("startDate").as_string()), "2026-03-02T09:00:00.000Z");

    // A date in the form's own pattern goes unchanged on Cloud.
    site->clearRequests();
    // "None" and a missing value differ: "None" leaves endDate out of the body, whereas the unset
    // goal is sent as null.
    EXPECT_EQ(await(sprints.updateSprint("37", QString("None"), std::nullopt, QString("S1"), QString("2/Mar/26 9:00 AM"))),
              std::optional<std::optional<bool>>(true));
    EXPECT_EQ(bodyOf(lastSiteRequest()), parse(R"({"goal":null,"name":"S1","startDate":"2/Mar/26 9:00 AM"})"));

    setCloud(false);
    site->clearRequests();
    EXPECT_EQ(await(sprints.setSprint("1", std::nullopt, std::nullopt, QString("S4"), QString("2026-03-02T09:00:00Z"))),
              SprintsApiCalls::Creation{true});
    // Data Center takes the dates with the create itself, so no second request may follow. Unset
    // fields are sent as null here.
    ASSERT_EQ(site->requests().size(), 1);
    EXPECT_EQ(bodyOf(lastSiteRequest()),
              parse(R"({"endDate":null,"goal":null,"name":"S4","startDate":"2026-03-02 09:00"})"));
}

TEST_P(SprintsApiCallsTest, CloudCreateTellsWhenItsDatesWereNotSaved)
{
    setCloud(true);
    // The same arguments each time, so that only the fault in force can change the outcome.
    const auto create = [this] {
        return await(sprints.setSprint("1", QString("2026-03-16 17:30"), {}, QString("S5"), QString("2026-03-02 09:00")));
    };
    // Matches PUT only: the POST still succeeds and the sprint exists before its dates are
    // refused.
    site->addFault("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/*"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Bad date"))));
    // The caller gets a fixed text, not the site's own "Bad date".
    EXPECT_EQ(create(), (SprintsApiCalls::Creation{true, QStringLiteral("The server refused the dates")}));
    site->clearFaults();
    site->addFault("PUT", QStringLiteral("/rest/greenhopper/1.0/sprint/*"), fake_jira::Fault::drop());
    const auto lost = create();
    ASSERT_TRUE(lost);
    // Still true although the PUT was lost, because the POST had already made the sprint. Only
    // datesFailure tells the two outcomes apart.
    EXPECT_TRUE(lost->created);
    EXPECT_EQ(lost->datesFailure, QStringLiteral("Connection Error"));
    site->clearFaults();
    // Without a failure the create says nothing of the dates.
    EXPECT_EQ(create(), SprintsApiCalls::Creation{true});
}

// Calls and answers of Data Center's own, on the Data Center site.
class SprintsApiCallsTestOnDataCenter : public SprintsApiCallsTest
{
};

TEST_P(SprintsApiCallsTestOnDataCenter, FailuresFollowEachCallsRule)
{
    // A refused create yields false; a lost connection raises the common text.
    EXPECT_EQ(await(sprints.setSprint("99", std::nullopt, std::nullopt, QString("S"), std::nullopt)),
              SprintsApiCalls::Creation{false});
    site->addFault("*", QStringLiteral("/rest/greenhopper/1.0/sprint/*"), fake_jira::Fault::drop());
    EXPECT_EQ(await(failureOf(sprints.setSprint("1", std::nullopt, std::nullopt, QString("S"), std::nullopt))),
              QStringLiteral("Connection Error"));
    // The fault's pattern also covers the delete address, so it has to go before the deletes
    // below.
    site->clearFaults();

    EXPECT_EQ(await(failureOf(sprints.deleteSprint("404"))),
              QStringLiteral("The sprint does not exist, Check the sprint id"));
    EXPECT_EQ(await(sprints.deleteSprint("38")), std::optional<std::optional<bool>>(true));

    // Cleared so that the empty list checked further down proves that none of the calls in between
    // reached the site.
    site->clearRequests();
    // A missing date is returned as an unsuccessful answer with a text, while the malformed id and
    // dates that follow are raised.
    const auto missing = await(sprints.startSprint("37", QString(), QString("S1"), QString("2026-03-02 09:00"), {}));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->success);
    EXPECT_EQ(std::get<QString>(missing->response), QStringLiteral("Start Date and End Date are required"));
    EXPECT_FALSE(await(failureOf(sprints.startSprint("x7", QString("2026-03-16 17:30"), {}, QString("2026-03-02 09:00"),
                                                     {})))->isEmpty());
    EXPECT_FALSE(await(failureOf(sprints.startSprint("37", QString("16/Mar/26"), {}, QString("2026-03-02 09:00"),
                                                     {})))->isEmpty());
    EXPECT_FALSE(await(failureOf(sprints.updateSprint("37", QString("next week"), {}, QString("S"), {})))->isEmpty());
    // All four bad inputs were stopped before sending: the empty end date, the id x7, the end date
    // 16/Mar/26 and "next week".
    EXPECT_TRUE(site->requests().isEmpty());

    const auto refused = await(sprints.startSprint("404", QString("2026-03-16 17:30"), {}, QString("2026-03-02 09:00"), {}));
    ASSERT_TRUE(refused);
    // A refusal by the site itself is returned as success false, not raised.
    EXPECT_FALSE(refused->success);
    const auto started = await(sprints.startSprint("37", QString("2026-03-16 17:30"), {}, QString("2026-03-02 09:00"), {}));
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->success);
    // The response is a variant: the site's answer here, a text where a date was missing above.
    // std::get throws if the other kind is held.
    EXPECT_EQ(std::get<ApiResponse>(started->response).statusCode, 200);

    on(*site, QStringLiteral("/rest/greenhopper/1.0/sprint/rank"), Reply{400, R"({"errorMessages":["No"]})"});
    // A refused setSprintValue raises nothing: the task finishes, so the outer optional is filled,
    // and only the inner one is empty. The full type is spelled out to keep these two apart.
    EXPECT_EQ(await(sprints.setSprintValue({"TRL-1"}, 37, "TransitionBloc")),
              std::optional<std::optional<boost::json::value>>(std::optional<boost::json::value>()));
    on(*site, QStringLiteral("/rest/greenhopper/1.0/epics/remove"), Reply{400, R"({"errorMessages":["No epic"]})"});
    // The epic calls do raise on a 400, unlike setSprintValue just before.
    EXPECT_TRUE(await(failureOf(epics.removeEpic({"TRL-1"}, "EditScreenBloc")))->startsWith(QStringLiteral("Error ")));
    on(*site, QStringLiteral("/rest/greenhopper/1.0/epics/TRL-10/add"), Reply{400, R"({"errorMessages":["No epic"]})"});
    EXPECT_FALSE(await(failureOf(epics.addEpic({"TRL-1"}, "TRL-10", "TransitionBloc")))->isEmpty());
}

INSTANTIATE_TEST_SUITE_P(DataCenterSite, SprintsApiCallsTestOnDataCenter, FamilySitesTest::dataCenterSite(),
                         FamilySitesTest::siteName);
INSTANTIATE_TEST_SUITE_P(BothSites, SprintsApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace
