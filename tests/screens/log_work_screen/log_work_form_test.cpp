/*
 * Feeds LogWorkFormController typed values and a manual clock, with no screen or site behind it,
 * and checks the events it sends. SetUp attaches a callback that collects them in sent, then
 * resets the form with one issue's time tracking, so the tests share a starting state. They set
 * fields, submit, and look at the collected event or the invalid-data alert. Loops clear sent
 * between cases because the list lasts for the whole test.
 */
#include "screens/log_work_screen/presentation/log_work_form_controller.h"

#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A fixed offset of +05:30, 19800 seconds. The odd half hour makes a mix-up with UTC visible.
const QTimeZone kZone(5 * 3600 + 1800);
const QDateTime kNow(QDate(2024, 5, 3), QTime(14, 7, 9, 42), kZone);

// 10h estimated, which is 1d 2h at eight hours a day, with 1h 30m spent. Passing nullopt drops
// only the remaining estimate's text; its seconds stay set.
model::TimeTracking tracking(std::optional<QString> remaining = QStringLiteral("1h"))
{
    model::TimeTracking t;
    t.originalEstimate = QStringLiteral("1d 2h");
    t.originalEstimateSeconds = 36000;
    t.remainingEstimate = remaining;
    t.remainingEstimateSeconds = 3600;
    t.timeSpentSeconds = 5400;
    return t;
}

// The form with the events it sends caught.
class LogWorkFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The callback captures the fixture, so events are caught as soon as submit() sends them,
        // with no event loop to wait for.
        form.attach(clock, [this](AddLogWorkEvent event) { sent.push_back(std::move(event)); });
        form.reset(QStringLiteral("TRL-1"), tracking(), DurationUnits{}, kNow);
    }

    // Declared before the form so that the clock and the list outlive it: members are destroyed in
    // reverse order.
    ManualClock clock;
    std::vector<AddLogWorkEvent> sent;
    LogWorkFormController form;
};

TEST_F(LogWorkFormTest, StartsFromTheTimeTracking)
{
    EXPECT_EQ(form.timeSpent(), QString());
    EXPECT_EQ(form.description(), QString());
    EXPECT_EQ(form.remainingEstimate(), QStringLiteral("1h"));
    EXPECT_EQ(form.selectedDate(), kNow);
    EXPECT_EQ(form.dateText(), QStringLiteral("Fri , 5/3/2024"));
    EXPECT_EQ(form.loggedText(), QStringLiteral("1h 30m"));
    EXPECT_EQ(form.originalEstimateText(), QStringLiteral("1d 2h"));
    // 5400 of 36000 seconds is 15%, the upper edge of this band.
    EXPECT_EQ(form.clockIcon(), QStringLiteral("tenToFifteenPercentClock"));

    model::TimeTracking none;
    // A second reset with nothing tracked has to clear what the first one loaded.
    form.reset(QStringLiteral("TRL-1"), none, DurationUnits{}, kNow);
    EXPECT_EQ(form.loggedText(), QString()) << "nothing after the label";
    EXPECT_EQ(form.originalEstimateText(), QString());
    EXPECT_EQ(form.remainingEstimate(), QString());
    EXPECT_EQ(form.clockIcon(), QString());
}

TEST_F(LogWorkFormTest, ChecksTheTimeSpentBeforeSending)
{
    struct Case
    {
        const char *timeSpent;
        const char *remaining;
        // Empty when the input must be refused: the alert shows and nothing is sent.
        std::optional<qint64> seconds;
    };
    // Fractions, a missing unit, capital units and an empty time are refused. Spaces between parts
    // are optional: 2h30m is 7200 + 1800 = 9000. A week is five days of eight hours, 144000
    // seconds, and two days add 57600. An unreadable remaining estimate also stops the form, while
    // an empty one does not.
    const Case cases[] = {{"1.5h", "1h", std::nullopt}, {"90", "1h", std::nullopt},  {"2H", "1h", std::nullopt},
                          {"", "1h", std::nullopt},     {"2h30m", "1h", 9000},       {" 1w 2d ", "1h", 144000 + 57600},
                          {"1h", "1.5h", std::nullopt}, {"1h", "", 3600},           {"99999999999w", "1h", std::nullopt}};
    for (const Case &c : cases) {
        // The last case's event and alert would otherwise be counted for this one.
        sent.clear();
        form.dismissInvalidData();
        form.setTimeSpent(QString::fromLatin1(c.timeSpent));
        form.setRemainingEstimate(QString::fromLatin1(c.remaining));
        form.submit();
        SCOPED_TRACE(c.timeSpent);
        EXPECT_EQ(form.invalidDataShown(), !c.seconds.has_value());
        ASSERT_EQ(sent.size(), c.seconds ? 1u : 0u);
        if (c.seconds) {
            EXPECT_EQ(sent.front().timeSpentSeconds, *c.seconds);
            EXPECT_EQ(sent.front().issueKey, QStringLiteral("TRL-1"));
            EXPECT_EQ(sent.front().started, kNow);
        }
    }
}

