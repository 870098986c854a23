#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Zephra brand's theme.
class ZephraThemeType final : public BrandThemeType
{
public:
    ZephraThemeType();
    static ZephraThemeType &instance();
};
