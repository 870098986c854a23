#pragma once

#include "theme_manager/brand_theme_type.h"

/// The main brand's theme; the desktop edition shares its palette.
class TrelliqThemeType : public BrandThemeType
{
public:
    TrelliqThemeType();
    static TrelliqThemeType &instance();

protected:
    /// The main brand's palette, with or without a coloured scrollbar thumb.
    explicit TrelliqThemeType(bool colorsScrollbar);
};
