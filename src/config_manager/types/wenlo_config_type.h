#pragma once

#include "config_manager/config_types.h"

/// The Wenlo brand's configuration; one process-wide instance.
class WenloConfigType final : public ConfigTypes
{
public:
    static WenloConfigType &instance();
    ConfigModel getConfiguration() const override;
};
