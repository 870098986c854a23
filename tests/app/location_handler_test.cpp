/*
 * Checks permission, reading, device map and map picker of the location handler, using the desktop
 * location service over a scripted position source. A test sets the source's answer or failure,
 * the reply to questions and the link schemes that open, then awaits the handler and looks at what
 * the helpers recorded. The permission lives in the location service, which the handlers of one
 * test share, so what one handler was granted or refused holds for the next. For the picker the
 * handler pushes the map screen and goes on once the test pops it.
 */
#include "app/analytics/analytics_manager.h"
#include "app/location_services_manager/location_handler.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "platform/desktop_location_service.h"
#include "platform/url_opener.h"

#include "support/await.h"
#include "support/manual_clock.h"
#include "support/recording_analytics.h"

#include <QGeoPositionInfoSource>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::await;
using testing_support::waitUntil;

/// A position source that answers each request later, as GeoClue does, with
/// the scripted position or failure.
class FakePositionSource final : public QGeoPositionInfoSource
{
public:
    FakePositionSource() : QGeoPositionInfoSource(nullptr) {}

    QGeoPositionInfo lastKnownPosition(bool = false) const override { return {}; }
    // Tests switch this between all methods and none, which is how the location service appears to
    // be on or off.
    PositioningMethods supportedPositioningMethods() const override { return methods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return failure; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override
    {
        // Counted when asked and not when answered, so a test can tell a reading that was never
        // requested from one that failed.
        ++requests;
        // Queued, so the signal comes after requestUpdate has returned and the event loop runs.
        // answer and failure are read at that later moment. With this as the context object, a
        // pending call is dropped if the source is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // An empty answer plays a failure. A position is sent with an invalid time stamp,
                // for which QGeoPositionInfo::isValid() is false, so the service has to accept a
                // reading that carries only a coordinate.
                if (answer)
                    Q_EMIT positionUpdated(
                        QGeoPositionInfo(QGeoCoordinate(answer->latitude, answer->longitude), QDateTime()));
                else
                    Q_EMIT errorOccurred(failure);
            },
            Qt::QueuedConnection);
    }

    PositioningMethods methods = AllPositioningMethods;
    std::optional<DevicePosition> answer = DevicePosition{48.8584, 2.2945};
    // Emitted only when answer is empty, although error() returns it at any time.
    Error failure = UpdateTimeoutError;
    int requests = 0;
};

/// What a reading failed with; empty when it gave a position.
QCoro::Task<QString> failureOf(QCoro::Task<DevicePosition> reading)
{
    // Only a LocationError becomes text; another kind of exception leaves this coroutine and is
    // not mistaken for an expected failure.
    try {
        // The task is a by-value parameter, so it stays alive in this coroutine's frame until the
        // reading has ended.
        co_await std::move(reading);
    } catch (const LocationError &error) {
        co_return QString::fromUtf8(error.what());
    }
    co_return QString();
}

/// Takes the schemes it is told to, and keeps what it was handed.
class SchemeOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        // Kept before the scheme is judged, so refused links count as well: with only https
        // accepted, the list holds the geo link and then the web link.
        tried << url;
        return accepted.contains(url.scheme());
    }

    QStringList accepted;
    QList<QUrl> tried;
};

class LocationHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        analytics.configure({&recorder});
        navigator.reset(QStringLiteral("form"));
        auto owned = std::make_unique<FakePositionSource>();
        // Keeps a plain pointer for scripting, since the service takes ownership below. It is
        // valid for as long as location is.
        source = owned.get();
        location = std::make_unique<DesktopLocationService>(
            [this](QString question) -> QCoro::Task<bool> {
                questions << question;
                // Runs while the question is open and before it is answered, like a user who
                // changes the system setting at that moment. What it changes is in place when the
                // service looks again.
                if (onAsk)
                    onAsk();
                const bool yes = answerYes;
                co_return yes;
            },
            DesktopLocationService::Questions{QStringLiteral("may we?"), QStringLiteral("switch on?")},
            std::move(owned));
    }

    // The callback may be left empty, for tests that call a single method and need no follow-up.
    LocationHandler handler(LocationHandler::OnPositionResolved onResolved = {})
    {
        return LocationHandler(
            LocationServices{analytics, *location, navigator, toasts, opener,
                             [](const QString &, const QString &fallback) { return fallback; }},
            std::move(onResolved));
    }

    /// Records what onPositionResolved got.
    LocationHandler::OnPositionResolved recordInto(std::optional<DevicePosition> &position,
                                                   std::optional<std::optional<LocationPermission>> &permission)
    {
        // The double optional tells three outcomes apart: outer empty means the callback never
        // ran, inner empty means it ran without a permission, and both set means it ran with one.
        // The lambda holds references, so the two variables must outlive the handler; tests
        // declare them first.
        return [&position, &permission](DevicePosition p, std::optional<LocationPermission> granted) {
            position = p;
            permission = granted;
        };
    }

    RecordingAnalytics recorder;
    AnalyticsManager analytics;
    ManualClock clock;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    SchemeOpener opener;
    FakePositionSource *source = nullptr;
    std::unique_ptr<DesktopLocationService> location;
    QStringList questions;
    bool answerYes = true;
    std::function<void()> onAsk;
};

TEST_F(LocationHandlerTest, AGrantedPermissionReadsThePositionOnceAndIsNotAskedAgain)
{
    std::optional<DevicePosition> position;
    std::optional<std::optional<LocationPermission>> permission;
    LocationHandler first = handler(recordInto(position, permission));
    // When the permission is yielded, the position has been read and the callback has run, so the
    // results can be checked without another wait.
    EXPECT_EQ(await(first.requestLocationPermission()), LocationPermission::whileInUse);
    EXPECT_EQ(questions, QStringList{QStringLiteral("may we?")});
    EXPECT_EQ(position, (DevicePosition{48.8584, 2.2945}));
    EXPECT_EQ(permission, std::optional(std::optional(LocationPermission::whileInUse)));

    // Granted while in use: no prompt, the callback again.
    position.reset();
    LocationHandler second = handler(recordInto(position, permission));
    EXPECT_EQ(await(second.requestLocationPermission()), LocationPermission::whileInUse);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(position);
    // One reading for each handler, although the question was asked once.
    EXPECT_EQ(source->requests, 2);
}

TEST_F(LocationHandlerTest, ARefusedPermissionIsYieldedAndReadsNothing)
{
    answerYes = false;
    std::optional<DevicePosition> position;
    std::optional<std::optional<LocationPermission>> permission;
    LocationHandler asking = handler(recordInto(position, permission));
    EXPECT_EQ(await(asking.requestLocationPermission()), LocationPermission::denied);
    EXPECT_EQ(questions.size(), 1);
    // A refusal does not run the callback, so the position stays empty and the source is left
    // alone.
    EXPECT_FALSE(position);
    EXPECT_EQ(source->requests, 0);

    // Denied for now: the next use asks again.
    EXPECT_EQ(await(asking.requestLocationPermission()), LocationPermission::denied);
    EXPECT_EQ(questions.size(), 2);
}

TEST_F(LocationHandlerTest, ARefusalOfTheLocationServiceIsDeniedForGoodAndNoLongerAsked)
{
    LocationHandler plain = handler();
    // A grant has to come first: the failure set up next must look like a permission taken away
    // and not like one never given.
    EXPECT_EQ(await(plain.requestLocationPermission()), LocationPermission::whileInUse);
    source->answer.reset();
    source->failure = QGeoPositionInfoSource::AccessError;
    // An access error during a reading does two things: it gets its own message, and it turns the
    // granted permission into deniedForever. The next handler is told so without a prompt, which
    // leaves the question count at the 1 of the first grant.
    EXPECT_EQ(await(failureOf(plain.getCurrentPosition())), QStringLiteral("the location permission was withdrawn"));

    std::optional<DevicePosition> position;
    std::optional<std::optional<LocationPermission>> permission;
    LocationHandler later = handler(recordInto(position, permission));
    EXPECT_EQ(await(later.requestLocationPermission()), LocationPermission::deniedForever);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(position);
}

