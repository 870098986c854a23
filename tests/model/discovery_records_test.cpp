// The product-discovery answer records of the ideas search, the project's insight list and the
// delivery data: edge lists, kind errors and what is written back.
#include "model_test_support.h"

#include "model/jira_product_discovery/jpd_search_records.h"
#include "model/jira_product_discovery/polaris_delivery_data.h"
#include "model/jira_product_discovery/polaris_insights_data.h"
#include "model/read_error.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace model;
using namespace model::jpd_search;

namespace {

TEST(DiscoverySearchRecords, IdeasReadTheirIdKeyFieldsAndMeta)
{
    // The id is a JSON number here and lands in an OptInt; the same id sent as a string fails the
    // read, as UnreadableAnswers shows.
    const auto idea = JiraProductDiscoveryIssues::fromJson(json(R"({"id":20001,"key":"PD-1",
        "fields":{"summary":"Offline","customfield_10118":"0|i00016:"},"meta":{"comments":{"count":2},"issueLinks":{"count":1}}})"));
    EXPECT_EQ(idea.id, OptInt(20001));
    EXPECT_EQ(idea.key, OptString(QStringLiteral("PD-1")));
    ASSERT_TRUE(idea.fields);
    // The members of fields stay raw JSON, so the expected side is a boost::json::value and not an
    // OptString as for key.
    EXPECT_EQ(idea.fields->at("summary"), boost::json::value("Offline"));
    ASSERT_TRUE(idea.meta && idea.meta->comments && idea.meta->issueLinks);
    EXPECT_EQ(idea.meta->comments->count, OptInt(2));
    EXPECT_EQ(idea.meta->issueLinks->count, OptInt(1));
}

TEST(DiscoverySearchRecords, MetaEdges)
{
    struct Case
    {
        const char *idea;
        bool meta;
        bool comments;
        bool links;
    };
    // Null means different things at the two levels. A null meta still gives a meta record with
    // both counters empty, just like {}, while a null comments leaves that counter absent. Only a
    // missing meta key leaves meta itself empty.
    const Case cases[] = {
        {R"({"id":1})", false, false, false},
        {R"({"id":1,"meta":{}})", true, false, false},
        {R"({"id":1,"meta":null})", true, false, false},
        {R"({"id":1,"meta":{"comments":null,"issueLinks":{"count":3}}})", true, false, true},
        {R"({"id":1,"meta":{"comments":{},"issueLinks":{}}})", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.idea);
        const auto idea = JiraProductDiscoveryIssues::fromJson(json(c.idea));
        // This has to be an ASSERT: the lines below dereference meta when c.meta is true, which
        // would be undefined on an empty optional. A failure here ends the whole test, so later
        // cases are not tried.
        ASSERT_EQ(idea.meta.has_value(), c.meta);
        if (c.meta) {
            EXPECT_EQ(idea.meta->comments.has_value(), c.comments);
            EXPECT_EQ(idea.meta->issueLinks.has_value(), c.links);
        }
    }
    // A null idea is one with every member empty.
    const auto empty = JiraProductDiscoveryIssues::fromJson(json("null"));
    EXPECT_FALSE(empty.id || empty.key || empty.fields || empty.meta);
}

TEST(DiscoverySearchRecords, UnreadableAnswers)
{
    // The first member of each case below is an index into this array, so a new reader belongs at
    // the end; one inserted earlier would shift the cases onto the wrong record. The lambdas drop
    // the record they read because only the exception matters.
    const std::function<void(const char *)> readers[] = {
        [](const char *t) { JiraProductDiscoveryIssues::fromJson(json(t)); },
        [](const char *t) { JPDUsers::fromJson(json(t)); },
        [](const char *t) { JPDStatus::fromJson(json(t)); },
        [](const char *t) { JPDIssueType::fromJson(json(t)); },
    };
    // Users are stricter than the other records: avatarUrls has to be an object, so a missing,
    // null or string value each fails. The case with "active":"yes" supplies an avatarUrls object
    // so that the kind of active is what it tests. The id 1.5 shows that a number with a fraction
    // is refused and not truncated.
    const std::pair<int, const char *> cases[] = {
        {0, R"({"id":"20001"})"},
        {0, R"({"id":1.5})"},
        {0, R"({"fields":[]})"},
        {0, R"({"meta":{"comments":{"count":"2"}}})"},
        {0, R"({"meta":[]})"},
        {1, R"({"accountId":"a"})"},
        {1, R"({"accountId":"a","avatarUrls":null})"},
        {1, R"({"accountId":"a","avatarUrls":"x"})"},
        {1, R"({"accountId":"a","active":"yes","avatarUrls":{}})"},
        {2, R"({"id":10300})"},
        {2, R"({"statusCategory":{"id":"2"}})"},
        {3, R"({"hierarchyLevel":"0"})"},
        {3, R"({"subtask":0})"},
    };
    // Inside this loop text is the JSON of the case and hides the text() helper that other tests
    // use to print JSON.
    for (const auto &[reader, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(readers[reader](text), ReadError);
    }
}

TEST(DiscoverySearchRecords, UsersWriteTheValueAPeopleFieldIsSetTo)
{
    const auto user = JPDUsers::fromJson(json(R"({"key":"k","name":"demo","displayName":"Demo User","active":true,
        "accountId":"5b10","avatarUrls":{"48x48":"big","16x16":"small"}})"));
    EXPECT_EQ(user.avatarUrls.x16, OptString(QStringLiteral("small")));
    // A size that was not sent stays empty without failing the read, as long as avatarUrls itself
    // is an object.
    EXPECT_FALSE(user.avatarUrls.x24);
    // Writing is not the reverse of reading. The avatarUrls object collapses to the one string
    // under 48x48, and key, name and active are left out. The result cannot go back through
    // fromJson, which refuses a string for avatarUrls.
    EXPECT_EQ(text(user.toJson()), R"({"accountId":"5b10","displayName":"Demo User","avatarUrls":"big"})");
    // Empty members are written as null and not left out, so the three keys are present even for a
    // default user.
    EXPECT_EQ(text(JPDUsers{}.toJson()), R"({"accountId":null,"displayName":null,"avatarUrls":null})");
}

TEST(DiscoverySearchRecords, TheAnswersMapsGiveTheirValuesInOrder)
{
    // The key "2" stands before "1" on purpose: the checks below would fail if the values came
    // back sorted by key and not in the order of the document.
    const auto answer = json(R"({"statuses":{"2":{"id":"2","name":"B","statusCategory":{"id":4,"key":"indeterminate"}},
        "1":{"id":"1","name":"A"}},"issueTypes":{},"users":null})");
    const auto statuses = readMapValues<JPDStatus>(answer, "statuses");
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses.at(0).name, OptString(QStringLiteral("B")));
    ASSERT_TRUE(statuses.at(0).statusCategory);
    EXPECT_EQ(statuses.at(0).statusCategory->key, OptString(QStringLiteral("indeterminate")));
    EXPECT_FALSE(statuses.at(1).statusCategory);
    // An empty map, a null one and a missing key all give an empty list, so a caller cannot tell
    // them apart. Only a present value of another kind throws.
    EXPECT_TRUE(readMapValues<JPDIssueType>(answer, "issueTypes").isEmpty());
    EXPECT_TRUE(readMapValues<JPDUsers>(answer, "users").isEmpty());
    EXPECT_TRUE(readMapValues<JPDUsers>(answer, "absent").isEmpty());
    EXPECT_THROW(readMapValues<JPDStatus>(json(R"({"statuses":[]})"), "statuses"), ReadError);
    // The map itself is fine here, but its value is a string where a status object is needed, so
    // the element's read fails the whole call.
    EXPECT_THROW(readMapValues<JPDStatus>(json(R"({"statuses":{"1":"Open"}})"), "statuses"), ReadError);
    // One user without avatars fails all users.
    EXPECT_THROW(readMapValues<JPDUsers>(json(R"({"users":{"a":{"avatarUrls":{}},"b":{}}})"), "users"), ReadError);
}

