/*
 * Runs the comment calls against a fake site and compares the parsed result or the thrown text,
 * and in many places also the request that was sent. A test sets the site's answer with
 * answerAll(), runs a call and then inspects it; the answer stays in force until the next
 * answerAll(), so the order of these lines matters. run() keeps a returned value and a thrown text
 * apart, which lets the failure tests tell an exception from an empty result.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/comments/comments_api_calls.h"

namespace {

using Q = QList<QPair<QString, QString>>;

// Serves as the list entry and as the answer to adding and editing. Its body has no signature, so
// a body read back from it is the site's text and not an echo of what was sent.
const char *kComment = R"({"self":"http://jira/rest/api/2/issue/10010/comment/10000","id":"10000",
    "author":{"name":"fred","displayName":"Fred F. User"},"body":"Looks good","created":"2021-01-17T12:34:00.000+0000",
    "visibility":{"type":"role","value":"Administrators"}})";

class CommentsApiCallsTest : public FamilyTestFixture
{
protected:
    QString signature = QStringLiteral("Fred");
    // The signature is passed as a function that reads the member above through this. The member
    // is declared first and is therefore ready before the calls object is built.
    CommentsApiCalls comments{api, [this] { return signature; }};
};

TEST_F(CommentsApiCallsTest, CommentCallsOnBothDeployments)
{
    // Both passes expect identical requests: these calls use version 2 of the REST API on Cloud as
    // well.
    for (bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        answerAll({200, QByteArray(R"({"startAt":0,"maxResults":1,"total":1,"comments":[)") + kComment + "]}"});
        const auto list = run(comments.getAllComments("TRL-1")).value;
        // The outer check says that the call did not throw, the inner one that it returned a list.
        // Both are needed before the double dereference.
        ASSERT_TRUE(list && *list);
        ASSERT_EQ((*list)->size(), 1);
        const auto &listed = (*list)->at(0);
        EXPECT_EQ(listed.id, QStringLiteral("10000"));
        ASSERT_TRUE(listed.author && listed.visibility);
        EXPECT_EQ(listed.author->displayName, QStringLiteral("Fred F. User"));
        EXPECT_EQ(listed.visibility->value, QStringLiteral("Administrators"));
        expectSent({"GET", "/rest/api/2/issue/TRL-1/comment", Q{{"expand", "renderedBody,properties.sd.public.comment"}}});

        answerAll({201, kComment});
        // With the signature set, the sent body is the text, a blank line and the coloured name.
        // The named role turns into a visibility object, and the flag true becomes "internal":
        // true.
        const auto added = run(comments.addAComment(true, "TRL-1", "Looks good", "CommentsBloc", "Administrators")).value;
        ASSERT_TRUE(added && *added);
        EXPECT_EQ((*added)->id, QStringLiteral("10000"));
        EXPECT_EQ((*added)->body, QStringLiteral("Looks good"));
        expectSent({"POST", "/rest/api/2/issue/TRL-1/comment", {},
                    parse(R"({"body":"Looks good\n\n {color:#172b4d}Fred{color}",
                    "properties":[{"key":"sd.public.comment","value":{"internal":true}}],
                    "visibility":{"type":"role","value":"Administrators"}})")});

        answerAll({200, kComment});
        // Editing adds no signature, although one is set. A missing internal flag is sent as JSON
        // null and not left out, and "All Users" means that no visibility is sent.
        run(comments.editComment("10000", std::nullopt, "TRL-1", "Edited", "All Users"));
        expectSent({"PUT", "/rest/api/2/issue/TRL-1/comment/10000", {},
                    parse(R"({"body":"Edited","properties":[{"key":"sd.public.comment","value":{"internal":null}}]})")});

        // A 204 has no body, so the result true comes from the status and not from parsed content.
        answerAll({204, "", ""});
        const auto deleted = run(comments.deleteComment("10000", "TRL-1")).value;
        ASSERT_TRUE(deleted && *deleted);
        EXPECT_TRUE(**deleted);
        expectSent({"DELETE", "/rest/api/2/issue/TRL-1/comment/10000", {}});

        answerAll({200, R"({"roles":[{"id":10002,"name":"Administrators","total":1,
            "users":[{"name":"fred","displayName":"Fred","active":true,"applicationRoleNames":["jira-software"]}],
            "groups":[{"id":3,"name":"jira-administrators"}]},{"id":10001,"name":"Developers"}]})"});
        // The issue key is cut down to its project: TRL-12 is requested as TRL.
        const auto roles = run(comments.getAllVisibility("TRL-12")).value;
        ASSERT_TRUE(roles);
        ASSERT_EQ(roles->size(), 2);
        EXPECT_EQ(roles->at(1).name, QStringLiteral("Developers"));
        // The second role has no "users" in the answer, and the field stays unset instead of
        // becoming an empty list.
        EXPECT_FALSE(roles->at(1).users);
        ASSERT_TRUE(roles->at(0).users && roles->at(0).groups);
        EXPECT_EQ(roles->at(0).users->at(0).displayName, QStringLiteral("Fred"));
        EXPECT_EQ(roles->at(0).users->at(0).applicationRoleNames, QList<QString>{"jira-software"});
        EXPECT_EQ(roles->at(0).groups->at(0).name, QStringLiteral("jira-administrators"));
        expectSent({"GET", "/rest/projectconfig/latest/roles/TRL", {}});

        answerAll({200, R"({"cannedResponses":[{"id":1,"title":"Thanks","enabled":true,"lastUpdatedDate":1700000000000,
            "lastUpdatedUser":"fred","createdUser":"fred","totalUsageCount":4,
            "content":{"text":"Thanks for reaching out","html":"<p>Thanks for reaching out</p>"}}]})"});
        const auto canned = run(comments.getCannedResponse("TRL-12", "than ks")).value;
        ASSERT_TRUE(canned);
        ASSERT_EQ(canned->size(), 1);
        EXPECT_EQ(canned->at(0).title, QStringLiteral("Thanks"));
        // The time is in milliseconds and far above the 32-bit limit of 2147483647, so the field
        // needs a 64-bit type.
        EXPECT_EQ(canned->at(0).lastUpdatedDate, 1700000000000);
        ASSERT_TRUE(canned->at(0).content);
        EXPECT_EQ(canned->at(0).content->html, QStringLiteral("<p>Thanks for reaching out</p>"));
        expectSent({"GET", "/rest/servicedesk/canned-responses/1/search/TRL", Q{{"query", "than ks"}}});
    }
}

// An empty visibility and "All Users" give the same body, without a visibility key. An empty
// signature counts as none: "x" stays "x", while "Fred" adds a blank line and the coloured name.
TEST_F(CommentsApiCallsTest, BodyRules)
{
    EXPECT_EQ(CommentsApiCalls::commentBody("x", QString(), false, ""),
              CommentsApiCalls::commentBody("x", QString(), false, "All Users"));
    EXPECT_FALSE(CommentsApiCalls::commentBody("x", QString(), false, "").contains("visibility"));
    EXPECT_EQ(CommentsApiCalls::commentBody("x", QString(), false, "").at("body"), "x");
    EXPECT_EQ(CommentsApiCalls::commentBody("x", std::nullopt, false, "").at("body"), "x");
    EXPECT_EQ(CommentsApiCalls::commentBody("x", QStringLiteral("Fred"), false, "").at("body"), "x\n\n {color:#172b4d}Fred{color}");
}

TEST_F(CommentsApiCallsTest, FailuresGiveTheirTexts)
{
    // The last field is the text expected from adding a comment. Null means that only the throw
    // itself is checked.
    struct Case
    {
        const char *name;
        Reply reply;
        const char *added;
    };
    // Only a message under "commentLevel" reaches the user as the site wrote it. The second row
    // also carries a readable message, yet the fixed text replaces it.
    const Case cases[] = {
        {"visibility level", {400, R"({"errorMessages":[],"errors":{"commentLevel":"You are not in the role"}})"},
         "You are not in the role"},
        {"other error body", {400, R"({"errorMessages":["Comment body can not be empty!"],"errors":{}})"},
         "Failed to add Comment."},
        {"server error", {500, "boom", "text/plain"}, "Failed to add Comment."},
        {"HTML page", {200, "<html>sign in</html>", "text/html"}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answerAll(c.reply);
        const auto added = run(comments.addAComment(false, "TRL-1", "x"));
        ASSERT_TRUE(added.thrown) << "a failed post must not look like success";
        if (c.added) {
            EXPECT_EQ(*added.thrown, QString::fromUtf8(c.added));
        }
        // The fixed texts for editing and deleting are checked for the 400 and 500 answers, not
        // for the HTML page that comes with status 200.
        if (c.reply.status != 200) {
            EXPECT_EQ(run(comments.editComment("1", false, "TRL-1", "x", "")).thrown,
                      QStringLiteral("Failed to update Comment."));
            EXPECT_EQ(run(comments.deleteComment("1", "TRL-1")).thrown, QStringLiteral("Failed to delete Comment."));
            EXPECT_TRUE(run(comments.getAllComments("TRL-1")).thrown);
        }
        // None of the answers contains roles, so this call throws in every row, whatever the
        // status.
        EXPECT_TRUE(run(comments.getAllVisibility("TRL-1")).thrown);
    }
    // On a 403 the message in the body is ignored and a fixed text is used.
    answerAll({403, R"({"errors":[{"errorMessage":"ignored"}]})"});
    EXPECT_EQ(run(comments.getCannedResponse("TRL-1", "")).thrown, QStringLiteral("Canned Responses are not available"));
    // For other errors the messages are joined without a separator, and the entry without
    // "errorMessage" is skipped: "First." and "Second." become "First.Second.".
    answerAll({400, R"({"errors":[{"errorMessage":"First."},{"other":1},{"errorMessage":"Second."}]})"});
    EXPECT_EQ(run(comments.getCannedResponse("TRL-1", "")).thrown, QStringLiteral("First.Second."));
    // A role or canned response of the wrong shape fails the call instead of reading as empty.
    answerAll({200, R"({"roles":[{"id":"ten","name":"Developers"}]})"});
    const auto mistyped = run(comments.getAllVisibility("TRL-1")).thrown;
    ASSERT_TRUE(mistyped);
    EXPECT_TRUE(mistyped->startsWith(QStringLiteral("Error "))) << mistyped->toStdString();
    answerAll({200, R"({"cannedResponses":[{"id":1,"content":"plain text"}]})"});
    EXPECT_TRUE(run(comments.getCannedResponse("TRL-1", "")).thrown);
    // From here on every connection is dropped, so this has to stay at the end of the test. Adding
    // a comment gives the same fixed text when no answer arrives at all.
    site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
    EXPECT_EQ(run(comments.addAComment(false, "TRL-1", "x")).thrown, QStringLiteral("Failed to add Comment."));
    EXPECT_TRUE(run(comments.getAllVisibility("TRL-1")).thrown);
}

// The call looks at the body and not at the status: a 403 that carries roles is a success, and a
// 403 without them throws a text starting with "Error ".
TEST_F(CommentsApiCallsTest, VisibilityIsReadFromTheBodyWhateverTheStatus)
{
    answerAll({403, R"({"roles":[{"id":10001,"name":"Developers"}]})"});
    const auto refused = run(comments.getAllVisibility("TRL-1"));
    ASSERT_TRUE(refused.value) << refused.thrown.value_or(QString()).toStdString();
    ASSERT_EQ(refused.value->size(), 1);
    EXPECT_EQ(refused.value->at(0).name, QStringLiteral("Developers"));
    expectSent({"GET", "/rest/projectconfig/latest/roles/TRL", {}});

    answerAll({403, R"({"errorMessages":["You cannot administer this project."],"errors":{}})"});
    const auto noRoles = run(comments.getAllVisibility("TRL-1")).thrown;
    ASSERT_TRUE(noRoles);
    EXPECT_TRUE(noRoles->startsWith(QStringLiteral("Error "))) << noRoles->toStdString();
}

TEST_F(CommentsApiCallsTest, ValuesReachJiraAsTyped)
{
    answerAll({200, R"({"cannedResponses":[]})"});
    // These characters have a meaning of their own in addresses or JSON and must arrive unchanged.
    // The project is the part before the first hyphen: "a/b-1" gives "a/b", and "a&b=c", which has
    // no hyphen, is used whole.
    for (const QString value : {"a&b=c", "K-1#x", "q?x", "a/b-1", "\"q\"", "it's", "b\\s", "two words", "Zoë"}) {
        SCOPED_TRACE(value.toStdString());
        run(comments.getCannedResponse(value, value));
        const QString project = value.section(QLatin1Char('-'), 0, 0);
        EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/servicedesk/canned-responses/1/search/") + project);
        EXPECT_EQ(lastSiteRequest().query, (Q{{"query", value}}));
        answerAll({201, kComment});
        run(comments.addAComment(false, value, value));
        EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/2/issue/%1/comment").arg(value));
        // Puts the canned-response answer back, because the next round starts with that call and
        // would otherwise be given the comment.
        answerAll({200, R"({"cannedResponses":[]})"});
    }
}

} // namespace
