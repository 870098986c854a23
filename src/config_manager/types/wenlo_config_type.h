#pragma once

#include "config_manager/brand_config_type.h"

/// The Wenlo brand's configuration; one process-wide instance.
class WenloConfigType final : public BrandConfigType
{
public:
    WenloConfigType();
    static WenloConfigType &instance();
};
