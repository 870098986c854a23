#pragma once

#include "theme_manager/color_key.h"

#include <QColor>

class ThemeManager;

/// The colour pair of a status chip, chosen by Jira's status category number
/// (2 to do, 3 done, 4 in progress; -1 when an issue has none).
class StatusColors
{
public:
    static ColorKey backgroundKey(int category);
    static ColorKey foregroundKey(int category);
    /// The background colour in the theme's current mode.
    static QColor getStatusColorBackground(const ThemeManager &theme, int category);
    /// The foreground colour in the theme's current mode.
    static QColor getStatusColorForeground(const ThemeManager &theme, int category);
};
