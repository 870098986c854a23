// Issue, fields, issue pages and the details answer, including answers as Jira sends them.
#include "model_test_support.h"

#include "model/issue_links.h"
#include "model/issue_list.h"
#include "model/issues_details_response.h"
#include "model/pooled_json.h"
#include "model/time_tracking.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(Fields, MemberOfAnUnexpectedShapeStaysEmptyAndTheOthersAreRead)
{
    // An epic given as text, a summary given as a number and a comment given as a list: each of
    // them stays empty with one log line, every member before, between and after them is read.
    LogCapture log;
    // The three bad members sit between good ones, so a reader that gave up at the first failure
    // would leave later members such as assignee, duedate or priority empty and fail the checks
    // below.
    const auto fields = Fields::fromJson(json(R"({
        "parent":{"id":"1","key":"P-1","fields":{"summary":"parent"}},
        "resolution":{"name":"Done"}, "flagged":true, "epic":"EPIC-1",
        "assignee":{"name":"jdoe"}, "attachment":[], "reporter":{"name":"boss"}, "votes":{"votes":2},
        "startdate":20240101, "issuetype":{"id":"3"}, "project":{"key":"P"}, "watches":{"watchCount":1},
        "summary":42, "duedate":"2024-01-02", "comment":[{"body":"c"}], "priority":{"id":"2"},
        "status":{"id":"1"}, "customfield_1":"kept"})"));
    EXPECT_EQ(fields->parent->fields->summary, OptString(QStringLiteral("parent")));
    EXPECT_EQ(fields->resolution->name, OptString(QStringLiteral("Done")));
    EXPECT_EQ(fields->flagged, OptBool(true));
    EXPECT_FALSE(fields->epic.has_value());
    EXPECT_EQ(fields->assignee->name, OptString(QStringLiteral("jdoe")));
    // An empty list counts as present, unlike the epic and the comment, which could not be read.
    EXPECT_TRUE(fields->attachment.has_value());
    EXPECT_EQ(fields->reporter->name, OptString(QStringLiteral("boss")));
    EXPECT_EQ(fields->votes->votes, OptInt(2));
    // A number is not refused everywhere: 20240101 arrives here as the text "20240101", while the
    // number 42 in summary leaves that member empty.
    EXPECT_EQ(fields->startdate, OptString(QStringLiteral("20240101")));
    EXPECT_EQ(fields->issuetype->id, OptString(QStringLiteral("3")));
    EXPECT_EQ(fields->project->key, OptString(QStringLiteral("P")));
    EXPECT_EQ(fields->watches->watchCount, OptInt(1));
    EXPECT_EQ(fields->summary, std::nullopt);
    EXPECT_EQ(fields->duedate, OptString(QStringLiteral("2024-01-02")));
    EXPECT_FALSE(fields->comment.has_value());
    EXPECT_EQ(fields->priority->id, OptString(QStringLiteral("2")));
    EXPECT_EQ(fields->status->id, OptString(QStringLiteral("1")));
    // The raw map holds all 18 members sent, with the three unreadable ones and the unknown
    // customfield_1 among them, so nothing is lost when a typed member stays empty.
    EXPECT_EQ(fields->fields->size(), 18u);
    EXPECT_EQ(fields->fields->at("customfield_1"), boost::json::value("kept"));
    // Stops the test on a wrong count, because the loop below indexes the log with at() and must
    // not run past its end.
    ASSERT_EQ(log.lines().size(), 3);
    // The lines are expected in the order epic, summary, comment, which is also their order in the
    // text. They are compared by their beginning, so the rest of a message may change without
    // breaking the test.
    const QStringList expected = {QStringLiteral("error in catch : Epic"), QStringLiteral("error in catch : Fields: \"summary\""),
                                  QStringLiteral("error in catch : Comment")};
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(log.lines().at(i).startsWith(expected.at(i))) << log.lines().at(i).toStdString();
}

