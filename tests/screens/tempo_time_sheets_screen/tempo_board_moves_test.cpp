// The bodies that move a worklog or a plan to another day, the alerts of refused
// moves, the answers that become the moved items, and the row's edge scrolling.
#include "screens/tempo_time_sheets_screen/board_view/tempo_board_moves.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plan_data.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

TempoTimesheetData dayOn(QDate date)
{
    // The three date fields describe the same day in different forms; 15 March 2024 gives the date
    // itself, "15.03" and "2024-03-15T00:00:00.000". They have to agree, or a body could be right
    // or wrong by the field it happens to read.
    TempoTimesheetData day;
    day.calendarDate = date;
    day.date = date.toString(QStringLiteral("dd.MM"));
    day.actualDate = date.startOfDay().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    return day;
}

model::TempoWorkLog worklog()
{
    // Billable and spent seconds differ, 3600 and 5400, so a body that mixed them up would not
    // match. The time of day is given twice, in startTime and in started, and both say 09:30.
    model::TempoWorkLog log;
    log.tempoWorklogId = 1001;
    log.originTaskId = 10002;
    log.worker = QStringLiteral("acc-1");
    log.billableSeconds = 3600;
    log.timeSpentSeconds = 5400;
    log.comment = QStringLiteral("Release notes");
    log.startTime = QStringLiteral("09:30:00");
    log.started = QStringLiteral("2024-03-11T09:30:00.000");
    return log;
}

model::TempoPlanAllocation plan()
{
    // The plan has no planItemId and no secondsPerDay of its own, so the bodies must fall back to
    // the id in planItemInfo and to plannedSecondsPerDay. The 14400.6 shows that seconds are cut
    // and not rounded: 14400 is expected, where rounding would give 14401.
    model::TempoPlanAllocation plan;
    plan.allocationId = 2001;
    plan.description = QStringLiteral("Finish the review");
    plan.includeNonWorkingDays = false;
    plan.plannedSecondsPerDay = 14400.6;
    plan.planItemType = QStringLiteral("ISSUE");
    plan.start = QStringLiteral("2024-03-11");
    plan.end = QStringLiteral("2024-03-13");
    model::TempoPlan info;
    info.id = 10003;
    plan.planItemInfo = info;
    return plan;
}

struct BodyCase
{
    // The name becomes part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char *name;
    bool cloud;
    bool isPlan;
    QDate target;
    const char *expected;
};

class MoveBodies : public ::testing::TestWithParam<BodyCase>
{
};

TEST_P(MoveBodies, AreWrittenInTheirOrderForTheTargetDay)
{
    const BodyCase &c = GetParam();
    const TempoTimesheetData target = dayOn(c.target);
    // A plan is first narrowed to the target day and then written for its back end, while a
    // worklog body is built in one call. Both take the person as an argument, but the Cloud
    // worklog case expects the worklog's own worker, "acc-1", and not "JIRAUSER1".
    const json::object body = c.isPlan ? TempoPlanData::onDay(plan(), target.calendarDate, QStringLiteral("assignee-1")).toJson(c.cloud)
                                       : tempo_moves::worklogBody(worklog(), target, c.cloud, QStringLiteral("JIRAUSER1"));
    // Comparing the text checks the field order and the nulls too: a field that is left out does
    // not equal one written as null.
    EXPECT_EQ(json::serialize(body), std::string(c.expected));
}

