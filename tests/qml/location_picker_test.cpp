/*
 * Works the map picker through a LocationHandler in the real root view and checks the position it
 * hands back, how the map moves and zooms, and which tile kind is stored. A local server answers
 * tile requests with one flat colour per kind, so both the requested paths and the drawn pixels
 * tell which tiles are in use. Opening the picker gives a pending task that ends when its screen
 * is left, and tests wait for it before they finish. The last tests need no window: they check
 * kind names, the projection's arithmetic and tile addresses.
 */
#include "qml/app_scope.h"
#include "qml/loaded_view.h"
#include "qml/scene_text.h"

#include "app/location_services_manager/location_handler.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/location_picker/location_picker.h"
#include "screens/location_picker/map_projection.h"
#include "screens/location_picker/tile_map.h"
#include "screens/location_picker/tile_templates.h"
#include "support/await.h"
#include "support/fake_jira/foreign_host.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// The map picker in the real root view, its tiles from a tile server on
// loopback: no request leaves the machine.
namespace {

using testing_support::await;
using testing_support::waitUntil;

// One flat colour makes every pixel of a tile tell its kind, and PNG is lossless, so the drawn
// colour can be compared exactly.
QByteArray pngTile(QColor color)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image is written through the device, which must be open for writing; the bytes land in
    // the array the buffer wraps.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Starts on the home screen with no map open; each test opens its own.
class LocationPickerView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One route answers every path, and the path's first part decides the colour: /terrain/
        // gets green, the rest pale blue.
        tiles.server().route("GET", QStringLiteral("/*"), [](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
            const bool terrain = request.path.startsWith(QStringLiteral("/terrain/"));
            return fake_jira::FakeResponse{200,
                                           {{"Content-Type", "image/png"}},
                                           pngTile(terrain ? QColor(120, 160, 90) : QColor(200, 210, 230))};
        });
        ASSERT_TRUE(tiles.start());
        const QString base = tiles.baseUrl().toString();
        // The scope is built only now because its templates need the server's address, known once
        // the server has started. That is why it is an optional.
        scope.emplace(QStringLiteral("Trelliq"),
                      TileTemplates{base + QStringLiteral("/normal/{z}/{x}/{y}.png"),
                                    base + QStringLiteral("/terrain/{z}/{x}/{y}.png"), QString()});
        scope->app->navigator().reset(QStringLiteral("home"));
        scope->attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
    }

    // Searches the tree as it is now and gives null while the item isn't there, which lets
    // waitUntil poll on it.
    QQuickItem *item(const QString &name) const { return findItem(view->window()->contentItem(), name); }

    // `local` is in the target's own coordinates and is turned into window coordinates, rounded to
    // whole pixels.
    void click(QQuickItem *target, QPointF local)
    {
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, target->mapToScene(local).toPoint());
    }

    /// The paths the tile server was asked for.
    QStringList tilePaths() const
    {
        QStringList paths;
        for (const auto &request : tiles.requests())
            paths << request.path;
        return paths;
    }

    // Each call makes a new handler over the scope's shared services, so what one picker stores is
    // there for the next.
    LocationHandler handler()
    {
        return LocationHandler(*scope->services.get<LocationServices>());
    }

    // Members go in reverse order: the view, the engine, the scope, and last the server that the
    // scope's tile templates point to.
    fake_jira::ForeignHost tiles;
    std::optional<AppScope> scope;
    QQmlEngine engine;
    std::optional<LoadedView> view;
};

