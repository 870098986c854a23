/*
 * Paints the visible tiles and the marker from a centre, a zoom and the item's size. Setters and
 * gestures change that state and emit viewChanged or markerChanged, and both signals schedule a
 * repaint. Painting also asks the tile source for its images, which starts the missing downloads;
 * each tileReady then repaints with what has come. Screen positions are world pixels minus
 * topLeft, so drawing, taps and zooming share one origin.
 */
#include "screens/location_picker/tile_map.h"

#include "screens/location_picker/map_projection.h"
#include "screens/location_picker/tile_source.h"
#include "screens/location_picker/tile_templates.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

TileMap::TileMap(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &TileMap::viewChanged, this, [this] { update(); });
    connect(this, &TileMap::markerChanged, this, [this] { update(); });
}

void TileMap::setCenter(double latitude, double longitude)
{
    // Normalised before comparing, so that a longitude of 190 equals a stored -170 and emits no
    // signal.
    const LocationModelObject position = MapProjection::normalise(latitude, longitude);
    if (position.latitude == m_centerLatitude && position.longitude == m_centerLongitude)
        return;
    m_centerLatitude = position.latitude;
    m_centerLongitude = position.longitude;
    Q_EMIT viewChanged();
}

void TileMap::setCenterLatitude(double latitude)
{
    setCenter(latitude, m_centerLongitude);
}

void TileMap::setCenterLongitude(double longitude)
{
    setCenter(m_centerLatitude, longitude);
}

// Keeps the centre in place, unlike zoomAt, which keeps the point under the pointer.
void TileMap::setZoom(int zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    Q_EMIT viewChanged();
}

void TileMap::setMarkerLatitude(double latitude)
{
    // Only the latitude is used here; the 0 fills the other argument.
    latitude = MapProjection::normalise(latitude, 0).latitude;
    if (latitude == m_markerLatitude)
        return;
    m_markerLatitude = latitude;
    Q_EMIT markerChanged();
}

void TileMap::setMarkerLongitude(double longitude)
{
    longitude = MapProjection::normalise(0, longitude).longitude;
    if (longitude == m_markerLongitude)
        return;
    m_markerLongitude = longitude;
    Q_EMIT markerChanged();
}

void TileMap::setUrlTemplate(const QString &urlTemplate)
{
    if (urlTemplate == m_urlTemplate)
        return;
    m_urlTemplate = urlTemplate;
    Q_EMIT viewChanged();
}

void TileMap::setTileSource(TileSource *tiles)
{
    if (tiles == m_tiles)
        return;
    // The old source may live on, and its tiles must no longer repaint this map.
    if (m_tiles)
        disconnect(m_tiles, nullptr, this, nullptr);
    m_tiles = tiles;
    if (m_tiles)
        connect(m_tiles, &TileSource::tileReady, this, [this] { update(); });
    Q_EMIT viewChanged();
}

// The world pixel at the item's top left corner. It can be negative or lie beyond the world when
// the item reaches over an edge.
QPointF TileMap::topLeft() const
{
    return MapProjection::toWorld({m_centerLatitude, m_centerLongitude}, m_zoom) - QPointF(width() / 2, height() / 2);
}

void TileMap::panBy(double dx, double dy)
{
    // The centre moves against the drag: pulling the map 10 pixels right takes a centre at x 1000
    // to 990. fromWorld wraps the longitude when the drag crosses the date line.
    const QPointF center = MapProjection::toWorld({m_centerLatitude, m_centerLongitude}, m_zoom) - QPointF(dx, dy);
    const LocationModelObject position = MapProjection::fromWorld(center, m_zoom);
    setCenter(position.latitude, position.longitude);
}

