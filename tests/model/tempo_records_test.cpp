// The Tempo records: one reader for the Cloud and the Server shapes, and the key order of their writing.
#include "model_test_support.h"

#include "model/read_error.h"
#include "model/tempo_responses/jira_tempo_user.h"
#include "model/tempo_responses/tempo_plan_allocation.h"
#include "model/tempo_responses/tempo_work_log.h"
#include "model/tempo_responses/timesheet_reviewer.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// A shape tells a reader which deployment the answer came from and which site address to put
// before relative icon paths. The flag is true for Cloud, and it decides, for example, which
// member of an author names the worker.
const TempoShape cloud{true, QStringLiteral("https://acme.atlassian.net")};
const TempoShape server{false, QStringLiteral("https://jira.acme.test")};

// A Boost.JSON object walks its members in the order they were inserted, so comparing this list
// checks the order of the writing as well as the set of keys.
std::vector<std::string> keysOf(const boost::json::object &object)
{
    std::vector<std::string> keys;
    for (const auto &member : object)
        keys.emplace_back(member.key());
    return keys;
}

TEST(TempoWorkLog, FirstPresentKeyWins)
{
    struct Case
    {
        const char *name;
        const char *json;
        TempoShape shape;
        TempoWorkLog expected;
    };
    // Starts from a default worklog and lets the row set a single member, so each expectation
    // states just the value that the chosen key should give and leaves the others at their
    // defaults.
    auto with = [](auto set) {
        TempoWorkLog log;
        set(log);
        return log;
    };
    // Where several keys can feed one member, the row also gives the losing key a different value,
    // so a wrong order of lookup shows. A null counts as missing for the billed time:
    // billableSeconds null lets billedSeconds 3600 through. An author beats the worker text and
    // gives accountId on Cloud but key on Server; the worker text is used when there is no author.
    const Case cases[] = {
        {"the Jira worklog id before Tempo's", R"({"jiraWorklogId":501,"tempoWorklogId":77})", server,
         with([](TempoWorkLog &l) { l.tempoWorklogId = 501; })},
        {"Tempo's id alone", R"({"tempoWorklogId":77})", cloud, with([](TempoWorkLog &l) { l.tempoWorklogId = 77; })},
        {"billed seconds behind a null", R"({"billableSeconds":null,"billedSeconds":3600})", cloud,
         with([](TempoWorkLog &l) { l.billableSeconds = 3600; })},
        {"description before comment", R"({"description":"d","comment":"c"})", server,
         with([](TempoWorkLog &l) { l.comment = QStringLiteral("d"); })},
        {"the comment alone", R"({"comment":"c"})", server, with([](TempoWorkLog &l) { l.comment = QStringLiteral("c"); })},
        {"Cloud's start date", R"({"startDate":"2026-03-02","dateStarted":"x"})", cloud,
         with([](TempoWorkLog &l) { l.started = QStringLiteral("2026-03-02"); })},
        {"Server's date started", R"({"dateStarted":"2026-03-02T00:00:00.000","started":"y"})", server,
         with([](TempoWorkLog &l) { l.started = QStringLiteral("2026-03-02T00:00:00.000"); })},
        {"Cloud's author", R"({"author":{"accountId":"a-1","key":"k"},"worker":"w"})", cloud,
         with([](TempoWorkLog &l) { l.worker = QStringLiteral("a-1"); })},
        {"Server's author", R"({"author":{"accountId":"a-1","key":"k"},"worker":"w"})", server,
         with([](TempoWorkLog &l) { l.worker = QStringLiteral("k"); })},
        {"the worker without an author", R"({"worker":"w"})", cloud,
         with([](TempoWorkLog &l) { l.worker = QStringLiteral("w"); })},
    };
    for (const Case &c : cases) {
        // Puts the row's name into a failure message, since all rows share the one check below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TempoWorkLog::fromJson(json(c.json), c.shape), c.expected);
    }
}

