/*
 * The interval dialog is driven as its view would drive it, by picks, mode changes, year steps, OK
 * and cancel, and the results are read from the site, the card and the context's wording. OK with
 * a selection starts an asynchronous save, and the dialog stays busy until the answer is in. The
 * closed signal then carries true after a save and false after a cancel, and is not sent when the
 * site refuses. An interval travels and is stored as a string that itself contains a JSON object
 * with start and end. Page titles and range limits depend on the fixture's clock.
 */
#include "field_context_fixture.h"

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_interval_dialog.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/fake_response.h"

#include <QSignalSpy>

namespace json = boost::json;
using testing_support::waitUntil;

namespace {

const QString target = QStringLiteral("customfield_10107");

class IntervalDialogTest : public FieldContextTest
{
protected:
    void SetUp() override
    {
        FieldContextTest::SetUp();
        dialog.setContext(&context);
        // Set by name through Qt's meta-object, so a property renamed in the dialog would still
        // compile here and fail only when the tests run.
        dialog.setProperty("ideaKey", QStringLiteral("PD-4"));
        dialog.setProperty("field", QVariant::fromValue(field(target)));
    }

    /// Presses OK and waits for the save; the interval the site received, as parsed JSON.
    json::value save()
    {
        // Counted before the press, so that exactly one new PUT can be tied to this OK even if the
        // idea was edited earlier.
        const auto before = edits(QStringLiteral("PD-4")).size();
        dialog.ok();
        EXPECT_TRUE(waitUntil([&] { return !dialog.busy(); }));
        EXPECT_TRUE(idle());
        const auto bodies = edits(QStringLiteral("PD-4"));
        // A JSON null equals none of the expected objects, so the caller's comparison fails
        // instead of back() being read from an empty list.
        if (bodies.size() != before + 1)
            return nullptr;
        const json::value &sent = bodies.back().at("fields").at("customfield_10107");
        EXPECT_TRUE(sent.is_string()) << "the interval goes as the text of its object";
        // Parsed a second time, because the field's value is text holding an object. This makes
        // the callers' comparison independent of key order.
        return sent.is_string() ? json::parse(sent.get_string()) : nullptr;
    }

    json::value cardValue() { return bloc().cardValue(QStringLiteral("PD-4"), target).value_or(nullptr); }

    // As a member of the derived fixture, the dialog is destroyed before the inherited context it
    // points to.
    JpdIntervalDialog dialog;
};

TEST_F(IntervalDialogTest, ADayPickedIsSavedAsOneDayKeptOnTheCardAndTheDialogCloses)
{
    QSignalSpy closed(&dialog, &JpdIntervalDialog::closed);
    EXPECT_EQ(dialog.pageTitle(), QStringLiteral("Mar 2024"));
    dialog.selectDay(QStringLiteral("2024-03-05"));
    // A single day is held as an interval whose start and end are the same.
    EXPECT_EQ(dialog.selectedDates(), (QStringList{"2024-03-05", "2024-03-05"}));
    const quint64 revision = std::get<jpd::JiraProductDiscoveryLoadedState>(bloc().state()).revision;

    EXPECT_EQ(save(), json::parse(R"({"start":"2024-03-05","end":"2024-03-05"})"));
    ASSERT_EQ(closed.size(), 1);
    EXPECT_TRUE(closed.front().front().toBool());
    // Compared as exact text, so here the order of start and end and the lack of spaces do matter.
    EXPECT_EQ(cardValue(), json::value(R"({"start":"2024-03-05","end":"2024-03-05"})"));
    EXPECT_EQ(context.interval(JpdValue{cardValue()}), QStringLiteral("Mar 05, 2024"));
    // The view is evaluated again.
    EXPECT_GT(std::get<jpd::JiraProductDiscoveryLoadedState>(bloc().state()).revision, revision);
}

TEST_F(IntervalDialogTest, AMonthMovesWithTheYearAndIsKeptWhenTheDayModeIsEnteredWithoutADay)
{
    dialog.setMode(1);
    EXPECT_EQ(dialog.pickerYear(), 2024);
    ASSERT_EQ(dialog.cells().size(), 12);
    EXPECT_EQ(dialog.cells().at(1).toMap().value("text"), QStringLiteral("Feb"));
    // Cells count from 0, so 1 is February; 2024 is a leap year and the month ends on the 29th.
    dialog.pickCell(1);
    EXPECT_EQ(dialog.selectedDates(), (QStringList{"2024-02-01", "2024-02-29"}));
    EXPECT_TRUE(dialog.cells().at(1).toMap().value("selected").toBool());
    dialog.nextYear();
    // The end is worked out anew for the new year: February 2025 ends on the 28th, and keeping the
    // 29th would give a date that does not exist.
    EXPECT_EQ(dialog.selectedDates(), (QStringList{"2025-02-01", "2025-02-28"}));
    dialog.setMode(0);

    EXPECT_EQ(save(), json::parse(R"({"start":"2025-02-01","end":"2025-02-28"})"));
    // An interval covering a whole month is worded as that month, although the dialog was back in
    // day mode when it was saved.
    EXPECT_EQ(context.interval(JpdValue{cardValue()}), QStringLiteral("Feb, 2025"));
}

TEST_F(IntervalDialogTest, AQuarterIsSavedAsItsFirstAndLastDay)
{
    dialog.setMode(2);
    ASSERT_EQ(dialog.cells().size(), 4);
    EXPECT_EQ(dialog.cells().at(3).toMap().value("text"), QStringLiteral("Oct-Dec"));
    // Moves the picker from 2024 to 2023 before anything is picked, so the quarter chosen next
    // falls in 2023.
    dialog.previousYear();
    dialog.pickCell(3);
    // Index 4 lies past the last of the four cells and must leave the pick of cell 3 alone.
    dialog.pickCell(4);
    EXPECT_EQ(save(), json::parse(R"({"start":"2023-10-01","end":"2023-12-31"})"));
    EXPECT_EQ(context.interval(JpdValue{cardValue()}), QStringLiteral("Oct-Dec, 2023"));
}

TEST_F(IntervalDialogTest, ARefusedSaveKeepsTheDialogOpenAndTheValue)
{
    QSignalSpy closed(&dialog, &JpdIntervalDialog::closed);
    const json::value before = cardValue();
    jira->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-4"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Interval is not valid."))));
    dialog.selectDay(QStringLiteral("2024-03-07"));
    dialog.ok();
    // Busy is set before ok() returns, so there is no gap in which another tap could get through.
    EXPECT_TRUE(dialog.busy());
    // Taps while busy change nothing.
    dialog.selectDay(QStringLiteral("2024-03-08"));
    dialog.setMode(1);
    EXPECT_EQ(dialog.mode(), 0);
    ASSERT_TRUE(waitUntil([&] { return !dialog.busy(); }));
    EXPECT_TRUE(idle());
    EXPECT_EQ(edits(QStringLiteral("PD-4")).size(), 1);
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_EQ(cardValue(), before);
    // The pick from before the save survives both the tap made while busy and the refusal, so the
    // user can press OK again.
    EXPECT_EQ(dialog.selectedDates(), (QStringList{"2024-03-07", "2024-03-07"}));
}

