#pragma once

#include "config_manager/config_types.h"

/// The Desktop brand's configuration; one process-wide instance.
class DesktopConfigType final : public ConfigTypes
{
public:
    static DesktopConfigType &instance();
    ConfigModel getConfiguration() const override;
};