TEST(TempoWorkLog, AttributesOnEachDeployment)
{
    // The same body is read under both shapes, so any difference between the results comes from
    // the deployment alone.
    const char *body = R"({"attributes":{"self":"s","values":[{"key":"_Acc_","value":"A"}]},"timeSpentSeconds":60})";
    const TempoWorkLog onCloud = TempoWorkLog::fromJson(json(body), cloud);
    // Cloud fills two members from the one attributes object: the entries of values go into the
    // edit list, and the object itself, still with its values key, is kept beside it.
    ASSERT_TRUE(onCloud.editCloudWorkAttributeValues);
    EXPECT_EQ(onCloud.editCloudWorkAttributeValues->size(), 1u);
    ASSERT_TRUE(onCloud.serverWorkAttributeValues);
    EXPECT_TRUE(onCloud.serverWorkAttributeValues->contains("values"));

    const TempoWorkLog onServer = TempoWorkLog::fromJson(json(body), server);
    // On Server only the object is kept, so code that needs the edit list must be ready for it to
    // be unset.
    EXPECT_FALSE(onServer.editCloudWorkAttributeValues);
    EXPECT_TRUE(onServer.serverWorkAttributeValues);

    // Without attributes a Cloud worklog keeps everything else, so its own writing reads back.
    const TempoWorkLog bare = TempoWorkLog::fromJson(json(R"({"tempoWorklogId":9,"timeSpentSeconds":60})"), cloud);
    EXPECT_EQ(bare.tempoWorklogId, OptInt(9));
    EXPECT_EQ(bare.timeSpentSeconds, OptInt(60));
    EXPECT_FALSE(bare.editCloudWorkAttributeValues);
}

TEST(TempoWorkLog, WritesItsEighteenKeysInOrderAndReadsBack)
{
    // The input uses Server's names. Several members come back under other keys: jiraWorklogId 501
    // is written as tempoWorklogId, description as comment and dateStarted as started. The reader
    // takes those keys too, as its later choices, which is what makes reading back possible.
    const TempoWorkLog log = TempoWorkLog::fromJson(json(R"({"jiraWorklogId":501,"id":3,"timeSpentSeconds":5400,
        "timeSpent":"1h 30m","billableSeconds":3600,"description":"Review","startTime":"09:30:00",
        "dateStarted":"2026-03-02T00:00:00.000","location":{"name":"Office","id":2},"workAttributeValues":[1],
        "issue":{"key":"TEMPO-1","id":"10001","summary":"Sum","issueType":"Task","iconUrl":"/i.png","projectId":5},
        "worker":"jd","updater":"jd","originId":4,"originTaskId":10001,"dateCreated":"c","dateUpdated":"u"})"),
                                                    server);
    const boost::json::object written = log.toJson();
    // The keys are compared letter by letter and in order, so any change to a spelling or a
    // position in toJson fails here.
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"billableSeconds", "timeSpent", "timeSpentSeconds", "issue", "tempoWorklogId",
                                        "comment", "location", "workAtrributeValues", "editCloudWorkAttributeValues",
                                        "serverWorkAttributeValues", "started", "originTaskId", "dateCreated",
                                        "dateUpdated", "worker", "updater", "originId", "startTime"}));
    // The location passes through with its own key order, name before id, and is not sorted or
    // rebuilt.
    EXPECT_EQ(text(written.at("location").as_object()), R"({"name":"Office","id":2})");
    // The input had an id of 3 next to the worklog id. It does not appear under that key in the
    // writing.
    EXPECT_FALSE(written.contains("id"));

    // The writing reads back on Server (the issue in its Tempo shape, its icon kept absolute).
    const TempoWorkLog again = TempoWorkLog::fromJson(boost::json::value(written), server);
    // These three are the members that changed their key on the way out, so they are the ones a
    // missing fallback in the reader would lose.
    EXPECT_EQ(again.tempoWorklogId, log.tempoWorklogId);
    EXPECT_EQ(again.comment, log.comment);
    EXPECT_EQ(again.started, log.started);
    ASSERT_TRUE(again.issue);
    EXPECT_EQ(again.issue->key, QStringLiteral("TEMPO-1"));
    // The site address was put before /i.png at the first reading. The second reading finds an
    // absolute address and must leave it alone, or the address would be doubled.
    EXPECT_EQ(again.issue->iconUrl(), QStringLiteral("https://jira.acme.test/i.png"));
}

TEST(TempoWorkLog, AnUnreadableAnswerIsAnEmptyWorklogAndOneLogLine)
{
    // The capture must be in place before the reading, because the reader catches the error itself
    // and the log line is the only trace of it.
    const LogCapture log;
    // One mistyped member costs the whole worklog: the valid tempoWorklogId of 1 is lost as well,
    // and the caller gets a default worklog instead of an exception.
    EXPECT_EQ(TempoWorkLog::fromJson(json(R"({"timeSpentSeconds":"an hour","tempoWorklogId":1})"), cloud),
              TempoWorkLog{});
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().contains(QStringLiteral("e1 : ")));

    // A bad issue spoils only the issue.
    const TempoWorkLog withBadIssue =
        TempoWorkLog::fromJson(json(R"({"tempoWorklogId":1,"issue":{"id":"TEN"}})"), cloud);
    EXPECT_EQ(withBadIssue.tempoWorklogId, OptInt(1));
    // The issue reader catches its own error, so the worklog around it survives. The member is
    // then set but holds an empty issue, so testing whether an issue is present does not tell
    // whether it was read.
    EXPECT_EQ(withBadIssue.issue, std::optional<TempoIssue>(TempoIssue{}));
}