TEST(DiscoveryDeliveryData, ProgressIsRealNumbersAndTheDateAggregationIsAlwaysWritten)
{
    using jpd_delivery::PolarisDeliveryData;
    // The same three numbers are sent once as integers and once as reals, to show that both
    // spellings end up as the same stored values.
    const auto whole = PolarisDeliveryData::fromJson(json(R"({"ideaToProgressAggregation":{"20005":[2,1,0],"20010":[2.0,1.0,0.0]},
        "aggregationTimestamp":"t"})"));
    ASSERT_TRUE(whole.ideaToProgressAggregation);
    ASSERT_EQ(whole.ideaToProgressAggregation->size(), 2);
    // Progress is kept as a list of key and value pairs in document order, hence the access by
    // position and not by idea id.
    EXPECT_EQ(whole.ideaToProgressAggregation->at(0).first, QStringLiteral("20005"));
    EXPECT_EQ(whole.ideaToProgressAggregation->at(0).second, whole.ideaToProgressAggregation->at(1).second);
    // Boost.JSON prints a double with an exponent, so 2 comes back as 2E0. Keeping the values as
    // integers would print 2 and break this text. The date aggregation was not sent and is still
    // written as {}.
    EXPECT_EQ(text(whole.toJson()),
              R"({"ideaToProgressAggregation":{"20005":[2E0,1E0,0E0],"20010":[2E0,1E0,0E0]},"aggregationTimestamp":"t","ideaDateAggregation":{}})");
    const auto bare = PolarisDeliveryData::fromJson(json("{}"));
    EXPECT_FALSE(bare.ideaToProgressAggregation);
    // Absent progress and an absent timestamp are left out entirely, unlike the date aggregation.
    EXPECT_EQ(text(bare.toJson()), R"({"ideaDateAggregation":{}})");
    // One wrong element is enough: in [1,"2"] the string fails the whole record, and the valid 1
    // is not kept.
    for (const char *bad : {R"({"ideaToProgressAggregation":[]})", R"({"ideaToProgressAggregation":{"1":[1,"2"]}})",
                            R"({"ideaToProgressAggregation":{"1":3}})", R"({"aggregationTimestamp":5})",
                            R"({"ideaDateAggregation":[]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(PolarisDeliveryData::fromJson(json(bad)), ReadError);
    }
}

TEST(DiscoveryInsightList, InsightsOfOneIdeaAreOne)
{
    using namespace jpd_insights;
    // Insights a and b differ in id, snippets and account but share the container ari:issue/20003,
    // while c points to 20006. The null play and the queued text "no" are both accepted.
    const auto data = PolarisInsightsData::fromJson(json(R"({"data":{"polarisProject":{"id":"ari:p","insights":[
        {"id":"a","container":"ari:issue/20003","snippets":[{"id":"s","refresh":{"queued":"no"},"properties":{}}],
         "account":{"accountId":"x"},"play":null},
        {"id":"b","container":"ari:issue/20003"},
        {"id":"c","container":"ari:issue/20006"}]}}})"));
    EXPECT_EQ(data.id, OptString(QStringLiteral("ari:p")));
    ASSERT_TRUE(data.insights);
    ASSERT_EQ(data.insights->size(), 3);
    // Equality ignores everything in which a and b differ, so code that compares insights finds
    // out whether they belong to one idea, not whether they are the same insight.
    EXPECT_EQ(data.insights->at(0), data.insights->at(1));
    EXPECT_FALSE(data.insights->at(0) == data.insights->at(2));
    // A QSet needs qHash to agree with operator==. If the hash took in the id, a and b could both
    // stay and the size would be 3 instead of 2.
    const QSet<PolarisInsight> ideas(data.insights->begin(), data.insights->end());
    EXPECT_EQ(ideas.size(), 2);

    // A project without an insights key is readable and leaves the list empty, whereas a missing
    // or null project in the cases below throws.
    EXPECT_FALSE(PolarisInsightsData::fromJson(json(R"({"data":{"polarisProject":{}}})")).insights);
    // Errors deep inside the list reach the top: a numeric queued within one snippet fails the
    // entire answer, and a null insight is not skipped.
    for (const char *bad : {R"({})", R"({"data":{}})", R"({"data":{"polarisProject":null}})",
                            R"({"data":{"polarisProject":{"insights":[{"snippets":[{"refresh":{"queued":1}}]}]}}})",
                            R"({"data":{"polarisProject":{"insights":[{"container":7}]}}})",
                            R"({"data":{"polarisProject":{"insights":[{"account":{"accountId":1}}]}}})",
                            R"({"data":{"polarisProject":{"insights":[{"snippets":[{"properties":[]}]}]}}})",
                            R"({"data":{"polarisProject":{"insights":[null]}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(PolarisInsightsData::fromJson(json(bad)), ReadError);
    }
}

} // namespace
