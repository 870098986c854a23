/*
 * Tests the date row and the simple date picker, with and without a time of day. The row reads and
 * writes instants in the user's zone, while the simple picker works in the process's local zone,
 * so several tests change the process zone to keep the two apart. Picks go through the open
 * picker: a tap opens it, a pick or a cancel closes it, and a day passed in while it is closed is
 * ignored. The fixture's clock fixes what today means.
 */
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/widgets/date_time_row.h"
#include "core_widgets/fields/widgets/simple_date_picker.h"

#include "field_view_fixture.h"

#include <QTimeZone>

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Adds a builder for due-date models to the shared fixture, which supplies the clock, the services
// and the recording host.
class DateTimeRowTest : public FieldViewFixture
{
protected:
    // Without a default value the field starts empty. withTime decides whether a pick goes on to
    // the time picker and whether the stored text has a time and offset.
    std::shared_ptr<DateTimeFieldModel> model(bool withTime, std::optional<boost::json::value> defaultValue = {})
    {
        auto date = std::make_shared<DateTimeFieldModel>(QStringLiteral("duedate"), withTime, false,
                                                         FieldBasics::labelled(QStringLiteral("Due")),
                                                         std::move(defaultValue));
        date->screensType = ScreensEnum::CreateScreen;
        return date;
    }
};

// Sets the process's zone for one scope; the fields read the user's zone, never this one.
class ProcessZone
{
public:
    // Both members read the old state before the body overwrites it. tzset makes the C library
    // take up the new TZ value.
    explicit ProcessZone(const char *zone)
        : m_before(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ProcessZone()
    {
        // A variable that was unset is removed again, not set to an empty text, since the two can
        // mean different zones.
        if (m_had)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_before;
    // Needed beside m_before, whose bytes are empty both for an unset TZ and for an empty one.
    bool m_had;
};

// Accepts defaults as milliseconds or as text and moves them to the user's zone. 23:30 at -0100 is
// 00:30 UTC on the next day, so it is stored as 02:30 on 2 May at +0200, and the picker must open
// on that day.
TEST_F(DateTimeRowTest, DefaultsStartTheFieldOnTheirInstantInTheUsersZone)
{
    struct Case
    {
        const char *name;
        bool withTime;
        const char *defaultValue;
        const char *server;
        QDate day;
    };
    // 1714573800000 ms is 2024-05-01 14:30 UTC; the user's zone is two hours ahead.
    const Case cases[] = {
        {"milliseconds", true, "1714573800000", "2024-05-01T16:30:00.000+0200", QDate(2024, 5, 1)},
        {"an offset text", true, R"("2024-05-01T23:30:00.000-0100")", "2024-05-02T02:30:00.000+0200", QDate(2024, 5, 2)},
        {"a day", false, R"("2024-02-29")", "2024-02-29", QDate(2024, 2, 29)},
        {"milliseconds of a day", false, "1714573800000", "2024-05-01", QDate(2024, 5, 1)},
    };
    // Two process zones on different offsets must give the same results, which shows that the
    // process's zone has no part in them.
    for (const char *processZone : {"UTC", "America/New_York"}) {
        ProcessZone zone(processZone);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(processZone) + " " + c.name);
            auto date = model(c.withTime, boost::json::parse(c.defaultValue));
            DateTimeRow row(date, 0, services);
            EXPECT_EQ(date->getServerValue(), boost::json::value(c.server));
            EXPECT_EQ(row.initialDate(), c.day);
            EXPECT_TRUE(row.clearShown());
        }
    }

    // A default that is no date leaves the field empty.
    auto none = model(true, boost::json::value("soon"));
    DateTimeRow row(none, 0, services);
    EXPECT_EQ(none->getServerValue(), std::nullopt);
    EXPECT_EQ(none->selectFieldParam.value, QStringLiteral("Select a date"));
    EXPECT_FALSE(row.clearShown());
}

