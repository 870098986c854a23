#include "app/window_size.h"

#include <algorithm>

namespace {
constexpr int kLargestWindowWidth = 1280;
constexpr int kLargestWindowHeight = 860;
// The large-layout rule: a shortest side over this is a tablet or desktop.
constexpr int kPhoneSide = 600;
// The share of a large screen's free area the window takes.
constexpr double kWindowShare = 0.9;
} // namespace

QSize initialWindowSize(const QSize &available)
{
    if (available.isEmpty())
        return {};
    if (std::min(available.width(), available.height()) <= kPhoneSide)
        return available;
    return {std::min(kLargestWindowWidth, int(available.width() * kWindowShare)),
            std::min(kLargestWindowHeight, int(available.height() * kWindowShare))};
}
