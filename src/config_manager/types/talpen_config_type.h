#pragma once

#include "config_manager/brand_config_type.h"

/// The Talpen brand's configuration; one process-wide instance.
class TalpenConfigType final : public BrandConfigType
{
public:
    TalpenConfigType();
    static TalpenConfigType &instance();
};
