// Links, link types, sub-tasks and work logs.
#include "model_test_support.h"

#include "model/issue_link_type_response.h"
#include "model/issue_link_types_response.h"
#include "model/issue_links.h"
#include "model/sub_task.h"
#include "model/work_log.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace model;

namespace {

// Reading is strict about the shape of a link, while writing puts out the full set of keys and
// logs one line. The capture has to exist before toJson is called, or that line would go unseen.
TEST(IssueLinks, ReadingWritingAndFailures)
{
    LogCapture log;
    const IssueLinks link = IssueLinks::fromJson(json(R"({"id":"10","self":"l","type":{"id":"1","name":"Blocks",
        "inward":"is blocked by","outward":"blocks"},"outwardIssue":{"id":"2","key":"B-2","self":"i",
        "fields":{"summary":"Other","status":{"id":"1"}}}})"));
    // The text is compared as a whole, so key order counts: self moves to the end although it was
    // read second, outwardIssue stands before inwardIssue, and members that were not given are
    // written as null.
    EXPECT_EQ(text(link.toJson()),
              R"({"id":"10","type":{"id":"1","name":"Blocks","inward":"is blocked by","outward":"blocks","self":null},)"
              R"("outwardIssue":{"id":"2","key":"B-2","fields":{"summary":"Other","status":{"self":null,)"
              R"("description":null,"iconUrl":null,"name":null,"id":"1","statusCategory":null},"priority":null,)"
              R"("issuetype":null},"self":"i"},"inwardIssue":null,"self":"l"})");
    // Counted before the next toJson call, which may log again. The line carries the linked issue
    // with id 2, not the link with id 10.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("to json issue link  : {\"id\":\"2\"")));
    // The reader has to accept its own nulls: inwardIssue is written as null here and must not be
    // refused as a mistyped issue.
    EXPECT_EQ(IssueLinks::fromJson(link.toJson()), link);

    // An issue without fields still gets a fields record, with an empty map and no status, so
    // callers can follow the pointer.
    const IssueLinks noFields = IssueLinks::fromJson(json(R"({"type":{},"inwardIssue":{"key":"C-3"}})"));
    ASSERT_TRUE(noFields.inwardIssue->fields);
    EXPECT_TRUE(noFields.inwardIssue->fields->fields->empty());
    EXPECT_FALSE(noFields.inwardIssue->fields->status.has_value());

    // The type member is required, though an empty object is enough for it, as above. A linked
    // issue that is given as text throws as well.
    EXPECT_THROW(IssueLinks::fromJson(json(R"({"id":"1"})")), ReadError);
    EXPECT_THROW(IssueLinks::fromJson(json(R"({"type":{},"outwardIssue":"B-2"})")), ReadError);
}

TEST(IssueLinkType, EqualityCopyAndPickerEntries)
{
    const IssueLinkTypesResponse response = IssueLinkTypesResponse::fromJson(answer("issue_link_types.json"));
    ASSERT_EQ(response.issueLinkTypes.size(), 2);
    EXPECT_EQ(response.issueLinkTypes.at(1).inward, OptString(QStringLiteral("Blocked by")));
    EXPECT_EQ(response.issueLinkTypes.at(1).isSelected, OptBool(false));
    EXPECT_TRUE(IssueLinkTypesResponse::fromJson(json("{}")).issueLinkTypes.isEmpty());

    // Changing the name leaves the two equal, so equality does not look at it. In copyWith a
    // nullopt keeps the old value.
    IssueLinkType renamed = response.issueLinkTypes.at(0);
    renamed.name = QStringLiteral("Other name");
    EXPECT_EQ(renamed, response.issueLinkTypes.at(0));
    const IssueLinkType selected = renamed.copyWith(std::nullopt, std::nullopt, true);
    EXPECT_EQ(selected.isSelected, OptBool(true));
    EXPECT_EQ(selected.outward, renamed.outward);

    // Each type gives one entry per direction, outward first, but a type that reads the same both
    // ways gives a single one with inWard true. Two types therefore make 2 + 1 = 3 entries.
    const IssueLinkType relates = IssueLinkType::fromJson(json(R"({"id":"3","inward":"relates to","outward":"relates to"})"));
    const QList<IssueLinkTypeResponse> entries =
        IssueLinkTypeResponse::fromLinkTypes({response.issueLinkTypes.at(1), relates});
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(text(entries.at(0).toJson()), R"({"name":"Blocks","id":"1010","inWard":false})");
    EXPECT_EQ(text(entries.at(1).toJson()), R"({"name":"Blocked by","id":"1010","inWard":true})");
    EXPECT_EQ(text(entries.at(2).toJson()), R"({"name":"relates to","id":"3","inWard":true})");
}

