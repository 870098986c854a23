#pragma once

/// Layout flags of the running device. The app runs as a phone or tablet app
/// everywhere, so desktop layouts are never chosen; the large-layout flag
/// follows the window at every build of the root view.
class DeviceFlags
{
public:
    static constexpr bool isMobile = true;
    static constexpr bool isDesktop = false;

    bool isDesktopOrTablet() const { return m_desktopOrTablet; }
    /// Large layout exactly when the shortest side, in logical pixels, is above 600.
    void updateForShortestSide(double logicalPixels) { m_desktopOrTablet = logicalPixels > 600.0; }

private:
    bool m_desktopOrTablet = isDesktop;
};
