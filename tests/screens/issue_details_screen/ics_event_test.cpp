/*
 * Follows a date of an issue until it is a calendar file handed to the desktop, in three steps of
 * growing scope. The IcsEvents tests turn form values into calendar text and compare its lines.
 * AddEventFormTest drives the form's controller over in-memory preferences and a manual clock, and
 * reads back the file it wrote. AddEventFlowTest loads the application's main page and clicks its
 * way there, with AddEventServices replaced so that files land in a temporary folder and the
 * opener merely records their paths.
 */
#include "../issues_list_screen/issue_list_site.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_details_screen/view/add_event/add_event_controller.h"
#include "screens/issue_details_screen/view/add_event/add_event_services.h"
#include "screens/issue_details_screen/view/add_event/ics_event.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/recording_file_opener.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::waitUntil;

/// The content lines of a calendar file (CRLF-ended, as the format wants), unfolded.
QStringList icsLines(const QByteArray &ics)
{
    // A long line is folded as a line end followed by one space. That pair must go before the
    // split, or a folded value would be spread over two entries: "SUMMARY:Log\r\n in" has to be
    // read as "SUMMARY:Login".
    QString text = QString::fromUtf8(ics);
    text.replace(QStringLiteral("\r\n "), QString());
    // The empty piece behind the last line end is dropped. A lone \r or \n does not split, so it
    // stays inside its line, where the test for raw characters can find it.
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A file that cannot be opened gives no lines, so the caller's checks for single lines fail
// instead of reading something undefined.
QStringList eventFileLines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? icsLines(file.readAll()) : QStringList();
}

