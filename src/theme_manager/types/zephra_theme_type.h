#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Zephra brand's theme.
class ZephraThemeType final : public BrandThemeType
{
public:
    static ZephraThemeType &instance();

protected:
    std::optional<QRgb> brandColor(ColorKey key, ThemeType mode) const override;
    SwitchColors switchColors(ThemeType mode) const override;
};
