// Service-desk queues and their counts on Cloud and Data Center.
#include "model_test_support.h"

#include "model/queue/queue_cloud_count_response.h"
#include "model/queue/queue_cloud_response.h"
#include "model/queue/queue_dc_count_response.h"
#include "model/queue/queue_dc_response.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(QueueCloudResponse, ReadsCategoriesWithTheirQueues)
{
    const QueueCloudResponse response = QueueCloudResponse::fromJson(json(R"({"categories":[
        {"name":"Team","key":"TEAM","iconUrl":"i","order":1,"queues":[
            {"id":3,"name":"Open","jql":"status = Open","completeJql":"project = SD AND status = Open","order":0,
             "columns":[1,"summary",true]}]},
        {"name":"Empty","key":"E"}]})"));
    ASSERT_EQ(response.categories.size(), 2);
    const QueueCategory &team = response.categories[0];
    EXPECT_EQ(team.key, OptString(QStringLiteral("TEAM")));
    EXPECT_EQ(team.order, OptInt(1));
    EXPECT_EQ(team.isExpanded, std::nullopt);
    ASSERT_EQ(team.queues.size(), 1);
    const Queue &open = team.queues[0];
    EXPECT_EQ(open.id, OptInt(3));
    EXPECT_EQ(open.completeJql, OptString(QStringLiteral("project = SD AND status = Open")));
    EXPECT_EQ(open.columns, (QList<QString>{QStringLiteral("1"), QStringLiteral("summary"), QStringLiteral("true")}));
    EXPECT_EQ(open.count, std::nullopt);
    EXPECT_TRUE(response.categories[1].queues.isEmpty());
}

TEST(Queue, StrictMembersFail)
{
    for (const char *body : {R"({"id":"3"})", R"({"id":3.0})", R"({"columns":"summary"})", R"({"columns":[null]})",
                             R"({"name":1})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(Queue::fromJson(json(body)), ReadError);
    }
}

TEST(Queue, CopiesKeepEqualityOnTheId)
{
    const Queue queue = Queue::fromJson(json(R"({"id":5,"name":"Mine"})"));
    const Queue counted = queue.copyWith(12, true);
    EXPECT_EQ(counted.count, OptInt(12));
    EXPECT_EQ(counted.isSelected, OptBool(true));
    EXPECT_EQ(counted.name, queue.name);
    EXPECT_EQ(counted, queue);
    EXPECT_EQ(qHash(counted), qHash(queue));
    EXPECT_EQ(counted.copyWith().count, OptInt(12));
    EXPECT_NE(queue, Queue::fromJson(json(R"({"id":6,"name":"Mine"})")));
}

TEST(QueueCategory, CopyWithChangesOnlyWhatIsGiven)
{
    const QueueCategory category = QueueCategory::fromJson(json(R"({"name":"T","queues":[{"id":1}]})"));
    const QueueCategory open = category.copyWith(true);
    EXPECT_EQ(open.isExpanded, OptBool(true));
    EXPECT_EQ(open.queues, category.queues);
    const QueueCategory replaced = open.copyWith(std::nullopt, QList<Queue>{});
    EXPECT_TRUE(replaced.queues.isEmpty());
    EXPECT_EQ(replaced.isExpanded, OptBool(true));
}

TEST(QueueDCResponse, ReadsItsQueues)
{
    const QueueDCResponse response = QueueDCResponse::fromJson(json(R"({"queues":[{"id":1},{"id":2}]})"));
    ASSERT_EQ(response.queues.size(), 2);
    EXPECT_EQ(response.queues[1].id, OptInt(2));
    EXPECT_TRUE(QueueDCResponse::fromJson(json(R"({"queues":null})")).queues.isEmpty());
}

TEST(QueueCloudCountResponse, OneCountPerEntryInTheAnswersOrder)
{
    const QueueCloudCountResponse counts = QueueCloudCountResponse::fromJson(
        json(R"({"issueCounts":{"9":{"issueCount":4,"result":"OK"},"2":{"issueCount":null},"5":{}}})"));
    ASSERT_EQ(counts.issueCounts.size(), 3);
    EXPECT_EQ(counts.issueCounts[0].queueId, QStringLiteral("9"));
    EXPECT_EQ(counts.issueCounts[0].issueCount, 4);
    EXPECT_EQ(counts.issueCounts[1].queueId, QStringLiteral("2"));
    EXPECT_EQ(counts.issueCounts[1].issueCount, 0);
    EXPECT_EQ(counts.issueCounts[2].issueCount, 0);
    EXPECT_TRUE(QueueCloudCountResponse::fromJson(json(R"({"issueCounts":{}})")).issueCounts.isEmpty());
    EXPECT_TRUE(QueueCloudCountResponse::fromJson(json("{}")).issueCounts.isEmpty());
    EXPECT_THROW(QueueCloudCountResponse::fromJson(json(R"({"issueCounts":{"1":{"result":1}}})")), ReadError);
    EXPECT_THROW(QueueCloudCountResponse::fromJson(json(R"({"issueCounts":[]})")), ReadError);
    EXPECT_THROW(QueueCloudCountResponse::fromJson(json("[]")), ReadError);
}

TEST(QueueDCCountResponse, ReadsSectionsOfAnArray)
{
    const QueueDCCountResponse counts = QueueDCCountResponse::fromJson(json(R"([
        {"label":"Queues","items":[
            {"key":"q1","label":"Open","href":"/h","styleClass":"s","params":{"count":"7","entityId":"3","pageId":"p"}}]},
        {"label":"Other"}])"));
    ASSERT_EQ(counts.sections.size(), 2);
    ASSERT_EQ(counts.sections[0].items.size(), 1);
    const QueueDCCountConfigurationItem &item = counts.sections[0].items[0];
    EXPECT_EQ(item.label, OptString(QStringLiteral("Open")));
    EXPECT_EQ(item.params.count, OptString(QStringLiteral("7")));
    EXPECT_EQ(item.params.entityId, OptString(QStringLiteral("3")));
    EXPECT_TRUE(counts.sections[1].items.isEmpty());
}

TEST(QueueDCCountResponse, FailsOnMissingParamsOrWrongShapes)
{
    for (const char *body : {R"([{"items":[{"key":"q"}]}])", R"([{"items":[{"params":{"count":7}}]}])",
                             R"([{"items":[{"href":1,"params":{}}]}])", R"({"sections":[]})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(QueueDCCountResponse::fromJson(json(body)), ReadError);
    }
}

} // namespace
