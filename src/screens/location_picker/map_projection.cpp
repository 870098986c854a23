/*
 * Converts between degrees and world pixels, where each zoom level doubles the world's side.
 * toWorld does not wrap longitudes, while fromWorld passes its result through normalise.
 */
#include "screens/location_picker/map_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MapProjection {

// Zoom 2 gives 256 * 4 = 1024 pixels.
double worldSize(int zoom)
{
    return kTileSize * std::ldexp(1.0, zoom);
}

QPointF toWorld(const LocationModelObject &position, int zoom)
{
    const double size = worldSize(zoom);
    // At the poles the projection runs off to infinity; the clamp keeps y between 0 and the
    // world's size.
    const double latitude = std::clamp(position.latitude, -kMaxLatitude, kMaxLatitude) * std::numbers::pi / 180;
    const double x = (position.longitude + 180) / 360 * size;
    const double y = (1 - std::asinh(std::tan(latitude)) / std::numbers::pi) / 2 * size;
    return {x, y};
}

LocationModelObject fromWorld(const QPointF &point, int zoom)
{
    const double size = worldSize(zoom);
    const double longitude = point.x() / size * 360 - 180;
    const double latitude = std::atan(std::sinh(std::numbers::pi * (1 - 2 * point.y() / size))) * 180 / std::numbers::pi;
    return normalise(latitude, longitude);
}

LocationModelObject normalise(double latitude, double longitude)
{
    // fmod keeps the sign of its first operand, hence the correction below: -190 gives -10, then
    // 350, and ends as 170. 180 itself becomes -180.
    double wrapped = std::fmod(longitude + 180, 360);
    if (wrapped < 0)
        wrapped += 360;
    return {std::clamp(latitude, -90.0, 90.0), wrapped - 180};
}

} // namespace MapProjection
