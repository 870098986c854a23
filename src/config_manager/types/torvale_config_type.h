#pragma once

#include "config_manager/config_types.h"

/// The Torvale brand's configuration; one process-wide instance.
class TorvaleConfigType final : public ConfigTypes
{
public:
    static TorvaleConfigType &instance();
    ConfigModel getConfiguration() const override;
};