TEST(TempoIssue, ReadsBothShapes)
{
    // The flat shape, with the issue's members at the top level. The id comes as text and is held
    // as a number.
    const TempoIssue tempo = TempoIssue::fromJson(
        json(R"({"key":"T-1","id":"10001","issueType":"Task","iconUrl":"/images/task.svg","projectKey":"T",
                 "projectId":7,"summary":"S","reporterKey":"r","issueStatus":"Open","estimatedRemainingSeconds":60,
                 "originalEstimateSeconds":120})"),
        server);
    EXPECT_EQ(tempo.id, OptInt(10001));
    ASSERT_TRUE(tempo.issueType);
    // A type given as text is combined with the separate iconUrl into one object, and the relative
    // icon path gets the site address of the shape in front.
    EXPECT_EQ(text(*tempo.issueType), R"({"issueType":"Task","iconUrl":"https://jira.acme.test/images/task.svg"})");
    EXPECT_EQ(tempo.projectId, OptInt(7));
    EXPECT_EQ(tempo.issueStatus, QStringLiteral("Open"));
    EXPECT_EQ(tempo.estimatedRemainingSeconds, OptInt(60));

    // An object type stays as it is.
    EXPECT_EQ(text(*TempoIssue::fromJson(json(R"({"issueType":{"iconUrl":"x"}})"), cloud).issueType),
              R"({"iconUrl":"x"})");

    // Here the details sit under fields, as Jira itself answers, and are gathered from nested
    // objects: the project id 10000 and key from project, the reporter key from the reporter's
    // self, the status from its name.
    const TempoIssue jira = TempoIssue::fromJson(
        json(R"({"id":"10002","key":"T-2","fields":{"summary":"From Jira","issuetype":{"iconUrl":"https://i/t.png"},
                 "project":{"id":"10000","key":"T"},"reporter":{"self":"https://r/1"},"status":{"name":"Done"}}})"),
        cloud);
    EXPECT_EQ(jira.id, OptInt(10002));
    EXPECT_EQ(jira.summary, QStringLiteral("From Jira"));
    EXPECT_EQ(jira.projectId, OptInt(10000));
    EXPECT_EQ(jira.projectKey, QStringLiteral("T"));
    EXPECT_EQ(jira.reporterKey, QStringLiteral("https://r/1"));
    EXPECT_EQ(jira.issueStatus, QStringLiteral("Done"));
    // The icon is taken from the issue type object, so iconUrl() works for either shape.
    EXPECT_EQ(jira.iconUrl(), QStringLiteral("https://i/t.png"));

    // There is no iconUrl key at the top level, because the icon is written inside issueType. The
    // issue's own key and id come last.
    EXPECT_EQ(keysOf(tempo.toJson()),
              (std::vector<std::string>{"estimatedRemainingSeconds", "originalEstimateSeconds", "issueType",
                                        "projectId", "projectKey", "summary", "reporterKey", "issueStatus", "key",
                                        "id"}));
}

