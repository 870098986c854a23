#pragma once

#include "config_manager/brand_config_type.h"

/// The Torvale brand's configuration; one process-wide instance.
class TorvaleConfigType final : public BrandConfigType
{
public:
    TorvaleConfigType();
    static TorvaleConfigType &instance();
};
