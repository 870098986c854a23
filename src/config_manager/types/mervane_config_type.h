#pragma once

#include "config_manager/brand_config_type.h"

/// The Mervane brand's configuration; one process-wide instance.
class MervaneConfigType final : public BrandConfigType
{
public:
    MervaneConfigType();
    static MervaneConfigType &instance();
};
