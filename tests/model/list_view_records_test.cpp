// The Cloud list view: its filter state, its issues with their field values and the offered fields.
#include "model_test_support.h"

#include "model/list_view/filter_data.h"
#include "model/list_view/jira_available_fields_response.h"
#include "model/list_view/jira_issue_list.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// Has gaps that the tests rely on: Bob has no user, To Do no category, Bug an empty list of issue
// types, and priority is null. The written form is compared as literal text further down, so a
// change here must be carried over there.
const char *siteFilterAnswer = R"({"data":{"jira":{"jqlBuilder":{
    "users":{"edges":[{"node":{"jqlTerm":"a1","displayName":"Ann","user":{"picture":"p.png"}}},
                      {"node":{"jqlTerm":"b2","displayName":"Bob"}}]},
    "recentlyUsedUsers":{"edges":[{"node":{"jqlTerm":"a1","displayName":"Ann"}}]},
    "status":{"edges":[{"node":{"jqlTerm":"10001","displayName":"Done","statusCategory":{"statusCategoryId":"3"}}},
                       {"node":{"jqlTerm":"10000","displayName":"To Do"}}]},
    "issuetype":{"edges":[{"node":{"jqlTerm":"10002","displayName":"Task",
                                   "issueTypes":[{"avatar":{"medium":"m.png"}},{"avatar":{"medium":"n.png"}}]}},
                          {"node":{"jqlTerm":"10003","displayName":"Bug","issueTypes":[]}}]},
    "labels":{"edges":[{"node":{"jqlTerm":"ops","displayName":"ops"}}]},
    "priority":null}}}})";

// Gives a stamp in May 2024 with the day padded to two digits: at(3) is
// "2024-05-03T08:00:00.000Z". The day is not checked, so callers must keep it between 1 and 31.
QString at(int day)
{
    return QStringLiteral("2024-05-%1T08:00:00.000Z").arg(day, 2, 10, QLatin1Char('0'));
}

TEST(FilterData, ReadsTheSitesOptions)
{
    const FilterData filter = FilterData::fromJson(json(siteFilterAnswer));
    // The answer says nothing about the switches, yet after a reading they are false and not
    // empty, while the dates have no value.
    EXPECT_EQ(filter.assignedToMe, OptBool(false));
    EXPECT_EQ(filter.doneItems, OptBool(false));
    EXPECT_FALSE(filter.createdFrom);
    // Both lists are followed below, so the test must end here if either is missing.
    ASSERT_TRUE(filter.assignees && filter.reporters);
    ASSERT_EQ(filter.assignees->size(), 2);
    EXPECT_EQ(filter.assignees->at(0).picture, OptString(QStringLiteral("p.png")));
    EXPECT_EQ(filter.assignees->at(1).picture, std::nullopt);
    // The answer has no list of reporters: users fills both. Options compare by their term, so
    // this proves the same people in the same order, not the same pictures.
    EXPECT_EQ(*filter.reporters, *filter.assignees);
    EXPECT_EQ(filter.recentlyUsedUsers->size(), 1);
    EXPECT_EQ(filter.statuses->at(0).statusCategoryId, OptString(QStringLiteral("3")));
    // Task comes with two avatars, m.png and n.png, and the first is used; the empty list of Bug
    // leaves none.
    EXPECT_EQ(filter.issueTypes->at(0).avatar, OptString(QStringLiteral("m.png")));
    EXPECT_EQ(filter.issueTypes->at(1).avatar, std::nullopt);
    EXPECT_EQ(filter.labels->at(0).displayName, OptString(QStringLiteral("ops")));
    // A null section stays without a value and does not become an empty list, unlike after
    // copyWith().
    EXPECT_FALSE(filter.priorities);
    EXPECT_FALSE(filter.statuses->at(0).isSelected);
}

