#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Talpen brand's theme.
class TalpenThemeType final : public BrandThemeType
{
public:
    TalpenThemeType();
    static TalpenThemeType &instance();
};
