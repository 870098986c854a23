/*
 * Walks the Calendar tab through its states once per window size and colour mode, and takes a
 * checked screenshot of each. CalendarMode supplies the size, the mode and the name used in file
 * and test names. The single test holds back the first calendar answer to catch the loading state,
 * then releases it and opens the sheets one after another; shootOpen() closes each sheet so that
 * the next step starts from the month. QML warnings gather in one list from prepare() on and go
 * into the check of each shot.
 */
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "qml/shot_checks.h"
#include "support/fake_jira/calendar_routes.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>

// The Calendar tab of the business project BP on the fake Cloud site, on the
// site's day, at phone, tablet and desktop sizes in both modes: loading, the
// month (day cells or bars), each filter sheet, the unscheduled sheet and page,
// a tablet day's entries and quick create. Each shot goes through the shared
// checks. With TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/calendar_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct CalendarMode
{
    // Becomes part of both the screenshot's file name and the test's name, so it must be unique
    // and made of letters, digits and underscores, as GoogleTest requires.
    const char *name;
    bool dark;
    QSize size;
};

class CalendarGallery : public ProjectAppFlowTest, public testing::WithParamInterface<CalendarMode>
{
protected:
    CalendarGallery()
    {
        useCloud();
        windowSize = GetParam().size;
        fake_jira::CalendarRoutes::seedIssues(site, 16);
    }

    void prepare() override
    {
        scope->clock.setNowMs(site.now().toMSecsSinceEpoch());
        scope->theme().setDark(GetParam().dark);
        // The theme may take the change over later, so the test waits for it; a shot taken too
        // early could show the other mode.
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    // Judged by the shorter side, so turning the window changes nothing: 375 x 812 gives 375 and
    // is a phone, 820 x 1180 gives 820, and the desktop's 1280 x 800 gives 800 and takes the
    // tablet path too.
    bool tablet() const { return std::min(GetParam().size.width(), GetParam().size.height()) >= 600; }

    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("calendar_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        // A page shot hands over a point 4 pixels in from the bottom right corner, (371, 808) for
        // a 375 x 812 window. Shots of open sheets hand over none, as a sheet may cover that
        // corner.
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4))
                                            : std::nullopt);
    }

    // Searches for a plain QObject, because a Qt Quick popup is not an item and a search for
    // QQuickItem would miss it. Gives null when the calendar screen is not shown or has no child
    // of that name.
    QObject *sheet(const char *name) const
    {
        QQuickItem *screen = shownItem(QStringLiteral("projectCalendar"));
        return screen ? screen->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
    }

    /// Waits until the sheet is open, shoots it and closes it again.
    void shootOpen(const char *name, const char *shot)
    {
        QObject *open = sheet(name);
        ASSERT_TRUE(open) << name;
        // In Qt Quick Controls, "opened" turns true after the opening transition has ended, and
        // "visible" stays true until the closing one has. Waiting for both keeps half-moved sheets
        // out of this shot and the next.
        ASSERT_TRUE(waitUntil([&] { return open->property("opened").toBool(); })) << name;
        ASSERT_NO_FATAL_FAILURE(shoot(shot, false));
        ASSERT_TRUE(QMetaObject::invokeMethod(open, "close"));
        ASSERT_TRUE(waitUntil([&] { return !open->property("visible").toBool(); }));
    }

    /// Swipes the chip row to the chip of this name and taps it.
    void tapChip(const char *name)
    {
        ASSERT_TRUE(waitForItem(QString::fromLatin1(name))) << name;
        QQuickItem *row = shownItem(QStringLiteral("calendarChips"));
        QQuickItem *chip = shownItem(QString::fromLatin1(name));
        ASSERT_TRUE(row && chip) << name;
        // Scrolled to by hand: the chips take a finger's press as their own tap.
        const qreal room = row->property("contentWidth").toReal() - row->width();
        // Puts the chip 8 pixels from the row's left edge, within the scroll range. With a content
        // width of 600 in a row 375 wide, room is 225, so a chip at 300 asks for 292 and gets 225.
        // A row that fits has a negative room, and std::clamp needs an upper bound not below the
        // lower one, hence the max.
        row->setProperty("contentX", std::clamp(chip->x() - 8, 0.0, std::max(0.0, room)));
        // The chip must lie wholly inside the window's width before the tap, or the tap could miss
        // it.
        ASSERT_TRUE(waitUntil([&] {
            const QPointF left = chip->mapToScene(QPointF(0, 0));
            return left.x() >= 0 && left.x() + chip->width() <= view->window()->width();
        })) << name;
        tap(QString::fromLatin1(name));
    }

    // The month is a different item depending on the layout, so either one counts as shown.
    bool monthShown() const
    {
        return shownItem(QStringLiteral("calendarDays")) || shownItem(QStringLiteral("calendarTabletMonth"));
    }

    QStringList warnings;
};

