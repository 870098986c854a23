#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Mervane brand's theme.
class MervaneThemeType final : public BrandThemeType
{
public:
    MervaneThemeType();
    static MervaneThemeType &instance();
};
