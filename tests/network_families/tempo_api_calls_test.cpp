// The Tempo calls on each back end: where each goes, with which credential, and what comes back.
#include "support/rest/family_test_fixture.h"

#include "network/extensions/tempo/tempo_api_calls.h"
#include "support/fake_jira/fake_tempo_cloud.h"
#include "support/fake_jira/test_certificates.h"

#include <boost/json.hpp>

#include <functional>

namespace {

using fake_jira::FakeTempoCloud;
using fake_jira::RecordedRequest;

// Sets three hosts side by side: the Jira site and the API and app hosts of a fake Tempo Cloud.
// Tests change the deployment or the user's token and then look at which host got a request, and
// with which credential.
class TempoApiCallsTest : public FamilyTestFixture
{
protected:
    void SetUp() override
    {
        FamilyTestFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences calls
        // while it is still empty.
        ASSERT_TRUE(tempo.start());
        api.setTrust({{}, {fake_jira::TestCertificates::ca()}});
        // The two Tempo hosts are named as those that may get the token. Their addresses are read
        // after start(), when the hosts are listening.
        api.setTokenHosts({tempo.apiUrl(), tempo.appUrl()});
        // Comes after the trust and token hosts are set, so that the calls do not go on with a
        // client made before them.
        api.resetSharedClient();
        // Cloud targets name the user by account id, the Server reviewers call by key, so both
        // must be set for the table below.
        user->accountId = FakeTempoCloud::demoAccountId;
        user->key = QStringLiteral("JIRAUSER10000");
        user->tempoCloudAuthenticationToken = FakeTempoCloud::demoToken;
        // The user is fetched through a function, not handed over once, so a token changed or a
        // user signed out later in a test still counts. The lambda captures the fixture, which
        // therefore has to outlive calls.
        calls.emplace(api, TempoAccess{[this] { return user; }, {tempo.apiUrl(), tempo.appUrl()}});
    }

    // Flattens two cases into one empty answer: a task that gave no value and a task whose value
    // is empty. A test that must see a raised text uses run directly.
    TempoAnswer call(QCoro::Task<TempoAnswer> task) { return run(std::move(task)).value.value_or(TempoAnswer()); }
    static QByteArray authorization(const RecordedRequest &request) { return request.header("Authorization"); }