TEST(SubTask, RequiresFieldsAndCopiesANewStatus)
{
    const SubTask task = SubTask::fromJson(json(R"({"id":"5","key":"A-5","fields":{"summary":"child"}})"));
    // A missing self reads as an empty text rather than nullopt, and is written as "" where a
    // missing status is written as null.
    EXPECT_EQ(task.self, OptString(QString()));
    EXPECT_FALSE(task.fields.status.has_value());
    EXPECT_EQ(text(task.toJson()), R"({"id":"5","key":"A-5","self":"","fields":{"summary":"child","status":null,)"
                                   R"("priority":null,"issuetype":null}})");
    // Two nested copies: the inner one replaces only the status and keeps the summary, the outer
    // one puts the new fields into the task. The copy still equals the task, so a changed status
    // cannot be found with ==.
    const SubTask moved = task.copyWith(task.fields.copyWith(Status::fromJson(json(R"({"id":"3"})"))));
    EXPECT_EQ(moved.fields.status->id, OptString(QStringLiteral("3")));
    EXPECT_EQ(moved.fields.summary, OptString(QStringLiteral("child")));
    EXPECT_EQ(moved, task);
    EXPECT_THROW(SubTask::fromJson(json(R"({"id":"5"})")), ReadError);
}

// Runs each test body under the time zone given as parameter. TZ belongs to the whole process, so
// it is put back afterwards for the tests that follow.
class WorklogDates : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        m_previous = qgetenv("TZ");
        qputenv("TZ", GetParam());
        // The C library keeps its zone data until tzset reads TZ again, so the call must follow
        // the change.
        tzset();
    }
    void TearDown() override
    {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; isNull keeps the two apart when restoring.
        if (m_previous.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_previous);
        tzset();
    }

private:
    QByteArray m_previous;
};

TEST_P(WorklogDates, KeepTheCalendarDayInAnyZone)
{
    // The start is 22:30 in UTC, which is already 04:00 of the next day in Kolkata. Converting to
    // local time would move the day, so the day is taken as written and the time set to local
    // midnight.
    const WorklogItem item = WorklogItem::fromJson(json(R"({"started":"2024-03-05T23:30:00.000+0100",
        "created":"2018-11-04T00:10:00.000-0200"})"));
    EXPECT_EQ(item.started.date(), QDate(2024, 3, 5));
    EXPECT_EQ(item.started.time(), QTime(0, 0));
    EXPECT_EQ(item.started.timeSpec(), Qt::LocalTime);
    // No updated was given, so a fixed default day stands in and the value is not null.
    EXPECT_EQ(item.updated.date(), QDate(2025, 1, 1));
    // The whole start is kept beside the day, at the offset Jira wrote.
    EXPECT_EQ(item.startedAt.toUTC(), QDateTime(QDate(2024, 3, 5), QTime(22, 30), Qt::UTC));
    EXPECT_EQ(item.startedAt.offsetFromUtc(), 3600);
    EXPECT_FALSE(item.updated.isNull());
    EXPECT_FALSE(WorklogItem::fromJson(json(R"({"started":"2024-03-05"})")).startedAt.isValid());

    // The written form has a space instead of T and no offset, so the reader must take both forms.
    const boost::json::object written = item.toJson();
    EXPECT_EQ(written.at("started"), boost::json::value("2024-03-05 00:00:00.000"));
    EXPECT_EQ(written.at("updated"), boost::json::value("2025-01-01 00:00:00.000"));
    // Where local midnight does not exist the time moves, but the day read back stays the same.
    EXPECT_EQ(WorklogItem::fromJson(written).created.date(), QDate(2018, 11, 4));
}

// The zones lie on both sides of UTC, one with a half-hour offset and one at +14. Sao Paulo is the
// zone where the created day has no midnight.
INSTANTIATE_TEST_SUITE_P(Zones, WorklogDates,
                         ::testing::Values("UTC", "America/New_York", "Asia/Kolkata", "Pacific/Kiritimati",
                                           "America/Sao_Paulo"));

TEST(WorkLog, PagesAuthorsAndFailures)
{
    const WorkLog page = WorkLog::fromJson(json(R"({"startAt":0,"maxResults":2,"total":2,
        "worklogs":[null,{"timeSpent":"1h","timeSpentSeconds":3600,"comment":"done","author":{"name":"jdoe"}}]})"));
    // A null entry is not dropped but becomes a blank worklog with an empty author and the default
    // day, so positions match the answer.
    ASSERT_EQ(page.worklogs.size(), 2);
    const WorklogItem &blank = page.worklogs.at(0);
    EXPECT_EQ(blank.author, JiraUser());
    EXPECT_EQ(blank.author.name, std::nullopt);
    EXPECT_EQ(blank.started.date(), QDate(2025, 1, 1));
    EXPECT_EQ(page.worklogs.at(1).author.name, OptString(QStringLiteral("jdoe")));
    EXPECT_EQ(text(WorkLog::fromJson(page.toJson()).toJson()), text(page.toJson()));

    // One bad entry fails the whole page: month and day need two digits, must exist in the
    // calendar, and the date must be text.
    EXPECT_THROW(WorkLog::fromJson(json(R"({"worklogs":[{"started":"2024-3-5"}]})")), ReadError);
    EXPECT_THROW(WorkLog::fromJson(json(R"({"worklogs":[{"started":"2024-13-45T00"}]})")), ReadError);
    EXPECT_THROW(WorkLog::fromJson(json(R"({"worklogs":[{"started":20240305}]})")), ReadError);
    // Cloud's version-3 answer sends the comment as a rich-text document, not as text.
    EXPECT_THROW(WorkLog::fromJson(answer("worklog.json")), ReadError);
}

} // namespace