TEST(TempoIssue, AnIdThatIsNoNumberEmptiesTheIssue)
{
    const LogCapture log;
    // Three bodies that cannot be read: an id that is not a number, fields with nothing but a
    // summary, and a key that is not text. In the first two the valid key T-1 is given up too,
    // since a failed reading returns a default issue.
    for (const char *body : {R"({"id":"ten","key":"T-1"})", R"({"fields":{"summary":"no type"},"key":"T-1"})",
                             R"({"key":5})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(TempoIssue::fromJson(json(body), server), TempoIssue{});
    }
    // Each failed reading logs exactly one line, so three bodies give three lines. Their mark
    // differs from that of a failed worklog, which tells the two readers apart in a log.
    ASSERT_EQ(log.lines().size(), 3);
    EXPECT_TRUE(log.lines().first().contains(QStringLiteral("e2 : ")));
}

TEST(TempoPlanAllocation, PlannedTimeFollowsThePresentKey)
{
    // Presence decides here, not the value: plannedSecondsPerDay is there, so its null is taken
    // and the 7200 is ignored. This differs from a worklog's billed seconds, where a null falls
    // through to the next key.
    EXPECT_EQ(TempoPlanAllocation::fromJson(json(R"({"plannedSecondsPerDay":null,"timePlannedSeconds":7200})"), cloud)
                  .plannedSecondsPerDay,
              std::nullopt);
    EXPECT_EQ(TempoPlanAllocation::fromJson(json(R"({"timePlannedSeconds":7200})"), cloud).plannedSecondsPerDay,
              std::optional<double>(7200.0));
    // The member is a double, so a fraction such as 1800.9 is kept and not cut to whole seconds.
    EXPECT_EQ(TempoPlanAllocation::fromJson(json(R"({"plannedSecondsPerDay":1800.9})"), cloud).plannedSecondsPerDay,
              std::optional<double>(1800.9));
}

TEST(TempoPlanAllocation, ReadsBothShapesAndWritesFifteenKeys)
{
    // Cloud's names for a plan. The two types disagree on purpose: the type inside planItem,
    // ISSUE, wins over planItemType, PROJECT.
    const TempoPlanAllocation onCloud = TempoPlanAllocation::fromJson(
        json(R"({"id":41,"assignee":{"accountId":"a-1","type":"USER"},"planItem":{"id":"10001","type":"ISSUE"},
                 "planItemType":"PROJECT","startDate":"2026-03-02","endDate":"2026-03-04","startTime":"09:00",
                 "description":"Plan","includeNonWorkingDays":false,"location":{"name":"Home","id":1}})"),
        cloud);
    EXPECT_EQ(onCloud.allocationId, OptInt(41));
    EXPECT_EQ(onCloud.planItemType, QStringLiteral("ISSUE"));
    // On Cloud the assignee is an object and is kept whole, so assigneeKey is a JSON value and not
    // a text. Code that uses it has to check its kind first.
    EXPECT_TRUE(onCloud.assigneeKey.is_object());
    EXPECT_EQ(onCloud.start, QStringLiteral("2026-03-02"));
    EXPECT_EQ(onCloud.end, QStringLiteral("2026-03-04"));
    EXPECT_TRUE(onCloud.location);

    // Server's names for the same members: planDescription, planStart, planEnd and planStartTime
    // end up in the members that Cloud fills from description, startDate, endDate and startTime.
    const TempoPlanAllocation onServer = TempoPlanAllocation::fromJson(
        json(R"({"allocationId":42,"assignee":"jd","planItemType":"PROJECT","planItemInfo":{"key":"T","id":"10000",
                 "name":"Tempo","type":"PROJECT"},"planDescription":"P","planStart":"2026-03-02","planEnd":"2026-03-03",
                 "planStartTime":"08:00","day":"2026-03-02","secondsPerDay":3600})"),
        server);
    EXPECT_EQ(onServer.allocationId, OptInt(42));
    EXPECT_EQ(onServer.planItemType, QStringLiteral("PROJECT"));
    EXPECT_EQ(onServer.description, QStringLiteral("P"));
    EXPECT_EQ(onServer.startTime, QStringLiteral("08:00"));
    ASSERT_TRUE(onServer.planItemInfo);
    // The plan item's id is text in the answer and a number in the record. Its missing avatars
    // give an empty map.
    EXPECT_EQ(onServer.planItemInfo->id, OptInt(10000));
    EXPECT_TRUE(onServer.planItemInfo->avatarUrls.isEmpty());

    const boost::json::object written = onCloud.toJson();
    // All fifteen keys are written even for a plan that never had some of them, such as day or
    // secondsPerDay.
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"allocationId", "assigneeKey", "assigneeType", "planItemInfo", "planItem",
                                        "planItemId", "plannedSecondsPerDay", "planItemType", "description", "day",
                                        "secondsPerDay", "includeNonWorkingDays", "start", "startTime", "end"}));
    // The location was read above but is left out of the writing, so it is lost when a plan is
    // passed on as JSON.
    EXPECT_FALSE(written.contains("location"));
}

