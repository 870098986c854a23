#pragma once

#include "theme_manager/brand_theme_type.h"

/// The Wenlo brand's theme.
class WenloThemeType final : public BrandThemeType
{
public:
    WenloThemeType();
    static WenloThemeType &instance();
};
