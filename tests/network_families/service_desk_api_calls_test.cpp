/*
 * Runs the queue, SLA and related-article calls against a fake Jira site and checks both the
 * request that leaves and the model that comes back. The fixture puts the service desk routes on
 * the site, and its three call objects share one api, so a switch of deployment reaches them all.
 * Each awaited answer has two layers: an optional that is empty if nothing came, and inside it
 * either a value or an error model. Tests that need Data Center's own answers sit in a derived
 * fixture with its own instantiation.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/service_desk/queues_api_calls.h"
#include "network/extensions/service_desk/related_articles_api_calls.h"
#include "network/extensions/service_desk/slas_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/service_desk_routes.h"

#include <boost/json.hpp>

#include <functional>

using testing_support::await;
using namespace model;

namespace {

class ServiceDeskApiCallsTest : public FamilySitesTest
{
public:
    void SetUp() override
    {
        FamilySitesTest::SetUp();
        fake_jira::ServiceDeskRoutes::install(*site);
    }

    QueuesApiCalls queues{api};
    SlasApiCalls slas{api};
    RelatedArticlesApiCalls articles{api};
};

TEST_P(ServiceDeskApiCallsTest, EachCallSendsItsRequest)
{
    struct Case
    {
        const char *name;
        std::function<void(ServiceDeskApiCallsTest &)> call;
        QByteArray method;
        QByteArray cloudTarget;
        QByteArray dataCenterTarget;
        // Null stands for a call without a body, as in the GET rows.
        const char *body = nullptr;
    };
    // Used for both targets of its row, because getDCQueuesCount asks the same address on either
    // deployment.
    const QByteArray dcCounts =
        "/rest/servicedesk/1/SD/webfragments/sections/sd-queues-nav,servicedesk.agent.queues,servicedesk.agent.queues.ungrouped";
    // For the queue lists the deployment picks the address, not the method's name: getCloudQueues
    // asks for queues/page on Data Center, and getDCQueues asks for queues/categories on Cloud.
    // The count calls do the opposite and keep their own address everywhere. The numeric ids {1,
    // 2} leave as the strings "1" and "2".
    const Case cases[] = {
        {"Cloud queues", [](auto &t) { await(t.queues.getCloudQueues("SD")); }, "GET",
         "/rest/servicedesk/1/servicedesk/SD/queues/categories", "/rest/servicedesk/1/servicedesk/SD/queues/page"},
        {"Data Center queues", [](auto &t) { await(t.queues.getDCQueues("SD")); }, "GET",
         "/rest/servicedesk/1/servicedesk/SD/queues/categories", "/rest/servicedesk/1/servicedesk/SD/queues/page"},
        {"Cloud counts", [](auto &t) { await(t.queues.getCloudQueuesCount("SD", {1, 2})); }, "POST",
         "/rest/servicedesk/1/servicedesk/SD/queues/issue-counts/refresh",
         "/rest/servicedesk/1/servicedesk/SD/queues/issue-counts/refresh", R"(["1","2"])"},
        {"Data Center counts", [](auto &t) { await(t.queues.getDCQueuesCount("SD")); }, "POST", dcCounts, dcCounts,
         R"({"projectKey":"SD"})"},
        {"SLA", [](auto &t) { await(t.slas.getSla("SD-1")); }, "GET", "/rest/servicedeskapi/request/SD-1/sla",
         "/rest/servicedeskapi/request/SD-1/sla"},
        {"articles", [](auto &t) { await(t.articles.getRelatedArticles("SD-1")); }, "GET",
         "/rest/servicedesk/knowledgebase/latest/articles/SD-1", "/rest/servicedesk/knowledgebase/latest/articles/SD-1"},
    };
    expectEachCallSends(cases, [this](const Case &c) { c.call(*this); }, [](const Case &c, bool cloud) {
        return ExpectedRequest{c.method, cloud ? c.cloudTarget : c.dataCenterTarget, c.body};
    });
}

TEST_P(ServiceDeskApiCallsTest, CloudAnswersAreRead)
{
    // The suite is instantiated for both sites, so the Cloud site is forced here to get the
    // categories answer in either run.
    setCloud(true);
    const auto categories = await(queues.getCloudQueues("SD"));
    // Asserted, not expected: value() below may only be read once both layers are known to be
    // filled.
    ASSERT_TRUE(categories && categories->hasValue());
    ASSERT_EQ(categories->value().categories.size(), 1);
    const auto &list = categories->value().categories.at(0).queues;
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).columns, (QList<QString>{"issuetype", "issuekey", "summary", "status"}));
    // The second queue comes without columns or JQL; it must still be read, with an empty list and
    // an unset optional.
    EXPECT_EQ(list.at(1).id, 2);
    EXPECT_TRUE(list.at(1).columns.isEmpty());
    EXPECT_FALSE(list.at(1).completeJql.has_value());
    const auto counts = await(queues.getCloudQueuesCount("SD", {1, 2}));
    ASSERT_TRUE(counts && counts->hasValue());
    const auto &issueCounts = counts->value().issueCounts;
    ASSERT_EQ(issueCounts.size(), 2);
    // Here the queue id is text, while the queue list above gives it as a number, so matching the
    // two needs a conversion.
    EXPECT_EQ(issueCounts.at(0).queueId, QStringLiteral("1"));
    EXPECT_EQ(issueCounts.at(0).issueCount, 4);
    EXPECT_EQ(issueCounts.at(1).queueId, QStringLiteral("2"));
    EXPECT_EQ(issueCounts.at(1).issueCount, 1);
}

// Calls and answers of Data Center's own, on the Data Center site.
class ServiceDeskApiCallsTestOnDataCenter : public ServiceDeskApiCallsTest
{
};

TEST_P(ServiceDeskApiCallsTestOnDataCenter, DataCenterAnswersAreRead)
{
    const auto pages = await(queues.getDCQueues("SD"));
    ASSERT_TRUE(pages && pages->hasValue());
    ASSERT_EQ(pages->value().queues.size(), 1);
    EXPECT_EQ(pages->value().queues.at(0).completeJql, QStringLiteral("project = SD AND resolution = Unresolved"));
    const auto counts = await(queues.getDCQueuesCount("SD"));
    ASSERT_TRUE(counts && counts->hasValue());
    ASSERT_EQ(counts->value().sections.size(), 1);
    ASSERT_EQ(counts->value().sections.at(0).items.size(), 1);
    EXPECT_EQ(counts->value().sections.at(0).items.at(0).label, QStringLiteral("All open (4)"));
    // The count arrives as text, both inside the label and on its own in params.
    EXPECT_EQ(counts->value().sections.at(0).items.at(0).params.count, QStringLiteral("4"));

    const auto sla = await(slas.getSla("SD-1"));
    ASSERT_TRUE(sla && sla->hasValue());
    EXPECT_EQ(sla->value().isLastPage, true);
    EXPECT_EQ(sla->value().values.size(), 1u);
    const auto related = await(articles.getRelatedArticles("SD-1"));
    ASSERT_TRUE(related && related->hasValue());
    ASSERT_EQ(related->value().results.size(), 1u);
    // Built from the site's own base address, so the check holds wherever the fake listens, and it
    // shows that the link is absolute.
    EXPECT_EQ(std::string(related->value().results.at(0).at("url").as_string()),
              base(*site).toStdString() + "/wiki/spaces/KB/pages/98305");
}

TEST_P(ServiceDeskApiCallsTest, FailuresComeBackAsTheErrorModel)
{
    // A project the site does not know gives an error model with a message, not an empty optional.
    const auto missing = await(queues.getDCQueues("OTHER"));
    ASSERT_TRUE(missing && missing->isError());
    EXPECT_FALSE(missing->error().message.isEmpty());
    // A count answer that is not a list of groups cannot be read.
    on(*site, QStringLiteral("/rest/servicedesk/1/SD/webfragments/sections/"
                             "sd-queues-nav,servicedesk.agent.queues,servicedesk.agent.queues.ungrouped"),
       Reply{200, R"({"label":"Queues"})"});
    const auto unreadable = await(queues.getDCQueuesCount("SD"));
    ASSERT_TRUE(unreadable && unreadable->isError());
    // The site answered 200, but an answer that cannot be read is reported with status 500, so
    // callers see one kind of failure.
    EXPECT_EQ(unreadable->error().statusCode, 500);
    site->addFault("*", QStringLiteral("/rest/servicedeskapi/*"), fake_jira::Fault::drop());
    const auto dropped = await(slas.getSla("SD-1"));
    // A lost connection also ends as an error inside a filled optional; nothing is raised to the
    // caller.
    ASSERT_TRUE(dropped && dropped->isError());
}

// The derived fixture is a suite of its own: it inherits the members but not the base's tests, so
// those do not run a second time here.
INSTANTIATE_TEST_SUITE_P(DataCenterSite, ServiceDeskApiCallsTestOnDataCenter, FamilySitesTest::dataCenterSite(),
                         FamilySitesTest::siteName);
INSTANTIATE_TEST_SUITE_P(BothSites, ServiceDeskApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);

} // namespace
