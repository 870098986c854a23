#pragma once

#include "theme_manager/brand_theme_type.h"

/// The main brand's theme; the desktop edition shares its palette.
class TrelliqThemeType : public BrandThemeType
{
public:
    static TrelliqThemeType &instance();

protected:
    std::optional<QRgb> brandColor(ColorKey key, ThemeType mode) const override;
};
