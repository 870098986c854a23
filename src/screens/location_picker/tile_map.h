#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "screens/location_picker/tile_source.h"

/// A slippy map drawn from tiles, with the one marker (anchored at its
/// bottom centre). The view turns drags, wheel turns and taps into panBy,
/// zoomAt and tapAt; a tap moves the marker.
class TileMap : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double centerLatitude READ centerLatitude WRITE setCenterLatitude NOTIFY viewChanged)
    Q_PROPERTY(double centerLongitude READ centerLongitude WRITE setCenterLongitude NOTIFY viewChanged)
    Q_PROPERTY(int zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(double markerLatitude READ markerLatitude WRITE setMarkerLatitude NOTIFY markerChanged)
    Q_PROPERTY(double markerLongitude READ markerLongitude WRITE setMarkerLongitude NOTIFY markerChanged)
    Q_PROPERTY(QString urlTemplate READ urlTemplate WRITE setUrlTemplate NOTIFY viewChanged)
    Q_PROPERTY(TileSource *tileSource READ tileSource WRITE setTileSource NOTIFY viewChanged)
public:
    static constexpr int kMinZoom = 2;
    static constexpr int kMaxZoom = 19;

    explicit TileMap(QQuickItem *parent = nullptr);

    double centerLatitude() const { return m_centerLatitude; }
    void setCenterLatitude(double latitude);
    double centerLongitude() const { return m_centerLongitude; }
    void setCenterLongitude(double longitude);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    double markerLatitude() const { return m_markerLatitude; }
    void setMarkerLatitude(double latitude);
    double markerLongitude() const { return m_markerLongitude; }
    void setMarkerLongitude(double longitude);
    QString urlTemplate() const { return m_urlTemplate; }
    void setUrlTemplate(const QString &urlTemplate);
    TileSource *tileSource() const { return m_tiles; }
    void setTileSource(TileSource *tiles);

    /// Moves the map with the pointer by (dx, dy) pixels.
    Q_INVOKABLE void panBy(double dx, double dy);
    /// Zooms in (positive steps) or out, keeping the point under (x, y).
    Q_INVOKABLE void zoomAt(int steps, double x, double y);
    /// Moves the marker to the position under (x, y).
    Q_INVOKABLE void tapAt(double x, double y);
    /// Where a position is on the item, in pixels.
    Q_INVOKABLE QPointF pointOf(double latitude, double longitude) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void viewChanged();
    void markerChanged();

private:
    QPointF topLeft() const;
    void setCenter(double latitude, double longitude);

    double m_centerLatitude = 0;
    double m_centerLongitude = 0;
    int m_zoom = 16;
    double m_markerLatitude = 0;
    double m_markerLongitude = 0;
    QString m_urlTemplate;
    QPointer<TileSource> m_tiles;
};
