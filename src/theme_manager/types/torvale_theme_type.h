#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Torvale brand's theme.
class TorvaleThemeType final : public BrandThemeType
{
public:
    TorvaleThemeType();
    static TorvaleThemeType &instance();
};
