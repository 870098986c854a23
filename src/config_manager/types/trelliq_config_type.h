#pragma once

#include "config_manager/brand_config_type.h"

/// The Trelliq brand's configuration; one process-wide instance.
class TrelliqConfigType final : public BrandConfigType
{
public:
    TrelliqConfigType();
    static TrelliqConfigType &instance();
};