TEST(FilterData, SitesAnswerMustHoldTheBuilder)
{
    // Each text breaks the path one way: no object, no data, a null on the way, a list as the
    // builder, a node that is text, and edges that are no list. JiraIssueList below is more
    // lenient and takes an absent path as no issues.
    for (const char *body : {"[]", "{}", R"({"data":{"jira":null}})", R"({"data":{"jira":{"jqlBuilder":[]}}})",
                             R"({"data":{"jira":{"jqlBuilder":{"labels":{"edges":[{"node":"ops"}]}}}}})",
                             R"({"data":{"jira":{"jqlBuilder":{"labels":{"edges":{}}}}}})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(FilterData::fromJson(json(body)), ReadError);
    }
}

TEST(FilterData, FreshAnswerIsWrittenWithFalseSwitchesAndNullDates)
{
    // An option is written as its term and its selection; names, pictures and avatars are dropped,
    // and so is the list of recently used users. The priorities stay null as they came.
    EXPECT_EQ(text(FilterData::fromJson(json(siteFilterAnswer)).toJson()),
              R"({"assignedToMe":false,"dueThisWeek":false,"doneItems":false,"dateRangeStart":null,)"
              R"("dateRangeEnd":null,"createdFrom":null,"createdTo":null,"updatedFrom":null,"updatedTo":null,)"
              R"("assignees":[{"jqlTerm":"a1","isSelected":false},{"jqlTerm":"b2","isSelected":false}],)"
              R"("reporters":[{"jqlTerm":"a1","isSelected":false},{"jqlTerm":"b2","isSelected":false}],)"
              R"("statuses":[{"jqlTerm":"10001","isSelected":false},{"jqlTerm":"10000","isSelected":false}],)"
              R"("issueTypes":[{"jqlTerm":"10002","isSelected":false},{"jqlTerm":"10003","isSelected":false}],)"
              R"("labels":[{"jqlTerm":"ops","isSelected":false}],"priorities":null})");
    // Without any reading the switches have no value and are written as null, where a fresh answer
    // gives false.
    EXPECT_EQ(text(FilterData().toJson()),
              R"({"assignedToMe":null,"dueThisWeek":null,"doneItems":null,"dateRangeStart":null,)"
              R"("dateRangeEnd":null,"createdFrom":null,"createdTo":null,"updatedFrom":null,"updatedTo":null,)"
              R"("assignees":null,"reporters":null,"statuses":null,"issueTypes":null,"labels":null,"priorities":null})");
}

TEST(FilterData, RestoresTheStoredForm)
{
    // The stored form is read leniently: a text that is no date leaves createdFrom empty instead
    // of failing the whole filter.
    const FilterData restored = FilterData::fromSharedPreferences(json(R"({"assignedToMe":true,
        "createdFrom":"not a date","updatedTo":"2024-05-03T08:00:00.000Z",
        "labels":[{"jqlTerm":"ops"}],"statuses":[{"jqlTerm":"10001","isSelected":true}],"assignees":null})"));
    EXPECT_EQ(restored.assignedToMe, OptBool(true));
    // Absent from the stored text, so the switch falls back to false.
    EXPECT_EQ(restored.doneItems, OptBool(false));
    EXPECT_FALSE(restored.createdFrom);
    ASSERT_TRUE(restored.updatedTo);
    // Converted to UTC before formatting, so that the result does not depend on the time zone of
    // the machine.
    EXPECT_EQ(restored.updatedTo->toUTC().toString(Qt::ISODateWithMs), at(3));
    ASSERT_EQ(restored.labels->size(), 1);
    // The stored form has no names, so the label's term "ops" also serves as its display name.
    EXPECT_EQ(restored.labels->at(0).displayName, OptString(QStringLiteral("ops")));
    EXPECT_FALSE(restored.labels->at(0).isSelected);
    // A list stored as null comes back as an empty one. The recently used users are not part of
    // the stored form and stay without a value.
    EXPECT_TRUE(restored.assignees && restored.assignees->isEmpty());
    EXPECT_FALSE(restored.recentlyUsedUsers);

    const FilterData fetched = FilterData::fromJson(json(siteFilterAnswer));
    // Equal by term, 10001, although one is selected and the other is not. This lets a stored
    // choice be matched with a freshly fetched option, which also brings the name.
    EXPECT_EQ(restored.statuses->at(0), fetched.statuses->at(0));
    EXPECT_TRUE(restored.statuses->at(0).isSelected);
    EXPECT_EQ(fetched.statuses->at(0).displayName, OptString(QStringLiteral("Done")));
}

TEST(FilterData, StoredFormRoundTrips)
{
    FilterData chosen = FilterData::fromJson(json(siteFilterAnswer));
    // Members that are not named here keep their present value. Designated initializers must
    // follow the order in which the members are declared, or the code does not compile.
    chosen = chosen.copyWith({.doneItems = true,
                              .createdFrom = QDateTime::fromString(at(1), Qt::ISODateWithMs),
                              .labels = QList<FilterLabel>{chosen.labels->at(0).copyWith(true)}});
    const FilterData back = FilterData::fromSharedPreferences(chosen.toJson());
    // Compared as text, because equality of options ignores the selection. The copy above has
    // already turned the null priorities into an empty list, so no null list is left that could
    // come back as an empty one.
    EXPECT_EQ(text(back.toJson()), text(chosen.toJson()));
    EXPECT_TRUE(back.labels->at(0).isSelected);
}

TEST(FilterData, ClearFiltersKeepsTheOptionsAndDropsTheChoices)
{
    FilterData filter = FilterData::fromJson(json(siteFilterAnswer));
    // Sets a switch, a date and both statuses, so that each kind of choice has something to clear.
    filter = filter.copyWith({.assignedToMe = true,
                              .dateRangeStart = QDateTime::fromString(at(1), Qt::ISODateWithMs),
                              .statuses = QList<FilterStatus>{filter.statuses->at(0).copyWith(true),
                                                              filter.statuses->at(1).copyWith(true)}});
    // Clearing wins over a choice passed in the same call: dueThisWeek is given as true and still
    // ends up false.
    const FilterData cleared = filter.copyWith({.dueThisWeek = true, .clearFilters = true});
    EXPECT_EQ(cleared.assignedToMe, OptBool(false));
    EXPECT_EQ(cleared.dueThisWeek, OptBool(false));
    EXPECT_FALSE(cleared.dateRangeStart);
    // The options themselves stay, with their names; just the selection is taken back.
    ASSERT_EQ(cleared.statuses->size(), 2);
    EXPECT_FALSE(cleared.statuses->at(0).isSelected);
    EXPECT_FALSE(cleared.statuses->at(1).isSelected);
    EXPECT_EQ(cleared.statuses->at(1).displayName, OptString(QStringLiteral("To Do")));
    // The priorities were null in the answer; after a copy they are an empty list.
    EXPECT_TRUE(cleared.priorities && cleared.priorities->isEmpty());
}

TEST(FilterData, ClearFlagsWinOverNewDates)
{
    const FilterData filter = FilterData().copyWith({.dateRangeEnd = QDateTime::fromString(at(9), Qt::ISODateWithMs)});
    // Passes a new start date together with its clear flag, and the flag wins. The end date is not
    // mentioned and is carried over.
    const FilterData copy = filter.copyWith({.dateRangeStart = QDateTime::fromString(at(2), Qt::ISODateWithMs),
                                             .clearDateRangeStart = true});
    EXPECT_FALSE(copy.dateRangeStart);
    EXPECT_EQ(copy.dateRangeEnd, filter.dateRangeEnd);
    // An omitted date means that the old one is kept, so removing a date takes its flag.
    EXPECT_FALSE(filter.copyWith({.clearDateRangeEnd = true}).dateRangeEnd);
}

TEST(FilterData, CopiesHoldTheirOwnLists)
{
    // FilterData() has no lists, but copying it gives all seven as empty lists, so a copy can be
    // followed without checking them.
    const FilterData empty = FilterData().copyWith();
    for (bool present : {empty.assignees.has_value(), empty.reporters.has_value(), empty.recentlyUsedUsers.has_value(),
                         empty.statuses.has_value(), empty.issueTypes.has_value(), empty.labels.has_value(),
                         empty.priorities.has_value()})
        EXPECT_TRUE(present);
    QList<FilterLabel> given{FilterLabel::fromJson(json(R"({"jqlTerm":"a"})"))};
    const FilterData copy = empty.copyWith({.labels = given});
    // Changes the caller's list after the copy was made; the copy must stay at one label.
    given.append(FilterLabel::fromJson(json(R"({"jqlTerm":"b"})")));
    EXPECT_EQ(copy.labels->size(), 1);
}

TEST(FilterOptions, EqualByTermWithinOneRecordType)
{
    const FilterUser ann = FilterUser::fromJson(json(R"({"jqlTerm":"a1","displayName":"Ann"})"));
    // Differs from ann in name and selection but has the same term, so the two are equal and must
    // have the same hash.
    const FilterUser chosen = FilterUser::fromJson(json(R"({"jqlTerm":"a1","displayName":"Other"})")).copyWith(true);
    EXPECT_EQ(ann, chosen);
    EXPECT_EQ(qHash(ann), qHash(chosen));
    EXPECT_NE(ann, FilterUser::fromJson(json(R"({"jqlTerm":"a2"})")));
    EXPECT_TRUE(chosen.isSelected);
    // Without an argument copyWith() keeps the selection; it does not reset it to false.
    EXPECT_TRUE(chosen.copyWith().isSelected);
    // A priority given as text fails, while the object in the next line is read although it brings
    // no term.
    EXPECT_THROW(FilterPriority::fromJson(json(R"({"priority":"high"})")), ReadError);
    EXPECT_EQ(FilterPriority::fromJson(json(R"({"priority":{"iconUrl":"i"}})")).iconUrl, OptString(QStringLiteral("i")));
}

// The first row has one field for each way a value is read, and the second has no fields at all.
// The tests find the 17 entries by their position, so inserting one in the middle shifts the
// checks.
const char *listAnswer = R"({"data":{"jira":{"list":{"edges":[{"node":{"id":"n1","issueId":10001,
    "commentSummary":{"totalCount":2,"hasUnreadComment":false},"childSummary":{"totalCount":0},
    "fields":[
      {"fieldId":"summary","name":"Summary","type":"summary","text":"Fix login"},
      {"fieldId":"issuekey","name":"Key","type":"issuekey","text":"BIZ-1"},
      {"fieldId":"duedate","name":"Due","type":"duedate","date":"2024-05-02"},
      {"fieldId":"status","name":"Status","type":"status","status":{"id":"3","name":"Done"}},
      {"fieldId":"priority","name":"Priority","type":"priority","priority":{"name":"High"}},
      {"fieldId":"issuetype","name":"Type","type":"issuetype","issueType":{"name":"Task"}},
      {"fieldId":"assignee","name":"Assignee","type":"assignee","user":{"accountId":"a1","displayName":"Ann"}},
      {"fieldId":"reporter","name":"Reporter","type":"reporter","user":null},
      {"fieldId":"timeoriginalestimate","type":"timeoriginalestimate","originalEstimate":{"timeInSeconds":3600}},
      {"fieldId":"resolution","type":"resolution","resolution":{"name":"Fixed"}},
      {"fieldId":"created","type":"created","dateTime":"2024-05-01T10:00:00.000Z"},
      {"fieldId":"customfield_1","type":"com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes",
       "selectedOptions":{"edges":[{"node":{"value":"A"}},{"node":{"value":"B"}}]}},
      {"fieldId":"customfield_2","type":"com.atlassian.jira.plugin.system.customfieldtypes:select",
       "fieldOption":{"value":"Red"}},
      {"fieldId":"labels","type":"labels",
       "selectedLabelsConnection":{"edges":[{"node":{"name":"ops"}},{"node":{"name":null}}]}},
      {"fieldId":"customfield_3","type":"com.atlassian.jira.plugin.system.customfieldtypes:labels"},
      {"fieldId":"customfield_4","type":"com.atlassian.jira.plugin.system.customfieldtypes:atlassian-team",
       "selectedTeam":{"jiraSuppliedName":"Core"}},
      {"fieldId":"customfield_5","type":"com.example:unknown","text":"ignored"}
    ]}},{"node":{"id":"n2","issueId":10002}}]}}}})";

