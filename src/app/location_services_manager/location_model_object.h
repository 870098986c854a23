#pragma once

/// One position chosen on the map picker, in decimal degrees.
struct LocationModelObject
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const LocationModelObject &) const = default;
};
