#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Talpen brand's theme.
class TalpenThemeType final : public BrandThemeType
{
public:
    static TalpenThemeType &instance();

protected:
    std::optional<QRgb> brandColor(ColorKey key, ThemeType mode) const override;
};
