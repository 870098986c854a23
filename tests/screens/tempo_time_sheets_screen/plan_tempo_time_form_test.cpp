// The Plan Time form's values and its submission: what a plan or an issue fill in,
// the checks in their order, the split of the planned time over the days, and the
// request body of either back end.
#include "screens/tempo_time_sheets_screen/plan_time/plan_tempo_time_form.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

namespace json = boost::json;

// Named, so that its helpers meet no other file's in a unity build.
namespace plan_time_form_test {
namespace {

// The cases open a form in memory, change it through its setters or activeFields(), and then call
// submission(), whose result is either an alert or a TempoPlanData. The helpers opened(),
// alertOf() and sent() cover those steps, and plan(), issue() and project() supply the input. No
// server is involved: the site is only a prefix for icon paths, and today is handed in, so the
// expected dates don't depend on the clock. The last test leaves the form out and checks how a
// filled TempoPlanData becomes JSON.
const QDate kToday(2024, 5, 6);
const QString kSite = QStringLiteral("https://jira.example.com");

model::TempoPlanAllocation plan(const char *type, const char *start = "2024-05-06", const char *end = "2024-05-08")
{
    // The item carries what an issue needs (summary, iconUrl) and what a project needs (name,
    // avatarUrls), so one text serves both values of type. The 5400 seconds per day are 1h 30m,
    // and the default dates span three days, which makes the plan a period.
    const std::string text = std::string(R"({"id":5,"planItemType":")") + type + R"(","secondsPerDay":5400,"planStart":")"
                             + start + R"(","planEnd":")" + end + R"(","planDescription":"Upkeep","includeNonWorkingDays":true,)"
                             + R"("planItemInfo":{"key":"TRL","id":10000,"summary":"Sync","name":"Trelliq","iconUrl":"/s.svg",)"
                             + R"("avatarUrls":{"48x48":"/avatar/48"}}})";
    return model::TempoPlanAllocation::fromJson(json::parse(text), {false, kSite});
}

PlanTempoTimeForm opened(std::optional<model::TempoPlanAllocation> edited = {}, std::optional<TempoLogTimeIssue> issue = {},
                         std::optional<QDate> date = {})
{
    // The form's first argument lists the issue before the edited plan, while this helper takes
    // the edited plan first. A test that passes only an issue therefore has to write {} in front
    // of it.
    return PlanTempoTimeForm({std::move(issue), std::move(edited), date}, kToday, kSite);
}

TempoLogTimeIssue issue(const QString &id = QStringLiteral("10001"))
{
    // The icon is a path without a host and the favourite flag starts as true, so a test can see
    // that the form completes the one and clears the other.
    return {QStringLiteral("TRL-1"), QStringLiteral("Login"), QStringLiteral("/i.svg"), id, true};
}

TempoLogTimeIssue project()
{
    return {QStringLiteral("TRL"), QStringLiteral("Trelliq"), std::nullopt, QStringLiteral("10000"), false};
}

QString alertOf(PlanTempoTimeForm &form)
{
    // The form comes in by non-const reference because submission() can rewrite the stored planned
    // time. A result that is no alert comes back as <sent>, so a check that unexpectedly passes
    // shows up as a plain text mismatch.
    const auto result = form.submission(QStringLiteral("me"));
    const auto *alert = std::get_if<TempoFormAlert>(&result);
    return alert ? alert->english : QStringLiteral("<sent>");
}

TempoPlanData sent(PlanTempoTimeForm &form)
{
    const auto result = form.submission(QStringLiteral("me"));
    // A function that returns a value can't use the ASSERT macros, so an alert is recorded as a
    // failure and an empty TempoPlanData is returned. The caller's expectations then still run,
    // without a bad variant access.
    if (const auto *alert = std::get_if<TempoFormAlert>(&result))
        ADD_FAILURE() << alert->english.toStdString();
    return std::holds_alternative<TempoPlanData>(result) ? std::get<TempoPlanData>(result) : TempoPlanData{};
}

TEST(PlanTempoTimeForm, ADateGoesOnBothTabsAndAnIssueGetsTheSitesIcon)
{
    const PlanTempoTimeForm form = opened({}, issue(), QDate(2024, 5, 9));
    EXPECT_FALSE(form.isEdit());
    EXPECT_EQ(form.fields(PlanTempoTimeForm::IssueTab).date, QStringLiteral("2024-05-09"));
    EXPECT_EQ(form.fields(PlanTempoTimeForm::ProjectTab).date, QStringLiteral("2024-05-09"));
    EXPECT_EQ(form.fields(PlanTempoTimeForm::Edit).date, QStringLiteral("2024-05-06")) << "the edit set keeps today";
    EXPECT_EQ(form.issue()->iconUrl, kSite + QStringLiteral("/i.svg"));
    EXPECT_FALSE(form.issue()->isFavorite);
    EXPECT_EQ(form.fields(PlanTempoTimeForm::IssueTab).mode, QStringLiteral("Per day"));

    TempoLogTimeIssue absolute = issue();
    absolute.iconUrl = kSite + QStringLiteral("/full.svg");
    EXPECT_EQ(opened({}, absolute).issue()->iconUrl, kSite + QStringLiteral("/full.svg")) << "a full URL stays";
    // The optional holds a null string here rather than nothing. Simply putting the site in front
    // of it would give the bare site address, so the form has to turn it into an absent icon.
    TempoLogTimeIssue iconless = issue();
    iconless.iconUrl = QString();
    EXPECT_EQ(opened({}, iconless).issue()->iconUrl, std::nullopt) << "no icon is not the site's address";
    EXPECT_EQ(opened().fields(PlanTempoTimeForm::IssueTab).date, QStringLiteral("2024-05-06"));
}

TEST(PlanTempoTimeForm, AnEditedPlanFillsTheEditSetAndItsItem)
{
    const PlanTempoTimeForm issuePlan = opened(plan("ISSUE"));
    const PlanFields &edit = issuePlan.fields(PlanTempoTimeForm::Edit);
    EXPECT_TRUE(issuePlan.isEdit());
    EXPECT_EQ(issuePlan.issue()->key, QStringLiteral("TRL"));
    EXPECT_EQ(issuePlan.issue()->id, QStringLiteral("10000"));
    // The item's own icon path gets the site in front of it, just as the icon of an issue handed
    // in by the opener does.
    EXPECT_EQ(issuePlan.issue()->iconUrl, kSite + QStringLiteral("/s.svg"));
    EXPECT_FALSE(issuePlan.project());
    EXPECT_EQ(edit.description, QStringLiteral("Upkeep"));
    // The 5400 seconds per day come back as text the user can edit: one hour is 3600, and the 1800
    // left are 30 minutes.
    EXPECT_EQ(edit.plannedTime, QStringLiteral("1h 30m"));
    EXPECT_EQ(edit.date, QStringLiteral("2024-05-06"));
    EXPECT_EQ(edit.endDate, QStringLiteral("2024-05-08"));
    // The plan runs from 6 to 8 May, and the differing ends switch the period on. The project plan
    // below starts and ends on 7 May and leaves it off.
    EXPECT_TRUE(edit.period);
    EXPECT_TRUE(edit.includeNonWorkingDays);
    EXPECT_EQ(edit.mode, QStringLiteral("Per day"));

    // A project plan starts with its own project, so that it can be saved as it is.
    const PlanTempoTimeForm projectPlan = opened(plan("PROJECT", "2024-05-07", "2024-05-07"));
    EXPECT_FALSE(projectPlan.issue());
    ASSERT_TRUE(projectPlan.project());
    EXPECT_EQ(projectPlan.project()->key, QStringLiteral("TRL"));
    // A project has its name shown where an issue has its summary, and its icon comes from the
    // 48x48 entry of avatarUrls, not from iconUrl.
    EXPECT_EQ(projectPlan.project()->summary, QStringLiteral("Trelliq"));
    EXPECT_EQ(projectPlan.project()->iconUrl, kSite + QStringLiteral("/avatar/48"));
    EXPECT_FALSE(projectPlan.fields(PlanTempoTimeForm::Edit).period) << "one day is no period";
}

TEST(PlanTempoTimeForm, ABareNumberBecomesHoursAndMinutesAsItIsTyped)
{
    PlanTempoTimeForm form = opened();
    // Only a bare number is rewritten: 1.5 gives one hour and half of 60 minutes, and 2 gives
    // whole hours with a trailing blank, after which minutes can be typed. Text that already has
    // units stays as typed, even 1h30m, which submission() refuses later.
    for (const auto &[typed, stored] : std::initializer_list<std::pair<const char *, const char *>>{
             {"1.5", "1h 30m"}, {"2", "2h "}, {"1h30m", "1h30m"}, {"3h 15m", "3h 15m"}}) {
        form.setPlannedTime(QString::fromLatin1(typed));
        EXPECT_EQ(form.fields(PlanTempoTimeForm::IssueTab).plannedTime, QString::fromLatin1(stored)) << typed;
    }
    form.setPlannedTime(QString());
    EXPECT_FALSE(form.fields(PlanTempoTimeForm::IssueTab).plannedTime) << "cleared";
    form.setTab(1);
    form.setPlannedTime(QStringLiteral("4"));
    EXPECT_EQ(form.fields(PlanTempoTimeForm::ProjectTab).plannedTime, QStringLiteral("4h "));
    EXPECT_FALSE(form.fields(PlanTempoTimeForm::IssueTab).plannedTime) << "each tab holds its own";
}

TEST(PlanTempoTimeForm, TheChecksAlertInTheirOrder)
{
    PlanTempoTimeForm form = opened();
    EXPECT_EQ(alertOf(form), QStringLiteral("Please select an issue."));
    form.setIssue(issue());
    EXPECT_EQ(alertOf(form), QStringLiteral("Invalid time duration enterred."));
    form.setPlannedTime(QStringLiteral("0h"));
    EXPECT_EQ(alertOf(form), QStringLiteral("Invalid time duration enterred.")) << "0h counts as empty";
    form.setPlannedTime(QStringLiteral("1h30m"));
    EXPECT_EQ(alertOf(form), QStringLiteral("Invalid time duration enterred.")) << "terms need a blank between";
    // The planned time is still the malformed 1h30m at this point. That the date is asked for
    // shows that a missing date is reported before the format of the time is judged.
    form.activeFields().date.reset();
    EXPECT_EQ(alertOf(form), QStringLiteral("Please select a date."));
    form.activeFields().date = QStringLiteral("2024-05-06");
    form.setPlannedTime(QStringLiteral("1.5h"));
    // One and a half hours are 5400 seconds, and with no end date they all fall on the start day.
    EXPECT_EQ(sent(form).secondsPerDay, 5400);

    // The project tab asks for time before it asks for the project.
    form.setTab(1);
    EXPECT_EQ(alertOf(form), QStringLiteral("Invalid time duration enterred."));
    form.setPlannedTime(QStringLiteral("2h"));
    EXPECT_EQ(alertOf(form), QStringLiteral("Please select an project."));
    form.setProject(project());
    // An invalid text left on the other tab stops the submission too.
    form.setTab(0);
    form.setPlannedTime(QStringLiteral("soon"));
    form.setTab(1);
    EXPECT_EQ(alertOf(form), QStringLiteral("Invalid time duration enterred."));
    form.setTab(0);
    // The number is stored as 2h with a trailing blank on the issue tab, which is not the tab
    // being submitted. The check of the other tab's text has to accept that blank, or a valid
    // project plan could not be sent.
    form.setPlannedTime(QStringLiteral("2"));
    form.setTab(1);
    EXPECT_EQ(sent(form).planItemId, QStringLiteral("10000")) << "the blank after whole hours on the other tab is no fault";
}

TEST(PlanTempoTimeForm, AnEditedPlanAsksForItsItemAndTime)
{
    PlanTempoTimeForm issuePlan = opened(plan("ISSUE"));
    // The edited plan's type decides which item is required: an ISSUE plan asks for an issue and a
    // PROJECT plan for a project, both reading the single edit set.
    issuePlan.setIssue(std::nullopt);
    EXPECT_EQ(alertOf(issuePlan), QStringLiteral("Please select an issue."));
    PlanTempoTimeForm projectPlan = opened(plan("PROJECT"));
    projectPlan.setProject(std::nullopt);
    EXPECT_EQ(alertOf(projectPlan), QStringLiteral("Please select an project."));
    // The id differs from the 10000 the plan came with, so the sent planItemId shows whether the
    // new choice or the old item was used.
    projectPlan.setProject(TempoLogTimeIssue{QStringLiteral("OPS"), QStringLiteral("Ops"), {}, QStringLiteral("10100"), false});
    projectPlan.setPlannedTime(QString());
    EXPECT_EQ(alertOf(projectPlan), QStringLiteral("Invalid time duration enterred."));
    projectPlan.setPlannedTime(QStringLiteral("2h"));
    const TempoPlanData data = sent(projectPlan);
    EXPECT_EQ(data.planItemId, QStringLiteral("10100")) << "the chosen project";
    EXPECT_EQ(data.planItemType, QStringLiteral("PROJECT"));
    EXPECT_EQ(data.allocationId, 5);
    EXPECT_EQ(data.description, QStringLiteral("Upkeep"));
    EXPECT_EQ(data.includeNonWorkingDays, true);
    EXPECT_EQ(data.start, QStringLiteral("2024-05-06"));
    EXPECT_EQ(data.end, QStringLiteral("2024-05-08"));
}

struct SplitCase
{
    // An empty end leaves the form's end date unset, and an empty perDay means that the alert
    // about the order of the dates is expected instead of a plan. sentEnd is what the request
    // should carry, which is the start when no end was given.
    const char *name;
    const char *time;
    const char *start;
    std::optional<const char *> end;
    const char *mode;
    std::optional<qint64> perDay;
    const char *sentEnd;
};

class Splits : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(Splits, ThePlannedTimeIsSpreadOverTheCalendarDays)
{
    const SplitCase &c = GetParam();
    PlanTempoTimeForm form = opened({}, issue());
    form.setPlannedTime(QString::fromLatin1(c.time));
    // This is a reference into the form's active set, so the assignments below change what
    // submission() reads. The period switch isn't touched, and the end date counts all the same.
    PlanFields &fields = form.activeFields();
    fields.date = QString::fromLatin1(c.start);
    if (c.end)
        fields.endDate = QString::fromLatin1(*c.end);
    fields.mode = QString::fromLatin1(c.mode);
    if (!c.perDay) {
        EXPECT_EQ(alertOf(form), QStringLiteral("End date can't be before the start date."));
        return;
    }
    const TempoPlanData data = sent(form);
    EXPECT_EQ(data.secondsPerDay, *c.perDay);
    EXPECT_EQ(data.start, QString::fromLatin1(c.start));
    EXPECT_EQ(data.day, QString::fromLatin1(c.start));
    EXPECT_EQ(data.end, QString::fromLatin1(c.sentEnd));
}

// Total divides by the days with both ends included: 8h is 28800 seconds, over three days 9600.
// 10h over seven days is 36000 / 7, cut to 5142, and the 6 seconds left over are dropped. Per day
// sends the time undivided. For the clock change, midnight 30 March to midnight 1 April can be 47
// hours; counting whole 24-hour spans would find two days and give 16200 instead of 10800. The
// names become part of the test names, so they must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    PlanTempoTimeForm, Splits,
    ::testing::Values(SplitCase{"EightHoursTotalOverThreeDays", "8h", "2024-05-06", "2024-05-08", "Total", 9600, "2024-05-08"},
                      SplitCase{"EightHoursPerDayOverThreeDays", "8h", "2024-05-06", "2024-05-08", "Per day", 28800, "2024-05-08"},
                      SplitCase{"TenHoursTotalOverSevenDaysDropsTheRest", "10h", "2024-05-06", "2024-05-12", "Total", 5142, "2024-05-12"},
                      SplitCase{"EndOnTheStartIsNoSplit", "8h", "2024-05-06", "2024-05-06", "Total", 28800, "2024-05-06"},
                      SplitCase{"NoEndPlansTheStartAlone", "8h", "2024-05-06", std::nullopt, "Total", 28800, "2024-05-06"},
                      SplitCase{"EndFirst", "8h", "2024-05-08", "2024-05-06", "Per day", std::nullopt, ""},
                      // Across the spring change of the clocks the days still count as three.
                      SplitCase{"OverTheClockChange", "9h", "2024-03-30", "2024-04-01", "Total", 10800, "2024-04-01"},
                      SplitCase{"WholeHoursTypedLoseTheirBlank", "2", "2024-05-06", std::nullopt, "Per day", 7200, "2024-05-06"}),
    [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

TEST(PlanTempoTimeForm, AHiddenEndDateStillCounts)
{
    PlanTempoTimeForm form = opened({}, issue());
    form.setPlannedTime(QStringLiteral("8h"));
    form.activeFields().period = true;
    form.activeFields().endDate = QStringLiteral("2024-05-05");
    // Switching the period off keeps the end date. 5 May lies before the start, which is today, 6
    // May, so the order of the dates is still checked against a value the period no longer shows.
    form.activeFields().period = false;
    EXPECT_EQ(alertOf(form), QStringLiteral("End date can't be before the start date."));
}

TEST(PlanTempoTimeForm, TheTrailingBlankIsRemovedFromTheStoredText)
{
    PlanTempoTimeForm form = opened({}, issue());
    form.setPlannedTime(QStringLiteral("2"));
    const TempoPlanData data = sent(form);
    // The form's own text changes, not just a copy used for parsing: the number was stored as 2h
    // with a blank, and after submission() the blank is gone.
    EXPECT_EQ(form.fields(PlanTempoTimeForm::IssueTab).plannedTime, QStringLiteral("2h"));
    EXPECT_EQ(data.planItemType, QStringLiteral("ISSUE"));
    EXPECT_EQ(data.planItemId, QStringLiteral("10001"));
    EXPECT_EQ(data.assigneeKey, QStringLiteral("me"));
    // A new plan has no allocationId; only an edited one carries the id it came with.
    EXPECT_FALSE(data.allocationId);
    EXPECT_EQ(data.includeNonWorkingDays, false);
}

TEST(TempoPlanData, EachBackEndHasItsShape)
{
    TempoPlanData data;
    data.assigneeKey = QStringLiteral("acc-1");
    data.day = data.start = QStringLiteral("2024-05-06");
    data.end = QStringLiteral("2024-05-08");
    data.includeNonWorkingDays = false;
    data.planItemId = QStringLiteral("10001");
    data.planItemType = QStringLiteral("ISSUE");
    // The whole text is compared, so the order of the keys counts as well as their names and
    // values. An absent description is written as null rather than left out. Cloud gets true for
    // includeNonWorkingDays although the data says false, and the server body below passes the
    // false on.
    data.secondsPerDay = 9600;
    // Cloud always plans non-working days too.
    EXPECT_EQ(json::serialize(data.toJson(true)),
              R"({"assigneeId":"acc-1","assigneeType":"USER","description":null,"endDate":"2024-05-08","includeNonWorkingDays":true,"planItemId":"10001","planItemType":"ISSUE","plannedSecondsPerDay":9600,"startDate":"2024-05-06"})");
    EXPECT_EQ(json::serialize(data.toJson(false)),
              R"({"allocationId":null,"assigneeKey":"acc-1","day":"2024-05-06","description":null,"end":"2024-05-08","includeNonWorkingDays":false,"planApproval":null,"planItemId":"10001","planItemType":"ISSUE","secondsPerDay":9600,"start":"2024-05-06"})");
    data.allocationId = 7;
    data.description = QStringLiteral("Review");
    const json::object server = data.toJson(false);
    EXPECT_EQ(server.at("allocationId"), json::value(7));
    EXPECT_EQ(server.at("description"), json::value("Review"));
}

} // namespace
} // namespace plan_time_form_test
