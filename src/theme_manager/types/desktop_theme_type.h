#pragma once

#include "theme_manager/types/trelliq_theme_type.h"

/// The desktop edition's theme: the main brand's palette, and a coloured
/// scrollbar thumb for mouse use.
class DesktopThemeType final : public TrelliqThemeType
{
public:
    DesktopThemeType();
    static DesktopThemeType &instance();
};
