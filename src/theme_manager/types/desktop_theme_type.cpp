/*
 * Builds the main brand's theme with its coloured scrollbar thumb switched on.
 */
#include "theme_manager/types/desktop_theme_type.h"

DesktopThemeType::DesktopThemeType()
    : TrelliqThemeType(true)
{
}

DesktopThemeType &DesktopThemeType::instance()
{
    static DesktopThemeType theme;
    return theme;
}
