#pragma once

#include <QSizeF>

#include <cstdint>
#include <vector>

/// One star of the toggle's night sky, in track coordinates.
struct ToggleStar
{
    qreal diameter = 0;
    int growthMs = 0;
    /// Distance of the star's top edge below the track's top.
    qreal top = 0;
    /// Distance of the star's right edge left of the track's right edge.
    qreal right = 0;

    bool operator==(const ToggleStar &) const = default;
};

/// The toggle's twelve stars, the same on every build and machine: drawn
/// from a Mersenne Twister (fully specified by the C++ standard) with a
/// fixed seed, read as 32-bit words scaled to [0, 1).
class ThemeToggleStars
{
public:
    static constexpr int kCount = 12;
    static constexpr std::uint32_t kSeed = 42;

    static std::vector<ToggleStar> generate(QSizeF track);
};