TEST_F(LocationPickerView, ATapMovesTheMarkerAndDoneHandsItBack)
{
    // Declared before the task, as the callback writes to it by reference and may run until the
    // task is done.
    std::optional<LocationModelObject> chosen;
    LocationHandler picking = handler();
    auto open = picking.openLocation(DevicePosition{48.8584, 2.2945},
                                     [&](LocationModelObject marker) { chosen = marker; }, 48.8584, 2.2945);
    // The map screen is made over the event loop after the call, so its item is polled for.
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("tileMap")) != nullptr; }));
    auto *map = qobject_cast<TileMap *>(item(QStringLiteral("tileMap")));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->zoom(), 16);
    EXPECT_DOUBLE_EQ(map->markerLatitude(), 48.8584);

    // The visible tiles come from the tile server, with no credential: the
    // one under the centre among them (asked in any order with the others).
    const QPointF tile = MapProjection::toWorld({48.8584, 2.2945}, 16) / MapProjection::kTileSize;
    // World pixels divided by the tile size give the tile, its fraction cut off. For the x:
    // (2.2945 + 180) / 360 of the 65536 tiles across at zoom 16 is about 33185.7, so the tile is
    // 33185.
    const QString centre = QStringLiteral("/normal/16/%1/%2.png").arg(int(tile.x())).arg(int(tile.y()));
    EXPECT_TRUE(waitUntil([&] { return tilePaths().contains(centre); }))
        << tilePaths().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(tiles.credentialedRequests().isEmpty());
    // The tiles are drawn once they come, and the marker over them with its dot.
    const auto pixel = [&](QPointF at) {
        return view->window()->grabWindow().pixelColor(map->mapToScene(at).toPoint());
    };
    // Near the bottom left, well away from the marker in the middle, so only a tile can give this
    // colour.
    const QPointF corner(10, map->height() - 10);
    EXPECT_TRUE(waitUntil([&] { return pixel(corner) == QColor(200, 210, 230); })) << pixel(corner).name().toStdString();
    const QPointF pin = map->pointOf(48.8584, 2.2945);
    // pointOf gives the marker's tip, and the marker stands above it: the dot is 27 pixels up, and
    // a spot 7 to the left and 20 up lies in the body.
    EXPECT_EQ(pixel(pin + QPointF(0, -27)), QColor(0x8b, 0x1a, 0x10)) << "the marker's dot";
    EXPECT_EQ(pixel(pin + QPointF(-7, -20)), QColor(0xea, 0x43, 0x35)) << "the marker's body";

    // A tap puts the marker under the pointer.
    const QPointF tapped(map->width() / 2 + 60, map->height() / 2 - 90);
    click(map, tapped);
    ASSERT_TRUE(waitUntil([&] { return map->markerLatitude() != 48.8584; }));
    // The new position is projected back to the screen. One pixel of difference is allowed because
    // the click was rounded to whole pixels.
    const QPointF marker = map->pointOf(map->markerLatitude(), map->markerLongitude());
    EXPECT_NEAR(marker.x(), tapped.x(), 1.0);
    EXPECT_NEAR(marker.y(), tapped.y(), 1.0);
    EXPECT_GT(map->markerLatitude(), 48.8584);
    EXPECT_GT(map->markerLongitude(), 2.2945);

    // Copied before Done is clicked, since the map may be gone once its screen has closed.
    const LocationModelObject shown{map->markerLatitude(), map->markerLongitude()};
    QQuickItem *done = item(QStringLiteral("doneButton"));
    ASSERT_NE(done, nullptr);
    click(done, QPointF(done->width() / 2, done->height() / 2));
    ASSERT_TRUE(testing_support::awaitDone(std::move(open)));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, shown);
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
}

// Leaving by the back button must still end the task, but without calling the callback. This also
// opens the picker without a device position.
TEST_F(LocationPickerView, BackWithoutDoneHandsBackNothing)
{
    bool chosen = false;
    LocationHandler picking = handler();
    auto open = picking.openLocation(std::nullopt, [&](LocationModelObject) { chosen = true; }, 10, 20);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("backButton")) != nullptr; }));
    QQuickItem *back = item(QStringLiteral("backButton"));
    click(back, QPointF(back->width() / 2, back->height() / 2));
    ASSERT_TRUE(testing_support::awaitDone(std::move(open)));
    EXPECT_FALSE(chosen);
}