TEST_F(LocationHandlerTest, AFailedReadingReachesTheCaller)
{
    // The scripted failure is still the default UpdateTimeoutError, which becomes this message. It
    // reaches the caller as an exception, not through the callback.
    source->answer.reset();
    LocationHandler plain = handler();
    EXPECT_EQ(await(failureOf(plain.getCurrentPosition())), QStringLiteral("no position in time"));
}

TEST_F(LocationHandlerTest, TheLocationServicePrompts)
{
    struct Case
    {
        const char *name;
        bool onAtFirst;
        bool answer;
        bool onAfterAnswer;
        bool expected;
        int questionsAsked;
    };
    // Agreement and state both count. In "agreed_but_still_off" the service is checked again after
    // the yes and is still off, so the result is false. In "refused" it comes on while the
    // question is open, yet the no decides. In "on" nothing is asked, so the scripted no is never
    // used.
    for (const Case &c : {Case{"on", true, false, false, true, 0}, Case{"switched_on", false, true, true, true, 1},
                          Case{"refused", false, false, true, false, 1},
                          Case{"agreed_but_still_off", false, true, false, false, 1}}) {
        SCOPED_TRACE(c.name);
        // The rows share one source and one question list, so the counts start again at zero for
        // each.
        questions.clear();
        source->requests = 0;
        source->methods = c.onAtFirst ? QGeoPositionInfoSource::AllPositioningMethods
                                      : QGeoPositionInfoSource::NoPositioningMethods;
        answerYes = c.answer;
        // c is copied because onAsk stays in the fixture after this row ends, when a reference to
        // c would dangle.
        onAsk = [this, c] {
            source->methods = c.onAfterAnswer ? QGeoPositionInfoSource::AllPositioningMethods
                                              : QGeoPositionInfoSource::NoPositioningMethods;
        };
        std::optional<DevicePosition> position;
        std::optional<std::optional<LocationPermission>> permission;
        LocationHandler asking = handler(recordInto(position, permission));
        EXPECT_EQ(await(asking.requestLocationService()), c.expected);
        EXPECT_EQ(questions.size(), c.questionsAsked);
        // The follow-up reads the position only when the service is on, with no permission.
        EXPECT_EQ(position.has_value(), c.expected);
        EXPECT_EQ(source->requests, c.expected ? 1 : 0);
        if (c.expected) {
            ASSERT_TRUE(permission);
            // The assertion above shows that the callback ran; this one looks at the inner
            // optional, which is empty because no permission was requested on this path.
            EXPECT_FALSE(*permission);
        }
    }
}

TEST(LocationLinks, HaveSixDecimalsAndKeepTheSign)
{
    // Padding is fixed at six places, so 2.2945 becomes 2.294500. The pair stands in the link
    // twice, as the place and again as the query.
    EXPECT_EQ(LocationHandler::geoLink(48.8584, 2.2945).toString(),
              QStringLiteral("geo:48.858400,2.294500?q=48.858400,2.294500"));
    EXPECT_EQ(LocationHandler::geoLink(-33.8688, -151.2093).toString(),
              QStringLiteral("geo:-33.868800,-151.209300?q=-33.868800,-151.209300"));
    EXPECT_EQ(LocationHandler::webLink(-33.8688, 151.2093).toString(),
              QStringLiteral("https://www.google.com/maps/search/?api=1&query=-33.868800,151.209300"));
    EXPECT_EQ(LocationHandler::sixDecimals(0), QStringLiteral("0.000000"));
}