// A chosen time is taken as a wall clock reading in the user's zone: 14:30 is stored as 14:30 with
// +0200 and is not shifted.
TEST_F(DateTimeRowTest, PickingStoresTheWallClockChoiceWithTheZonesOffset)
{
    auto date = model(true);
    DateTimeRow row(date, 4, services);
    row.tap();
    ASSERT_TRUE(row.datePickerOpen());
    row.pickDate(QDate(2024, 5, 1));
    EXPECT_FALSE(row.datePickerOpen());
    ASSERT_TRUE(row.timePickerOpen());
    // With nothing chosen before, the time picker starts at midnight.
    EXPECT_EQ(row.lastHour(), 0);
    row.pickTime(14, 30);
    EXPECT_EQ(date->getServerValue(), boost::json::value("2024-05-01T14:30:00.000+0200"));
    EXPECT_EQ(date->selectFieldParam.value, QStringLiteral("dt:2024-05-01T14:30:00.000+02:00"));
    EXPECT_EQ(row.middle().value(QStringLiteral("text")), QStringLiteral("dt:2024-05-01T14:30:00.000+02:00"));
    // Day and time together make one report, sent after the time is settled.
    EXPECT_EQ(host.updates, (std::vector<std::pair<ScreensEnum, int>>{{ScreensEnum::CreateScreen, 4}}));

    // The next time picker starts at the last time chosen.
    row.tap();
    row.pickDate(QDate(2024, 6, 2));
    // The hour and minute are remembered separately from the day, so a new day keeps 14:30 as the
    // starting point.
    EXPECT_EQ(row.lastHour(), 14);
    EXPECT_EQ(row.lastMinute(), 30);
    row.cancelTimePicker();
    EXPECT_EQ(date->getServerValue(), boost::json::value("2024-06-02T00:00:00.000+0200"))
        << "a cancelled time keeps the day at midnight";
    // Cancelling the time picker still stores the day, so it counts as a change and is reported.
    EXPECT_EQ(host.updates.size(), 2u);

    auto day = model(false);
    DateTimeRow dayRow(day, 5, services);
    dayRow.tap();
    // Without a time, picking the day completes the choice, and only the date is stored.
    dayRow.pickDate(QDate(2024, 2, 29));
    EXPECT_FALSE(dayRow.timePickerOpen());
    EXPECT_EQ(day->getServerValue(), boost::json::value("2024-02-29"));
}