// Builds the same 55 members twice, once with the known ones first and once with them last and
// reversed, and expects the same records from both. A boost::json object keeps its insertion
// order, so the two differ in how they are walked although they hold the same content.
TEST(Fields, LargeObjectsAreReadAlikeWhateverTheOrderOfTheirMembers)
{
    const boost::json::object members = json(R"({
        "parent":{"key":"P-1"}, "resolution":{"name":"Done"}, "flagged":false, "assignee":{"name":"jdoe"},
        "attachment":[{"filename":"a.txt","size":3}], "reporter":{"name":"boss"}, "votes":{"votes":2},
        "startdate":"2024-01-01", "issuetype":{"id":"3"}, "project":{"key":"P"}, "watches":{"watchCount":1},
        "summary":"large", "duedate":null, "priority":{"id":"2"}, "status":{"id":"1"}})").as_object();
    boost::json::object forward = members;
    boost::json::object backward;
    for (int n = 0; n < 40; ++n) {
        // A key gets the same number in both objects: customfield_10039 holds 39 whether it is
        // written last (forward, n = 39) or first (backward, n = 0).
        forward["customfield_" + std::to_string(10000 + n)] = n;
        backward["customfield_" + std::to_string(10039 - n)] = 39 - n;
    }
    // Steps back before reading, because end() itself must not be dereferenced. The walk writes
    // status first and parent last.
    for (auto member = members.end(); member != members.begin();) {
        --member;
        backward[member->key()] = member->value();
    }
    for (const boost::json::object &object : {forward, backward}) {
        const auto fields = Fields::fromJson(boost::json::value(object));
        EXPECT_EQ(fields->parent->key, OptString(QStringLiteral("P-1")));
        EXPECT_EQ(fields->resolution->name, OptString(QStringLiteral("Done")));
        EXPECT_EQ(fields->flagged, OptBool(false));
        EXPECT_FALSE(fields->epic.has_value());
        EXPECT_EQ(fields->assignee->name, OptString(QStringLiteral("jdoe")));
        // ASSERT ends the test here if the list is empty, before at(0) is used on it.
        ASSERT_EQ(fields->attachment->size(), 1);
        EXPECT_EQ(fields->attachment->at(0).filename, OptString(QStringLiteral("a.txt")));
        EXPECT_EQ(fields->reporter->name, OptString(QStringLiteral("boss")));
        EXPECT_EQ(fields->votes->votes, OptInt(2));
        EXPECT_EQ(fields->startdate, OptString(QStringLiteral("2024-01-01")));
        EXPECT_EQ(fields->issuetype->id, OptString(QStringLiteral("3")));
        EXPECT_EQ(fields->project->key, OptString(QStringLiteral("P")));
        EXPECT_EQ(fields->watches->watchCount, OptInt(1));
        EXPECT_EQ(fields->summary, OptString(QStringLiteral("large")));
        // A member sent as null reads as empty, just like epic and comment, which are absent from
        // the object.
        EXPECT_EQ(fields->duedate, std::nullopt);
        EXPECT_FALSE(fields->comment.has_value());
        EXPECT_EQ(fields->priority->id, OptString(QStringLiteral("2")));
        EXPECT_EQ(fields->status->id, OptString(QStringLiteral("1")));
        // 15 known members plus 40 custom ones make 55; duedate is counted although its value is
        // null.
        EXPECT_EQ(fields->fields->size(), 55u);
    }
}

TEST(Fields, NullGivesAnEmptyMapAndOtherTypesFail)
{
    LogCapture log;
    // A default-constructed boost::json::value is null. Reading it succeeds with one log line and
    // gives an empty raw map, not a null handle, so the map can be used without a check after any
    // successful read in this test.
    const auto fields = Fields::fromJson(boost::json::value());
    ASSERT_TRUE(fields->fields);
    EXPECT_TRUE(fields->fields->empty());
    // Null and a missing member differ for attachment: null for the whole object leaves it without
    // a value, while an object that lacks the member gives an empty list, as checked further down.
    EXPECT_FALSE(fields->attachment.has_value());
    // Counted before the failing reads below, so that whatever they may log does not enter the
    // number.
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_THROW(Fields::fromJson(json("[]")), ReadError);
    EXPECT_THROW(Fields::fromJson(json("\"x\"")), ReadError);

    const auto noAttachment = Fields::fromJson(json(R"({"summary":"s"})"));
    ASSERT_TRUE(noAttachment->attachment.has_value());
    EXPECT_TRUE(noAttachment->attachment->isEmpty());
    // Fields built by its constructor has no raw map at all, so code that follows this handle must
    // test it first unless the object came from a reading.
    EXPECT_FALSE(Fields().fields);
}