// Each expected text is a whole body, so a field added, renamed or moved has to be changed here as
// well. The plan cases also fix a difference between the back ends: from the same plan, Server
// sends includeNonWorkingDays as false and Cloud as true.
INSTANTIATE_TEST_SUITE_P(
    BothBackEnds, MoveBodies,
    ::testing::Values(
        BodyCase{"CloudWorklogToFriday", true, false, QDate(2024, 3, 15),
                 R"({"authorAccountId":"acc-1","billableSeconds":3600,"description":"Release notes","remainingEstimateSeconds":null,"startDate":"2024-03-15","startTime":"09:30:00","timeSpentSeconds":5400})"},
        // A Server worklog keeps its time of day on the new day.
        BodyCase{"ServerWorklogToFriday", false, false, QDate(2024, 3, 15),
                 R"({"originId":1001,"originTaskId":10002,"started":"2024-03-15T09:30:00.000","worker":"JIRAUSER1"})"},
        // Dropped on its own column: the same date goes out.
        BodyCase{"ServerWorklogOnItsOwnDay", false, false, QDate(2024, 3, 11),
                 R"({"originId":1001,"originTaskId":10002,"started":"2024-03-11T09:30:00.000","worker":"JIRAUSER1"})"},
        // A plan of three days becomes a plan of Friday alone; the item id comes from its details.
        BodyCase{"ServerPlanOfThreeDaysToFriday", false, true, QDate(2024, 3, 15),
                 R"({"allocationId":2001,"assigneeKey":"assignee-1","day":"2024-03-15","description":"Finish the review","end":"2024-03-15","includeNonWorkingDays":false,"planApproval":null,"planItemId":"10003","planItemType":"ISSUE","secondsPerDay":14400,"start":"2024-03-15"})"},
        BodyCase{"CloudPlanOfThreeDaysToFriday", true, true, QDate(2024, 3, 15),
                 R"({"assigneeId":"assignee-1","assigneeType":"USER","description":"Finish the review","endDate":"2024-03-15","includeNonWorkingDays":true,"planItemId":"10003","planItemType":"ISSUE","plannedSecondsPerDay":14400,"startDate":"2024-03-15"})"}),
    [](const ::testing::TestParamInfo<BodyCase> &info) { return std::string(info.param.name); });

TEST(MoveBodies, APlanWithItsOwnItemIdAndSecondsPerDaySendsThose)
{
    // The plan's own values win over the fallbacks: 42 replaces 10003 from the details and 7200
    // replaces the planned 14400.6. The item id goes out as text, the seconds as a number.
    model::TempoPlanAllocation own = plan();
    own.planItemId = 42;
    own.secondsPerDay = 7200;
    const json::object body = TempoPlanData::onDay(own, QDate(2024, 3, 12), QStringLiteral("k")).toJson(false);
    EXPECT_EQ(body.at("planItemId"), json::value("42"));
    EXPECT_EQ(body.at("secondsPerDay"), json::value(7200));
}

TEST(MoveBodies, AServerWorklogWithoutAReadableStartTakesItsStartTime)
{
    // The time of day has three sources in turn: the start itself, then startTime, then midnight.
    // An unreadable start with 14:15:00 gives 14:15 on the new day; with startTime removed as
    // well, the worklog moves to 00:00 and is not refused.
    model::TempoWorkLog log = worklog();
    log.started = QStringLiteral("not a date");
    log.startTime = QStringLiteral("14:15:00");
    const json::object body = tempo_moves::worklogBody(log, dayOn(QDate(2024, 3, 12)), false, QStringLiteral("k"));
    EXPECT_EQ(body.at("started"), json::value("2024-03-12T14:15:00.000"));
    log.startTime.reset();
    const json::object midnight = tempo_moves::worklogBody(log, dayOn(QDate(2024, 3, 12)), false, QStringLiteral("k"));
    EXPECT_EQ(midnight.at("started"), json::value("2024-03-12T00:00:00.000"));
}

struct RefusalCase
{
    tempo_moves::Kind kind;
    int status;
    const char *body;
    // No value means that the status raises no alert at all, which is not the same as an alert
    // with an empty text.
    std::optional<QString> alert;
};

TEST(MoveRefusals, EachStatusHasItsAlertAndAWorklogsErrorsWin)
{
    using tempo_moves::Kind;
    // 200 and 401 give no alert for the kinds listed. For a worklog, "errors" in the answer
    // replaces the status text: a string is shown as it is, an object as its JSON. For a plan it
    // is ignored, so the 404 with "errors" still reads "Plan not found". Statuses without a text
    // of their own, such as 500 and 503, get the general one.
    const QList<RefusalCase> cases{
        {Kind::Worklog, 200, "{}", std::nullopt},
        {Kind::Worklog, 401, "{}", std::nullopt},
        {Kind::Plan, 401, "{}", std::nullopt},
        {Kind::Worklog, 404, "{}", QStringLiteral("Worklog cannot be found in the system")},
        {Kind::Worklog, 400, "{}", QStringLiteral("Worklog cannot be updated for some reasons")},
        {Kind::Worklog, 500, "{}", QStringLiteral("Oops! Something went wrong.")},
        {Kind::Worklog, 404, R"({"errors":"The day is locked"})", QStringLiteral("The day is locked")},
        {Kind::Worklog, 400, R"({"errors":{"started":"locked"}})", QStringLiteral(R"({"started":"locked"})")},
        {Kind::Plan, 404, R"({"errors":"ignored"})", QStringLiteral("Plan not found")},
        {Kind::Plan, 400, "{}", QStringLiteral("Plan cannot be updated")},
        {Kind::Plan, 503, "{}", QStringLiteral("Oops! Something went wrong.")},
    };
    // The translator returns its second argument, the English text, so the expectations don't
    // depend on a loaded language.
    const auto english = [](const QString &, const QString &text) { return text; };
    for (const RefusalCase &c : cases)
        EXPECT_EQ(tempo_moves::refusalOf(c.kind, c.status, json::parse(c.body), english), c.alert)
            << c.status << " " << c.body;
}