// Both times are in UTC, so the expected stamps end in Z and do not depend on the time zone of the
// machine.
const QDateTime eventStart(QDate(2026, 3, 9), QTime(10, 0), Qt::UTC);
const QDateTime eventNow(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

// The reminder is typed as minutes before the start, and the event ends 30 minutes after it. Input
// that is no whole number from 0 to 527040 leaves the event intact but without an alarm.
TEST(IcsEvents, TheFileHoldsTheFormsEvent)
{
    struct Case
    {
        const char *reminder;
        // The alarm's line in the file, or null when no alarm may be written.
        const char *trigger;
    };
    // 90 minutes are split into 1H30M, and 527040 minutes are 366 times 1440, hence P366D; one
    // minute more is refused. 35791395 minutes are 2147483700 seconds, which would wrap to a
    // negative number in 32 bits. The last number does not fit 64 bits even before it is
    // multiplied.
    for (const Case &c : {Case{"30", "TRIGGER:-PT30M"}, Case{"0", "TRIGGER:PT0S"}, Case{"90", "TRIGGER:-PT1H30M"},
                          Case{"527040", "TRIGGER:-P366D"}, Case{"", nullptr}, Case{"soon", nullptr},
                          Case{"1.5", nullptr}, Case{"-30", nullptr}, Case{"527041", nullptr},
                          // Past a signed 32-bit count of seconds: it must not wrap to after the start.
                          Case{"35791395", nullptr},
                          // Its seconds overflow a signed 64-bit multiplication.
                          Case{"153722867280912931", nullptr}, Case{"99999999999999999999", nullptr}}) {
        SCOPED_TRACE(c.reminder);
        const IcsEvent event = IcsEvent::fromForm(QStringLiteral("Ship it"), QStringLiteral("Before noon"), eventStart,
                                                            QString::fromLatin1(c.reminder));
        // The identifier and the current time are passed in, which makes the text repeatable.
        // DTSTAMP comes from that time and DTSTART from the form, so the two cannot be mixed up
        // unnoticed.
        const QStringList lines = icsLines(event.toIcs(QStringLiteral("uid-1"), eventNow));
        EXPECT_EQ(lines.first(), QStringLiteral("BEGIN:VCALENDAR"));
        EXPECT_TRUE(lines.contains(QStringLiteral("VERSION:2.0")));
        EXPECT_TRUE(lines.contains(QStringLiteral("UID:uid-1")));
        EXPECT_TRUE(lines.contains(QStringLiteral("DTSTAMP:20260301T080000Z")));
        EXPECT_TRUE(lines.contains(QStringLiteral("DTSTART:20260309T100000Z")));
        EXPECT_TRUE(lines.contains(QStringLiteral("DTEND:20260309T103000Z")));
        EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Ship it")));
        EXPECT_TRUE(lines.contains(QStringLiteral("DESCRIPTION:Before noon")));
        EXPECT_EQ(lines.contains(QStringLiteral("BEGIN:VALARM")), c.trigger != nullptr);
        if (c.trigger) {
            EXPECT_TRUE(lines.contains(QString::fromLatin1(c.trigger))) << lines.join(QLatin1Char('|')).toStdString();
        }
    }
}

// Sets the seconds directly on the event, past the checks made on the form's text, so toIcs has to
// refuse them itself. A value of -60 would ring a minute after the start, the second is the first
// one beyond the limit, and the third is what 35791395 minutes come to.
TEST(IcsEvents, ARemindersTimeIsNeverAfterTheStart)
{
    for (const qint64 seconds : {qint64(-60), IcsEvent::kLongestReminderSeconds + 1, qint64(2'147'483'700)}) {
        SCOPED_TRACE(seconds);
        IcsEvent event = IcsEvent::fromForm(QStringLiteral("Ship it"), QString(), eventStart, QString());
        event.reminderSeconds = seconds;
        const QStringList lines = icsLines(event.toIcs(QStringLiteral("uid-1"), eventNow));
        EXPECT_FALSE(lines.contains(QStringLiteral("BEGIN:VALARM"))) << lines.join(QLatin1Char('|')).toStdString();
    }
}

// Every text of the form reaches the file as one escaped value of its own
// property: no line break, separator or control character gets through raw.
TEST(IcsEvents, TextsAreEscapedNotTakenAsProperties)
{
    // The text as typed, and the value that must stand in the file after the property's name.
    struct Case
    {
        const char *name;
        QString text;
        QString value;
    };
    const Case cases[] = {
        {"separators", QStringLiteral("A, b; c"), QStringLiteral("A\\, b\\; c")},
        {"line feed", QStringLiteral("a\nEND:VEVENT"), QStringLiteral("a\\nEND:VEVENT")},
        {"carriage return and line feed", QStringLiteral("a\r\nEND:VCALENDAR"), QStringLiteral("a\\nEND:VCALENDAR")},
        {"bare carriage return", QStringLiteral("a\rBEGIN:VEVENT"), QStringLiteral("a\\nBEGIN:VEVENT")},
        {"backslash", QStringLiteral("C:\\n"), QStringLiteral("C:\\\\n")},
        {"control characters", QStringLiteral("a\x01\x1b[2Jb\x7f\u0085c"), QStringLiteral("a[2Jb\u0085c")},
        {"tab", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same text goes in as title, description and, below, identifier, so one pass covers
        // each property. The reminder is needed for the alarm, which brings the second DESCRIPTION
        // line.
        const IcsEvent event = IcsEvent::fromForm(c.text, c.text, eventStart, QStringLiteral("30"));
        const QByteArray ics = event.toIcs(c.text, eventNow);
        const QStringList lines = icsLines(ics);
        EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:") + c.value)) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("UID:") + c.value));
        // The event's description and the alarm's.
        EXPECT_EQ(lines.count(QStringLiteral("DESCRIPTION:") + c.value), 2);
        // Text that broke out of its value would add a line of its own: an unescaped
        // "a\nEND:VEVENT" would raise the count of END:VEVENT above one.
        for (const char *frame : {"VCALENDAR", "VEVENT", "VALARM"}) {
            EXPECT_EQ(lines.count(QStringLiteral("BEGIN:") + QLatin1String(frame)), 1) << frame;
            EXPECT_EQ(lines.count(QStringLiteral("END:") + QLatin1String(frame)), 1) << frame;
        }
        for (const QString &line : lines) {
            const bool raw = std::any_of(line.cbegin(), line.cend(), [](QChar ch) {
                return (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) || ch.unicode() == 0x7f;
            });
            EXPECT_FALSE(raw) << line.toStdString();
        }
    }
    // Joined with a bar, a property without a value would show as "DESCRIPTION:|", as each
    // property is followed by at least the line that closes the calendar.
    const IcsEvent plain = IcsEvent::fromForm(QStringLiteral("A"), QString(), eventStart, QStringLiteral("30"));
    EXPECT_FALSE(icsLines(plain.toIcs(QStringLiteral("uid-2"), eventNow)).join(QLatin1Char('|')).contains(QStringLiteral("DESCRIPTION:|")))
        << "no empty description";
}

// The form over real preferences, a folder of its own and a recording opener.
class AddEventFormTest : public ::testing::Test
{
protected:
    // A temporary folder can fail to be created; a failed ASSERT here keeps the test body from
    // running.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The order of these members matters: preferences and toasts hold on to the store and the
    // clock, and services refers to nearly everything above it, so each must be built before its
    // users and outlive them.
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    SharedPreferenceWrapper preferences{keyValues, clock, {[] { return std::optional<User>(); }, {}, {}}};
    Toasts toasts{clock, nullptr};
    RecordingFileOpener files;
    QTemporaryDir folder;
    // Counts the calls of the callback given to the services below, which the form is expected to
    // make once on start().
    int shown = 0;
    // filePath only puts a path together, so the "events" folder does not exist yet and has to be
    // created before a file can be written there.
    AddEventServices services{toasts, files, preferences, clock,
                              [](const QString &, const QString &english) { return english; }, [this] { ++shown; },
                              folder.filePath(QStringLiteral("events"))};
};

// With just a start and a title set, the form must supply the reminder of 30 minutes itself. The
// start is shown month first, so 9 March reads 03-09-2026 even with the German locale stored
// beforehand.
TEST_F(AddEventFormTest, AnUntouchedFormMakesTheIssuesEventAndAnEmptyTitleIsRefused)
{
    ASSERT_TRUE(testing_support::awaitDone(preferences.setLocale(QStringLiteral("de"))));
    clock.setNowMs(eventNow.toMSecsSinceEpoch());
    AddEventController form(services);
    // Start and title are set through Qt's property system, by name, and before start() is called.
    form.setProperty("start", eventStart);
    form.setProperty("title", QStringLiteral("Login fails"));
    form.start();
    EXPECT_EQ(shown, 1);
    // The text need not be there when start() returns, so the test waits for it instead of reading
    // it at once.
    ASSERT_TRUE(waitUntil([&] { return !form.startText().isEmpty(); }));
    EXPECT_EQ(form.startText(), QStringLiteral("03-09-2026"));

    form.create();
    ASSERT_EQ(files.opened.size(), 1);
    const QString path = files.opened.first();
    EXPECT_TRUE(path.startsWith(folder.filePath(QStringLiteral("events/"))));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".ics")));
    const QStringList lines = eventFileLines(path);
    EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Login fails")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DTSTART:20260309T100000Z")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TRIGGER:-PT30M")));

    // A title typed and deleted again is empty, whatever the summary was.
    form.setProperty("title", QStringLiteral("x"));
    // Passing through "x" makes the title an edited one. Clearing it must then not bring the
    // earlier summary back: the count of opened files stays at 1 and a toast asks for a title.
    form.setProperty("title", QString());
    form.create();
    EXPECT_EQ(files.opened.size(), 1);
    EXPECT_EQ(toasts.text(), QStringLiteral("Please add a title"));
}

