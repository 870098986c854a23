/*
 * Runs the issue type list and the comment edit of JiraRepositories against a fake site, with the
 * sites that bothSites() supplies as parameters. The repository works through three call objects
 * built on the inherited api, so a test sets a canned reply, awaits one repository call, then
 * checks both the returned value and the request the site recorded.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/search/advanced_search_api_calls.h"
#include "network/repositories/jira_repositories.h"

#include "support/await.h"

#include <boost/json.hpp>

using testing_support::await;

namespace {

// REST 2 on both deployments.
class JiraRepositoriesTest : public FamilySitesTest
{
protected:
    CommentsApiCalls comments{api, [] { return QStringLiteral("Sent from Trelliq"); }};
    AdvancedSearchApiCalls advanced{api};
    ProfileApiCalls profile{api};
    // Takes the three objects above, so it must stay below them: members are constructed in the
    // order they are declared.
    JiraRepositories repositories{comments, advanced, profile};
};

TEST_P(JiraRepositoriesTest, IssueTypesKeepTheFirstOfEachName)
{
    struct Case
    {
        const char *name;
        const char *types;
        const char *kept;
    };
    // Names are compared exactly and the first one wins: of 1 Bug, 2 Task, 3 Bug the entry with id
    // 3 goes, while Bug and bug both stay.
    const Case cases[] = {
        {"two named Bug", R"([{"id":"1","name":"Bug"},{"id":"2","name":"Task"},{"id":"3","name":"Bug"}])",
         R"([{"id":"1","name":"Bug"},{"id":"2","name":"Task"}])"},
        {"names differ in case", R"([{"id":"1","name":"Bug"},{"id":"2","name":"bug"}])",
         R"([{"id":"1","name":"Bug"},{"id":"2","name":"bug"}])"},
        {"empty", "[]", "[]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        on(*site, QStringLiteral("/rest/api/2/issuetype"), Reply{200, c.types});
        const auto kept = await(repositories.getAdvancedSearchType());
        // The outer value says the call ended, the inner one that a list came; both must hold
        // before the double dereference below.
        ASSERT_TRUE(kept && *kept);
        boost::json::array keptJson;
        for (const auto &type : **kept)
            keptJson.push_back(boost::json::object{{"id", type.id->toStdString()}, {"name", type.name->toStdString()}});
        EXPECT_EQ(boost::json::value(keptJson), parse(c.kept));
        EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/2/issuetype"));
    }
}

TEST_P(JiraRepositoriesTest, EditForwardsItsArgumentsInTheFamilysOrder)
{
    on(*site, QStringLiteral("/rest/api/2/issue/{key}/comment/{id}"),
       Reply{200, R"({"id":"10010","body":"Fixed","self":"s"})"});
    // Each text argument lands in a different place of the request, so two swapped ones fail a
    // check below.
    const auto edited = await(repositories.editComment("TRL-1", "10010", "Fixed", false, "Developers"));
    ASSERT_TRUE(edited && *edited);
    EXPECT_EQ((*edited)->id, QStringLiteral("10010"));
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, QStringLiteral("/rest/api/2/issue/TRL-1/comment/10010"));
    EXPECT_EQ(bodyOf(request).at("body"), "Fixed");
    EXPECT_EQ(bodyOf(request).at("visibility"), parse(R"({"type":"role","value":"Developers"})"));
}

INSTANTIATE_TEST_SUITE_P(BothSites, JiraRepositoriesTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace
