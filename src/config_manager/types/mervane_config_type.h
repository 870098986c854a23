#pragma once

#include "config_manager/config_types.h"

/// The Mervane brand's configuration; one process-wide instance.
class MervaneConfigType final : public ConfigTypes
{
public:
    static MervaneConfigType &instance();
    ConfigModel getConfiguration() const override;
};