void TileMap::zoomAt(int steps, double x, double y)
{
    // At the zoom limits this stops before the centre is touched, so further wheel turns do not
    // shift the map.
    const int zoom = std::clamp(m_zoom + steps, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    // The point under the pointer stays where it is.
    const LocationModelObject anchor = MapProjection::fromWorld(topLeft() + QPointF(x, y), m_zoom);
    const QPointF anchorAfter = MapProjection::toWorld(anchor, zoom);
    // With a 400 pixel wide item centred on world x 1000 and the pointer at 300, the anchor is
    // 1100. One step in doubles it to 2200, and the new centre is 2200 - 300 + 200 = 2100.
    const QPointF centerAfter = anchorAfter - QPointF(x, y) + QPointF(width() / 2, height() / 2);
    const LocationModelObject center = MapProjection::fromWorld(centerAfter, zoom);
    // The fields are set directly, not through the setters, so that zoom and centre change
    // together under one signal and no listener sees the new zoom with the old centre.
    m_zoom = zoom;
    m_centerLatitude = center.latitude;
    m_centerLongitude = center.longitude;
    Q_EMIT viewChanged();
}

void TileMap::tapAt(double x, double y)
{
    const LocationModelObject position = MapProjection::fromWorld(topLeft() + QPointF(x, y), m_zoom);
    // Both coordinates are set before the signal, so listeners never see half a move.
    m_markerLatitude = position.latitude;
    m_markerLongitude = position.longitude;
    Q_EMIT markerChanged();
}

QPointF TileMap::pointOf(double latitude, double longitude) const
{
    return MapProjection::toWorld({latitude, longitude}, m_zoom) - topLeft();
}

void TileMap::paint(QPainter *painter)
{
    const QPointF origin = topLeft();
    // Tiles along one side of the world: 4 at zoom 2. The zoom limits keep the shift well inside
    // an int.
    const int tiles = 1 << m_zoom;
    const int size = MapProjection::kTileSize;
    // floor, not a plain cast, since an origin left of the world is negative: -0.3 has to give
    // column -1, not 0.
    const int firstColumn = int(std::floor(origin.x() / size));
    const int lastColumn = int(std::floor((origin.x() + width()) / size));
    // Rows stop at the world's top and bottom, where there are no more tiles; columns run on and
    // are wrapped below.
    const int firstRow = std::max(0, int(std::floor(origin.y() / size)));
    const int lastRow = std::min(tiles - 1, int(std::floor((origin.y() + height()) / size)));
    painter->fillRect(boundingRect(), QColor(0xe8, 0xe4, 0xdc));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // % keeps the sign in C++, so the sum brings it back into range: at zoom 2, column -1
            // becomes 3. Only the address uses the wrapped x; drawing keeps the unwrapped column.
            const int x = ((column % tiles) + tiles) % tiles;
            // The image belongs to the source's cache and may be evicted by a later insert, so it
            // is drawn at once and not kept.
            const QImage *image =
                m_tiles && !m_urlTemplate.isEmpty() ? m_tiles->image(TileTemplates::tileUrl(m_urlTemplate, x, row, m_zoom))
                                                    : nullptr;
            if (image)
                painter->drawImage(QRectF(column * size - origin.x(), row * size - origin.y(), size, size), *image);
        }
    }
    // The marker: a pin whose tip is the position.
    const QPointF tip = pointOf(m_markerLatitude, m_markerLongitude);
    QPainterPath pin;
    // Two mirrored curves run from the tip to a point 38 pixels above it and back, which closes
    // the outline.
    pin.moveTo(tip);
    pin.cubicTo(tip + QPointF(-14, -18), tip + QPointF(-14, -38), tip + QPointF(0, -38));
    pin.cubicTo(tip + QPointF(14, -38), tip + QPointF(14, -18), tip);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0x8b, 0x1a, 0x10), 1.5));
    painter->setBrush(QColor(0xea, 0x43, 0x35));
    painter->drawPath(pin);
    painter->setBrush(QColor(0x8b, 0x1a, 0x10));
    painter->drawEllipse(tip + QPointF(0, -27), 4.5, 4.5);
}
