#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Mervane brand's theme.
class MervaneThemeType final : public BrandThemeType
{
public:
    static MervaneThemeType &instance();

protected:
    std::optional<QRgb> brandColor(ColorKey key, ThemeType mode) const override;
    SwitchColors switchColors(ThemeType mode) const override;
};
