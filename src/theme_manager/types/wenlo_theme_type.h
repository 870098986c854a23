#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Wenlo brand's theme.
class WenloThemeType final : public BrandThemeType
{
public:
    static WenloThemeType &instance();

protected:
    std::optional<QRgb> brandColor(ColorKey key, ThemeType mode) const override;
    SwitchColors switchColors(ThemeType mode) const override;
};