TEST_F(LocationHandlerTest, TheDeviceMapTakesTheGeoLinkThenTheWebLinkAndSendsNoPosition)
{
    struct Case
    {
        const char *name;
        QStringList accepted;
        int tried;
        const char *event;
        bool toast;
    };
    // The geo link goes first and ends the attempt if it is taken, which makes one try. With only
    // https accepted it is refused and the web link makes two. "none" also stops at two, and then
    // comes the error event with the toast.
    for (const Case &c : {Case{"geo", {QStringLiteral("geo")}, 1, "trelliq_open_device_map_details_screen", false},
                          Case{"web", {QStringLiteral("https")}, 2, "trelliq_open_device_map_details_screen", false},
                          Case{"none", {}, 2, "trelliq_open_device_map_details_screen_error", true}}) {
        SCOPED_TRACE(c.name);
        opener.accepted = c.accepted;
        opener.tried.clear();
        recorder.events.clear();
        // The toast, the events and the tried links outlive a row, so they are cleared; a message
        // left from an earlier row would otherwise count for this one.
        toasts.hide();
        LocationHandler plain = handler();
        EXPECT_TRUE(testing_support::awaitDone(plain.openNativeMap(48.8584, 2.2945)));
        ASSERT_EQ(opener.tried.size(), c.tried);
        EXPECT_EQ(opener.tried.first().scheme(), QStringLiteral("geo"));
        ASSERT_EQ(recorder.events.size(), 1);
        EXPECT_EQ(recorder.events.first().first, QString::fromLatin1(c.event));
        // Only what the events carry themselves: no latitude, no longitude.
        EXPECT_FALSE(recorder.events.first().second.contains(QStringLiteral("latitude")));
        EXPECT_FALSE(recorder.events.first().second.contains(QStringLiteral("longitude")));
        EXPECT_EQ(toasts.isVisible(), c.toast);
        if (c.toast) {
            EXPECT_EQ(toasts.text(),
                      QStringLiteral("Could not open Google Maps, please install the app or use a browser."));
        }
    }
}

TEST_F(LocationHandlerTest, TheMapPickerHandsBackTheMarkerAfterDoneOnly)
{
    std::optional<LocationModelObject> chosen;
    LocationHandler picking = handler();
    // Runs at once up to the push of the map screen and waits there for its result. That is why
    // the screen can be checked before the task is awaited, and why the pop has to come before
    // awaitDone.
    auto open = picking.openLocation(DevicePosition{1.5, 2.5}, [&](LocationModelObject marker) { chosen = marker; },
                                     48.8584, 2.2945);
    ASSERT_EQ(navigator.currentName(), LocationHandler::mapScreen);
    const QVariantMap arguments = navigator.entries().last().arguments;
    // The marker comes from the last two arguments and the camera from the device position. The
    // four numbers differ, so a swapped pair would show up here.
    EXPECT_EQ(arguments.value(QStringLiteral("markerLatitude")).toDouble(), 48.8584);
    EXPECT_EQ(arguments.value(QStringLiteral("markerLongitude")).toDouble(), 2.2945);
    EXPECT_EQ(arguments.value(QStringLiteral("cameraLatitude")).toDouble(), 1.5);
    EXPECT_EQ(arguments.value(QStringLiteral("cameraLongitude")).toDouble(), 2.5);
    // Popping with both keys is what Done does; the two values become the marker passed to the
    // callback.
    navigator.pop(QVariantMap{{QStringLiteral("latitude"), 10.0}, {QStringLiteral("longitude"), -20.0}});
    EXPECT_TRUE(testing_support::awaitDone(std::move(open)));
    EXPECT_EQ(chosen, (LocationModelObject{10.0, -20.0}));
    EXPECT_EQ(recorder.names(), (QStringList{QStringLiteral("trelliq_open_application_map"),
                                             QStringLiteral("trelliq_add_marker_location_from_app_map")}));
    for (const auto &event : recorder.events)
        EXPECT_TRUE(event.second.isEmpty()) << event.first.toStdString();

    // Back without Done: only the opening is logged; an absent device
    // position centres the map on 0, 0.
    chosen.reset();
    // Without this, names() would still hold the two events of the first round.
    recorder.events.clear();
    auto back = picking.openLocation(std::nullopt, [&](LocationModelObject marker) { chosen = marker; }, 5, 6);
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("cameraLatitude")).toDouble(), 0.0);
    EXPECT_EQ(navigator.entries().last().arguments.value(QStringLiteral("cameraLongitude")).toDouble(), 0.0);
    // Popping without a result is going back: openLocation finds no coordinates, skips the
    // callback and still completes, so the awaited task does not hang.
    navigator.pop();
    EXPECT_TRUE(testing_support::awaitDone(std::move(back)));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(recorder.names(), QStringList{QStringLiteral("trelliq_open_application_map")});
}

} // namespace