// The road from the issue's page: the date's chip, the sheet's "Create event", the page's
// Create, and the calendar file the desktop is handed.
class AddEventFlowTest : public IssueListSite
{
protected:
    // The replacement services are registered, and the scope attached to the engine, before
    // Main.qml is loaded, so the page finds them from the start. The old registration is removed
    // first. Toasts, preferences and clock remain the application's own.
    void SetUp() override
    {
        IssueListSite::SetUp();
        ASSERT_TRUE(folder.isValid());
        scope.app->session.currentUser = signedInUser();
        scope.app->api().resetSharedClient();
        scope.services.unregister<AddEventServices>();
        scope.services.registerSingleton<AddEventServices>(std::make_shared<AddEventServices>(AddEventServices{
            scope.app->toasts(), files, scope.app->preferences(), scope.app->clock(),
            [](const QString &, const QString &english) { return english; }, [] {}, folder.path()}));
        scope.app->navigator().reset(QStringLiteral("home"));
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        // Tall enough for every field of the issue to be on screen.
        view->window()->resize(480, 4000);
        ASSERT_TRUE(view->show());
    }

    // Gives null both for an item that does not exist and for one that is hidden, itself or
    // through a parent, so a wait can poll it until the item appears.
    QQuickItem *shownItem(const QString &name) const
    {
        QQuickItem *found = findItem(view->window()->contentItem(), name);
        return found && found->isVisible() ? found : nullptr;
    }

