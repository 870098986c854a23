// The Log Time form's values: what an issue, a plan or a worklog fill in, and
// how Worked, Billable, From and To follow each other.
#include "screens/tempo_time_sheets_screen/log_time/log_tempo_time_form.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

// The 31 seconds are there to be dropped: a form that starts now must show 14:07. The day also
// differs from the worklog's 11th, the plan's 13th and the given 8th, so a wrong source for the
// date shows up.
const QDateTime kNow(QDate(2024, 3, 12), QTime(14, 7, 31));
// Has no slash at its end, because the relative icon paths in the fixtures begin with one and are
// joined straight to it.
const QString kSite = QStringLiteral("https://jira.example.com");

// Worked is 5400 seconds (1h 30m) and billable 3600 (1h), so mixing up the two would be noticed.
// The start time comes from its own field, as started holds midnight.
model::TempoWorkLog worklog(const char *startTime)
{
    const std::string text = std::string(R"({"tempoWorklogId":7,"timeSpentSeconds":5400,"billableSeconds":3600,)")
                             + R"("startTime":")" + startTime + R"(","started":"2024-03-11 00:00:00.000","comment":"Review",)"
                             + R"("issue":{"key":"TRL-2","id":10002,"summary":"Export","issueType":"Task","iconUrl":"/t.svg"},)"
                             + R"("workAttributeValues":[{"workAttribute":{"key":"_Account_"},"value":"ACME"}]})";
    return model::TempoWorkLog::fromJson(json::parse(text), {false, kSite});
}

// One body serves both plan types: planItemInfo has an issue's key as well as a project's name,
// and planItemType alone decides whether an issue is picked. 28800 seconds from 08:00 end at
// 16:00.
model::TempoPlanAllocation plan(const char *type)
{
    const std::string text = std::string(R"({"id":5,"planItemType":")") + type
                             + R"(","secondsPerDay":28800,"startTime":"08:00","startDate":"2024-03-13","description":"Plan",)"
                             + R"("planItemInfo":{"key":"TRL-3","id":10003,"summary":"Sync","iconUrl":"/s.svg","name":"Trelliq"}})";
    return model::TempoPlanAllocation::fromJson(json::parse(text), {false, kSite});
}

// Leaves Opening::issue unset. A test that needs an issue sets it on the result.
LogTempoTimeForm::Opening with(std::optional<model::TempoWorkLog> worklog, std::optional<model::TempoPlanAllocation> plan = {},
                               std::optional<QDate> date = {})
{
    LogTempoTimeForm::Opening opening;
    opening.worklog = std::move(worklog);
    opening.plan = std::move(plan);
    opening.date = date;
    return opening;
}

LogTempoTimeForm opened(LogTempoTimeForm::Opening opening)
{
    return LogTempoTimeForm(opening, kNow, kSite);
}

QString worked(const LogTempoTimeForm &form)
{
    return form.values().worked.value_or(QStringLiteral("<none>"));
}

TEST(LogTempoTimeForm, AGivenDateAloneFillsNothingElse)
{
    const LogTempoTimeForm form = opened(with({}, {}, QDate(2024, 3, 8)));
    EXPECT_EQ(form.values().date, QStringLiteral("2024-03-08"));
    // Each of these must stay unset, and not merely empty, when the opening gives nothing but a
    // day.
    EXPECT_FALSE(form.values().worked || form.values().billable || form.values().remainingEstimate || form.values().issue);
    EXPECT_EQ(form.values().startTime, QTime(14, 7)) << "now, to the minute";
    EXPECT_EQ(opened({}).values().date, QStringLiteral("2024-03-12")) << "today without one";
    EXPECT_EQ(form.loadKey(), QString());
}

TEST(LogTempoTimeForm, ADayPickedAndClearedHoldsNone)
{
    LogTempoTimeForm form = opened(with({}, {}, QDate(2024, 3, 8)));
    form.setEndDate(QStringLiteral("2024-03-09"));
    EXPECT_EQ(form.values().endDate, QStringLiteral("2024-03-09"));
    // An empty text clears the day to nullopt. The form doesn't keep an empty string, nor does it
    // go back to today.
    form.setDate(QString());
    form.setEndDate(QString());
    EXPECT_EQ(form.values().date, std::nullopt);
    EXPECT_EQ(form.values().endDate, std::nullopt);
}