TEST(JiraIssueList, ReadsRowsWithValuesByFieldType)
{
    const JiraIssueList list = JiraIssueList::fromJson(json(listAnswer));
    ASSERT_EQ(list.edges.size(), 2);
    const JiraIssue &issue = list.edges[0];
    EXPECT_EQ(issue.id, QStringLiteral("n1"));
    EXPECT_EQ(issue.issueId, 10001);
    ASSERT_EQ(issue.fields.size(), 17);
    // Returns a copy of the variant. std::get throws when it holds another type, so each check
    // below covers the type as well as the value.
    const auto valueOf = [&](int i) { return issue.fields[i].value; };
    EXPECT_EQ(std::get<QString>(valueOf(0)), QStringLiteral("Fix login"));
    EXPECT_EQ(std::get<QString>(valueOf(1)), QStringLiteral("BIZ-1"));
    // Dates stay the text that was sent; they are not turned into date objects here.
    EXPECT_EQ(std::get<QString>(valueOf(2)), QStringLiteral("2024-05-02"));
    EXPECT_EQ(std::get<Status>(valueOf(3)).name, OptString(QStringLiteral("Done")));
    EXPECT_EQ(std::get<Priority>(valueOf(4)).name, OptString(QStringLiteral("High")));
    EXPECT_EQ(std::get<IssueType>(valueOf(5)).name, OptString(QStringLiteral("Task")));
    EXPECT_EQ(std::get<JiraUser>(valueOf(6)).displayName, OptString(QStringLiteral("Ann")));
    // The user is null, so the entry stays in the row but has no value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(valueOf(7)));
    EXPECT_EQ(std::get<qint64>(valueOf(8)), 3600);
    EXPECT_EQ(std::get<QString>(valueOf(9)), QStringLiteral("Fixed"));
    EXPECT_EQ(std::get<QString>(valueOf(10)), QStringLiteral("2024-05-01T10:00:00.000Z"));
    EXPECT_EQ(std::get<QStringList>(valueOf(11)), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(std::get<QString>(valueOf(12)), QStringLiteral("Red"));
    // Two labels were sent, but the one with a null name is skipped, which leaves "ops".
    EXPECT_EQ(std::get<QStringList>(valueOf(13)), QStringList{QStringLiteral("ops")});
    // A labels field whose connection is missing gives an empty list and not the valueless state
    // that the reporter above has.
    EXPECT_EQ(std::get<QStringList>(valueOf(14)), QStringList());
    EXPECT_EQ(std::get<QString>(valueOf(15)), QStringLiteral("Core"));
    // A type that the reading does not know gives no value, even though the entry has a text
    // member.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(valueOf(16)));
    EXPECT_TRUE(list.edges[1].fields.isEmpty());
}

TEST(JiraIssueList, AbsentPathGivesNoIssues)
{
    // The path may end at any of these levels, by a missing member or by a null, and the result is
    // an empty list. An answer that is not an object at all still fails.
    for (const char *body : {"{}", R"({"data":null})", R"({"data":{"jira":{"list":null}}})",
                             R"({"data":{"jira":{"list":{}}}})"}) {
        SCOPED_TRACE(body);
        EXPECT_TRUE(JiraIssueList::fromJson(json(body)).edges.isEmpty());
    }
    EXPECT_THROW(JiraIssueList::fromJson(json("[]")), ReadError);
}

TEST(JiraIssue, RequiredAndCheckedMembers)
{
    // Both ids are required. Values are not converted: the text "2" is no count, 1 is no boolean
    // and 1.5 is not rounded. One bad field value fails the whole issue.
    for (const char *node : {R"({"id":"n"})", R"({"issueId":1})", R"({"id":"n","issueId":1.5})",
                             R"({"id":"n","issueId":1,"commentSummary":{"totalCount":"2"}})",
                             R"({"id":"n","issueId":1,"commentSummary":{"hasUnreadComment":1}})",
                             R"({"id":"n","issueId":1,"childSummary":{"totalCount":1.5}})",
                             R"({"id":"n","issueId":1,"fields":[{"type":"summary","text":3}]})",
                             R"({"id":"n","issueId":1,"fields":[{"type":"timeoriginalestimate",
                                 "originalEstimate":{"timeInSeconds":"1h"}}]})"}) {
        SCOPED_TRACE(node);
        EXPECT_THROW(JiraIssue::fromJson(json(node)), ReadError);
    }
    const JiraIssue a = JiraIssue::fromJson(json(R"({"id":"n","issueId":1})"));
    const JiraIssue b = JiraIssue::fromJson(json(R"({"id":"n","issueId":2})"));
    // Equality and hash go by id alone: issueId is 1 in one and 2 in the other.
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
}