TEST_P(CalendarGallery, LoadingMonthSheetsAndPages)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_BP")));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Set after signing in and before the project opens, and limited to one answer: later requests
    // to this route are answered normally.
    site.addFault("POST", QStringLiteral("/gateway/api/graphql/pq/{hash}"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tap(QStringLiteral("projectRow_others_BP"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tab0")));
    const qsizetype calendarTab = titles().indexOf(QStringLiteral("Calendar"));
    ASSERT_GE(calendarTab, 0);
    tap(QStringLiteral("tab%1").arg(calendarTab));
    ASSERT_TRUE(waitForItem(QStringLiteral("calendarLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return monthShown(); }));
    if (!tablet()) {
        tap(QStringLiteral("calendarDay_2024-03-13"));
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *day = shownItem(QStringLiteral("calendarDay_2024-03-13"));
            return day != nullptr;
        }));
    } else {
        // A day with issues chosen on a tablet too: they show in the month's bars, with no list under it.
        const auto children = shownItem(QStringLiteral("projectCalendar"))->findChildren<QObject *>();
        const auto adapter = std::find_if(children.begin(), children.end(),
                                          [](const QObject *child) { return child->inherits("CalendarAdapter"); });
        ASSERT_NE(adapter, children.end());
        // Called on the adapter in the same thread, selectDay runs before invokeMethod returns, so
        // dayIssues can be read on the next line without a wait.
        ASSERT_TRUE(QMetaObject::invokeMethod(*adapter, "selectDay", Q_ARG(QString, QStringLiteral("2024-03-13"))));
        ASSERT_FALSE((*adapter)->property("dayIssues").toList().isEmpty());
    }
    ASSERT_NO_FATAL_FAILURE(shoot("month"));

    // The chip's name also names its shot, as in calendar_calendarChip_status_phone_light.png. The
    // four chips share one sheet object, so it must be fully closed before the next chip is
    // tapped.
    for (const char *chip : {"calendarChip_status", "calendarChip_assignee", "calendarChip_priority", "calendarChip_type"}) {
        SCOPED_TRACE(chip);
        ASSERT_NO_FATAL_FAILURE(tapChip(chip));
        ASSERT_NO_FATAL_FAILURE(shootOpen("calendarFilterSheet", chip));
        ASSERT_TRUE(waitUntil([&] { return monthShown(); }));
    }
    ASSERT_NO_FATAL_FAILURE(tapChip("calendarCreateChip"));
    ASSERT_NO_FATAL_FAILURE(shootOpen("calendarCreateSheet", "create_sheet"));

    tap(QStringLiteral("calendarUnscheduledButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("unscheduledRows")));
    QQuickItem *rows = shownItem(QStringLiteral("unscheduledRows"));
    // Takes the key from the first row shown, so the test does not depend on which seeded issue
    // lacks a date.
    const QString key = rows->property("model").toList().first().toMap().value(QStringLiteral("key")).toString();
    tap(QStringLiteral("calendarIssue_") + key);
    ASSERT_TRUE(waitForItem(QStringLiteral("unscheduledSchedule")));
    ASSERT_NO_FATAL_FAILURE(shootOpen("unscheduledSheet", "unscheduled_sheet"));

    if (tablet()) {
        if (shownItem(QStringLiteral("calendarHeaderUnscheduled"))) {
            tap(QStringLiteral("calendarHeaderUnscheduled"));
            ASSERT_NO_FATAL_FAILURE(shootOpen("unscheduledPage", "unscheduled_page"));
        }
        QQuickItem *month = shownItem(QStringLiteral("calendarTabletMonth"));
        ASSERT_TRUE(month);
        // A free place: the last week's Monday, a day of April.
        QTest::mouseClick(view->window(), Qt::LeftButton, {},
                          month->mapToScene(QPointF(month->width() / 7 * 1.5, month->height() - 10)).toPoint());
        ASSERT_NO_FATAL_FAILURE(shootOpen("unscheduledPickSheet", "pick_sheet"));
        // This sheet is opened by its own method, not by a tap; shootOpen() then waits for it and
        // closes it like the others.
        QMetaObject::invokeMethod(sheet("calendarDaySheet"), "open");
        ASSERT_NO_FATAL_FAILURE(shootOpen("calendarDaySheet", "day_sheet"));
    }
}

const auto modes = testing::Values(CalendarMode{"phone_light", false, {375, 812}},
                                   CalendarMode{"phone_dark", true, {375, 812}},
                                   CalendarMode{"tablet_light", false, {820, 1180}},
                                   CalendarMode{"tablet_dark", true, {820, 1180}},
                                   CalendarMode{"desktop_light", false, {1280, 800}},
                                   CalendarMode{"desktop_dark", true, {1280, 800}});
// Without this function GoogleTest would number the cases; with it a case reads
// Modes/CalendarGallery.LoadingMonthSheetsAndPages/phone_light.
const auto modeName = [](const auto &info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Modes, CalendarGallery, modes, modeName);

} // namespace
