/*
 * Completes without suspending, as no platform call is made here.
 */
#include "platform/screen_orientation.h"

QCoro::Task<> DesktopScreenOrientation::allowAllOrientations()
{
    co_return;
}