TEST(LogTempoTimeForm, AnEditedWorklogFillsItsValues)
{
    const LogTempoTimeForm form = opened(with(worklog("09:00:00")));
    EXPECT_TRUE(form.isEdit());
    EXPECT_EQ(form.values().issue->key, QStringLiteral("TRL-2"));
    // The id is a number in the worklog's JSON and text in the form.
    EXPECT_EQ(form.values().issue->id, QStringLiteral("10002"));
    EXPECT_EQ(form.loadKey(), QStringLiteral("TRL-2"));
    EXPECT_EQ(LogTempoTimeForm::timeText(form.values().startTime), QStringLiteral("9:00 AM"));
    EXPECT_EQ(LogTempoTimeForm::timeText(form.endTime()), QStringLiteral("10:30 AM"));
    EXPECT_EQ(worked(form), QStringLiteral("1h 30m"));
    // Whole hours keep the space that would stand before the minutes, so 3600 seconds read "1h "
    // and the expected text must have it too.
    EXPECT_EQ(form.values().billable, QStringLiteral("1h "));
    EXPECT_EQ(form.values().date, QStringLiteral("2024-03-11"));
    EXPECT_EQ(form.values().description, QStringLiteral("Review"));
    EXPECT_FALSE(form.values().remainingEstimate);

    // A start time that can't be read doesn't stop the form from opening. It starts at 14:07, and
    // To still follows from the worked time: 14:07 plus 1h 30m is 15:37.
    const LogTempoTimeForm unreadable = opened(with(worklog("nine")));
    EXPECT_EQ(unreadable.values().startTime, QTime(14, 7)) << "now stands in";
    EXPECT_EQ(unreadable.endTime(), QTime(15, 37));
}

TEST(LogTempoTimeForm, APlanFillsItsTimeAndAnIssueOnlyForIssuePlans)
{
    const LogTempoTimeForm form = opened(with({}, plan("ISSUE")));
    EXPECT_TRUE(form.fromPlan());
    EXPECT_FALSE(form.isEdit());
    EXPECT_EQ(form.values().issue->key, QStringLiteral("TRL-3"));
    EXPECT_EQ(form.values().issue->iconUrl, kSite + QStringLiteral("/s.svg")) << "a relative icon gets the site";
    EXPECT_EQ(worked(form), QStringLiteral("8h "));
    EXPECT_EQ(form.values().billable, QStringLiteral("8h "));
    EXPECT_EQ(LogTempoTimeForm::timeText(form.values().startTime), QStringLiteral("8:00 AM"));
    EXPECT_EQ(LogTempoTimeForm::timeText(form.endTime()), QStringLiteral("4:00 PM"));
    EXPECT_EQ(form.values().date, QStringLiteral("2024-03-13"));
    EXPECT_FALSE(opened(with({}, plan("PROJECT"))).values().issue) << "a project plan picks no issue";

    // With both given, the plan is passed over as a whole: its eight hours don't fill Worked
    // either.
    LogTempoTimeForm::Opening both = with({}, plan("ISSUE"));
    both.issue = TempoLogTimeIssue{QStringLiteral("TRL-1"), {}, {}, {}, false};
    EXPECT_EQ(opened(both).values().issue->key, QStringLiteral("TRL-1")) << "the issue wins";
    EXPECT_FALSE(opened(both).values().worked);
}