TEST(Fields, WritesOnlySummaryStatusPriorityAndIssueType)
{
    // The result is compared as text, which fixes the order of the members too. The absent status
    // and issuetype are written as null instead of being left out, likewise self and iconUrl
    // inside priority, while labels was read in but does not come out.
    const auto fields = Fields::fromJson(json(R"({"summary":"s","labels":["a"],"priority":{"id":"2","name":"High"}})"));
    EXPECT_EQ(text(fields->toJson()),
              R"({"summary":"s","status":null,"priority":{"self":null,"iconUrl":null,"name":"High","id":"2"},)"
              R"("issuetype":null})");
}

TEST(Issue, ReadingWritingAndEquality)
{
    const auto issue = Issue::fromJson(json(R"({"expand":"x","id":"1","self":"s","key":"K-1","color":"#fff",
        "fields":{"summary":"Hi"}})"));
    EXPECT_EQ(issue->color, OptString(QStringLiteral("#fff")));
    // color has been read, yet it is not written; isShowBackButton was not sent, yet it appears as
    // null.
    EXPECT_EQ(text(issue->toJson()),
              R"({"expand":"x","id":"1","self":"s","key":"K-1","fields":{"summary":"Hi","status":null,)"
              R"("priority":null,"issuetype":null},"isShowBackButton":null})");

    // With no fields object behind the handle, writing gives "fields":null and must not follow the
    // empty handle.
    Issue byKey;
    byKey.key = QStringLiteral("K-1");
    EXPECT_EQ(text(byKey.toJson()),
              R"({"expand":null,"id":null,"self":null,"key":"K-1","fields":null,"isShowBackButton":null})");

    // Has another summary and lacks expand, self and color, yet it equals the first issue because
    // id and key agree. The hashes must then agree as well, or QSet and QHash would treat equal
    // issues as different ones.
    const auto sameIds = Issue::fromJson(json(R"({"id":"1","key":"K-1","fields":{"summary":"Other"}})"));
    EXPECT_EQ(*issue, *sameIds);
    EXPECT_EQ(qHash(*issue), qHash(*sameIds));
    // The same key is not enough: byKey has no id, so the two differ.
    EXPECT_NE(*issue, byKey);
    EXPECT_EQ(Issue(), Issue());
    // A wrong type in the issue itself is not turned into an empty member as it is inside Fields:
    // a numeric id, or a list given for fields, fails the whole reading.
    EXPECT_THROW(Issue::fromJson(json(R"({"id":1})")), ReadError);
    EXPECT_THROW(Issue::fromJson(json(R"({"fields":[]})")), ReadError);
}

TEST(Issue, InPlaceChangesAreSeenByEveryHolder)
{
    IssueList page = IssueList::fromJson(json(R"({"issues":[{"id":"1","key":"K-1","fields":{"status":{"id":"1"}}}]})"));
    // IssuePtr is a shared handle, so this copy and the list given to copyWith() below refer to
    // the same Issue as the page does.
    const IssuePtr boardHolder = page.issues.first();
    const IssueList merged = page.copyWith(page.issues);

    // Changes are made at three depths: the issue, its typed fields and the raw map. If copyWith()
    // cloned the issues, the checks through merged would still see the old status and no
    // customfield_9.
    boardHolder->color = QStringLiteral("#ff0000");
    boardHolder->fields->status = Status::fromJson(json(R"({"id":"3","name":"Done"})"));
    boardHolder->fields->fields->insert_or_assign("customfield_9", 9);

    EXPECT_EQ(page.issues.first()->color, OptString(QStringLiteral("#ff0000")));
    EXPECT_EQ(merged.issues.first()->fields->status->name, OptString(QStringLiteral("Done")));
    EXPECT_EQ(merged.issues.first()->fields->fields->at("customfield_9"), boost::json::value(9));
}