TEST_F(LocationPickerView, DragAndWheelMoveAndZoomTheMap)
{
    LocationHandler picking = handler();
    auto open = picking.openLocation(DevicePosition{0, 0}, {}, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("tileMap")) != nullptr; }));
    auto *map = qobject_cast<TileMap *>(item(QStringLiteral("tileMap")));
    ASSERT_NE(map, nullptr);

    // Dragging to the left brings the east into view; a second drag moves it as far again.
    const QPoint from = map->mapToScene(QPointF(map->width() / 2, map->height() / 2)).toPoint();
    // The pointer goes 100 pixels left in ten steps. The delay of 1000 ms before the press keeps
    // the second drag's press from being taken with the first as a double click.
    const auto dragLeft = [&] {
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from - QPoint(step * 10, 0));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from - QPoint(100, 0));
    };
    dragLeft();
    const double first = map->centerLongitude();
    EXPECT_GT(first, 0);
    EXPECT_DOUBLE_EQ(map->markerLongitude(), 0); // a drag is no tap
    dragLeft();
    // The drags are compared with each other, not with a fixed number: at zoom 16 the world is 256
    // * 65536 pixels wide, so 100 pixels are only about 0.002 degrees. A tenth of the first drag
    // is allowed either way.
    EXPECT_NEAR(map->centerLongitude(), 2 * first, first / 10) << "each drag starts where the finger lands";

    // The wheel zooms in and out at the pointer.
    const auto wheel = [&](int delta) {
        // Angle deltas count eighths of a degree, so 120 is one notch of a common wheel. sendEvent
        // delivers at once, and the zoom can be read without waiting: 16 to 17, then two notches
        // back to 15.
        QWheelEvent event(QPointF(from), view->window()->mapToGlobal(QPointF(from)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->window(), &event);
    };
    wheel(120);
    EXPECT_EQ(map->zoom(), 17);
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(map->zoom(), 15);

    // The "+" and "−" buttons zoom by one step, the done button reads as the picker says.
    const QString scene = testing_support::sceneText(*view->window());
    EXPECT_TRUE(scene.contains(u"\"+\"") && scene.contains(u"\"\u2212\"")) << scene.toStdString();
    EXPECT_TRUE(scene.contains(u"\"Choose Location\"")) << "the title";
    QQuickItem *done = item(QStringLiteral("doneButton"));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->property("text").toString(), QStringLiteral("Done"));
    // Held in a std::function so that the lambda can call itself by name.
    const std::function<QQuickItem *(QQuickItem *, const QString &)> button = [&](QQuickItem *under, const QString &label) {
        // The class is matched by name at run time, which needs no private Qt header. Hidden
        // buttons are passed over, as a click would not reach them.
        if (under->inherits("QQuickAbstractButton") && under->isVisible() && under->property("text").toString() == label)
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = button(child, label))
                return found;
        // The cast keeps the returned types alike: a bare nullptr would break the deduction of the
        // lambda's return type.
        return static_cast<QQuickItem *>(nullptr);
    };
    QQuickItem *plus = button(view->window()->contentItem(), QStringLiteral("+"));
    QQuickItem *minus = button(view->window()->contentItem(), QStringLiteral("\u2212"));
    ASSERT_TRUE(plus && minus);
    click(plus, QPointF(plus->width() / 2, plus->height() / 2));
    EXPECT_TRUE(waitUntil([&] { return map->zoom() == 16; }));
    click(minus, QPointF(minus->width() / 2, minus->height() / 2));
    EXPECT_TRUE(waitUntil([&] { return map->zoom() == 15; }));

    // A zoom far beyond the range stops at the limit.
    map->zoomAt(100, 0, 0);
    EXPECT_EQ(map->zoom(), TileMap::kMaxZoom);
    // Leaving the screen ends the pending task, which is then waited for while the handler still
    // lives.
    scope->app->navigator().pop();
    EXPECT_TRUE(testing_support::awaitDone(std::move(open)));
}

