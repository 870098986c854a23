#pragma once

/// Layout flags of the running device. The app runs as a phone or tablet app
/// everywhere, so desktop layouts are never chosen; the large-layout flag
/// follows the window at every build of the root view.
namespace DeviceFlags {
constexpr bool isMobile = true;
constexpr bool isDesktop = false;

bool isDesktopOrTablet();
/// Large layout exactly when the shortest side, in logical pixels, is above 600.
void updateForShortestSide(double logicalPixels);
} // namespace DeviceFlags
