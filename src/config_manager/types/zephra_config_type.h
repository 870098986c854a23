#pragma once

#include "config_manager/brand_config_type.h"

/// The Zephra brand's configuration; one process-wide instance.
class ZephraConfigType final : public BrandConfigType
{
public:
    ZephraConfigType();
    static ZephraConfigType &instance();
};
