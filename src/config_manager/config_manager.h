#pragma once

#include "config_manager/config_model.h"
#include "config_manager/flavor_type.h"

class ConfigTypes;

/// Picks the brand configuration source for the running flavour.
class ConfigManager
{
public:
    FlavorType flavor() const { return m_flavor; }
    void setFlavor(FlavorType flavor) { m_flavor = flavor; }

    /// A new record of the current flavour's source on every call.
    ConfigModel getConfig() const;

    static ConfigTypes &_prepareService(FlavorType flavor);

private:
    FlavorType m_flavor = FlavorType::trelliq;
};
