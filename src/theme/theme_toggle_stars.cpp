/*
 * Builds the star list from a freshly seeded engine, so equal track sizes give equal stars.
 */
#include "theme/theme_toggle_stars.h"

#include <random>

std::vector<ToggleStar> ThemeToggleStars::generate(QSizeF track)
{
    std::mt19937 engine(kSeed);
    const auto draw = [&engine] { return engine() / 4294967296.0; };
    std::vector<ToggleStar> stars;
    stars.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        // The order of the draws decides which field gets which number, so each stays a statement
        // of its own.
        const double u1 = draw();
        const double u2 = draw();
        draw(); // the third draw has no use, but keeps the sequence's places
        const double u4 = draw();
        const double u5 = draw();
        ToggleStar star;
        star.diameter = 1 + 1.5 * u1;
        star.growthMs = static_cast<int>(1500 + 1000 * u2);
        star.top = track.height() * u4;
        star.right = track.width() * (0.4 + 0.6 * u5);
        stars.push_back(star);
    }
    return stars;
}