TEST(JiraIssueList, CopyWithHoldsTheGivenIssues)
{
    const JiraIssueList list = JiraIssueList::fromJson(json(listAnswer));
    // The braces build a list with the second issue alone, and the copy holds exactly that list
    // while the source keeps both rows.
    const JiraIssueList matches = list.copyWith({list.edges[1]});
    ASSERT_EQ(matches.edges.size(), 1);
    EXPECT_EQ(matches.edges[0].id, QStringLiteral("n2"));
    EXPECT_EQ(list.edges.size(), 2);
}

// The three fields show the options filled, absent and null.
const char *fieldsAnswer = R"({"data":{"jiraBusinessAvailableFields":{"edges":[
    {"node":{"issueType":{"name":"Task","issueTypeId":"10002","type":"standard"},"fields":{"edges":[
        {"node":{"fieldId":"customfield_2","name":"Colour","type":"select",
                 "fieldOptions":{"nodes":[{"optionId":"1","value":"Red"},{"optionId":"2","value":"Blue"}]}}},
        {"node":{"fieldId":"summary","name":"Summary","type":"summary"}},
        {"node":{"fieldId":"labels","name":"Labels","type":"labels","fieldOptions":{"nodes":null}}}]}}}]}}})";

TEST(JiraAvailableFieldsResponse, ReadsFieldsPerIssueType)
{
    const JiraAvailableFieldsResponse response = JiraAvailableFieldsResponse::fromJson(json(fieldsAnswer));
    ASSERT_EQ(response.edges.size(), 1);
    const QList<JiraProjectField> &fields = response.edges[0].fields;
    ASSERT_EQ(fields.size(), 3);
    ASSERT_EQ(fields[0].fieldOptions.size(), 2);
    EXPECT_EQ(fields[0].fieldOptions[1].value, QStringLiteral("Blue"));
    EXPECT_FALSE(fields[0].fieldOptions[1].isSelected);
    // Absent options and options sent as null both read as an empty list, so callers need no
    // separate check.
    EXPECT_TRUE(fields[1].fieldOptions.isEmpty());
    EXPECT_FALSE(fields[1].isSelected);
    EXPECT_TRUE(fields[2].fieldOptions.isEmpty());
}

