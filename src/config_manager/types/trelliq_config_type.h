#pragma once

#include "config_manager/config_types.h"

/// The Trelliq brand's configuration; one process-wide instance.
class TrelliqConfigType final : public ConfigTypes
{
public:
    static TrelliqConfigType &instance();
    ConfigModel getConfiguration() const override;
};