    /// Presses and releases the item once it has settled where it is drawn.
    void tap(const QString &name)
    {
        // The item counts as settled when two polls in a row find it at the same place. From
        // positions 10, 20, 20 the third poll is the one that succeeds; the starting value of -1
        // keeps the first from matching an item drawn on screen.
        QQuickItem *item = nullptr;
        QPointF last(-1, -1);
        const bool settled = waitUntil([&] {
            item = shownItem(name);
            if (!item || !item->isEnabled() || item->width() <= 0)
                return false;
            const QPointF at = item->mapToScene(QPointF(0, 0));
            // Stores the new position and compares it with the previous one in a single step.
            return std::exchange(last, at) == at;
        });
        // A failed ASSERT leaves this helper but not the test that called it, so the name in the
        // message tells which tap went wrong.
        ASSERT_TRUE(settled) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The page's services reach these: they go after it.
    RecordingFileOpener files;
    QTemporaryDir folder;
    AppScope scope{QStringLiteral("Trelliq")};
    // The engine comes after the scope and the view after the engine, so they are destroyed in
    // reverse: first the view, then the engine it runs in, then the scope attached to that engine.
    QQmlEngine engine;
    std::optional<LoadedView> view;
};

// Runs once per deployment. Each step waits for the result of the one before, since pages, sheets
// and the issue itself appear some time after the click or the push.
TEST_P(AddEventFlowTest, ADateOfTheIssueBecomesACalendarFile)
{
    scope.app->navigator().push(issueDetailsScreen, {{QStringLiteral("issueKey"), QStringLiteral("TRL-1")}});
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("field:created")) != nullptr; }));
    QQuickItem *created = shownItem(QStringLiteral("field:created"));
    // The search starts at the created field and not at the window, so the chip of another date
    // field cannot be taken by mistake. For the same reason the click is made here and not through
    // tap, which looks through the whole window.
    QQuickItem *chip = findItem(created, QStringLiteral("dateChip"));
    ASSERT_TRUE(chip);
    const QPointF centre = chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2));
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());

    tap(QStringLiteral("createEventAction"));
    ASSERT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == QStringLiteral("addEvent"); }));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("addEventTitle")) != nullptr; }));
    EXPECT_EQ(shownItem(QStringLiteral("addEventTitle"))->property("text").toString(),
              QStringLiteral("Login fails when the password contains an ampersand"));
    tap(QStringLiteral("addEventCreate"));

    ASSERT_TRUE(waitUntil([&] { return !files.opened.isEmpty(); }));
    const QStringList lines = eventFileLines(files.opened.first());
    EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Login fails when the password contains an ampersand")));
    // The issue was created at 2024-03-04T09:15:27.000+0000.
    EXPECT_TRUE(lines.contains(QStringLiteral("DTSTART:20240304T091527Z"))) << lines.join(QLatin1Char('|')).toStdString();
    // Half an hour after the start: 09:15:27 becomes 09:45:27. The reminder below is the form's
    // own 30 minutes, as nothing was typed.
    EXPECT_TRUE(lines.contains(QStringLiteral("DTEND:20240304T094527Z")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TRIGGER:-PT30M")));
}

// A parameterised test does not run until it is instantiated; this supplies both deployments as
// its parameters.
TRELLIQ_BOTH_DEPLOYMENTS(AddEventFlowTest);

} // namespace