TEST_F(LocationPickerView, TheChosenKindIsStoredAndShownNextTime)
{
    // Looks the picker up through the current screen each time, so after reopening it finds the
    // new screen's picker and not the old one.
    const auto picker = [&]() -> LocationPicker * {
        QQuickItem *screen = item(QStringLiteral("tileMapScreen"));
        return screen ? screen->findChild<LocationPicker *>() : nullptr;
    };
    const auto openPicker = [&] {
        LocationHandler picking = handler();
        auto open = picking.openLocation(DevicePosition{48.8584, 2.2945}, {}, 48.8584, 2.2945);
        // Waits until the picker exists and has no work running, so that the kind read next has
        // settled. An ASSERT can't stand here because it returns nothing, while the lambda returns
        // the task; callers check for null afterwards.
        EXPECT_TRUE(waitUntil([&] { return picker() && picker()->runningCount() == 0; }));
        return open;
    };
    auto open = openPicker();
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->kindName(), QStringLiteral("Normal"));

    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("mapKindButton")) != nullptr; }));
    QQuickItem *kinds = item(QStringLiteral("mapKindButton"));
    EXPECT_TRUE(testing_support::sceneText(*kinds).contains(u"\"\u2637\"")) << "the button's glyph";
    click(kinds, QPointF(20, 20));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("mapKind3")) != nullptr; }));
    // A phone's rows are in the smaller type.
    EXPECT_EQ(item(QStringLiteral("mapKind3"))->property("font").value<QFont>().pixelSize(), 14);
    EXPECT_TRUE(item(QStringLiteral("mapKind3"))->property("text").toString().endsWith(u"  Terrain"));
    EXPECT_EQ(item(QStringLiteral("backButton"))->property("text").toString(), QStringLiteral("\u2190"));
    // No satellite key in this build: the satellite row is not offered.
    EXPECT_EQ(item(QStringLiteral("mapKind4")), nullptr);
    QQuickItem *terrain = item(QStringLiteral("mapKind3"));
    click(terrain, QPointF(terrain->width() / 2, terrain->height() / 2));
    // The sheet has closed by the time the kind changes, so the map screen must be the current one
    // again.
    ASSERT_TRUE(waitUntil([&] { return picker()->kindName() == QStringLiteral("Terrain"); }));
    EXPECT_EQ(scope->app->navigator().currentName(), LocationHandler::mapScreen);
    EXPECT_EQ(await(scope->app->preferences().getMapType()), stored::MapKind::terrain);
    // The map must also ask for the new kind's tiles, not just name it.
    ASSERT_TRUE(waitUntil([&] {
        return tilePaths().filter(QStringLiteral("/terrain/")).size() > 0;
    }));
    scope->app->navigator().pop();
    EXPECT_TRUE(testing_support::awaitDone(std::move(open)));

    // The next map screen starts on the stored kind.
    auto reopened = openPicker();
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->kindName(), QStringLiteral("Terrain"));
    scope->app->navigator().pop();
    EXPECT_TRUE(testing_support::awaitDone(std::move(reopened)));
}

// Needs no map screen: a picker built directly from the services opens its sheet on the scope's
// navigator.
TEST_F(LocationPickerView, AKindChosenAfterTheMapHasGoneChangesNothing)
{
    Navigator &navigator = scope->app->navigator();
    auto picker = std::make_unique<LocationPicker>(*scope->services.get<LocationPickerServices>());
    picker->openKinds();
    ASSERT_EQ(navigator.currentName(), LocationPicker::kindSheet);
    // The one running task is the picker waiting for the sheet's answer.
    EXPECT_EQ(picker->runningCount(), 1);
    // The map's controller goes while its sheet is open; the sheet's answer comes after.
    picker.reset();
    // The pop carries the answer that would choose terrain. With the picker gone nothing may store
    // it, so the preference must still differ from terrain.
    ASSERT_TRUE(navigator.pop(int(stored::MapKind::terrain)));
    EXPECT_NE(await(scope->app->preferences().getMapType()), stored::MapKind::terrain);
}

// A stored number and the tile name expected for it.
struct KindCase
{
    qint64 stored;
    const char *name;
};