TEST_F(DateTimeRowTest, ACancelledDayPickerChangesNothingAndForgetsTheChoice)
{
    // 23:30 UTC on 9 March is 01:30 on 10 March two hours ahead, so the user's today differs from
    // the UTC day.
    clock.setNowMs(QDateTime(QDate(2025, 3, 9), QTime(23, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    auto date = model(false, boost::json::value("2024-02-29"));
    DateTimeRow row(date, 0, services);
    EXPECT_EQ(row.initialDate(), QDate(2024, 2, 29));
    EXPECT_EQ(row.firstDate(), QDate(2000, 1, 1));
    EXPECT_EQ(row.lastDate(), QDate(3000, 1, 1));
    row.tap();
    row.cancelDatePicker();
    EXPECT_FALSE(row.datePickerOpen());
    EXPECT_EQ(date->getServerValue(), boost::json::value("2024-02-29"));
    // The cancel forgets only where the picker starts. The stored value remains, yet the next
    // picker opens on today and not on 29 February.
    EXPECT_EQ(row.initialDate(), QDate(2025, 3, 10)) << "today in the user's zone";
    EXPECT_TRUE(host.updates.empty());
    // A pick with no picker open is not taken.
    row.pickDate(QDate(2024, 1, 1));
    EXPECT_EQ(date->getServerValue(), boost::json::value("2024-02-29"));
}

// Clearing removes the value, brings back the prompt text and tells the form once.
TEST_F(DateTimeRowTest, TheCrossClearsTheFieldAndAnEmptyMapShowsNoCross)
{
    auto date = model(false, boost::json::value("2024-02-29"));
    DateTimeRow row(date, 2, services);
    ASSERT_TRUE(row.clearShown());
    row.clear();
    EXPECT_EQ(date->getServerValue(), std::nullopt);
    EXPECT_EQ(date->selectFieldParam.value, QStringLiteral("Select a date"));
    EXPECT_FALSE(row.clearShown());
    EXPECT_EQ(host.updates.size(), 1u);
    // An empty object is a value that is present but holds no date, so it must not bring the cross
    // back.
    date->setServerValue(boost::json::object());
    EXPECT_FALSE(row.clearShown());
}

// Follows the simple picker from no selection to an accepted day in two process zones, trying a
// day just beyond each end of its range first.
TEST_F(DateTimeRowTest, TheSimplePickerStartsOnTodayAndKeepsToItsDecade)
{
    // 2025-03-09 23:30 UTC is already the 10th in Tokyo.
    clock.setNowMs(QDateTime(QDate(2025, 3, 9), QTime(23, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    const std::pair<const char *, QDate> zones[] = {{"UTC", QDate(2025, 3, 9)}, {"Asia/Tokyo", QDate(2025, 3, 10)}};
    for (const auto &[processZone, today] : zones) {
        SCOPED_TRACE(processZone);
        // Declared before the picker, so the picker is created and destroyed while the zone is in
        // force.
        ProcessZone zone(processZone);
        SimpleDatePicker picker(clock);
        picker.setDateFormat(QStringLiteral("yyyy-MM-dd"));
        EXPECT_FALSE(picker.hasSelection());
        EXPECT_EQ(picker.selectedText(), QString());
        EXPECT_EQ(picker.pickerStartDate(), today);

        std::vector<QDateTime> picked;
        QObject::connect(&picker, &SimpleDatePicker::datePicked, [&](const QDateTime &day) {
            // The signal comes before the picker takes over the day, so a listener that asks the
            // picker at this point still finds no selection.
            EXPECT_FALSE(picker.hasSelection()) << "the caller hears of the day before the view shows it";
            picked.push_back(day);
        });
        picker.tap();
        ASSERT_TRUE(picker.pickerOpen());
        picker.pick(QDate(2030, 1, 2));
        picker.pick(QDate(2019, 12, 31));
        EXPECT_TRUE(picker.pickerOpen()) << "days outside 2020 to 2030 are not taken";
        EXPECT_TRUE(picked.empty());
        // The last day allowed: the range includes 1 January 2030 but not the day after.
        picker.pick(QDate(2030, 1, 1));
        EXPECT_FALSE(picker.pickerOpen());
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0], QDateTime(QDate(2030, 1, 1), QTime(0, 0))) << "local midnight";
        EXPECT_EQ(picked[0].timeSpec(), Qt::LocalTime);
        EXPECT_EQ(picker.selectedText(), QStringLiteral("2030-01-01"));
        EXPECT_EQ(picker.pickerStartDate(), QDate(2030, 1, 1));
    }
}

// The caller's initial day, 2024-02-29, must survive both a cancel and a pick made while the
// picker is closed.
TEST_F(DateTimeRowTest, ACancelledSimplePickerKeepsTheCallersDay)
{
    SimpleDatePicker picker(clock);
    picker.setDateFormat(QStringLiteral("dd.MM.yyyy"));
    picker.setInitialDate(QDate(2024, 2, 29));
    EXPECT_EQ(picker.selectedText(), QStringLiteral("29.02.2024"));
    int picks = 0;
    QObject::connect(&picker, &SimpleDatePicker::datePicked, [&picks] { ++picks; });
    picker.tap();
    EXPECT_EQ(picker.pickerStartDate(), QDate(2024, 2, 29));
    picker.cancel();
    EXPECT_FALSE(picker.pickerOpen());
    EXPECT_EQ(picker.selectedDate(), QDate(2024, 2, 29));
    // A day handed in with no picker open is not taken.
    picker.pick(QDate(2024, 3, 1));
    // Neither the cancel nor the ignored pick sends the signal.
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(picker.selectedDate(), QDate(2024, 2, 29));
}

} // namespace
