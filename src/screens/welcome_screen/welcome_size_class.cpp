/*
 * Picks a size class when both height and width lie inside its ranges.
 */
#include "screens/welcome_screen/welcome_size_class.h"

namespace WelcomeSizes {

WelcomeSizeClass classFor(double height, double width, WelcomeSizeClass previous)
{
    if (height > 640 && height < 720 && width > 320 && width < 360)
        return WelcomeSizeClass::Small;
    if (height > 720 && height < 1080 && width > 360 && width < 480)
        return WelcomeSizeClass::Medium;
    if (height > 1080 && width > 480)
        return WelcomeSizeClass::Large;
    // The bounds are exclusive: 720 by 400 ends here, as does 800 by 600.
    return previous;
}

} // namespace WelcomeSizes
