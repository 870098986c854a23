#include "theme_manager/types/desktop_theme_type.h"

DesktopThemeType &DesktopThemeType::instance()
{
    static DesktopThemeType theme;
    return theme;
}
