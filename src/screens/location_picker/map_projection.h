#pragma once

#include "app/location_services_manager/location_model_object.h"

#include <QPointF>

/// Web Mercator, the projection of the tile servers: a position at a zoom
/// level as a point in the world's pixels (256 per tile, origin at the
/// north-west corner) and back.
namespace MapProjection {

inline constexpr int kTileSize = 256;
/// The latitude the square world ends at.
inline constexpr double kMaxLatitude = 85.0511287798066;

/// The width and height of the world at the zoom level.
double worldSize(int zoom);
QPointF toWorld(const LocationModelObject &position, int zoom);
LocationModelObject fromWorld(const QPointF &point, int zoom);

/// A map position: latitude clamped to -90..90, longitude wrapped into
/// -180 (included) .. 180 (excluded).
LocationModelObject normalise(double latitude, double longitude);

} // namespace MapProjection
