#pragma once

#include "config_manager/config_types.h"

/// The Zephra brand's configuration; one process-wide instance.
class ZephraConfigType final : public ConfigTypes
{
public:
    static ZephraConfigType &instance();
    ConfigModel getConfiguration() const override;
};