class StoredKind : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(StoredKind, NamesTheTiles)
{
    EXPECT_EQ(LocationPicker::kindNameOf(GetParam().stored), QString::fromLatin1(GetParam().name));
}

// Among these numbers only 1 and 4 have a name of their own; 0, 2 and 3 all read as Terrain.
INSTANTIATE_TEST_SUITE_P(Indices, StoredKind,
                         ::testing::Values(KindCase{0, "Terrain"}, KindCase{1, "Normal"}, KindCase{2, "Terrain"},
                                           KindCase{3, "Terrain"}, KindCase{4, "Satellite"}));

// A position as given, then as it must come out.
struct NormaliseCase
{
    double latitude, longitude, expectedLatitude, expectedLongitude;
};

class Normalise : public ::testing::TestWithParam<NormaliseCase>
{
};

TEST_P(Normalise, ClampsTheLatitudeAndWrapsTheLongitude)
{
    const auto [lat, lon, expectedLat, expectedLon] = GetParam();
    const LocationModelObject position = MapProjection::normalise(lat, lon);
    EXPECT_DOUBLE_EQ(position.latitude, expectedLat);
    EXPECT_DOUBLE_EQ(position.longitude, expectedLon);
}

// Latitudes stop at 90 either way, while longitudes wrap by 360: 190 becomes -170 and -190 becomes
// 170. The range includes -180 but not 180, which turns into -180, so the same meridian has one
// value. A position already in range is unchanged.
INSTANTIATE_TEST_SUITE_P(Positions, Normalise,
                         ::testing::Values(NormaliseCase{95, 190, 90, -170}, NormaliseCase{-95, -190, -90, 170},
                                           NormaliseCase{10, 180, 10, -180}, NormaliseCase{10, -180, 10, -180},
                                           NormaliseCase{48.8584, 2.2945, 48.8584, 2.2945}));

// The standard tiles: satellite ones only with a key, which goes into the address encoded.
TEST(TileTemplatesTest, SatelliteTilesOnlyWithAKey)
{
    const TileTemplates without = TileTemplates::standard(QString());
    EXPECT_TRUE(without.satellite.isEmpty());
    EXPECT_TRUE(without.normal.contains(u"openstreetmap.org/{z}/{x}/{y}.png"));
    EXPECT_FALSE(without.terrain.isEmpty());
    // The space and the ampersand must be encoded: a bare ampersand would end the key and start
    // another query parameter.
    EXPECT_TRUE(TileTemplates::standard(QStringLiteral("a b&c")).satellite.endsWith(u"&key=a%20b%26c"));
}

// Projects positions both north and south of the equator to world pixels and back. At zoom 1 the
// world is two tiles of 256 pixels across, so its middle is at 256, 256.
TEST(MapProjectionTest, GoesThereAndBack)
{
    for (const LocationModelObject position : {LocationModelObject{48.8584, 2.2945}, LocationModelObject{-33.8688, 151.2093},
                                               LocationModelObject{0, 0}}) {
        const LocationModelObject back = MapProjection::fromWorld(MapProjection::toWorld(position, 16), 16);
        EXPECT_NEAR(back.latitude, position.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, position.longitude, 1e-9);
    }
    // The world's centre is 0, 0; its north-west corner the edge of the square world.
    EXPECT_EQ(MapProjection::toWorld({0, 0}, 1), QPointF(256, 256));
    // The top edge is at the projection's highest latitude, not at 90, where Mercator has no
    // finite value. The small tolerance takes up floating-point rounding.
    EXPECT_NEAR(MapProjection::toWorld({MapProjection::kMaxLatitude, -180}, 3).y(), 0, 1e-6);
    // The arguments are x, y and zoom, but the template puts zoom first: 4, 5, 6 gives /6/4/5. The
    // {s} placeholder becomes the host letter a.
    EXPECT_EQ(TileTemplates::tileUrl(QStringLiteral("https://{s}.t.example/{z}/{x}/{y}.png"), 4, 5, 6),
              QStringLiteral("https://a.t.example/6/4/5.png"));
}

} // namespace
