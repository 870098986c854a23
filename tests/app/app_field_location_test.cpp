/*
 * Tests the link between location fields in a form and the app's location services, using a
 * scripted device in place of a real one. Permission, service switch and position are plain
 * members that a test sets before it calls. Answers come back in two ways, as the awaited result
 * and through a position callback, and the fixture records the latter. The map picker is tested
 * through the navigator: the test reads the arguments of the opened screen and pops it with a
 * result.
 */
#include "app/analytics/analytics_manager.h"
#include "app/app_field_location.h"
#include "app/location_services_manager/location_handler.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "platform/url_opener.h"

#include "support/await.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"
#include "support/recording_analytics.h"

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::awaitDone;

/// A device with a scripted permission, switch and position.
class ScriptedLocationService final : public LocationService
{
public:
    LocationPermission permission = LocationPermission::whileInUse;
    bool on = true;
    std::optional<DevicePosition> position = DevicePosition{48.8584, 2.2945};

    // Checking and requesting give the same scripted answer, so a test cannot see a permission
    // change between the two calls. The switch below works the same way.
    QCoro::Task<LocationPermission> checkPermission() override { co_return permission; }
    QCoro::Task<LocationPermission> requestPermission() override { co_return permission; }
    QCoro::Task<bool> isLocationServiceEnabled() override { co_return on; }
    QCoro::Task<bool> requestLocationService() override { co_return on; }
    QCoro::Task<DevicePosition> getCurrentPosition() override
    {
        // No position means that the reading throws, which is how the tests produce a failed fix.
        if (!position)
            throw LocationError("no fix");
        co_return *position;
    }
};

// The location services need an opener; this one refuses every address, so no test leaves the
// process.
class NoUrls final : public UrlOpener
{
public:
    bool open(const QUrl &) override { return false; }
};

// Members are built in the order they are declared. The location services take the recorder's
// manager, the device, the navigator and the toasts, and the object under test takes those
// services, so what is used must stay above what uses it.
class AppFieldLocationTest : public ::testing::Test
{
protected:
    AppFieldLocationTest()
    {
        analytics.configure({&recorder});
        // Gives the navigator a bottom entry, so the map screen opens on top of a form and popping
        // it has somewhere to return to.
        navigator.reset(QStringLiteral("form"));
    }

    /// What the position callback got, or none when it was not called.
    std::optional<std::pair<FieldPosition, bool>> heard;
    // Overwrites what was heard before, so a test that expects silence has to clear it first.
    FieldLocation::OnPosition hear()
    {
        return [this](FieldPosition position, bool permitted) { heard = std::make_pair(position, permitted); };
    }

    RecordingAnalytics recorder;
    AnalyticsManager analytics;
    ManualClock clock;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    NoUrls urls;
    ScriptedLocationService device;
    // The text lookup returns its second argument, the fallback, so no translations have to be
    // loaded.
    LocationServices services{analytics, device, navigator, toasts, urls,
                              [](const QString &, const QString &fallback) { return fallback; }};
    MemoryKeyValueStore store;
    SharedPreferenceWrapper preferences{store, clock, {}};
    AppFieldLocation location{services, preferences};
};

TEST_F(AppFieldLocationTest, ReadsTheStoredConfiguration)
{
    // With nothing stored the answer is an empty list, not a failure; the entry stored below must
    // then come back unchanged.
    const auto none = await(location.locationFields());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    const boost::json::object entry{{"latitudeFieldId", "customfield_1"}, {"isGpsEnabled", true}};
    ASSERT_TRUE(awaitDone(preferences.setLocationFields({entry})));
    const auto stored = await(location.locationFields());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 1);
    EXPECT_EQ(stored->front(), entry);
}

TEST_F(AppFieldLocationTest, PermissionAnswersCarryThePositionOnlyWhenGranted)
{
    struct Case
    {
        LocationPermission permission;
        bool heard;
    };
    for (const Case &c : {Case{LocationPermission::whileInUse, true}, Case{LocationPermission::always, true},
                          Case{LocationPermission::deniedForever, false}}) {
        SCOPED_TRACE(int(c.permission));
        // Cleared in each round, or the position from a granted case would still be there when
        // deniedForever is checked.
        heard.reset();
        device.permission = c.permission;
        ASSERT_TRUE(awaitDone(location.requestLocationPermission(hear())));
        ASSERT_EQ(heard.has_value(), c.heard);
        if (c.heard) {
            EXPECT_EQ(heard->first, (FieldPosition{48.8584, 2.2945}));
            EXPECT_TRUE(heard->second);
        }
    }
}

TEST_F(AppFieldLocationTest, AFailedReadingIsNoPositionNeverAnError)
{
    // The outer optional belongs to await and the inner one to the reading. value_or folds them
    // together, so a wait that gave nothing and a missing position would both fail this
    // comparison.
    EXPECT_EQ(await(location.currentPosition()).value_or(std::nullopt), (FieldPosition{48.8584, 2.2945}));
    // The result tells whether the service is on, while the callback's flag is about permission.
    // Turning the service on therefore delivers the position with false.
    EXPECT_EQ(await(location.requestLocationService(hear())), std::optional(true));
    ASSERT_TRUE(heard);
    EXPECT_FALSE(heard->second) << "a service answer grants nothing";

    device.position.reset();
    heard.reset();
    const auto none = await(location.currentPosition());
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());
    // The service is still on, so the answer stays true although no position can be read. Neither
    // this call nor the next may reach the callback, which the check after both confirms.
    EXPECT_EQ(await(location.requestLocationService(hear())), std::optional(true));
    EXPECT_TRUE(awaitDone(location.requestLocationPermission(hear())));
    EXPECT_FALSE(heard);

    device.on = false;
    EXPECT_EQ(await(location.requestLocationService(hear())), std::optional(false));
}

TEST_F(AppFieldLocationTest, TheMapPickerHandsBackThePointAfterDone)
{
    std::optional<FieldPosition> chosen;
    std::function<void(FieldPosition)> onChosen = [&chosen](FieldPosition point) { chosen = point; };
    // The first point places the camera and the second the marker, as the checks of 2.5 and 10
    // show. The map is already open before the task is awaited; the task then waits for the screen
    // to close.
    auto open = location.openLocation(FieldPosition{1.5, 2.5}, FieldPosition{10, 20}, onChosen);
    ASSERT_EQ(navigator.currentName(), LocationHandler::mapScreen);
    const QVariantMap arguments = navigator.entries().last().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("markerLatitude")).toDouble(), 10);
    EXPECT_EQ(arguments.value(QStringLiteral("cameraLongitude")).toDouble(), 2.5);
    // Stands in for the user pressing done. The popped latitude and longitude become the chosen
    // point, replacing both points given at the start.
    navigator.pop(QVariantMap{{QStringLiteral("latitude"), -33.8688}, {QStringLiteral("longitude"), 151.2093}});
    EXPECT_TRUE(awaitDone(std::move(open)));
    EXPECT_EQ(chosen, (FieldPosition{-33.8688, 151.2093}));
}

} // namespace