    FakeTempoCloud tempo{QDate(2024, 3, 11)};
    /// Made once the Tempo hosts listen, on their ports.
    std::optional<TempoApiCalls> calls;
};

// One call with its expected request on either back end. The Cloud and Server tests walk the same
// table, so a new row is checked on both.
struct TempoCall
{
    const char *name;
    std::function<QCoro::Task<TempoAnswer>(TempoApiCalls &)> run;
    QByteArray cloudMethod;
    /// The target on the Tempo host; an app-host target starts with "app:".
    QByteArray cloudTarget;
    QByteArray serverMethod;
    QByteArray serverTarget;
    // Null for Server requests without a body. Cloud bodies are not compared, so there is no field
    // for them.
    const char *serverBody = nullptr;
};

// An arbitrary body: the calls are expected to pass it on unchanged. The lambdas capture nothing
// and read it when they run.
const boost::json::value planBody = boost::json::object{{"id", 7}};

// Targets are compared exactly, trailing slashes included: on the Server the worklog edit ends in
// /12/, but get and delete end in /12. The two back ends also differ in shape: a plan edit has its
// id in the Cloud path but only in the body on the Server, and a plan is deleted there as an
// allocation.
const TempoCall tempoCalls[] = {
    {"add worklog", [](TempoApiCalls &c) { return c.addTempoTimeSheetLogWork(planBody); }, "POST", "/4/worklogs", "POST",
     "/rest/tempo-timesheets/4/worklogs", R"({"id":7})"},
    {"edit worklog", [](TempoApiCalls &c) { return c.editTempoLogTime(planBody, QStringLiteral("12")); }, "PUT",
     "/4/worklogs/12", "PUT", "/rest/tempo-timesheets/4/worklogs/12/", R"({"id":7})"},
    {"get worklog", [](TempoApiCalls &c) { return c.getTempoLogTime(QStringLiteral("12")); }, "GET", "/4/worklogs/12",
     "GET", "/rest/tempo-timesheets/4/worklogs/12"},
    {"delete worklog", [](TempoApiCalls &c) { return c.deleteTempoWorkLog(QStringLiteral("12")); }, "DELETE",
     "/4/worklogs/12", "DELETE", "/rest/tempo-timesheets/4/worklogs/12"},
    {"worklogs", [](TempoApiCalls &c) { return c.getTempoTimeSheets(QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17")); },
     "GET", "/4/worklogs/user/5b10ac8d82e05b22cc7d4ef5?from=2024-03-11&to=2024-03-17", "GET",
     "/rest/tempo-timesheets/3/worklogs?username=demo&dateFrom=2024-03-11&dateTo=2024-03-17"},
    {"schedule of the first user",
     [](TempoApiCalls &c) {
         // Two keys show the difference: Cloud asks for the first user only, A, while the Server
         // gets both in userKeys.
         return c.getTempoTimeSheetsDays(QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17"),
                                         {QStringLiteral("A"), QStringLiteral("B")});
     },
     "GET", "/4/user-schedule/A?from=2024-03-11&to=2024-03-17", "POST", "/rest/tempo-timesheets/4/private/days/search",
     R"({"from":"2024-03-11","to":"2024-03-17","userKeys":["A","B"]})"},
    {"plans of the account",
     [](TempoApiCalls &c) {
         // Cloud takes the signed-in user's account id and makes no use of K; the Server searches
         // for the worker K.
         return c.getTempoPlansTimeSheets(QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17"), {QStringLiteral("K")});
     },
     "GET", "/4/plans/user/5b10ac8d82e05b22cc7d4ef5?from=2024-03-11&to=2024-03-17", "POST",
     "/rest/tempo-planning/1/plan/search", R"({"from":"2024-03-11","to":"2024-03-17","worker":["K"]})"},
    {"add plan", [](TempoApiCalls &c) { return c.addTempoPlan(planBody); }, "POST", "/4/plans", "POST",
     "/rest/tempo-planning/1/plan", R"({"id":7})"},
    {"edit plan", [](TempoApiCalls &c) { return c.editTempoPlan(planBody, QStringLiteral("7")); }, "PUT", "/4/plans/7",
     "PUT", "/rest/tempo-planning/1/plan", R"({"id":7})"},
    {"delete plan", [](TempoApiCalls &c) { return c.deleteTempoPlan(QStringLiteral("7")); }, "DELETE", "/4/plans/7",
     "DELETE", "/rest/tempo-planning/1/allocation/7"},
    {"work attributes", [](TempoApiCalls &c) { return c.getTempoTimeSheetsWorkAttribute(); }, "GET", "/4/work-attributes",
     "GET", "/rest/tempo-core/1/work-attribute"},
    {"configuration", [](TempoApiCalls &c) { return c.getTempoGlobalConfiguration(); }, "GET", "/4/globalconfiguration",
     "GET", "/rest/tempo-core/1/globalconfiguration/"},
    {"submit",
     [](TempoApiCalls &c) {
         // The period goes into the Cloud query, while the Server gets the body alone, with
         // neither date added.
         return c.submitTempoTimesheet(planBody, QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17"));
     },
     "POST", "/4/timesheet-approvals/user/5b10ac8d82e05b22cc7d4ef5/submit?from=2024-03-11&to=2024-03-17", "POST",
     "/rest/tempo-timesheets/4/timesheet-approval", R"({"id":7})"},
    {"reviewers",
     [](TempoApiCalls &c) {
         // Here it is the other way round: Cloud's target leaves the dates out and the Server's
         // carries both.
         return c.getTempoTimesheetReviewersForUser(QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17"));
     },
     "GET", "/4/timesheet-approvals/user/5b10ac8d82e05b22cc7d4ef5/reviewers", "GET",
     "/rest/tempo-rest/2.0/planning/supervisors?userKey=JIRAUSER10000&dateFrom=2024-03-11&dateTo=2024-03-17"},
    {"favourites", [](TempoApiCalls &c) { return c.getTempoFavoriteIssues(); }, "GET",
     "app:/rest/tempo-core/1/favorites/issue/", "GET", "/rest/tempo-core/1/favorites/issue/"},
};

TEST_F(TempoApiCallsTest, CloudCallsCarryOnlyTheTempoTokenToTheTempoHosts)
{
    setCloud(true);
    for (const TempoCall &c : tempoCalls) {
        SCOPED_TRACE(c.name);
        // All three hosts are cleared for each row, so the counts below belong to this call alone.
        tempo.api().clearRequests();
        tempo.app().clearRequests();
        site->clearRequests();
        // The answer is dropped, since this loop is about the request only.
        call(c.run(*calls));
        const bool onApp = c.cloudTarget.startsWith("app:");
        const auto &requests = onApp ? tempo.app().requests() : tempo.api().requests();
        ASSERT_EQ(requests.size(), 1);
        // The other Tempo host must stay silent too: a call meant for the app host may not also
        // reach the API host, or the reverse.
        EXPECT_TRUE((onApp ? tempo.api() : tempo.app()).requests().isEmpty());
        EXPECT_TRUE(site->requests().isEmpty()) << "the Jira site got a Tempo Cloud call";
        EXPECT_EQ(requests.first().method, c.cloudMethod);
        // mid(4) cuts the four characters of "app:", so "app:/rest/tempo-core/1/favorites/issue/"
        // is compared from "/rest" on.
        EXPECT_EQ(decodedTarget(requests.first()), onApp ? c.cloudTarget.mid(4) : c.cloudTarget);
        EXPECT_EQ(authorization(requests.first()), "Bearer " + FakeTempoCloud::demoToken.toUtf8());
        // The Tempo token is the only credential allowed here; a Jira session cookie must not
        // travel with it.
        EXPECT_TRUE(requests.first().header("Cookie").isEmpty());
    }
}

TEST_F(TempoApiCallsTest, ServerCallsGoToTheSiteWithTheJiraLogin)
{
    setCloud(false);
    for (const TempoCall &c : tempoCalls) {
        SCOPED_TRACE(c.name);
        site->clearRequests();
        call(c.run(*calls));
        ASSERT_EQ(site->requests().size(), 1);
        expectRequest(site->requests().first(), c.serverMethod, c.serverTarget, c.serverBody);
        // The user has a Tempo token throughout, yet the site must get its own login and not that
        // token.
        EXPECT_EQ(authorization(site->requests().first()), "Basic c2l0ZTpzZWNyZXQ=");
        // Only the reviewers call is held to asking for JSON by name.
        if (c.serverTarget.contains("supervisors"))
            EXPECT_EQ(site->requests().first().header("Accept"), "application/json");
    }
    // Checked once after the loop, as the Tempo hosts are never cleared in it: a stray call from
    // any row would show.
    EXPECT_TRUE(tempo.requests().isEmpty()) << "a Tempo Cloud host got a Server call";
}

TEST_F(TempoApiCallsTest, AnIdStaysInItsPathSegment)
{
    for (const bool cloud : {true, false}) {
        setCloud(cloud);
        // The id holds a slash and a question mark. Put into the URL as they are, they would split
        // the path, and y=2 would become a query.
        call(calls->getTempoLogTime(QStringLiteral("1/x?y=2")));
        const RecordedRequest sent = cloud ? tempo.api().requests().last() : lastSiteRequest();
        // The path is compared in decoded form, so the empty query below is what shows that the
        // question mark was escaped.
        EXPECT_EQ(sent.path, cloud ? QStringLiteral("/4/worklogs/1/x?y=2")
                                   : QStringLiteral("/rest/tempo-timesheets/4/worklogs/1/x?y=2"));
        EXPECT_TRUE(sent.query.isEmpty());
    }
}

TEST_F(TempoApiCallsTest, ReadsEveryPageOfACloudList)
{
    setCloud(true);
    // The store already holds four worklogs in this range, so 116 more make 120. They come in
    // pages of 50, 50 and 20, hence three requests, the last with offset 100.
    tempo.store().addWorklogs(116);
    const TempoAnswer answer = call(calls->getTempoTimeSheets(QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->statusCode, 200);
    const auto &body = answer->json->as_object();
    EXPECT_EQ(body.at("results").as_array().size(), 120u);
    // The count is that of the joined list, not of a page, and the next link is gone, so a reader
    // does not start paging again.
    EXPECT_EQ(body.at("metadata").at("count"), 120);
    EXPECT_FALSE(body.at("metadata").as_object().contains("next"));
    ASSERT_EQ(tempo.api().requests().size(), 3);
    EXPECT_EQ(tempo.api().requests().last().queryValue(QStringLiteral("offset")), QStringLiteral("100"));
    // The reader sees one answer of all pages, in their order.
    EXPECT_EQ(boost::json::parse(answer->body.toStdString()).at("results").as_array().size(), 120u);
}

TEST_F(TempoApiCallsTest, ANextPageOffTheTempoHostIsNotFollowed)
{
    setCloud(true);
    // The first page is real but points to a host outside Tempo for the second. Following it could
    // take the token there.
    const QString elsewhere = foreignUrl(QStringLiteral("/4/worklogs/user/x?offset=50"));
    on(tempo.api(), QStringLiteral("/4/worklogs/user/*"),
       {200, QByteArray(R"({"metadata":{"count":1,"next":")") + elsewhere.toUtf8() + R"("},"results":[{"tempoWorklogId":1}]})"});
    const TempoAnswer answer = call(calls->getTempoTimeSheets(QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17")));
    ASSERT_TRUE(answer);
    // The page already read is kept as the answer; the refused link does not turn it into a
    // failure.
    EXPECT_EQ(answer->json->at("results").as_array().size(), 1u);
    EXPECT_TRUE(foreign->requests().isEmpty());
}

TEST_F(TempoApiCallsTest, ALaterPageThatFailsFailsTheList)
{
    setCloud(true);
    // With the four already stored this makes 64, enough to need a second page.
    tempo.store().addWorklogs(60);
    // Faults are used up in the order they were added: one normal answer lets the first page
    // through, then the 500 meets the second.
    tempo.api().addFault("GET", QStringLiteral("/4/worklogs/user/*"),
                         fake_jira::Fault::normal().times(1));
    tempo.api().addFault("GET", QStringLiteral("/4/worklogs/user/*"),
                         fake_jira::Fault::answer(fake_jira::FakeResponse::json("{}", 500)).times(1));
    const TempoAnswer answer = call(calls->getTempoTimeSheets(QStringLiteral("2024-03-11"), QStringLiteral("2024-03-17")));
    ASSERT_TRUE(answer);
    // The list takes the failing page's status; the 50 entries already read are not passed off as
    // the whole.
    EXPECT_EQ(answer->statusCode, 500);
}

TEST_F(TempoApiCallsTest, WithoutATokenNothingIsSentAndTheTokenIsAskedFor)
{
    setCloud(true);
    // An unset token and an empty one count as the same thing.
    for (const std::optional<QString> &token : {std::optional<QString>(), std::optional<QString>(QString())}) {
        user->tempoCloudAuthenticationToken = token;
        EXPECT_FALSE(call(calls->getTempoTimeSheetsWorkAttribute()));
    }
    EXPECT_TRUE(tempo.requests().isEmpty());
    // One prompt for each of the two rounds.
    EXPECT_EQ(prompts.tempoPages, 2);
    EXPECT_EQ(prompts.ssoPages, 0);
}

TEST_F(TempoApiCallsTest, ARefusedTokenAsksForAnotherAndKeepsTheJiraSession)
{
    setCloud(true);
    user->tempoCloudAuthenticationToken = QStringLiteral("revoked-token");
    // The refusal does not reach the caller as a 401: the answer is empty and the user is asked
    // for a new token instead.
    EXPECT_FALSE(call(calls->getTempoGlobalConfiguration()));
    EXPECT_EQ(prompts.tempoPages, 1);
    EXPECT_EQ(prompts.ssoPages, 0) << "a Tempo refusal ended the Jira session";
    EXPECT_FALSE(api.policy().sessionExpiryHandled());
    EXPECT_FALSE(logText().contains(QStringLiteral("revoked-token"))) << "the log holds the Tempo token";
}

TEST_F(TempoApiCallsTest, TheTokenCheckGetsTheRefusalAsAnAnswer)
{
    setCloud(true);
    // With no stored token, the token given as an argument is the only one that can be sent.
    user->tempoCloudAuthenticationToken.reset();
    const TempoAnswer refused = call(calls->getTempoGlobalConfiguration(QStringLiteral("typed-wrong")));
    ASSERT_TRUE(refused);
    // A token passed in is being tried out, so its 401 is returned as an answer and no prompt
    // opens, unlike a refusal of the stored one.
    EXPECT_EQ(refused->statusCode, 401);
    EXPECT_EQ(authorization(tempo.api().requests().last()), "Bearer typed-wrong");
    const TempoAnswer accepted = call(calls->getTempoGlobalConfiguration(FakeTempoCloud::demoToken));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->statusCode, 200);
    EXPECT_EQ(accepted->json->at("weekStart"), 1);
    EXPECT_EQ(prompts.tempoPages, 0);
}

TEST_F(TempoApiCallsTest, ATempoHostWithoutHttpsGetsNoToken)
{
    setCloud(true);
    TempoApiCalls plain{api, {[this] { return user; }, {foreign->baseUrl(), foreign->baseUrl()}}};
    call(plain.getTempoTimeSheetsWorkAttribute());
    // The call is still sent; only the Authorization header is held back.
    ASSERT_EQ(foreign->requests().size(), 1);
    EXPECT_TRUE(authorization(foreign->requests().first()).isEmpty());
}

TEST_F(TempoApiCallsTest, SiteCallsOnEitherDeployment)
{
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        site->clearRequests();
        // The flag picks the method: true sends PUT and false sends DELETE, both to the same
        // address.
        EXPECT_TRUE(call(calls->markUnmarkTempoIssueAsFavorite(QStringLiteral("10001"), true)));
        EXPECT_TRUE(call(calls->markUnmarkTempoIssueAsFavorite(QStringLiteral("10001"), false)));
        // The issue comes before the worklog in the arguments, but the path has them reversed:
        // worklogs/12/issue/10002.
        call(calls->moveWorklog(planBody, QStringLiteral("10002"), QStringLiteral("12")));
        call(calls->getTempoTimesheetIssuePicker());
        ASSERT_EQ(site->requests().size(), 4);
        expectRequest(site->requests()[0], "PUT", "/rest/tempo-core/1/favorites/issue/10001", nullptr);
        expectRequest(site->requests()[1], "DELETE", "/rest/tempo-core/1/favorites/issue/10001", nullptr);
        expectRequest(site->requests()[2], "PUT", "/rest/tempo-timesheets/4/worklogs/12/issue/10002", R"({"id":7})");
        expectRequest(site->requests()[3], "GET", "/rest/api/2/mypreferences?key=issuePickerSections", nullptr);
        for (const auto &request : site->requests())
            EXPECT_EQ(authorization(request), "Basic c2l0ZTpzZWNyZXQ=");
    }
    // These calls belong to the Jira site on Cloud as well, so no Tempo host may see them.
    EXPECT_TRUE(tempo.requests().isEmpty());
}

TEST_F(TempoApiCallsTest, PermissionToLogForOthers)
{
    on(*site, QStringLiteral("/rest/api/2/mypermissions"),
       {200, R"({"permissions":{"PROJECT_LOG_WORK_FOR_OTHERS":{"havePermission":true}}})"});
    EXPECT_EQ(run(calls->getUerPermissionToLogWorkOnOthers(QStringLiteral("TEMPO-1"))).value, std::optional<bool>(true));
    EXPECT_EQ(decodedTarget(lastSiteRequest()),
              "/rest/api/2/mypermissions?permissions=PROJECT_LOG_WORK_FOR_OTHERS&issueKey=TEMPO-1");
    // An empty key drops the whole issueKey parameter, so the permission is asked for without an
    // issue.
    run(calls->getUerPermissionToLogWorkOnOthers(QString()));
    EXPECT_EQ(decodedTarget(lastSiteRequest()), "/rest/api/2/mypermissions?permissions=PROJECT_LOG_WORK_FOR_OTHERS")
        << "an empty key is not sent";

    on(*site, QStringLiteral("/rest/api/2/mypermissions"), {400, R"({"errorMessages":["bad"]})"});
    // run is used in place of call because the refusal is raised, and its text has to carry the
    // site's own message.
    const auto failed = run(calls->getUerPermissionToLogWorkOnOthers(QStringLiteral("TEMPO-1")));
    ASSERT_TRUE(failed.thrown);
    EXPECT_TRUE(failed.thrown->startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(failed.thrown->contains(QStringLiteral("bad")));
}

TEST_F(TempoApiCallsTest, NoAccountSendsNothing)
{
    // The user function then has no account to give, so the call ends with an empty answer before
    // any host is reached.
    signOutUser();
    EXPECT_FALSE(call(calls->getTempoTimeSheetsWorkAttribute()));
    EXPECT_TRUE(tempo.requests().isEmpty());
    EXPECT_TRUE(site->requests().isEmpty());
}

} // namespace