TEST(LogTempoTimeForm, WorkedMovesBillableAndTo)
{
    LogTempoTimeForm form = opened({});
    // From 23:00 to 23:30 is half an hour. Setting Worked to 3h moves To on by three hours from
    // 23:00, past midnight, to 2:00 AM.
    form.pickTo(QTime(23, 30));
    form.pickFrom(QTime(23, 0));
    form.setWorked(QStringLiteral("3h"));
    // While typing goes on, Billable takes the text as it stands; it is put into hours and minutes
    // later, by finishWorked.
    EXPECT_EQ(form.values().billable, QStringLiteral("3h"));
    EXPECT_EQ(LogTempoTimeForm::timeText(form.endTime()), QStringLiteral("2:00 AM")) << "wraps at midnight";

    form = opened({});
    // To at 12:00 lies before the opening's 14:07, so From is pulled to 12:00 as well. Picking
    // 9:00 next gives a three-hour span to start from.
    form.pickTo(QTime(12, 0));
    form.pickFrom(QTime(9, 0));
    // 2.25 hours are 2h and 0.25 × 60 = 15m. The 1 typed into Billable is overwritten once Worked
    // is finished, and To becomes 9:00 plus 2h 15m, which is 11:15.
    form.setWorked(QStringLiteral("2.25"));
    form.setBillable(QStringLiteral("1"));
    form.finishWorked();
    EXPECT_EQ(worked(form), QStringLiteral("2h 15m"));
    EXPECT_EQ(form.values().billable, QStringLiteral("2h 15m")) << "billable follows, always";
    EXPECT_EQ(form.endTime(), QTime(11, 15));

    // Text that is already a duration must come through finishWorked unchanged, as the field can
    // be left again without an edit.
    form.setWorked(QStringLiteral("1h 30m"));
    form.finishWorked();
    EXPECT_EQ(worked(form), QStringLiteral("1h 30m"));
    EXPECT_EQ(form.endTime(), QTime(10, 30));

    // The dependence runs one way. Finishing Billable or the remaining estimate formats that
    // field, 0.5 to "0h 30m" and 4 to "4h ", and moves nothing else.
    form.setBillable(QStringLiteral("0.5"));
    form.finishBillable();
    form.setRemainingEstimate(QStringLiteral("4"));
    form.finishRemainingEstimate();
    EXPECT_EQ(form.values().billable, QStringLiteral("0h 30m"));
    EXPECT_EQ(form.values().remainingEstimate, QStringLiteral("4h "));
    EXPECT_EQ(worked(form), QStringLiteral("1h 30m")) << "billable leaves worked alone";
}

TEST(LogTempoTimeForm, PickedTimesSetWorked)
{
    LogTempoTimeForm form = opened({});
    form.pickFrom(QTime(9, 0));
    form.pickTo(QTime(10, 45));
    EXPECT_EQ(worked(form), QStringLiteral("1h 45m"));
    form.setBillable(QStringLiteral("1h"));
    // 8:00 is before From at 9:00. The span can't be negative and is not read as running past
    // midnight: From moves to 8:00 and Worked drops to 0h.
    form.pickTo(QTime(8, 0));
    EXPECT_EQ(worked(form), QStringLiteral("0h"));
    EXPECT_EQ(form.values().startTime, QTime(8, 0)) << "From takes To";
    EXPECT_EQ(form.values().billable, QStringLiteral("1h")) << "a picked time leaves billable";
    // From 8:00 to 9:00 first makes an hour, so the 0h below comes from picking From and is not
    // left over from the step before.
    form.pickTo(QTime(9, 0));
    form.pickFrom(QTime(9, 0));
    EXPECT_EQ(worked(form), QStringLiteral("0h")) << "From at To: no time";
    // The time passed in becomes the new To. Worked is not counted again, so 9:00 to 14:07 stands
    // beside 0h until a time is picked or Worked is set.
    form.clearTo(QTime(14, 7));
    EXPECT_EQ(worked(form), QStringLiteral("0h")) << "clearing To leaves worked";
    EXPECT_EQ(form.endTime(), QTime(14, 7));
}

TEST(LogTempoTimeForm, AttributesComeOnceWithTheWorklogsChoices)
{
    // The worklog holds a value for _Account_ alone, so choices are matched by key and _Billing_
    // is left without any chosenValue member.
    const json::array server = json::parse(R"([{"key":"_Account_","name":"Account"},{"key":"_Billing_"}])").as_array();
    LogTempoTimeForm form = opened(with(worklog("09:00:00")));
    form.takeAttributes(server, false);
    EXPECT_EQ(form.values().workAttributes.at(0).at("chosenValue"), json::value("ACME"));
    EXPECT_FALSE(form.values().workAttributes.at(1).as_object().contains("chosenValue"));
    form.chooseAttribute(1, json::value("Yes"));
    // The first load settles the list. Even an empty later answer must not remove the attributes,
    // or the choice made on the line above would be lost.
    form.takeAttributes(json::array{}, false);
    EXPECT_EQ(form.values().workAttributes.size(), 2u) << "a later load changes nothing";
    EXPECT_EQ(form.values().workAttributes.at(1).at("chosenValue"), json::value("Yes"));
    // Clearing a choice leaves chosenValue in place as a JSON null, unlike an attribute that had
    // no choice, where the member is missing.
    form.chooseAttribute(1, nullptr);
    EXPECT_TRUE(form.values().workAttributes.at(1).at("chosenValue").is_null());
    // An index past the two attributes is ignored: it neither throws nor makes the list longer.
    form.chooseAttribute(9, json::value("ignored"));
    EXPECT_EQ(form.values().workAttributes.size(), 2u);
}

} // namespace
