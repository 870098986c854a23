/*
 * Holds one process-wide large-layout flag, set again from each shortest side passed in.
 */
#include "app/device_flags.h"

namespace DeviceFlags {
namespace {
bool g_desktopOrTablet = isDesktop;
}

bool isDesktopOrTablet()
{
    return g_desktopOrTablet;
}

void updateForShortestSide(double logicalPixels)
{
    g_desktopOrTablet = logicalPixels > 600.0;
}
} // namespace DeviceFlags