// A plan handed to a form or a drag goes as its own JSON: reading that back gives the same plan,
// its days and assignee included, on either back end (the location is not written).
TEST(TempoPlanAllocation, ItsOwnJsonReadsBackAsTheSamePlan)
{
    struct Case
    {
        const char *name;
        const char *json;
        TempoShape shape;
    };
    // The rows fill nearly every member of the fifteen keys, so a key that the reader did not know
    // from the writing would leave a gap and break the comparison.
    const Case cases[] = {
        {"cloud",
         R"({"id":41,"assignee":{"accountId":"a-1","type":"USER"},"assigneeType":"USER",
             "planItem":{"id":"10001","type":"ISSUE"},"planItemId":10001,"plannedSecondsPerDay":5400,
             "startDate":"2026-03-02","endDate":"2026-03-04","startTime":"09:00","description":"Plan","day":"2026-03-03",
             "secondsPerDay":5400,"includeNonWorkingDays":true,"location":{"name":"Home","id":1}})",
         cloud},
        {"server",
         R"({"allocationId":42,"assignee":"jd","assigneeType":"user","planItemType":"PROJECT",
             "planItemInfo":{"key":"T","id":"10000","name":"Tempo","type":"PROJECT","avatarUrls":{"48x48":"/a"}},
             "planDescription":"P","planStart":"2026-03-02","planEnd":"2026-03-03","planStartTime":"08:00",
             "timePlannedSeconds":3600,"day":"2026-03-02","secondsPerDay":3600})",
         server},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempoPlanAllocation read = TempoPlanAllocation::fromJson(json(c.json), c.shape);
        // Without this check the test could pass for the wrong reason: two readings that both came
        // out empty would also be equal.
        ASSERT_TRUE(read.start && read.end && !read.assigneeKey.is_null());
        // The writing has no location, so it is cleared first; otherwise the Cloud row could not
        // come back the same.
        read.location.reset();
        // toJson writes its own names, such as start and assigneeKey, so the reader must know
        // these besides the names of both back ends. The same shape is used for both readings.
        EXPECT_EQ(TempoPlanAllocation::fromJson(read.toJson(), c.shape), read);
    }
}

TEST(TempoPlan, ReadsAPlanItemOrAJiraIssue)
{
    // An issue with fields is turned into a plan item: the name is that of its project, Tempo, not
    // its summary, and the icon comes from the issue type. No shape is passed, so this reader does
    // not depend on the deployment.
    const TempoPlan issue = TempoPlan::fromJson(json(R"({"key":"T-1","id":"10001","fields":{"summary":"S",
        "project":{"id":"10000","key":"T","name":"Tempo"},"issuetype":{"iconUrl":"https://i/t.png"}}})"));
    EXPECT_EQ(issue.id, OptInt(10001));
    EXPECT_EQ(issue.name, QStringLiteral("Tempo"));
    EXPECT_EQ(issue.projectId, OptInt(10000));
    EXPECT_EQ(issue.iconUrl, QStringLiteral("https://i/t.png"));

    // Without fields the members are read from the top level, and the avatars become a map from
    // size to address.
    const TempoPlan item = TempoPlan::fromJson(json(R"({"key":"T","name":"Tempo","projectId":3,
        "avatarUrls":{"48x48":"https://a/48"},"issueStatus":{"name":"Open"}})"));
    EXPECT_EQ(item.avatarUrls.value(QStringLiteral("48x48")), QStringLiteral("https://a/48"));
    // The item had no id, type or summary, yet their keys are written, so whoever reads this text
    // can count on the full set.
    EXPECT_EQ(keysOf(item.toJson()),
              (std::vector<std::string>{"key", "id", "type", "name", "summary", "iconName", "iconUrl", "projectKey",
                                        "projectId", "projectColor", "avatarUrls", "planItemUrl", "issueStatus"}));
    // This reader does not catch.
    EXPECT_THROW(TempoPlan::fromJson(json(R"({"id":"ten"})")), ReadError);
}

TEST(TempoUsers, UserAndReviewer)
{
    const JiraTempoUser user = JiraTempoUser::fromJson(
        json(R"({"self":"s","key":"k","accountId":"a","name":"n","avatarUrl":"u","displayName":"D"})"));
    EXPECT_EQ(keysOf(user.toJson()),
              (std::vector<std::string>{"self", "key", "displayName", "accountId", "name", "avatarUrl"}));
    // Reading back what was written gives an equal user, although the input had its keys in
    // another order.
    EXPECT_EQ(JiraTempoUser::fromJson(boost::json::value(user.toJson())), user);

    const TimesheetReviewer reviewer = TimesheetReviewer::fromJson(
        json(R"({"userName":"jd","userKey":"JD","displayName":"Jo","selectedSupervisor":true})"));
    // The answer's key is userName while the member is username, so the two spellings must not be
    // mixed up when a key is changed.
    EXPECT_EQ(reviewer.username, QStringLiteral("jd"));
    EXPECT_EQ(reviewer.selectedSupervisor, OptBool(true));
    // A mistyped member reaches the caller as an exception, unlike in the worklog and issue
    // readers, so the caller has to handle it.
    EXPECT_THROW(TimesheetReviewer::fromJson(json(R"({"displayName":3})")), ReadError);
}

} // namespace
