/*
 * Maps a status category number to a colour key and, for callers that need a QColor, looks that
 * key up in the theme.
 */
#include "app_util/status_colors.h"

#include "theme_manager/theme_manager.h"

ColorKey StatusColors::backgroundKey(int category)
{
    // Key names do not follow the numbers: 2 takes the third pair, 3 the second, and the rest,
    // such as 4 or -1, the first.
    switch (category) {
    case 2:
        return ColorKey::ThirdStatusCategoryBackground;
    case 3:
        return ColorKey::SecondStatusCategoryBackground;
    default:
        return ColorKey::FirstStatusCategoryBackground;
    }
}

ColorKey StatusColors::foregroundKey(int category)
{
    // Must pair up with backgroundKey(), or a chip would mix two categories' colours.
    switch (category) {
    case 2:
        return ColorKey::ThirdStatusCategoryForeground;
    case 3:
        return ColorKey::SecondStatusCategoryForeground;
    default:
        return ColorKey::FirstStatusCategoryForeground;
    }
}

QColor StatusColors::getStatusColorBackground(const ThemeManager &theme, int category)
{
    return theme.getColor(backgroundKey(category));
}

QColor StatusColors::getStatusColorForeground(const ThemeManager &theme, int category)
{
    return theme.getColor(foregroundKey(category));
}
