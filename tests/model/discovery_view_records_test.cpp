// The product-discovery view and view-set records: reading, writing back, equality, text forms
// and putting a created view into the tree.
#include "model_test_support.h"

#include "model/jira_product_discovery/jpd_views.h"
#include "model/read_error.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace model;
using namespace model::jpd_views;

namespace {

TEST(DiscoveryViewRecords, AFieldReferenceReadsItsKeyAndWritesEveryScalar)
{
    // There is no id in this input, so the value of key takes its place.
    const auto field = PolarisField::fromJson(json(R"({"key":"labels","__typename":"PolarisIdeaNumberField"})"));
    EXPECT_EQ(field.id, OptString(QStringLiteral("labels")));
    // Unset scalars are written as null, and the value read from key goes out under id; the name
    // key does not appear in the output. The order of the names counts as well, because the
    // comparison is on text.
    EXPECT_EQ(text(field.toJson()),
              R"({"__typename":"PolarisIdeaNumberField","id":"labels","builtin":null,"fieldId":null,"jiraFieldKey":null,)"
              R"("label":null,"editable":null,"sortable":null,"description":null,"emoji":null,"configuration":null})");
    // When both are sent, id wins over key. A null id counts as not sent, so the next line falls
    // back to key.
    EXPECT_EQ(PolarisField::fromJson(json(R"({"id":"a","key":"b"})")).id, OptString(QStringLiteral("a")));
    EXPECT_EQ(PolarisField::fromJson(json(R"({"id":null,"key":"b"})")).id, OptString(QStringLiteral("b")));
}

TEST(DiscoveryViewRecords, FieldsCompareByTheirJiraKey)
{
    // References carry only their key, so any two of them are equal.
    EXPECT_EQ(PolarisField::fromJson(json(R"({"key":"a"})")), PolarisField::fromJson(json(R"({"key":"b"})")));
    // The two share the id "1" and differ only in jiraFieldKey, which is enough to make them
    // unequal. The comparison further down does the opposite: other id, extra label, same
    // jiraFieldKey, and still equal.
    const auto summary = PolarisField::fromJson(json(R"({"id":"1","jiraFieldKey":"summary"})"));
    const auto labels = PolarisField::fromJson(json(R"({"id":"1","jiraFieldKey":"labels"})"));
    EXPECT_FALSE(summary == labels);
    EXPECT_EQ(summary, PolarisField::fromJson(json(R"({"id":"2","jiraFieldKey":"summary","label":"S"})")));
    // Three entries shrink to two because the second summary is a duplicate. This also needs the
    // hash to follow jiraFieldKey, or equal fields could land in the set twice.
    EXPECT_EQ(QSet<PolarisField>({summary, labels, summary}).size(), 2);
    // A filter without a field equals one whose field carries only a key, since neither has a
    // jiraFieldKey to compare.
    PolarisFilteringField bare;
    EXPECT_EQ(bare, PolarisFilteringField::fromJson(json(R"({"field":{"key":"x"}})")));
    // The order takes no part in equality, so a sorting entry with ASC equals a default one. Do
    // not use == to detect a changed sort direction.
    EXPECT_EQ(PolarisSortingField{}, PolarisSortingField::fromJson(json(R"({"order":"ASC"})")));
    // Options go by id alone, so a renamed label does not make a different option.
    EXPECT_EQ(Options::fromJson(json(R"({"id":"7","label":"a"})")), Options::fromJson(json(R"({"id":"7","label":"b"})")));
    EXPECT_FALSE(Options::fromJson(json(R"({"id":"7"})")) == Options::fromJson(json(R"({"id":"8"})")));
}

TEST(DiscoveryViewRecords, ListsStayAbsentUnlessSent)
{
    // An absent list and an empty one have to stay apart through a read and a write: the first
    // leaves the key out, the second writes []. Turning the optional into a plain list would lose
    // that difference.
    const auto without = Views::fromJson(json(R"({"id":"v"})"));
    EXPECT_FALSE(without.sort);
    EXPECT_FALSE(text(without.toJson()).find("\"sort\"") != std::string::npos);
    const auto empty = Views::fromJson(json(R"({"id":"v","sort":[]})"));
    ASSERT_TRUE(empty.sort);
    EXPECT_TRUE(empty.sort->isEmpty());
    EXPECT_NE(text(empty.toJson()).find("\"sort\":[]"), std::string::npos);
}

TEST(DiscoveryViewRecords, AViewWritesBackWhatItRead)
{
    // The keys stand in the order in which toJson writes them, because the check compares text and
    // a Boost.JSON object prints in insertion order. A member added to the writer has to go into
    // the same place here. Nulls such as lastCommentsViewedTimestamp come back as null, while view
    // members that are not listed, such as groupBy, are not added.
    const char *view = R"({"__typename":"PolarisView","id":"ari:view/1","xid":101,"name":"All ideas","emoji":"1f4a1",)"
        R"("containsArchived":false,"immutable":false,"visualizationType":"TABLE","lastCommentsViewedTimestamp":null,)"
        R"("sortMode":"FIELDS_SORT","hideEmptyGroups":false,"hideEmptyColumns":true,)"
        R"("verticalGroupBy":{"__typename":"F","id":"customfield_10103","builtin":null,"fieldId":null,"jiraFieldKey":null,"label":null,"editable":null,"sortable":null,"description":null,"emoji":null,"configuration":null},)"
        R"("groupValues":[{"label":"Now","id":"1","__typename":"PolarisGroupValue"}],"verticalGroupValues":[],)"
        R"("sort":[{"order":"DESC","field":{"__typename":null,"id":"customfield_10100","builtin":null,"fieldId":null,"jiraFieldKey":null,"label":null,"editable":null,"sortable":null,"description":null,"emoji":null,"configuration":null},"__typename":"PolarisSortField"}],)"
        R"("hidden":[],"filter":[{"type":"FIELD_NUMERIC","values":[{"stringValue":null,"numericValue":3,"operator":"GTE","__typename":"V"}],"__typename":"PolarisViewFilter"}],)"
        R"("fieldRollups":null,"matrixConfig":{"axes":[{"dimension":"x","fieldOptions":[],"reversed":false,"__typename":"A"}],"__typename":"M"},)"
        R"("rank":1,"viewSetId":"ari:viewset/1","enabledAutoSave":true,"layoutType":"DETAILED","createdAt":"2024-02-01"})";
    // The expected side is parsed and printed too, so both texts come from the same printer and
    // differences in spacing cannot matter.
    EXPECT_EQ(text(Views::fromJson(json(view)).toJson()), text(json(view).as_object()));
    // Keys no record keeps are dropped.
    EXPECT_EQ(text(Views::fromJson(json(R"({"uuid":"u","updatedAt":"t"})")).toJson()).find("uuid"), std::string::npos);
}

TEST(DiscoveryViewRecords, KindsThatFailTheRead)
{
    // Kinds are checked strictly: rank refuses 2.0 although its value is whole. List elements have
    // to be objects, so neither null nor "summary" passes in fields. Faults in nested records,
    // such as a string level inside a description, fail the whole view.
    for (const char *bad : {R"({"rank":2.0})", R"({"xid":"7"})", R"({"name":5})", R"({"enabledAutoSave":"yes"})",
                            R"({"groupBy":"summary"})", R"({"sort":{}})", R"({"fields":[null]})", R"({"fields":["summary"]})",
                            R"({"filter":[{"values":[{"stringValue":1}]}]})", R"({"description":{"content":[{"attrs":{"level":"1"}}]}})",
                            R"({"tableColumnSizes":[{"size":"80"}]})", R"({"timelineConfig":{"mode":1}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Views::fromJson(json(bad)), ReadError);
    }
    // Raw members take any value.
    EXPECT_NO_THROW(Views::fromJson(json(R"({"layoutType":7,"hidden":"x","fieldRollups":{}})")));
}

TEST(DiscoveryViewRecords, OptionIdsAreWrittenAsTheirLastPart)
{
    // Only the text after the last slash is written, so ari:option/10/10210 becomes 10210. An id
    // without a slash goes out whole, which makes writing an already shortened id harmless, and an
    // empty id stays null.
    EXPECT_EQ(text(Options::fromJson(json(R"({"id":"ari:option/10/10210","label":"Now"})")).toJson()),
              R"({"id":"10210","label":"Now","weight":null,"__typename":null})");
    EXPECT_EQ(text(Options::fromJson(json(R"({"id":"10210"})")).toJson()), R"({"id":"10210","label":null,"weight":null,"__typename":null})");
    EXPECT_EQ(text(Options{}.toJson()), R"({"id":null,"label":null,"weight":null,"__typename":null})");
}

TEST(DiscoveryViewRecords, DescriptionsKeepFourLevels)
{
    // Counting the nested content lists, heading is level one, "Why" two, inline three and "deep"
    // four. The node typed "lost" would be level five and is dropped, as is the unknown attribute
    // extra.
    const auto description = PolarisDescription::fromJson(json(R"({"type":"doc","version":1,"content":[
        {"type":"heading","attrs":{"level":2,"extra":1},"content":[
            {"type":"text","text":"Why","marks":[{"type":"link","attrs":{"href":"h","title":"t"}}],"content":[
                {"type":"inline","content":[{"type":"text","text":"deep","marks":[{"type":"em"}],"content":[{"type":"lost"}]}]}]}]}]})"));
    // Unlike fields, description nodes leave out what they do not have: the em mark has no attrs
    // key, and "deep" gets no content key although its input had one. Version moves behind
    // content, so the key order is the writer's and not the input's.
    EXPECT_EQ(text(description.toJson()),
              R"({"type":"doc","content":[{"type":"heading","attrs":{"level":2},"content":[{"text":"Why","type":"text",)"
              R"("marks":[{"type":"link","attrs":{"href":"h","title":"t"}}],"content":[{"type":"inline","content":[)"
              R"({"text":"deep","type":"text","marks":[{"type":"em"}]}]}]}]}],"version":1})");
}

TEST(DiscoveryViewRecords, TextFormsForTheLog)
{
    // The two values leave out different members, so the expected texts show how a missing string,
    // number or operator is printed: as the word null.
    const auto filter = PolarisFilteringField::fromJson(json(R"({"type":"FIELD_IDENTITY","field":{"key":"labels"},
        "values":[{"stringValue":"mobile","__typename":"V"},{"numericValue":3,"operator":"GT"}]})"));
    EXPECT_EQ(filter.values->at(0).toString(),
              QStringLiteral("stringValue : mobile \n numericValue : null \n operator : null \n __typename : V"));
    // This pins the exact text, including the space at its end. The field appears as its key
    // alone, and the two values follow each other directly, so the V that ends the first touches
    // the stringValue that begins the second.
    EXPECT_EQ(filter.toString(),
              QStringLiteral("type : FIELD_IDENTITY \n field : key : labels \n values : stringValue : mobile \n numericValue : "
                             "null \n operator : null \n __typename : VstringValue : null \n numericValue : 3 \n operator : GT "
                             "\n __typename : null \n __typename : null "));
}

// The name is pasted into the JSON unescaped, so pass one without quotes or backslashes. The
// node's id is "new" in every answer.
boost::json::value createAnswer(const char *name)
{
    return json(std::string(R"({"data":{"createPolarisView":{"success":true,"node":{"id":"new","name":")") + name + R"("}}}})");
}

TEST(DiscoveryViewRecords, ACreatedViewGoesIntoTheSetsWithItsId)
{
    // The sets cover three starting points: top already holds a view, s1 has an empty list and s2
    // has no list at all.
    auto tree = Viewsets::fromJson(json(R"({"id":"top","views":[{"id":"a"}],"viewsets":[{"id":"s1","views":[]},{"id":"s2"}]})"));
    // The id is looked up among the nested sets too, and s2 gets its list created on the first
    // insert.
    tree.insertCreatedView(QStringLiteral("s2"), createAnswer("In section"));
    ASSERT_TRUE(tree.viewsets->at(1).views);
    ASSERT_EQ(tree.viewsets->at(1).views->size(), 1);
    EXPECT_EQ(tree.viewsets->at(1).views->at(0)->name, OptString(QStringLiteral("In section")));
    // The view goes only to the set with the given id; its parent and its sibling keep what they
    // had.
    EXPECT_EQ(tree.views->size(), 1);
    EXPECT_TRUE(tree.viewsets->at(0).views->isEmpty());

    // The root is matched by its own id as well, and the new view is appended after the existing
    // "a".
    tree.insertCreatedView(QStringLiteral("top"), createAnswer("On top"));
    ASSERT_EQ(tree.views->size(), 2);
    EXPECT_EQ(tree.views->at(1)->id, OptString(QStringLiteral("new")));

    // No set matches: nothing changes and the answer is not read.
    EXPECT_NO_THROW(tree.insertCreatedView(QStringLiteral("other"), json("{}")));
    EXPECT_EQ(tree.views->size(), 2);
    // A matching set and an answer without its node fail.
    EXPECT_THROW(tree.insertCreatedView(QStringLiteral("top"), json(R"({"data":{"createPolarisView":{"success":false}}})")),
                 ReadError);

    // The root also starts without a list here, so the insert has to create one before it can
    // append.
    auto bare = Viewsets::fromJson(json(R"({"id":"top"})"));
    bare.insertCreatedView(QStringLiteral("top"), createAnswer("Only"));
    ASSERT_TRUE(bare.views);
    EXPECT_EQ(bare.views->size(), 1);
}

TEST(DiscoveryViewRecords, SetsWriteTheirViewsAndSections)
{
    // Members that were not sent stay out of the output: top has no rank, and the nested section
    // has neither views nor viewsets. The empty views list of top is kept as [].
    const char *set = R"({"id":"top","name":"Ideas","type":"CAPTURE","views":[],"viewsets":[{"id":"s","name":"Planning",)"
                      R"("type":"SECTION","rank":1,"__typename":"PolarisViewSet"}],"__typename":"PolarisViewSet"})";
    EXPECT_EQ(text(Viewsets::fromJson(json(set)).toJson()), text(json(set).as_object()));
    // The second case puts the wrong kind inside a nested set, which shows that sections are read
    // as strictly as the root.
    for (const char *bad : {R"({"views":[1]})", R"({"viewsets":[{"rank":"1"}]})", R"({"type":3})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Viewsets::fromJson(json(bad)), ReadError);
    }
}

} // namespace
