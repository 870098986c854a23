#pragma once

#include "config_manager/config_model.h"

/// A brand's configuration source; every call builds a new record.
class ConfigTypes
{
public:
    virtual ~ConfigTypes() = default;
    virtual ConfigModel getConfiguration() const = 0;
};