TEST(JiraAvailableFieldsResponse, FailsOnMissingRequiredParts)
{
    // In order: no data, no edges, a node without its issue type, fields without edges, a number
    // as the type, and an option without its value.
    for (const char *body : {"{}", R"({"data":{"jiraBusinessAvailableFields":{}}})",
                             R"({"data":{"jiraBusinessAvailableFields":{"edges":[{"node":{"fields":{"edges":[]}}}]}}})",
                             R"({"data":{"jiraBusinessAvailableFields":{"edges":[{"node":{"issueType":{},"fields":{}}}]}}})",
                             R"({"data":{"jiraBusinessAvailableFields":{"edges":[{"node":{"issueType":{"type":1},
                                 "fields":{"edges":[]}}}]}}})",
                             R"({"data":{"jiraBusinessAvailableFields":{"edges":[{"node":{"issueType":{},
                                 "fields":{"edges":[{"node":{"fieldOptions":{"nodes":[{"optionId":"1"}]}}}]}}}]}}})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(JiraAvailableFieldsResponse::fromJson(json(body)), ReadError);
    }
}

TEST(JiraProjectField, CopyWithSharesOptionsAndIdAloneFindsTheField)
{
    const JiraAvailableFieldsResponse response = JiraAvailableFieldsResponse::fromJson(json(fieldsAnswer));
    const JiraProjectField colour = response.edges[0].fields[0];
    const JiraProjectField chosen = colour.copyWith(true);
    EXPECT_TRUE(chosen.isSelected);
    // isSharedWith() is true when both lists use the same memory, so a deep copy of the options
    // would fail here even with equal contents.
    EXPECT_TRUE(chosen.fieldOptions.isSharedWith(colour.fieldOptions));
    // Builds a field from its id alone, for finding the full one: indexOf() compares with ==,
    // which goes by the id, and so gives position 0 although the name is missing.
    const JiraProjectField stored = JiraProjectField::withId(QStringLiteral("customfield_2"));
    EXPECT_FALSE(stored.isSelected);
    EXPECT_EQ(stored.name, std::nullopt);
    EXPECT_EQ(response.edges[0].fields.indexOf(stored), 0);
    EXPECT_TRUE(colour.fieldOptions[0].copyWith(true).isSelected);
}

} // namespace
