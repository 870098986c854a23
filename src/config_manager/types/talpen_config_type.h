#pragma once

#include "config_manager/config_types.h"

/// The Talpen brand's configuration; one process-wide instance.
class TalpenConfigType final : public ConfigTypes
{
public:
    static TalpenConfigType &instance();
    ConfigModel getConfiguration() const override;
};