TEST(IssueList, IssuesComeFromIssuesElseValues)
{
    // Pairs an answer with the number of issues expected from it. When both lists are filled,
    // issues wins and the two are not joined: the third case gives 2, not 3.
    struct Case
    {
        const char *json;
        qsizetype count;
    } cases[] = {
        {R"({"values":[{"key":"A-1"}]})", 1},
        {R"({"issues":null,"values":[]})", 0},
        {R"({"issues":[{"key":"A-1"},{"key":"A-2"}],"values":[{"key":"B-1"}]})", 2},
        {R"({})", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IssueList::fromJson(json(c.json)).issues.size(), c.count) << c.json;

    // Paging numbers that were not sent stay without a value instead of becoming 0, so an unknown
    // total can be told from an empty result.
    const IssueList empty = IssueList::fromJson(json("{}"));
    EXPECT_EQ(empty.total, std::nullopt);
    EXPECT_EQ(empty.startAt, std::nullopt);
    // One bad entry fails the whole page instead of being skipped, and a null entry is no
    // exception.
    EXPECT_THROW(IssueList::fromJson(json(R"({"issues":[1]})")), ReadError);
    EXPECT_THROW(IssueList::fromJson(json(R"({"issues":[null]})")), ReadError);
    // boost::json parses 1.0 as a double, and a double is refused here even though its value is
    // whole.
    EXPECT_THROW(IssueList::fromJson(json(R"({"total":1.0})")), ReadError);
}

TEST(IssueList, CopyWithIsIndependentOfTheGivenList)
{
    const IssueList page = IssueList::fromJson(json(R"({"startAt":50,"maxResults":50,"total":120,"isLast":false,
        "nextPageToken":"t","issues":[{"key":"A-1"}]})"));
    QList<IssuePtr> mine = page.issues;
    const IssueList copy = page.copyWith(mine);
    // Grows mine to two entries after the copy was made. QList shares its data until one side
    // writes, so the append detaches mine and the copy stays at one.
    mine.append(std::make_shared<Issue>());
    EXPECT_EQ(copy.issues.size(), 1);
    // copyWith() replaces the issues alone; the paging members come over from the page it is
    // called on.
    EXPECT_EQ(copy.startAt, OptInt(50));
    EXPECT_EQ(copy.nextPageToken, OptString(QStringLiteral("t")));
    EXPECT_EQ(copy.isLast, OptBool(false));
}

TEST(IssueList, ConsumingReadTakesTheFieldObjectsOverUnchanged)
{
    const auto source = answer("search.json");
    // The consuming reading may empty its argument, so it gets a copy and source stays whole for
    // the comparison below.
    boost::json::value owned = source;
    const IssueList copied = IssueList::fromJson(source);
    const IssueList consumed = IssueList::fromJson(std::move(owned));
    ASSERT_EQ(consumed.issues.size(), 1);
    // Taking the object over must not cost it any member: what the typed records were read from is
    // still in the raw map.
    EXPECT_EQ(*consumed.issues.first()->fields->fields, source.at("issues").at(0).at("fields").as_object());
    EXPECT_EQ(*consumed.issues.first()->fields->fields, *copied.issues.first()->fields->fields);
    EXPECT_EQ(consumed.issues.first()->key, copied.issues.first()->key);
}

TEST(JiraAnswers, CloudSearchExample)
{
    LogCapture log;
    const IssueList page = IssueList::fromJson(answer("search.json"));
    EXPECT_EQ(page.startAt, OptInt(0));
    EXPECT_EQ(page.maxResults, OptInt(50));
    EXPECT_EQ(page.total, OptInt(1));
    ASSERT_EQ(page.issues.size(), 1);
    const Issue &issue = *page.issues.first();
    EXPECT_EQ(issue.id, OptString(QStringLiteral("10002")));
    EXPECT_EQ(issue.key, OptString(QStringLiteral("ED-1")));
    EXPECT_EQ(issue.expand, OptString(QString()));

    // The example sends the attachment id as a number and the comments as a bare list, which the
    // records cannot read: those two members stay empty, the ones after them are read, the raw map
    // stays whole.
    const Fields &fields = *issue.fields;
    EXPECT_FALSE(fields.attachment.has_value());
    EXPECT_FALSE(fields.comment.has_value());
    ASSERT_TRUE(fields.project.has_value());
    EXPECT_EQ(fields.project->key, OptString(QStringLiteral("EX")));
    // Ensures that at(0) and at(1) exist. The order matters as well: the attachment is reported
    // before the comment.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines().at(0).startsWith(QStringLiteral("error in catch : Attachment: \"id\"")));
    EXPECT_TRUE(log.lines().at(1).startsWith(QStringLiteral("error in catch : Comment: expected an object")));

    // timetracking and issuelinks are taken from the raw map and read on demand by their own
    // records. at() throws if the member is missing, which fails the test.
    const TimeTracking tracking = TimeTracking::fromJson(fields.fields->at("timetracking"));
    EXPECT_EQ(tracking.originalEstimate, OptString(QStringLiteral("10m")));
    EXPECT_EQ(tracking.remainingEstimateSeconds, OptInt(200));
    EXPECT_EQ(tracking.timeSpentSeconds, OptInt(400));

    // links refers into the raw map that page holds through its issue, so page must stay alive
    // while it is used.
    const auto &links = fields.fields->at("issuelinks").as_array();
    const IssueLinks outward = IssueLinks::fromJson(links.at(0));
    EXPECT_EQ(outward.type.outward, OptString(QStringLiteral("is depended by")));
    EXPECT_EQ(outward.outwardIssue->id, OptString(QStringLiteral("10004L")));
    EXPECT_EQ(outward.outwardIssue->fields->status->name, OptString(QStringLiteral("Open")));
    // In this answer a link carries one side: the first entry has the outward issue and the second
    // the inward one, so code must check which is present before following it.
    EXPECT_FALSE(outward.inwardIssue.has_value());
    EXPECT_EQ(IssueLinks::fromJson(links.at(1)).inwardIssue->key, OptString(QStringLiteral("PR-3")));
}

TEST(JiraAnswers, DataCenterDetailsAnswer)
{
    const IssuesDetailsResponse details = IssuesDetailsResponse::fromJson(answer("details_v2.json"));
    EXPECT_EQ(details.id, OptString(QStringLiteral("10431")));
    EXPECT_EQ(details.key, OptString(QStringLiteral("OPS-77")));

    QStringList ids;
    // Collects the ids in list order. The checks by position below, 2 and 3 for the custom fields
    // and 6 for the description, rely on that order.
    for (const InstanceField &field : details.instanceFields)
        ids.append(field.id.value_or(QString()));
    EXPECT_EQ(ids, (QStringList{"summary", "issuetype", "customfield_10020", "customfield_10021", "labels", "status",
                                "description", "assignee", "duedate", "attachment", "comment"}));

    const InstanceField &points = details.instanceFields.at(2);
    EXPECT_EQ(points.name, OptString(QStringLiteral("Story Points")));
    // Numbers keep the kind they were sent in: is_double() is false for an integer, so the float
    // field and the one after it are told apart.
    EXPECT_TRUE(points.value.is_double());
    EXPECT_TRUE(details.instanceFields.at(3).value.is_int64());
    EXPECT_EQ(points.schema->customId, OptInt(10020));
    EXPECT_EQ(points.schema->custom, OptString(QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:float")));
    // A field without a rendering has a null value here, while the description at position 6
    // carries its HTML as text.
    EXPECT_TRUE(points.renderedValue.is_null());
    EXPECT_EQ(points.chosen, OptBool(false));
    EXPECT_EQ(points.order, std::nullopt);
    EXPECT_EQ(details.instanceFields.at(6).renderedValue, boost::json::value("<p>It <b>jams</b> every morning.</p>"));
    // The expected value is the two-character text "[]", not an empty list: JSON held inside a
    // property's text is not parsed further.
    EXPECT_EQ(details.properties->at("sd.initial.field.set").at("value"), boost::json::value("[]"));

    // details.fields is the raw object, so the typed members need a second reading. It works on a
    // copy and leaves details as it was.
    const auto fields = Fields::fromJson(boost::json::value(*details.fields));
    EXPECT_EQ(fields->summary, OptString(QStringLiteral("Printer on floor 3 jams")));
    EXPECT_EQ(fields->status->statusCategory->id, OptInt(4));
    EXPECT_EQ(fields->assignee->timeZone, OptString(QStringLiteral("Europe/Berlin")));
    EXPECT_EQ(fields->assignee->accountId, OptString(QString()));
    EXPECT_EQ(fields->issuetype->avatarId, OptInt(10303));
    EXPECT_EQ(fields->comment->comments->size(), 2);
    EXPECT_EQ(fields->duedate, OptString(QStringLiteral("2024-03-08")));
}

TEST(IssuesDetailsResponse, EdgeCases)
{
    // Without fields there is nothing to combine, so names, schema and renderedFields may be
    // absent too.
    const IssuesDetailsResponse noFields = IssuesDetailsResponse::fromJson(json(R"({"id":"1"})"));
    EXPECT_TRUE(noFields.instanceFields.isEmpty());
    EXPECT_FALSE(noFields.fields);

    // Once a field is present the three companion objects must be there, though an empty schema is
    // enough: x then gets a schema record whose members have no value.
    const IssuesDetailsResponse noSchema = IssuesDetailsResponse::fromJson(json(R"({"fields":{"x":1},
        "names":{"x":"X"},"schema":{},"renderedFields":{}})"));
    ASSERT_EQ(noSchema.instanceFields.size(), 1);
    EXPECT_EQ(noSchema.instanceFields.first().schema->type, std::nullopt);
    EXPECT_EQ(noSchema.instanceFields.first().schema->customId, std::nullopt);

    // The first three leave out names, schema or renderedFields in turn, the next three give names
    // or schema a wrong type, as a whole or for x, and the last two do so for fields and
    // properties.
    const char *failing[] = {
        R"({"fields":{"x":1},"schema":{},"renderedFields":{}})",
        R"({"fields":{"x":1},"names":{},"renderedFields":{}})",
        R"({"fields":{"x":1},"names":{},"schema":{}})",
        R"({"fields":{"x":1},"names":[],"schema":{},"renderedFields":{}})",
        R"({"fields":{"x":1},"names":{"x":7},"schema":{},"renderedFields":{}})",
        R"({"fields":{"x":1},"names":{},"schema":{"x":"string"},"renderedFields":{}})",
        R"({"fields":[]})",
        R"({"properties":5})",
    };
    // Inside the loop this variable hides the text() helper that other tests here use for writing
    // records.
    for (const char *text : failing)
        EXPECT_THROW(IssuesDetailsResponse::fromJson(json(text)), ReadError) << text;
}

} // namespace

namespace {

TEST(PooledJson, RecordsKeepTheirObjectsInThePoolAfterTheAnswerIsGone)
{
    // Declared outside the block, so that it outlives the answer parsed inside.
    std::shared_ptr<Issue> issue;
    {
        boost::system::error_code error;
        boost::json::value answer = PooledJson::parse(
            R"({"issues":[{"key":"K-1","fields":{"summary":"s","labels":["a","b"]}}]})", error);
        ASSERT_FALSE(error);
        // value(0) returns a null handle if the list is empty, where first() would be undefined
        // behaviour; the ASSERT after the block catches that case.
        issue = IssueList::fromJson(std::move(answer)).issues.value(0);
    }
    ASSERT_TRUE(issue && issue->fields);
    const boost::json::object &raw = *issue->fields->fields;
    // boost::json reports this as true for a pool that frees its memory in one go and false for
    // the default storage, so the check shows where the map lives without naming the pool.
    EXPECT_TRUE(raw.storage().is_deallocate_trivial()) << "the raw map lives in the answer's pool";
    EXPECT_EQ(raw.at("labels"), (boost::json::array{"a", "b"}));
    // Changes through a holder allocate from the same pool, which the record keeps alive.
    issue->fields->fields->insert_or_assign("summary", "changed");
    EXPECT_EQ(raw.at("summary"), boost::json::value("changed"));

    // Text that breaks off in the middle gives a null value and sets the error code instead of
    // throwing, so callers must look at the code.
    boost::system::error_code error;
    EXPECT_TRUE(PooledJson::parse(R"({"issues":[)", error).is_null());
    EXPECT_TRUE(error);
}

} // namespace