TEST_F(LogWorkFormTest, SendsANewEstimateOnlyWhenChanged)
{
    struct Case
    {
        // The texts entered in the remaining field one after another; none means it was never
        // touched.
        std::vector<const char *> typed;
        std::optional<QString> newEstimate;
    };
    // The loaded estimate is 1h. What counts is the final text against it, not that the field was
    // edited: going back to 1h, even with spaces around it, sends no new estimate, and neither
    // does an emptied field.
    const Case cases[] = {{{}, std::nullopt},
                          {{"1d"}, QStringLiteral("1d")},
                          {{"1d", "1h"}, std::nullopt},
                          {{"1d", " 1h "}, std::nullopt},
                          {{"1d", ""}, std::nullopt}};
    for (const Case &c : cases) {
        form.reset(QStringLiteral("TRL-1"), tracking(), DurationUnits{}, kNow);
        sent.clear();
        form.setTimeSpent(QStringLiteral("1h"));
        for (const char *text : c.typed)
            form.setRemainingEstimate(QString::fromLatin1(text));
        form.submit();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().newEstimate, c.newEstimate) << c.typed.size();
    }
    // Without a loaded remaining estimate any text typed is a new one.
    form.reset(QStringLiteral("TRL-1"), tracking(std::nullopt), DurationUnits{}, kNow);
    sent.clear();
    form.setTimeSpent(QStringLiteral("1h"));
    form.setRemainingEstimate(QStringLiteral("2h"));
    form.submit();
    EXPECT_EQ(sent.front().newEstimate, QStringLiteral("2h"));
}

TEST_F(LogWorkFormTest, SendsTheDescriptionTrimmedAndThePickedDay)
{
    struct Case
    {
        const char *description;
        std::optional<QString> comment;
    };
    // An untouched description sends no comment at all, while one of only spaces sends an empty
    // comment.
    const Case cases[] = {{"", std::nullopt}, {"   ", QString()}, {" Done \n", QStringLiteral("Done")}};
    for (const Case &c : cases) {
        sent.clear();
        form.setTimeSpent(QStringLiteral("1h"));
        form.setDescription(QString::fromLatin1(c.description));
        form.submit();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().comment, c.comment) << c.description;
    }
    // A picked day starts at its midnight in the form's zone.
    form.pickDate(QDateTime(QDate(2024, 4, 28), QTime(0, 0)));
    // The picker's value is in the device's zone and only its calendar day is taken. Converting
    // the moment would be wrong: midnight in UTC is 05:30 in this zone.
    EXPECT_EQ(form.selectedDate(), QDateTime(QDate(2024, 4, 28), QTime(0, 0), kZone));
    EXPECT_EQ(form.dateText(), QStringLiteral("Sun , 4/28/2024"));
    sent.clear();
    form.submit();
    EXPECT_EQ(sent.front().started, QDateTime(QDate(2024, 4, 28), QTime(0, 0), kZone));
}

TEST_F(LogWorkFormTest, TheInvalidDataAlertClosesAfterThreeSeconds)
{
    form.setTimeSpent(QStringLiteral("abc"));
    form.submit();
    ASSERT_TRUE(form.invalidDataShown());
    // The alert stays up to the last millisecond and closes exactly at the limit.
    clock.advanceMs(LogWorkFormController::kInvalidDataMs - 1);
    EXPECT_TRUE(form.invalidDataShown());
    clock.advanceMs(1);
    EXPECT_FALSE(form.invalidDataShown());

    // Closed early by a tap, a later timer closes nothing new.
    form.submit();
    form.dismissInvalidData();
    EXPECT_FALSE(form.invalidDataShown());
    // The first alert, opened at 0, would have closed at 3000. The second opens at 1000 and is
    // looked at by 3500, after the first one's limit but before its own at 4000.
    clock.advanceMs(1000);
    form.submit();
    clock.advanceMs(2500);
    EXPECT_TRUE(form.invalidDataShown()) << "the first alert's timer was cancelled with it";
    EXPECT_TRUE(sent.empty());
}

TEST_F(LogWorkFormTest, SendsNothingWhileSubmitting)
{
    form.setTimeSpent(QStringLiteral("1h"));
    form.setSubmitting(true);
    form.submit();
    EXPECT_TRUE(sent.empty());
    form.setSubmitting(false);
    form.submit();
    // One event, not two: the submit made while busy was dropped, not kept for later.
    EXPECT_EQ(sent.size(), 1u);
}

} // namespace
