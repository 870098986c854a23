/*
 * Checks the issue calls from both ends against a fake Jira site: a table test compares the
 * method, target and body that go out on each deployment, and other tests feed chosen replies and
 * look at the records or errors that come back. setCloud decides which deployment a call
 * addresses, and on() sets the reply of one path until it is set again, so the order of steps
 * inside a test matters. Calls report failure in several ways, among them a result with an error
 * side, a variant holding text or a failure, and, for updateIssue, an exception read through
 * failureOf.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/issues/edit_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/issues/remote_links_api_calls.h"
#include "network/extensions/issues/votes_api_calls.h"
#include "network/extensions/issues/watches_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/forms_routes.h"
#include "support/fake_jira/issue_road_routes.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;

namespace {

class IssuesApiCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        FamilySitesTest::SetUp();
        fake_jira::IssueRoadRoutes::install(*site);
        fake_jira::FormsRoutes::install(*site);
        // The gateway address contains the site's base, which is known only once the site is set
        // up, so details is built here and not as a plain member. The two prefixes show up in the
        // targets: sorting goes under the plugin path, forms under /gateway.
        details.emplace(api, QStringLiteral("/plugins/servlet/trelliq/"), base(*site) + QStringLiteral("/gateway"));
    }

    IssuesApiCalls issues{api};
    std::optional<IssueDetailsApiCalls> details;
    EditApiCalls edit{api};
    VotesApiCalls votes{api};
    WatchesApiCalls watches{api};
    RemoteLinksApiCalls links{api};
};

// The form calls take a whole record, yet only its id shows in the path, as in .../form/f-9, so
// nothing else is filled in.
model::JiraAttachedForm formWithId(const char *id)
{
    model::JiraAttachedForm form;
    form.id = QString::fromUtf8(id);
    return form;
}

// What a search asks for when the caller names no fields. It is spliced into the expected JSON as
// raw text, so it must stay a valid array, in the order the search call sends.
constexpr const char *defaultFields =
    R"(["reporter","attachment","id","key","duedate","summary","assignee","status","created","comment","issuetype","priority","watches","resolution","votes","project"])";

TEST_P(IssuesApiCallsTest, EachCallSendsItsRequestOnBothDeployments)
{
    struct Case
    {
        const char *name;
        std::function<void(IssuesApiCallsTest &)> call;
        QByteArray method;
        QByteArray dataCenterTarget;
        QByteArray cloudTarget;
        // Bodies are std::string because the first row joins them with defaultFields at run time.
        // An empty one is handed on as nullptr.
        std::string dataCenterBody = {};
        std::string cloudBody = {};
    };
    // The rows pin where the deployments part. A later search page sends startAt 40 to Data Center
    // but nextPageToken "tok-2" to Cloud, though the call is given both; a first page sends
    // startAt 0 or no token at all. Removing a watcher names the person by username or by
    // accountId. Voters are read from API 3 on Cloud, yet voting stays on API 2 for both, and the
    // start-up search goes to API 3 even on Data Center. A false flag to voteUnvoteForAnIssue
    // posts a vote, a true one deletes it.
    const Case cases[] = {
        {"JQL search, first page", [](auto &t) { await(t.issues.getTasksList("IssueList", "project = TRL")); }, "POST",
         "/rest/api/2/search", "/rest/api/3/search/jql",
         std::string(R"({"jql":"project = TRL","maxResults":20,"fields":)") + defaultFields + R"(,"startAt":0})",
         std::string(R"({"jql":"project = TRL","maxResults":20,"fields":)") + defaultFields + R"(,"fieldsByKeys":false})"},
        {"JQL search, later page",
         [](auto &t) { await(t.issues.getTasksList("IssueList", "x", {"key"}, 40, QString("tok-2"))); }, "POST",
         "/rest/api/2/search", "/rest/api/3/search/jql", R"({"jql":"x","maxResults":20,"fields":["key"],"startAt":40})",
         R"({"jql":"x","maxResults":20,"fields":["key"],"fieldsByKeys":false,"nextPageToken":"tok-2"})"},
        {"start-up issues, assigned wins", [](auto &t) { await(t.issues.getCloudInitialIssues(true, false, true)); },
         "POST", "/rest/api/3/search/jql", "/rest/api/3/search/jql",
         R"({"fields":["issuetype","summary"],"jql":"assignee = currentUser() order by lastViewed","maxResults":25})",
         R"({"fields":["issuetype","summary"],"jql":"assignee = currentUser() order by lastViewed","maxResults":25})"},
        {"start-up issues, internal", [](auto &t) { await(t.issues.getCloudInitialIssues(false, true, false)); }, "POST",
         "/rest/api/3/search/jql", "/rest/api/3/search/jql",
         R"({"fields":["issuetype","summary"],"jql":"project in projectsWhereUserHasPermission(\"Work on issues\") AND issue.internal = \"TRUE\" order by lastViewed DESC","maxResults":25})",
         R"({"fields":["issuetype","summary"],"jql":"project in projectsWhereUserHasPermission(\"Work on issues\") AND issue.internal = \"TRUE\" order by lastViewed DESC","maxResults":25})"},
        {"internal issues", [](auto &t) { await(t.issues.getInternalIssues()); }, "GET",
         "/rest/tempo-rest/2.0/issues/picker/internal?issueType=internal&actionType=logTime",
         "/rest/tempo-rest/2.0/issues/picker/internal?issueType=internal&actionType=logTime"},
        {"time-log picker", [](auto &t) { await(t.issues.logTimePlanTimeIssuePickerSearch("bug")); }, "GET",
         "/rest/api/2/issue/picker?currentJQL=project in projectsWhereUserHasPermission(\"Work on issues\")&query=bug"
         "&showSubTaskParent=true&showSubTasks=true",
         "/rest/api/3/issue/picker?currentJQL=project in projectsWhereUserHasPermission(\"Work on issues\") order by "
         "lastViewed DESC&showSubTasks=true&showSubTaskParent=true&query=bug"},
        {"issue id", [](auto &t) { await(t.issues.getIssueId("TRL-1")); }, "GET", "/rest/api/2/issue/TRL-1",
         "/rest/api/2/issue/TRL-1"},
        {"type icon", [](auto &t) { await(t.issues.getIssueTypeIcon("TRL-1")); }, "GET",
         "/rest/api/2/issue/TRL-1?fields=issuetype", "/rest/api/2/issue/TRL-1?fields=issuetype"},
        {"history", [](auto &t) { await(t.issues.getHistoryOfIssue("TRL-1")); }, "GET",
         "/rest/api/2/issue/TRL-1?expand=changelog&updateHistory=true",
         "/rest/api/2/issue/TRL-1?expand=changelog&updateHistory=true"},
        {"update", [](auto &t) { await(t.issues.updateIssue("TRL-1", {{"fields", {{"summary", "New"}}}}, "Edit")); },
         "PUT", "/rest/api/2/issue/TRL-1", "/rest/api/2/issue/TRL-1", R"({"fields":{"summary":"New"}})",
         R"({"fields":{"summary":"New"}})"},
        {"details", [](auto &t) { await(t.details->getIssueDetails("TRL-1")); }, "GET",
         "/rest/api/2/issue/TRL-1?expand=renderedFields,names,schema,operations,changelog&fields=*all"
         "&updateHistory=true&properties=*all",
         "/rest/api/2/issue/TRL-1?expand=renderedFields,names,schema,operations,changelog&fields=*all"
         "&updateHistory=true&properties=*all"},
        {"forms", [](auto &t) { await(t.details->getIssueJiraAttacedForms("c-1", "10001")); }, "GET",
         "/gateway/jira/forms/cloud/c-1/issue/10001/form", "/gateway/jira/forms/cloud/c-1/issue/10001/form"},
        {"form", [](auto &t) { await(t.details->getIssueJiraAttacedFormDetails("c-1", formWithId("f-9"), "10001")); },
         "GET", "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9", "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9"},
        {"form attachments",
         [](auto &t) { await(t.details->getIssueJiraAttacedFormAttachments("c-1", formWithId("f-9"), "10001")); }, "GET",
         "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9/attachment",
         "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9/attachment"},
        {"edit form", [](auto &t) { await(t.details->editJiraAttachedForm({{"answers", {{"1", 2}}}}, "c-1", "f-9", "10001")); },
         "PUT", "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9", "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9",
         R"({"answers":{"1":2}})", R"({"answers":{"1":2}})"},
        {"form as PDF", [](auto &t) { await(t.details->getJiraAttachedFormAsPDF("c-1", "f-9", "10001")); }, "GET",
         "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9/format/pdf",
         "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9/format/pdf"},
        {"edit field order", [](auto &t) { await(t.edit.getEditIssueFieldsOrder("10001", "EditScreenBloc")); }, "GET",
         "/secure/QuickEditIssue!default.jspa?issueId=10001&decorator=none",
         "/secure/QuickEditIssue!default.jspa?issueId=10001&decorator=none"},
        {"voters", [](auto &t) { await(t.votes.getIssueVoters("TRL-1")); }, "GET", "/rest/api/2/issue/TRL-1/votes",
         "/rest/api/3/issue/TRL-1/votes"},
        {"vote", [](auto &t) { await(t.votes.voteUnvoteForAnIssue(false, "TRL-1")); }, "POST",
         "/rest/api/2/issue/TRL-1/votes", "/rest/api/2/issue/TRL-1/votes"},
        {"unvote", [](auto &t) { await(t.votes.voteUnvoteForAnIssue(true, "TRL-1")); }, "DELETE",
         "/rest/api/2/issue/TRL-1/votes", "/rest/api/2/issue/TRL-1/votes"},
        {"watchers", [](auto &t) { await(t.watches.fetchWatchers("TRL-1")); }, "GET", "/rest/api/2/issue/TRL-1/watchers",
         "/rest/api/3/issue/TRL-1/watchers"},
        {"add watcher", [](auto &t) { await(t.watches.addWatcher("TRL-1", "5b10a")); }, "POST",
         "/rest/api/2/issue/TRL-1/watchers", "/rest/api/3/issue/TRL-1/watchers", R"("5b10a")", R"("5b10a")"},
        {"remove watcher", [](auto &t) { await(t.watches.removeWatcher("TRL-1", "5b10a")); }, "DELETE",
         "/rest/api/2/issue/TRL-1/watchers?username=5b10a", "/rest/api/3/issue/TRL-1/watchers?accountId=5b10a"},
        {"web link", [](auto &t) { await(t.links.addRemoteLink("TRL-1", "Docs", "https://x.example/a", "Guide")); },
         "POST", "/rest/api/2/issue/TRL-1/remotelink", "/rest/api/2/issue/TRL-1/remotelink",
         R"({"object":{"url":"https://x.example/a","title":"Guide","summary":"Docs"}})",
         R"({"object":{"url":"https://x.example/a","title":"Guide","summary":"Docs"}})"},
    };
    expectEachCallSends(
        cases, [this](const Case &c) { c.call(*this); },
        [](const Case &c, bool cloud) {
            // Has to be a reference: the pointer from c_str() below must stay valid after the
            // lambda returns, and the string inside the table row lives that long while a local
            // copy would not.
            const std::string &body = cloud ? c.cloudBody : c.dataCenterBody;
            return ExpectedRequest{c.method, cloud ? c.cloudTarget : c.dataCenterTarget,
                                   body.empty() ? nullptr : body.c_str()};
        },
        // Key order matters to Jira's readers of these bodies.
        {.keyOrder = true});
    setCloud(true);
    // The spreadsheet download asks for its own media type. The ordinary update after it must be
    // back to JSON, so the special header may not stick to the ApiService that both call objects
    // share.
    await(details->getJiraAttachedFormAsXLSX("c-1", "f-9", "10001"));
    EXPECT_EQ(lastSiteRequest().header("Accept"), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    await(issues.updateIssue("TRL-1", {}, "Edit"));
    EXPECT_EQ(lastSiteRequest().header("Accept"), "application/json");
    EXPECT_TRUE(lastSiteRequest().header("Content-Type").startsWith("application/json"));
}

// Calls and answers of Data Center's own, on the Data Center site.
class IssuesApiCallsTestOnDataCenter : public IssuesApiCallsTest
{
};

// Blocks set a reply, make the call, then unwrap the result. The Data Center paths come first and
// the API 3 ones after setCloud(true), which stays in force to the end, so a new Data Center check
// belongs above that switch.
TEST_P(IssuesApiCallsTestOnDataCenter, AnswersAreReadIntoTheirRecords)
{
    on(*site, QStringLiteral("/rest/api/2/search"),
       Reply{200, R"({"startAt":0,"maxResults":20,"total":1,"issues":[{"id":"10001","key":"TRL-1","self":"s",
                      "fields":{"summary":"Login fails","status":{"name":"To Do","id":"1"}}}]})"});
    const auto page = await(issues.getTasksList("IssueList", "project = TRL"));
    ASSERT_TRUE(page && *page);
    const auto *list = std::get_if<model::IssueList>(&**page);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->issues.size(), 1);
    EXPECT_EQ(list->issues.first()->key, QStringLiteral("TRL-1"));
    EXPECT_EQ(list->total, 1);

    on(*site, QStringLiteral("/rest/api/2/search"),
       Reply{400, R"({"errorMessages":["Field 'x' does not exist."],"errors":{}})"});
    const auto rejected = await(issues.getTasksList("IssueList", "x = 1"));
    ASSERT_TRUE(rejected && *rejected);
    EXPECT_EQ(std::get<QString>(**rejected), QStringLiteral("Field 'x' does not exist."));
    on(*site, QStringLiteral("/rest/api/2/search"), Reply{500, "<html>oops</html>", "text/html"});
    // An HTML error page has no errorMessages to take, so the text only has to name the status.
    const auto broken = await(issues.getTasksList("IssueList", "x = 1"));
    ASSERT_TRUE(broken && *broken);
    ASSERT_TRUE(std::holds_alternative<QString>(**broken));
    EXPECT_TRUE(std::get<QString>(**broken).contains(QStringLiteral("500")));

    on(*site, QStringLiteral("/rest/api/2/issue/TRL-1"),
       Reply{200, R"({"id":"10001","key":"TRL-1","fields":{"issuetype":{"iconUrl":"https://site/i/bug.png","name":"Bug"}}})"});
    EXPECT_EQ(await(issues.getIssueTypeIcon("TRL-1")).value_or(QString()), QStringLiteral("https://site/i/bug.png"));
    on(*site, QStringLiteral("/rest/api/2/issue/TRL-1"),
       Reply{200, R"({"id":"10001","key":"TRL-1","fields":{"summary":"Login"},"changelog":{"startAt":0,"maxResults":1,
                      "total":1,"histories":[{"id":"10100","author":{"displayName":"Mia Krystof"},
                      "created":"2026-01-02T10:00:00.000+0000","items":[{"field":"status","fromString":"To Do",
                      "toString":"In Progress"}]}]}})"});
    const auto history = await(issues.getHistoryOfIssue("TRL-1"));
    // Both parts are optional and hold JSON objects, so their presence is checked before at(),
    // which throws on a missing key.
    ASSERT_TRUE(history && *history && (*history)->changelog && (*history)->fields);
    EXPECT_EQ((*history)->changelog->at("histories").as_array().size(), 1u);
    EXPECT_EQ((*history)->fields->at("summary"), "Login");
    on(*site, QStringLiteral("/rest/api/2/issue/TRL-1"), Reply{404, R"({"errorMessages":["Issue does not exist"]})"});
    // The fallback is a text that has a value, so a call that never finishes fails this check;
    // with an empty fallback a timeout would look just like the expected missing icon.
    EXPECT_FALSE(await(issues.getIssueTypeIcon("TRL-1")).value_or(QString("timeout")).has_value());
    const auto unread = await(issues.getHistoryOfIssue("TRL-1"));
    ASSERT_TRUE(unread && *unread);
    // A 404 gives a record whose two parts are present and empty, not absent: an absent part would
    // not equal an empty object.
    EXPECT_EQ((*unread)->changelog, boost::json::object());
    EXPECT_EQ((*unread)->fields, boost::json::object());

    on(*site, QStringLiteral("/rest/api/2/issue/TRL-1"),
       Reply{200, R"({"id":"10001","key":"TRL-1","fields":{"summary":"Login"},"names":{"summary":"Summary"},
                      "schema":{"summary":{"type":"string","system":"summary"}},"renderedFields":{"summary":"Login"}})"});
    const auto issue = await(details->getIssueDetails("TRL-1"));
    ASSERT_TRUE(issue);
    ASSERT_TRUE(issue->hasValue()) << issue->error().message.toStdString();

    on(*site, QStringLiteral("/rest/api/3/issue/TRL-1/watchers"),
       Reply{200, R"({"self":"w","isWatching":true,"watchCount":1,
                      "watchers":[{"accountId":"5b10a","displayName":"Mia Krystof","active":true,"avatarUrls":{"48x48":"/secure/useravatar?size=large"}}]})"});
    // The watchers reply sits on the API 3 path, which fetchWatchers takes only for Cloud
    // accounts.
    setCloud(true);
    const auto watchers = await(watches.fetchWatchers("TRL-1"));
    ASSERT_TRUE(watchers);
    ASSERT_TRUE(watchers->hasValue()) << watchers->error().message.toStdString();
    EXPECT_EQ(watchers->value().watchCount, 1);

    on(*site, QStringLiteral("/rest/api/3/issue/TRL-1/votes"),
       Reply{200, R"({"self":"https://your-domain.atlassian.net/rest/api/issue/MKY-1/votes","votes":24,"hasVoted":true,
           "voters":[{"self":"https://your-domain.atlassian.net/rest/api/3/user?accountId=5b10a2844c20165700ede21g",
           "accountId":"5b10a2844c20165700ede21g","avatarUrls":{"48x48":"https://avatar/48","24x24":"https://avatar/24",
           "16x16":"https://avatar/16","32x32":"https://avatar/32"},"displayName":"Mia Krystof","active":false}]})"});
    const auto voters = await(votes.getIssueVoters("TRL-1"));
    ASSERT_TRUE(voters && voters->hasValue()) << voters->error().message.toStdString();
    // The count comes from the reply's votes number and not from the list: 24 votes against a
    // single listed voter.
    EXPECT_EQ(voters->value().votes, 24);
    EXPECT_EQ(voters->value().hasVoted, true);
    ASSERT_EQ(voters->value().voters.size(), 1);
    EXPECT_EQ(voters->value().voters.at(0).displayName, QStringLiteral("Mia Krystof"));
    // A voter without its avatars is no voter Jira sends: the reading fails instead of guessing.
    on(*site, QStringLiteral("/rest/api/3/issue/TRL-2/votes"), Reply{200, R"({"votes":1,"voters":[{"name":"x"}]})"});
    const auto odd = await(votes.getIssueVoters("TRL-2"));
    ASSERT_TRUE(odd && odd->isError());
    // The HTTP answer was 200; a body that cannot be read as voters is still reported as status
    // 500.
    EXPECT_EQ(odd->error().statusCode, 500);
}

// updateIssue signals failure by throwing, unlike the watcher and link calls in the same loop,
// which return their failures.
TEST_P(IssuesApiCallsTest, UpdateFailuresReportTheFieldErrors)
{
    struct Case
    {
        const char *name;
        // nullopt makes the site drop the connection instead of answering.
        std::optional<Reply> reply;
        const char *expected;
    };
    // Field errors come first, each as "field : text" and joined with commas, and errorMessages is
    // then left out. With an empty errors object the messages are joined instead, giving "No
    // permission, Locked". With neither, the text shows the status and the raw body.
    const Case cases[] = {
        {"field errors win", Reply{400, R"({"errorMessages":["ignored"],"errors":{"summary":"Required","duedate":"Bad date"}})"},
         "summary : Required, duedate : Bad date"},
        {"messages", Reply{400, R"({"errorMessages":["No permission","Locked"],"errors":{}})"}, "No permission, Locked"},
        {"neither", Reply{403, R"({"x":1})"}, "Response(statusCode: 403, body: {\"x\":1})"},
        {"dropped", std::nullopt, "SocketException"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The drop fault below matches any path, so one left over would also cut off the calls
        // that follow.
        site->clearFaults();
        if (c.reply)
            on(*site, QStringLiteral("/rest/api/2/issue/TRL-1"), *c.reply);
        else
            site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
        // An update that does not fail, or does not finish, yields empty text, and that fails the
        // prefix check below.
        const QString text = await(failureOf(issues.updateIssue("TRL-1", {}, "Edit"))).value_or(QString());
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.expected))) << text.toStdString();
        const auto added = await(watches.addWatcher("TRL-1", "a"));
        ASSERT_TRUE(added);
        // The chosen reply covers only the issue path itself, so the watcher route still answers
        // normally; adding a watcher fails just when the connection drops.
        EXPECT_EQ(added->isError(), !c.reply.has_value());
        const auto link = await(links.addRemoteLink("TRL-1", "s", "u", "t"));
        ASSERT_TRUE(link && *link);
        // Says something only in the dropped case, where the link call must return an ApiFailure;
        // with a reply set, either alternative passes.
        EXPECT_TRUE(std::holds_alternative<ApiFailure>(**link) || c.reply);
    }
    site->clearFaults();
    on(*site, QStringLiteral("/rest/api/2/issue/TRL-1"), Reply{204, ""});
    // The site answers 204, yet a completed update returns 200. A timeout turns into nullopt here
    // and so cannot pass.
    EXPECT_EQ(await(issues.updateIssue("TRL-1", {}, "Edit")).value_or(std::nullopt), 200);
}

TEST_P(IssuesApiCallsTest, SortingIsDataCenterOnly)
{
    setCloud(true);
    const auto cloud = await(details->getIssueSorting("TRL-1"));
    ASSERT_TRUE(cloud && cloud->isError());
    EXPECT_EQ(cloud->error().statusCode, 505);
    EXPECT_EQ(cloud->error().message, QStringLiteral("no sorting api for cloud instances"));
    // The 505 is made on the client side, so no request may have left. This has to be checked
    // before the Data Center call below records one.
    EXPECT_TRUE(site->requests().isEmpty());

    setCloud(false);
    const auto sorting = await(details->getIssueSorting("TRL-1"));
    ASSERT_TRUE(sorting && sorting->hasValue()) << sorting->error().message.toStdString();
    // The lists are compared in order, so the field sequence counts as much as the ids.
    EXPECT_EQ(sorting->value().data, (QList<QString>{"summary", "customfield_10010", "assignee"}));
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(decodedTarget(request), "/plugins/servlet/trelliq/viewissuefields?issueKey=TRL-1&screenType=view");
    EXPECT_TRUE(request.body.isEmpty());

    // An order that is no list of field ids is an error, not an empty order.
    on(*site, QStringLiteral("/plugins/servlet/trelliq/viewissuefields"), Reply{200, R"({"data":"summary"})"});
    const auto odd = await(details->getIssueSorting("TRL-1"));
    ASSERT_TRUE(odd && odd->isError());
    EXPECT_EQ(odd->error().statusCode, 500);
}

TEST_P(IssuesApiCallsTest, FormsAreReadIntoTheirRecords)
{
    setCloud(true);
    const auto forms = await(details->getIssueJiraAttacedForms("c-1", "10001"));
    ASSERT_TRUE(forms && forms->hasValue()) << forms->error().message.toStdString();
    ASSERT_EQ(forms->value().size(), 2);
    // A reference into forms, reused as the argument of the later calls, so forms has to outlive
    // them. Its id is what puts f-9 in the path checked below.
    const model::JiraAttachedForm &form = forms->value().at(0);
    EXPECT_EQ(form.name, QStringLiteral("Onboarding"));
    EXPECT_EQ(form.submitted, true);
    ASSERT_TRUE(form.formTemplate);
    EXPECT_EQ(form.formTemplate->id, QStringLiteral("t-1"));

    const auto details9 = await(details->getIssueJiraAttacedFormDetails("c-1", form, "10001"));
    ASSERT_TRUE(details9 && details9->hasValue()) << details9->error().message.toStdString();
    EXPECT_EQ(decodedTarget(lastSiteRequest()), "/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9");
    const model::JiraAttachedFormDetails &filled = details9->value();
    EXPECT_EQ(filled.id, QStringLiteral("f-9"));
    ASSERT_TRUE(filled.updated);
    ASSERT_TRUE(filled.design && filled.design->questions);
    EXPECT_EQ(filled.design->questions->size(), 7);
    ASSERT_TRUE(filled.state && filled.state->answers);
    // Answers are held as pairs in a sequence, so at(0) is a position and not a question number.
    EXPECT_EQ(filled.state->answers->at(0).second.text, QStringLiteral("Mia Krystof"));

    const auto files = await(details->getIssueJiraAttacedFormAttachments("c-1", form, "10001"));
    ASSERT_TRUE(files && files->hasValue()) << files->error().message.toStdString();
    ASSERT_TRUE(files->value().fields);
    // Files of two questions, each under its own.
    ASSERT_EQ(files->value().fields->size(), 2);
    // In each pair, first is the question's id as text and second its files. Position 0 holds
    // question "3" with contract.pdf, position 1 question "5" with photo.png.
    EXPECT_EQ(files->value().fields->at(1).first, QStringLiteral("5"));
    EXPECT_EQ(files->value().fields->at(1).second.at(0).name, QStringLiteral("photo.png"));
    EXPECT_EQ(files->value().fields->at(0).first, QStringLiteral("3"));
    ASSERT_EQ(files->value().fields->at(0).second.size(), 1);
    EXPECT_EQ(files->value().fields->at(0).second.at(0).name, QStringLiteral("contract.pdf"));
    EXPECT_EQ(files->value().fields->at(0).second.at(0).size, 20480);

    // A list entry that is no form fails the list; the gateway's refusal is the error side.
    on(*site, QStringLiteral("/gateway/jira/forms/cloud/c-1/issue/10001/form"), Reply{200, R"([{"id":"f-1"},"x"])"});
    // The first entry is an object with an id, but one bad entry discards the whole list rather
    // than returning it shortened.
    const auto broken = await(details->getIssueJiraAttacedForms("c-1", "10001"));
    ASSERT_TRUE(broken && broken->isError());
    on(*site, QStringLiteral("/gateway/jira/forms/cloud/c-1/issue/10001/form/f-9"),
       Reply{403, R"({"errorMessages":["Forms are not enabled"]})"});
    const auto refused = await(details->getIssueJiraAttacedFormDetails("c-1", form, "10001"));
    ASSERT_TRUE(refused && refused->isError());
}

TEST_P(IssuesApiCallsTest, OutsideTextReachesTheServerExactlyAsTyped)
{
    // The characters cover different kinds of escaping. &, =, +, % and # would cut or change a
    // query, / and ? would break the path, the double quote and backslash would end or bend a JSON
    // string, and ü has to survive as UTF-8.
    const QString nasty = QStringLiteral("a&b#c?d/e\"f'g\\h i ü=+%");
    // Filled by the route below through a reference, so the site must not take watcher calls once
    // this test body has ended.
    QString capturedKey;
    // {v} matches both API 2 and API 3, so one route serves both deployments, whatever the method.
    site->route("*", QStringLiteral("/rest/api/{v}/issue/{key}/watchers"),
                [&capturedKey](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &p) {
                    capturedKey = p.value(QStringLiteral("key"));
                    return fake_jira::FakeResponse::json(R"({"watchers":[]})");
                });
    for (const bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        await(watches.removeWatcher(nasty, nasty));
        // An unescaped slash would split the key into two segments and miss the route. The
        // addWatcher call further down sets capturedKey to TRL-1, so the second pass cannot
        // succeed on the value left by the first.
        EXPECT_EQ(capturedKey, nasty);
        auto request = lastSiteRequest();
        EXPECT_EQ(request.queryValue(cloud ? QStringLiteral("accountId") : QStringLiteral("username")), nasty);
        // An unescaped & would start an extra parameter, which the count exposes.
        EXPECT_EQ(request.query.size(), 1);

        await(watches.addWatcher(QStringLiteral("TRL-1"), nasty));
        // The body is a bare JSON string, not an object; parsing it back removes the escapes
        // before comparing.
        EXPECT_EQ(bodyOf(lastSiteRequest()), boost::json::value(nasty.toStdString()));

        await(issues.logTimePlanTimeIssuePickerSearch(nasty));
        request = lastSiteRequest();
        EXPECT_EQ(request.queryValue(QStringLiteral("query")), nasty);
        // Four is the full set: currentJQL, query, showSubTaskParent and showSubTasks.
        EXPECT_EQ(request.query.size(), 4);

        await(edit.getEditIssueFieldsOrder(nasty, "EditScreenBloc"));
        request = lastSiteRequest();
        EXPECT_EQ(request.queryValue(QStringLiteral("issueId")), nasty);
        EXPECT_EQ(request.query.size(), 2);

        await(issues.getTasksList("IssueList", nasty));
        EXPECT_EQ(bodyOf(lastSiteRequest()).at("jql"), nasty.toStdString().c_str());
    }
}

// Tests belong to the suite they were declared with, so this runs only the answer test above; the
// tests of the base class are not repeated.
INSTANTIATE_TEST_SUITE_P(DataCenterSite, IssuesApiCallsTestOnDataCenter, FamilySitesTest::dataCenterSite(),
                         FamilySitesTest::siteName);
INSTANTIATE_TEST_SUITE_P(BothSites, IssuesApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace
