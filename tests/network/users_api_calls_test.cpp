/*
 * Calls the user and profile wrappers against a fake Jira site and checks both ends of each call:
 * the request the site recorded and the value, error or thrown text the caller got back. Most
 * tests choose Cloud or Data Center with setCloud, script the site's reply with answerAll, run the
 * call to its end and then look at the recorded request, so the mode and the reply must be set
 * before the call. The user calls report failure inside their result, while the profile calls
 * throw, which run hands back as text. The last two tests swap in a site that answers by its own
 * deployment's rules, to see whether changes are kept or refused.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/users/users_api_calls.h"
#include "network/extensions/users/users_endpoints.h"

#include "support/scoped_env.h"

namespace {

using Q = QList<QPair<QString, QString>>;

// One user in a list. The count matters: after this page the next request for all users starts at
// 1, which the first row of the table expects.
const char *kCloudUsers = R"([{"self":"https://x.atlassian.net/rest/api/3/user?accountId=5b10a2844c20165700ede21g",
    "accountId":"5b10a2844c20165700ede21g","accountType":"atlassian","displayName":"Mia Krystof","active":true}])";
// A single object, used as it stands for "myself" and put in brackets where a list is due. Its key
// and name differ, so a check on one can't be met by the other.
const char *kServerUser = R"({"self":"http://jira/rest/api/2/user?username=fred","key":"JIRAUSER10100","name":"fred",
    "emailAddress":"fred@example.com","displayName":"Fred F. User","active":true,"timeZone":"Australia/Sydney"})";

// Both call objects are built on the api of the base class, which is constructed before them. A
// later setCloud or answerAll therefore reaches them without building them anew.
class UsersApiCallsTest : public FamilyTestFixture
{
protected:
    UsersApiCalls users{api};
    ProfileApiCalls profile{api};
};

// One row of the table: the site's mode, its reply, the call with its checks, and the request it
// must have caused.
struct Case
{
    const char *name;
    bool cloud;
    Reply reply;
    // Returns void because ASSERT_ macros leave the function they stand in with a plain return. A
    // failed one ends only this callback, and the loop still goes on to compare the request.
    std::function<void(UsersApiCalls &)> callAndCheck;
    Sent sent;
};

// Taken from the constant itself, so the expected query follows the permission list when keys are
// added or removed.
QString permissionKeys()
{
    return userPermissionKeys.toString();
}

TEST_F(UsersApiCallsTest, EveryCallSendsItsRequestAndReadsTheAnswer)
{
    const QString serverList = QStringLiteral("[") + QString::fromUtf8(kServerUser) + QStringLiteral("]");
    const Case cases[] = {
        {"all users, Cloud", true, {200, kCloudUsers},
         [](UsersApiCalls &u) {
             // Two requests are made here: the first without startAt, the second with startAt=1
             // because one user has been read. The site repeats its page, which adds nothing and
             // stops the reading, and the row names the second request as the expected one.
             const auto list = run(u.fetchAllUsers()).value;
             ASSERT_TRUE(list && *list && (*list)->is_array());
             ASSERT_EQ((*list)->as_array().size(), 1u) << "the same page again ends the list";
             EXPECT_EQ((*list)->as_array().at(0).at("displayName"), "Mia Krystof");
         },
         {"GET", "/rest/api/3/users/search", Q{{"startAt", "1"}}}},
        {"all users, Data Center picker", false, {200, R"({"users":[{"name":"fred","displayName":"Fred"}],"total":1})"},
         [](UsersApiCalls &u) {
             // The picker wraps its users in an object with a total. The caller gets just the
             // inner array, the same shape as on Cloud, so code that reads the list needs no case
             // for the deployment.
             const auto list = run(u.fetchAllUsers()).value;
             ASSERT_TRUE(list && *list);
             EXPECT_EQ(**list, parse(R"([{"name":"fred","displayName":"Fred"}])"));
         },
         {"GET", "/rest/api/1.0/users/picker", Q{{"showAvatar", "true"}, {"query", "''"}}}},
        {"mention in a comment, Cloud", true, {200, kCloudUsers},
         [](UsersApiCalls &u) { const auto users = run(u.mentionUser("TRL-1", "mi")).value;
             // Only the shape is checked, as the value is passed on as JSON. What differs by
             // deployment is the path and the name of the text parameter: query on Cloud, username
             // on Data Center.
             EXPECT_TRUE(users && users->hasValue() && users->value().is_array()); },
         {"GET", "/rest/internal/2/user/mention/search", Q{{"issueKey", "TRL-1"}, {"maxResults", "6"}, {"query", "mi"}}}},
        {"mention in a comment, Data Center", false, {200, "[]"},
         [](UsersApiCalls &u) { const auto users = run(u.mentionUser("TRL-1", "fr")).value;
             EXPECT_TRUE(users && users->hasValue() && users->value().is_array()); },
         {"GET", "/rest/api/2/user/viewissue/search", Q{{"issueKey", "TRL-1"}, {"maxResults", "6"}, {"username", "fr"}}}},
        {"mention in create, Cloud", true, {200, kCloudUsers},
         [](UsersApiCalls &u) { const auto users = run(u.mentionUserInCreate("TRL", "mi")).value;
             // While an issue is being created there is no issue key, so the project key narrows
             // the search. Both deployments share this path and differ just in query against
             // username, and no maxResults is sent.
             EXPECT_TRUE(users && users->hasValue() && users->value().is_array()); },
         {"GET", "/rest/api/2/user/viewissue/search", Q{{"projectKey", "TRL"}, {"query", "mi"}}}},
        {"mention in create, Data Center", false, {200, "[]"},
         [](UsersApiCalls &u) { const auto users = run(u.mentionUserInCreate("TRL", "fr")).value;
             EXPECT_TRUE(users && users->hasValue() && users->value().is_array()); },
         {"GET", "/rest/api/2/user/viewissue/search", Q{{"projectKey", "TRL"}, {"username", "fr"}}}},
        {"current user", false, {200, kServerUser},
         [](UsersApiCalls &u) {
             // The argument leaves no trace in the request: the expected path is plain "myself"
             // with no query.
             const auto answer = run(u.getCurrentUserData("TimeZone")).value;
             ASSERT_TRUE(answer && *answer);
             // The first star opens the optional from run, the second the call's own optional, and
             // the address is what get_if takes. It gives null when the variant holds an
             // ApiFailure, so the check below also rules out a failed answer.
             const auto *response = std::get_if<ApiResponse>(&**answer);
             ASSERT_TRUE(response);
             EXPECT_EQ(response->bodyValue().at("timeZone"), "Australia/Sydney");
         },
         {"GET", "/rest/api/2/myself", {}}},
        {"search, Data Center, empty query", false, {200, serverList.toUtf8()},
         [](UsersApiCalls &u) {
             // An empty search text goes out as two single quotes, not as an empty parameter. The
             // 5 is the offset of the first user wanted and is sent unchanged, next to a fixed
             // page size of 50.
             const auto result = run(u.searchUsers("", 5)).value;
             ASSERT_TRUE(result && result->hasValue());
             ASSERT_EQ(result->value().size(), 1);
             EXPECT_EQ(result->value().at(0).name, QStringLiteral("fred"));
             EXPECT_EQ(result->value().at(0).timeZone, QStringLiteral("Australia/Sydney"));
         },
         {"GET", "/rest/api/2/user/search", Q{{"username", "''"}, {"startAt", "5"}, {"maxResults", "50"}}}},
        {"search, Cloud", true, {200, kCloudUsers},
         [](UsersApiCalls &u) {
             // On Cloud the same call uses version 3 and names the text query. Users there are
             // told apart by accountId, so that is the field to check.
             const auto result = run(u.searchUsers("mia", 0)).value;
             ASSERT_TRUE(result && result->hasValue());
             EXPECT_EQ(result->value().at(0).accountId, QStringLiteral("5b10a2844c20165700ede21g"));
         },
         {"GET", "/rest/api/3/user/search", Q{{"query", "mia"}, {"startAt", "0"}, {"maxResults", "50"}}}},
        {"permissions, version 2 on Data Center", false,
         {200, R"({"permissions":{"EDIT_ISSUES":{"id":"12","key":"EDIT_ISSUES","havePermission":true}}})"},
         [](UsersApiCalls &u) {
             const auto permissions = run(u.getUserPermission("10000")).value;
             ASSERT_TRUE(permissions && *permissions);
             // A key the answer lacks gives an empty result, which is not the same as a permission
             // that is present and denied. EDIT_ISSUES is in the reply and is found; CREATE_ISSUES
             // is not, and the lookup reads as false.
             const auto edit = (*permissions)->permission("EDIT_ISSUES");
             ASSERT_TRUE(edit);
             EXPECT_EQ(edit->havePermission, true);
             EXPECT_EQ(edit->id, QStringLiteral("12"));
             EXPECT_FALSE((*permissions)->permission("CREATE_ISSUES"));
         },
         {"GET", "/rest/api/2/mypermissions", Q{{"projectId", "10000"}, {"permissions", permissionKeys()}}}},
        {"user by account id", true, {404, R"({"errorMessages":["User not found"],"errors":{}})"},
         [](UsersApiCalls &u) {
             // A 404 still yields a value: the call succeeds in returning an ApiFailure that
             // carries the response, so a caller can tell an unknown user from a lost connection.
             // The path stays at version 2 on Cloud too.
             const auto answer = run(u.getCloudUser("abc")).value;
             ASSERT_TRUE(answer && *answer);
             const auto *failure = std::get_if<ApiFailure>(&**answer);
             ASSERT_TRUE(failure && failure->response);
             EXPECT_EQ(failure->response->statusCode, 404);
         },
         {"GET", "/rest/api/2/user", Q{{"accountId", "abc"}}}},
        {"assignees, Cloud sends the issue key only", true, {200, kCloudUsers},
         [](UsersApiCalls &u) {
             // The project key and the typed text are given but must not show up in the request,
             // since the expected query holds the issue key alone.
             const auto result = run(u.fetchAssignees("TRL-1", "TRL", "mi")).value;
             ASSERT_TRUE(result && result->hasValue());
             EXPECT_EQ(result->value().size(), 1);
         },
         {"GET", "/rest/api/3/user/assignable/search", Q{{"issueKey", "TRL-1"}}}},
        {"assignees, Data Center", false, {200, serverList.toUtf8()},
         [](UsersApiCalls &u) {
             // The same three arguments all go out on Data Center, with a limit of 100, and the
             // order of the parameters is part of the comparison.
             const auto result = run(u.fetchAssignees("TRL-1", "TRL", "fr")).value;
             ASSERT_TRUE(result && result->hasValue());
             EXPECT_EQ(result->value().at(0).key, QStringLiteral("JIRAUSER10100"));
         },
         {"GET", "/rest/api/latest/user/assignable/search",
          Q{{"username", "fr"}, {"projectKeys", "TRL"}, {"issueKey", "TRL-1"}, {"maxResults", "100"}}}},
        {"assign, Cloud by account id", true, {204, "", ""},
         [](UsersApiCalls &u) {
             // Both identifiers are set so that the body shows which one was picked: the Cloud
             // body must hold accountId and leave the name out.
             model::JiraUser user;
             user.accountId = QStringLiteral("5b10a");
             user.name = QStringLiteral("mia");
             const auto result = run(u.setIssueAssignee(user, "TRL-1")).value;
             ASSERT_TRUE(result);
             EXPECT_TRUE(result->hasValue());
         },
         {"PUT", "/rest/api/3/issue/TRL-1/assignee", {}, parse(R"({"accountId":"5b10a"})")}},
        {"assign, Data Center by name", false, {204, "", ""},
         [](UsersApiCalls &u) {
             // The same pair of identifiers with the opposite outcome: here the body must hold the
             // name and no accountId.
             model::JiraUser user;
             user.accountId = QStringLiteral("5b10a");
             user.name = QStringLiteral("fred");
             const auto result = run(u.setIssueAssignee(user, "TRL-1")).value;
             ASSERT_TRUE(result && result->hasValue());
         },
         {"PUT", "/rest/api/2/issue/TRL-1/assignee", {}, parse(R"({"name":"fred"})")}},
        // "-1" would pick the project's default assignee: the unassigned entry sends null.
        {"unassign, Cloud", true, {204, "", ""},
         [](UsersApiCalls &u) { ASSERT_TRUE(run(u.setIssueAssignee(model::JiraUser::empty(), "TRL-1")).value); },
         {"PUT", "/rest/api/3/issue/TRL-1/assignee", {}, parse(R"({"accountId":null})")}},
        {"unassign, Data Center", false, {204, "", ""},
         [](UsersApiCalls &u) { ASSERT_TRUE(run(u.setIssueAssignee(model::JiraUser::empty(), "TRL-1")).value); },
         {"PUT", "/rest/api/2/issue/TRL-1/assignee", {}, parse(R"({"name":null})")}},
    };
    // The order inside the loop matters: mode and reply first, then the call, then the comparison
    // with what the site recorded. One users object serves all rows, so a row must not rely on the
    // mode left by the row before it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setCloud(c.cloud);
        answerAll(c.reply);
        c.callAndCheck(users);
        expectSent(c.sent);
    }
}

// The next offset is the number of users received so far, not a multiple of a page size: 0 gives 3
// users, 3 gives 2 more, 5 gives none and ends the list. Stopping at the first short page would
// lose users.
TEST_F(UsersApiCallsTest, CloudUsersAreReadPageAfterPageUntilAnEmptyOne)
{
    setCloud(true);
    // Cloud may answer a short page before the end: 3, then 2, then none.
    site->route("GET", QStringLiteral("/rest/api/3/users/search"),
                [](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                    // The first request has no startAt, and toInt turns text that is no number
                    // into 0, so it falls into the first page.
                    const int start = request.queryValue(QStringLiteral("startAt")).toInt();
                    const int size = start == 0 ? 3 : start == 3 ? 2 : 0;
                    boost::json::array users;
                    // Ids run on across the pages: id0 to id2, then id3 and id4. Finding id4 at
                    // index 4 below shows that the pages were joined in order, with no gap and no
                    // repeat.
                    for (int i = start; i < start + size; ++i)
                        users.push_back(boost::json::object{{"accountId", "id" + std::to_string(i)}});
                    return fake_jira::FakeResponse::json(QByteArray::fromStdString(boost::json::serialize(users)));
                });
    const auto all = run(users.fetchAllUsers()).value;
    ASSERT_TRUE(all && *all && (*all)->is_array());
    ASSERT_EQ((*all)->as_array().size(), 5u);
    EXPECT_EQ((*all)->as_array().at(4).at("accountId"), "id4");
    const auto &sent = site->requests();
    ASSERT_EQ(sent.size(), 3);
    // The first page is asked for without the parameter, not with startAt=0.
    EXPECT_FALSE(sent.at(0).hasQueryItem(QStringLiteral("startAt")));
    EXPECT_EQ(sent.at(1).queryValue(QStringLiteral("startAt")), QStringLiteral("3"));
    EXPECT_EQ(sent.at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("5"));

    // A lost later page loses the list rather than cutting it short.
    site->route("GET", QStringLiteral("/rest/api/3/users/search"),
                [](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                    // The first page succeeds with one user, so the reader asks again with
                    // startAt=1 and meets the 500. The user already read is given up as well.
                    if (request.hasQueryItem(QStringLiteral("startAt")))
                        return fake_jira::FakeResponse::jiraError(500, QStringLiteral("Later page lost"));
                    return fake_jira::FakeResponse::json(R"([{"accountId":"id0"}])");
                });
    // The result is an optional inside an optional. value_or folds the two, so the check holds
    // whether run gave no value or the call returned an empty one.
    EXPECT_FALSE(run(users.fetchAllUsers()).value.value_or(std::nullopt));
}

// Each reply is read by two calls that report differently: searchUsers gives its error a status,
// while mentionUser is held to the exact text.
TEST_F(UsersApiCallsTest, FailuresGiveNoValueOrTheErrorModel)
{
    struct Failure
    {
        const char *name;
        Reply reply;
        // The status in the error of searchUsers, which is not the status of the reply: a 400 and
        // a 200 with an HTML page both come out as 500.
        int typedStatus;
        const char *mentionText;
    };
    const Failure failures[] = {
        {"Jira error body", {400, R"({"errorMessages":["The query is too short"],"errors":{}})"}, 500, "The query is too short"},
        {"server error", {500, R"({"statusCode":500,"message":"Internal"})"}, 500, "Internal"},
        {"HTML page", {200, "<html><body>Sign in</body></html>", "text/html"}, 500, "The response is not a JSON list"},
    };
    setCloud(false);
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        answerAll(f.reply);
        const auto list = run(users.searchUsers("x", 0)).value;
        ASSERT_TRUE(list && list->isError());
        EXPECT_EQ(list->error().statusCode, f.typedStatus);
        // The wording of this message is left open; it must just not be empty, so that there is
        // something to show.
        EXPECT_FALSE(list->error().message.isEmpty());
        // A mention search fails with the failure's own text, also on a page that is no list.
        const auto mention = run(users.mentionUser("TRL-1", "x")).value;
        ASSERT_TRUE(mention && mention->isError());
        EXPECT_EQ(mention->error().message, QString::fromUtf8(f.mentionText));
    }
    // The fault covers every method and path and stays in place for the rest of the test, which is
    // why it comes after the scripted replies. With no HTTP status to report, the typed error
    // still says 500, and the list of all users comes back empty.
    site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
    const auto dropped = run(users.fetchAssignees("TRL-1", "TRL", "x")).value;
    ASSERT_TRUE(dropped && dropped->isError());
    EXPECT_EQ(dropped->error().statusCode, 500);
    EXPECT_FALSE(run(users.fetchAllUsers()).value.value_or(std::nullopt));
}

// The site's decoded path and query must equal the typed text, for a value used both as a query
// parameter and as a part of the path.
TEST_F(UsersApiCallsTest, ValuesReachJiraAsTypedAndAddNoParameter)
{
    // Each value holds something that changes a URL when it is sent raw. "a&b=c" would add a
    // parameter b, "TRL-1#frag" would lose its end, "what?" would start a query inside the path,
    // "a/b" would add a path segment, and "x+y%20" would change if it were decoded once too often.
    const QString values[] = {"a&b=c", "TRL-1#frag", "what?", "a/b", "say \"hi\"", "it's", "back\\slash",
                              "two words", "Zoë Müller 日本", "x+y%20"};
    answerAll({200, "[]"});
    for (bool cloud : {true, false}) {
        setCloud(cloud);
        for (const auto &value : values) {
            SCOPED_TRACE(value.toStdString());
            run(users.fetchAssignees(value, value, value));
            // One value fills all three arguments, so on Data Center it must arrive intact in
            // three parameters. Cloud sends it once, as the issue key.
            const Q expected = cloud ? Q{{"issueKey", value}}
                                     : Q{{"username", value}, {"projectKeys", value}, {"issueKey", value},
                                         {"maxResults", "100"}};
            EXPECT_EQ(lastSiteRequest().query, expected);
            run(users.setIssueAssignee(model::JiraUser{}, value));
            // Giving both arguments to one arg call replaces the markers in a single pass, so the
            // "%20" inside the last value is not taken for another marker.
            EXPECT_EQ(lastSiteRequest().path,
                      QStringLiteral("/rest/api/%1/issue/%2/assignee").arg(cloud ? "3" : "2", value));
            // An empty query shows that the question mark of "what?" stayed in the path.
            EXPECT_TRUE(lastSiteRequest().query.isEmpty());
        }
    }
}

TEST_F(UsersApiCallsTest, ProfileCallsSendOnlyTheGivenTextsAndReadTheUser)
{
    answerAll({200, kServerUser});
    // The arguments are email address, display name and password. An empty one is left out of the
    // body; sending it as an empty string would ask Jira to change that field too.
    const auto updated = run(profile.updateUserProfile("", "Fred F. User", "")).value;
    ASSERT_TRUE(updated && *updated);
    // The address was not given in the call, so this value can come only from the site's reply.
    EXPECT_EQ((*updated)->emailAddress, QStringLiteral("fred@example.com"));
    expectSent({"PUT", "/rest/api/2/myself", {}, parse(R"({"displayName":"Fred F. User"})")});

    run(profile.updateUserProfile("new@example.com", "Fred", "s3cret-pw"));
    expectSent({"PUT", "/rest/api/2/myself", {},
                parse(R"({"emailAddress":"new@example.com","displayName":"Fred","password":"s3cret-pw"})")});
    // The password travels in the body, so a log line that prints request bodies would expose it.
    // Keep this check when logging changes.
    EXPECT_FALSE(logText().contains(QStringLiteral("s3cret-pw"))) << "a profile body reached the log";

    // The quotes must be escaped in the JSON that is sent. Both sides are compared as parsed
    // values, so spacing does not count. The variable ends in an underscore because signed is a
    // C++ keyword.
    const auto signed_ = run(profile.updateUserSignature("Regards, \"Fred\"")).value;
    ASSERT_TRUE(signed_ && *signed_);
    expectSent({"PUT", "/rest/mobile/1.0/profile/signature", {}, parse(R"({"signature":"Regards, \"Fred\""})")});
}

TEST_F(UsersApiCallsTest, PasswordPathFollowsTheSiteUrl)
{
    answerAll({204, "", ""});
    const auto body = parse(R"({"password":"n3w","currentPassword":"0ld"})");
    const auto dc = run(profile.updatePassword("https://jira.example.com", "fred", body));
    ASSERT_TRUE(dc.value && *dc.value) << dc.thrown.value_or(QString()).toStdString();
    // A 204 has no body, yet it counts as success: the value is present and merely empty. Testing
    // the content instead of the optional would read it as a failure.
    EXPECT_TRUE((*dc.value)->isEmpty());
    expectSent({"PUT", "/rest/api/2/myself/password", {}, body});
    run(profile.updatePassword("https://team.atlassian.net", "fred smith", body));
    expectSent({"PUT", "/rest/api/2/user/password", Q{{"username", "fred smith"}}, body});
    EXPECT_FALSE(logText().contains(QStringLiteral("0ld")));
}

// The thrown text depends on the kind of failure, not on Jira's own message: the "bad" in the 400
// body does not appear in it.
TEST_F(UsersApiCallsTest, ProfileFailuresGiveTheCommonErrorText)
{
    const std::pair<Reply, const char *> cases[] = {
        {{400, R"({"errorMessages":["bad"],"errors":{}})"}, "Error, Bad request"},
        {{500, "oops", "text/plain"}, "Error, Try Again"},
    };
    for (const auto &[reply, text] : cases) {
        SCOPED_TRACE(text);
        answerAll(reply);
        const auto outcome = run(profile.updateUserSignature("x"));
        ASSERT_TRUE(outcome.thrown);
        EXPECT_EQ(*outcome.thrown, QString::fromUtf8(text));
    }
    // A dropped connection has a text of its own. The fault matches every request, so it has to
    // follow the loop.
    site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
    const auto dropped = run(profile.updateUserProfile("", "x", ""));
    ASSERT_TRUE(dropped.thrown);
    EXPECT_EQ(*dropped.thrown, QStringLiteral("Connection Error"));
}

// On Data Center the profile and password changes are kept: the next "myself" shows the
// new name, and only the new password signs in.
TEST_F(UsersApiCallsTest, OnTheDataCenterSiteTheProfileAndPasswordChangesAreKept)
{
    // No reply is scripted in this test. The answers come from what the site holds, so each step
    // builds on the one before it.
    fake_jira::FakeJira::Options options;
    options.deployment = fake_jira::FakeJira::Deployment::DataCenter;
    // The assignment destroys the site the fixture held before, so no reference to it may be kept
    // across this line.
    site = std::make_unique<fake_jira::FakeJira>(options);
    ASSERT_TRUE(site->start());
    // Builds the Basic header from user and password: "demo" and "pw" become the Base64 of
    // "demo:pw", which is ZGVtbzpwdw==. It reads the user name from the site when it is called, so
    // the site must exist by then.
    const auto signInWith = [&](const QString &password) {
        signIn(QStringLiteral("Basic"),
               QStringLiteral("Basic ") + QString::fromLatin1((site->login().username + u':' + password).toUtf8().toBase64()));
        setCloud(false);
    };
    // Reduces an answer to its HTTP status, for success and failure alike. It gives 0 when there
    // is no answer, no response or no status, and 0 equals neither of the codes compared below.
    const auto myselfStatus = [&] {
        const auto answer = run(users.getCurrentUserData(QStringLiteral("Profile"))).value;
        if (!answer || !*answer)
            return 0;
        const auto *failure = std::get_if<ApiFailure>(&**answer);
        // std::get throws if the variant holds the other type, so it is reached only when get_if
        // found no failure. A failure without a response gives null, which the next line turns
        // into 0.
        const ApiResponse *response = failure ? (failure->response ? &*failure->response : nullptr) : &std::get<ApiResponse>(**answer);
        return response && response->statusCode ? *response->statusCode : 0;
    };
    // Kept as a copy, because the old password is needed both to confirm the changes and to build
    // the later body.
    const QString oldPassword = site->login().password;
    signInWith(oldPassword);

    // The session is signed in correctly at this point, so the refusal can come only from the
    // password in the body. The same change with the right password then goes through.
    const auto wrong = run(profile.updateUserProfile("demo@new.example.com", "Demo Person", "not-the-password"));
    ASSERT_TRUE(wrong.thrown) << "a change with a wrong password read as a success";
    const auto changed = run(profile.updateUserProfile("demo@new.example.com", "Demo Person", oldPassword));
    ASSERT_TRUE(changed.value && *changed.value) << changed.thrown.value_or(QString()).toStdString();
    EXPECT_EQ((*changed.value)->displayName, QStringLiteral("Demo Person"));
    const auto myself = run(users.getCurrentUserData(QStringLiteral("Profile"))).value;
    ASSERT_TRUE(myself && *myself && std::holds_alternative<ApiResponse>(**myself));
    const boost::json::value shown = *std::get<ApiResponse>(**myself).json;
    EXPECT_EQ(shown.at("displayName"), "Demo Person");
    EXPECT_EQ(shown.at("emailAddress"), "demo@new.example.com");

    const auto refused = run(profile.updatePassword(base(*site), site->login().username,
                                                    parse(R"({"password":"n3w-password","currentPassword":"wrong"})")));
    ASSERT_TRUE(refused.thrown) << "a change with a wrong current password read as a success";
    // Boost.JSON makes an object, not an array, from a list of pairs that each start with a
    // string.
    const boost::json::value body{{"password", "n3w-password"}, {"currentPassword", oldPassword.toStdString()}};
    const auto passwordChange = run(profile.updatePassword(base(*site), site->login().username, body));
    ASSERT_TRUE(passwordChange.value && *passwordChange.value) << passwordChange.thrown.value_or(QString()).toStdString();
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/2/myself/password"));
    // The session still sends the old password in its header, so the 401 proves that the site has
    // replaced it. The 200 after signing in again proves that the new one took its place.
    EXPECT_EQ(myselfStatus(), 401);
    signInWith(QStringLiteral("n3w-password"));
    EXPECT_EQ(myselfStatus(), 200);
}

// Jira Cloud has no resources to change the profile or the password: on the
// Cloud site both calls fail, and neither reads as a success.
TEST_F(UsersApiCallsTest, OnTheCloudSiteTheProfileAndPasswordChangesFail)
{
    // The fake site listens on the local address, which would otherwise count as Data Center. This
    // setting makes updatePassword choose the Cloud path, so it must be in force before the call.
    const testing_support::ScopedEnv cloudHosts("TRELLIQ_CLOUD_HOST_SUFFIXES", "127.0.0.1");
    fake_jira::FakeJira::Options options;
    options.deployment = fake_jira::FakeJira::Deployment::Cloud;
    site = std::make_unique<fake_jira::FakeJira>(options);
    ASSERT_TRUE(site->start());
    signIn(QStringLiteral("Basic"), QString::fromLatin1(site->basicAuthorization()));
    setCloud(true);

    const auto profileChange = run(profile.updateUserProfile("", "Someone Else", ""));
    ASSERT_TRUE(profileChange.thrown) << "a profile change read as a success";
    EXPECT_FALSE(profileChange.thrown->isEmpty());
    // The request did reach the site, so the failure is the site's refusal and not a check made
    // before sending.
    EXPECT_EQ(lastSiteRequest().method, "PUT");
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/2/myself"));

    const auto passwordChange =
        run(profile.updatePassword(base(*site), site->login().username, parse(R"({"password":"n3w"})")));
    ASSERT_TRUE(passwordChange.thrown) << "a password change read as a success";
    EXPECT_FALSE(passwordChange.thrown->isEmpty());
    // The path also confirms that the host setting worked: without it the call would have gone to
    // myself/password.
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/2/user/password"));
}

} // namespace