TEST(MovedItems, ACloudAnswerKeepsTheDetailsTheBoardFetched)
{
    const model::TempoShape cloud{true, QStringLiteral("https://demo.example.com")};
    // The Cloud answer names its issue by id only. The key and the summary must therefore come
    // from the worklog as it was before the move, or the moved card would lose its title.
    model::TempoWorkLog before = worklog();
    model::TempoIssue issue;
    issue.key = QStringLiteral("TEMPO-2");
    issue.summary = QStringLiteral("Fix the login time-out");
    before.issue = issue;
    const model::TempoWorkLog moved = tempo_moves::movedWorklog(
        json::parse(R"({"tempoWorklogId":1001,"issue":{"id":10002},"timeSpentSeconds":5400,"startDate":"2024-03-15"})"),
        before, cloud);
    EXPECT_EQ(moved.issue, before.issue);
    // The answer has a startDate and no time, so the start is the date alone and not the 09:30 of
    // the worklog before the move.
    EXPECT_EQ(moved.started, QStringLiteral("2024-03-15"));

    const model::TempoPlanAllocation planMoved =
        tempo_moves::movedPlan(json::parse(R"({"id":2001,"startDate":"2024-03-15"})"), plan(), cloud);
    // The plan's answer says nothing about its item, so the details are carried over from the plan
    // before the move in the same way.
    EXPECT_EQ(planMoved.planItemInfo, plan().planItemInfo);
}

TEST(MovedItems, AServerWorklogStartsWhereItsAnswerSaysAndAPlanIsTheListsFirst)
{
    const model::TempoShape server{false, QStringLiteral("https://demo.example.com")};
    const model::TempoWorkLog moved = tempo_moves::movedWorklog(
        json::parse(R"({"tempoWorklogId":1001,"started":"2024-03-15T09:30:00.000","timeSpentSeconds":5400})"),
        worklog(), server);
    EXPECT_EQ(moved.started, QStringLiteral("2024-03-15T09:30:00.000"));
    // An empty list holds no moved item. It has to throw, because returning the old item would
    // look like a move that worked.
    EXPECT_THROW(tempo_moves::movedPlan(json::parse("[]"), plan(), server), std::runtime_error);
    EXPECT_THROW(tempo_moves::movedWorklog(json::parse("[]"), worklog(), server), std::runtime_error);
    // A worklog may come alone, as above, or as the first entry of a list; both forms must be read
    // alike.
    const model::TempoWorkLog listed = tempo_moves::movedWorklog(
        json::parse(R"([{"tempoWorklogId":1001,"started":"2024-03-12T09:30:00.000"}])"), worklog(), server);
    EXPECT_EQ(listed.started, QStringLiteral("2024-03-12T09:30:00.000"));
    // The plan before the move is empty here, so the id 2001 can only have come from the answer.
    const model::TempoPlanAllocation plan = tempo_moves::movedPlan(json::parse(R"([{"id":2001,"day":"2024-03-15"}])"),
                                                                   model::TempoPlanAllocation{}, server);
    EXPECT_EQ(plan.allocationId, 2001);
}

TEST(EdgeScrolling, StepsSevenPointsWithinAHundredOfAnEdge)
{
    // The step depends on the distance to the nearer edge of a row from 0 to 1000: 99 scrolls back
    // and 101 does not, 899 is 101 from the far edge and stays, 901 is 99 from it and scrolls on.
    // The sign is the direction.
    const QList<std::pair<double, double>> cases{{50, -7}, {99, -7}, {101, 0}, {500, 0}, {899, 0}, {901, 7}, {990, 7}};
    for (const auto &[x, step] : cases)
        EXPECT_EQ(tempo_moves::edgeScrollStep(x, 0, 1000), step) << x;
    // The position is measured from where the row begins: 150 in a row starting at 100 is 50 from
    // its edge and scrolls, though 150 in a row starting at 0 would not.
    EXPECT_EQ(tempo_moves::edgeScrollStep(150, 100, 1000), -7);
}

} // namespace