TEST_F(IntervalDialogTest, OkWithNothingPickedSendsNothingAndCancelCloses)
{
    QSignalSpy closed(&dialog, &JpdIntervalDialog::closed);
    dialog.ok();
    EXPECT_FALSE(dialog.busy());
    EXPECT_TRUE(idle());
    EXPECT_TRUE(edits(QStringLiteral("PD-4")).isEmpty());
    EXPECT_TRUE(closed.isEmpty());
    dialog.cancel();
    ASSERT_EQ(closed.size(), 1);
    EXPECT_FALSE(closed.front().front().toBool());
}

TEST_F(IntervalDialogTest, TheDayCalendarStartsWeeksOnSundayAndOffersOnlyItsDays)
{
    const QVariantList days = dialog.days();
    // Six full weeks of seven days.
    ASSERT_EQ(days.size(), 42);
    // 1 March 2024 is a Friday: the page opens on Sunday 25 February.
    EXPECT_EQ(days.front().toMap().value("date"), QStringLiteral("2024-02-25"));
    EXPECT_FALSE(days.front().toMap().value("inMonth").toBool());
    // Index 14 is 14 days after 25 February: five days of February fill 0 to 4, 1 March is 5 and
    // 10 March is 14.
    EXPECT_TRUE(days.at(14).toMap().value("selected").toBool()) << "today, 10 March, is marked";

    // Each dialog created below takes its page from the clock set just before it, here a date
    // after the calendar's end.
    clock.setNowMs(QDateTime(QDate(2031, 1, 1), QTime(9, 0)).toMSecsSinceEpoch());
    JpdIntervalDialog late;
    late.setContext(&context);
    EXPECT_EQ(late.pageTitle(), QStringLiteral("Mar 2030")) << "now is moved into the calendar";
    EXPECT_FALSE(late.canPageOn());
    late.selectDay(QStringLiteral("2030-03-15"));
    // 15 March 2030 is one day past the last day on offer, so the pick is ignored; the 14th is
    // still accepted.
    EXPECT_TRUE(late.selectedDates().isEmpty());
    late.selectDay(QStringLiteral("2030-03-14"));
    EXPECT_EQ(late.selectedDates(), (QStringList{"2030-03-14", "2030-03-14"}));

    clock.setNowMs(QDateTime(QDate(2009, 5, 1), QTime(9, 0)).toMSecsSinceEpoch());
    JpdIntervalDialog early;
    early.setContext(&context);
    EXPECT_EQ(early.pageTitle(), QStringLiteral("Oct 2010"));
    EXPECT_FALSE(early.canPageBack());
    QMap<QString, bool> offered;
    for (const QVariant &day : early.days())
        offered[day.toMap().value("date").toString()] = day.toMap().value("enabled").toBool();
    // value() also gives false for a date missing from the page, while the next check needs the
    // 16th to be present and enabled.
    EXPECT_FALSE(offered.value("2010-10-15"));
    EXPECT_TRUE(offered.value("2010-10-16"));
    early.pageOn();
    EXPECT_EQ(early.pageTitle(), QStringLiteral("Nov 2010"));
}

TEST_F(IntervalDialogTest, TheContextIsAskedAgainOnEveryStateOfTheComponentAndNoLongerOnceLeft)
{
    const int before = context.revision();
    bloc().add(jpd::SearchForIdea{QStringLiteral("PD-1")});
    ASSERT_TRUE(idle());
    const int after = context.revision();
    EXPECT_GT(after, before);
    context.setAdapter(nullptr);
    // Read after the adapter is removed, so a change caused by the removal itself is not counted
    // against the search that follows.
    const int left = context.revision();
    bloc().add(jpd::SearchForIdea{QString()});
    ASSERT_TRUE(idle());
    EXPECT_EQ(context.revision(), left);
    EXPECT_EQ(context.bloc(), nullptr);
}

TEST_F(IntervalDialogTest, TheHeadingsComeFromTheirKeys)
{
    // The order matches the mode numbers used above: 0 for days, 1 for months and 2 for quarters.
    EXPECT_EQ(dialog.headings(), (QStringList{"Day", "Month", "Quarter"}));
}

} // namespace
