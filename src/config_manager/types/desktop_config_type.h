#pragma once

#include "config_manager/brand_config_type.h"

/// The Desktop brand's configuration; one process-wide instance.
class DesktopConfigType final : public BrandConfigType
{
public:
    DesktopConfigType();
    static DesktopConfigType &instance();
};
