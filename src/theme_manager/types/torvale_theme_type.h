#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Torvale brand's theme.
class TorvaleThemeType final : public BrandThemeType
{
public:
    static TorvaleThemeType &instance();

protected:
    std::optional<QRgb> brandColor(ColorKey key, ThemeType mode) const override;
    SwitchColors switchColors(ThemeType mode) const override;
};
