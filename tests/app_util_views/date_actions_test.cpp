/*
 * Tests DateActions without any QML, from the text it copies to the screens it opens. copyText is
 * checked by itself in a table of instants and zones. The fixture supplies a navigator, toasts and
 * a date, and each test builds its own DateActions because the translation lookup differs. The
 * last test follows the whole route: sheet opened, event page above it, back to the sheet, sheet
 * closed and the waiting task finished.
 */
#include "app_util/views/date_actions.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CopyCase
{
    const char *name;
    QDateTime date;
    QTimeZone zone;
    const char *text;
};

class CopyText : public testing::TestWithParam<CopyCase>
{
};

// The date is converted to the given zone before the day is taken, and the day is written as
// month, day, year.
TEST_P(CopyText, IsTheDayInTheDeviceZone)
{
    EXPECT_EQ(DateActions::copyText(GetParam().date, GetParam().zone), QString::fromLatin1(GetParam().text));
}

const QTimeZone kUtc = QTimeZone::utc();
// Named zones are looked up in the time zone data available to Qt; an unknown name would give an
// invalid zone.
const QTimeZone kBerlin("Europe/Berlin");
const QTimeZone kNewYork("America/New_York");
const QTimeZone kKiritimati("Pacific/Kiritimati");

// In March 23:30 UTC is 00:30 the next day in Berlin, and 3:00 UTC is 22:00 the day before in New
// York. Kiritimati is 14 hours ahead, so 10:00 UTC on 31 December is exactly midnight of 1
// January. On 31 March 2024 Berlin has already moved to summer time at 2:30 UTC, making it 4:30
// there.
INSTANTIATE_TEST_SUITE_P(
    Dates, CopyText,
    testing::Values(
        CopyCase{"afternoon", QDateTime(QDate(2024, 3, 5), QTime(14, 30), kUtc), kUtc, "03-05-2024"},
        CopyCase{"first_second", QDateTime(QDate(2024, 3, 5), QTime(0, 0), kUtc), kUtc, "03-05-2024"},
        CopyCase{"last_second", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), kUtc), kUtc, "12-31-2024"},
        // The same instant falls on another day east and west of UTC.
        CopyCase{"east_next_day", QDateTime(QDate(2024, 3, 5), QTime(23, 30), kUtc), kBerlin, "03-06-2024"},
        CopyCase{"west_previous_day", QDateTime(QDate(2024, 3, 5), QTime(3, 0), kUtc), kNewYork, "03-04-2024"},
        CopyCase{"fourteen_hours_ahead", QDateTime(QDate(2023, 12, 31), QTime(10, 0), kUtc), kKiritimati,
                 "01-01-2024"},
        CopyCase{"leap_day", QDateTime(QDate(2024, 2, 29), QTime(12, 0), kBerlin), kBerlin, "02-29-2024"},
        // Across the spring change of Berlin's clocks the day stays.
        CopyCase{"clock_change", QDateTime(QDate(2024, 3, 31), QTime(2, 30), kUtc), kBerlin, "03-31-2024"}),
    [](const auto &info) { return std::string(info.param.name); });

class DateActionsTest : public testing::Test
{
protected:
    ManualClock clock{0};
    // The navigator, clock and toasts are fresh for each test, but the clipboard belongs to the
    // application and keeps its text between tests.
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    const QDateTime date{QDate(2024, 3, 5), QTime(14, 30), kBerlin};
};

TEST_F(DateActionsTest, CopyPutsTheDateOnTheClipboardAndSaysSoEachTime)
{
    DateActions actions(navigator, toasts, *QGuiApplication::clipboard(),
                        [](const QString &key, const QString &fallback) {
                            // Translates a single key and returns the fallback for the rest, so
                            // the toast text proves which key was looked up.
                            return key == QStringLiteral("dateCopiedToClipboard") ? QStringLiteral("Date copied")
                                                                                  : fallback;
                        },
                        kBerlin);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    actions.copy(date);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("03-05-2024"));
    EXPECT_TRUE(toasts.isVisible());
    EXPECT_EQ(toasts.text(), QStringLiteral("Date copied"));

    // Hiding the first toast makes the second check count; otherwise it could still see the old
    // one.
    toasts.hide();
    actions.copy(date);
    EXPECT_TRUE(toasts.isVisible());
}

// The fallback passed for this message leads to no toast, whereas the sheet's labels have readable
// fallbacks. The copy itself does not depend on the translation.
TEST_F(DateActionsTest, WithoutATranslationTheDateIsCopiedSilently)
{
    DateActions actions(navigator, toasts, *QGuiApplication::clipboard(),
                        [](const QString &, const QString &fallback) { return fallback; }, kBerlin);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    actions.copy(date);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("03-05-2024"));
    EXPECT_FALSE(toasts.isVisible());
}

TEST_F(DateActionsTest, SheetStaysUnderTheAddEventPageAndCompletesWhenClosed)
{
    DateActions actions(navigator, toasts, *QGuiApplication::clipboard(),
                        [](const QString &, const QString &fallback) { return fallback; }, kBerlin);
    navigator.reset(QStringLiteral("issueDetails"));
    std::optional<bool> closed;
    // The coroutine uses the lambda's captures after it suspends, so the lambda is a named local
    // that outlives the wait. Calling a temporary lambda would leave the captures dangling.
    auto run = [&]() -> QCoro::Task<void> {
        co_await actions.createEventFromDate(date, QStringLiteral("Fix login"));
        closed = true;
    };
    // A QCoro task starts running at once, so the sheet is already on the navigator when this
    // returns.
    auto task = run();

    ASSERT_EQ(navigator.currentName(), DateActions::sheetName());
    // Taken as a copy, so it stays valid while the navigator's entries change.
    const ScreenEntry sheet = navigator.entries().last();
    EXPECT_EQ(sheet.presentation, ScreenPresentation::Sheet);
    EXPECT_EQ(sheet.arguments.value(QStringLiteral("heading")).toString(), QStringLiteral("Add event to calendar"));
    EXPECT_EQ(sheet.arguments.value(QStringLiteral("createEventLabel")).toString(), QStringLiteral("Create event"));
    EXPECT_EQ(sheet.arguments.value(QStringLiteral("copyLabel")).toString(), QStringLiteral("Copy"));
    EXPECT_EQ(sheet.arguments.value(QStringLiteral("date")).toDateTime(), date);
    EXPECT_TRUE(sheet.frame.value(QStringLiteral("showDragHandle")).toBool());
    EXPECT_FALSE(sheet.frame.value(QStringLiteral("showTitleBar")).toBool());

    // The event page goes on top of the sheet. Popping it brings the sheet back, and closed is
    // still empty because the awaited call ends with the sheet, not with the page.
    actions.createEvent(date, QStringLiteral("Fix login"));
    ASSERT_EQ(navigator.currentName(), DateActions::addEventScreenName());
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("title")).toString(),
              QStringLiteral("Fix login"));
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("date")).toDateTime(), date);
    navigator.pop();
    EXPECT_EQ(navigator.currentName(), DateActions::sheetName());
    EXPECT_FALSE(closed);

    // Dismissing the sheet lets the awaited call finish. The test waits for closed, since the
    // coroutine may resume only through the event loop.
    navigator.tapOutside();
    EXPECT_TRUE(testing_support::waitUntil([&] { return closed.has_value(); }));
    EXPECT_EQ(navigator.currentName(), QStringLiteral("issueDetails"));
}

} // namespace
