#pragma once

#include "config_manager/flavor_type.h"
#include "theme_manager/theme_type.h"

/// The process-wide theme holder: the brand (by flavour) and the display mode.
class ThemeManager
{
public:
    void configure(FlavorType flavor, ThemeType mode);

    FlavorType flavor() const { return m_flavor; }
    ThemeType mode() const { return m_mode; }

private:
    FlavorType m_flavor = FlavorType::trelliq;
    ThemeType m_mode = ThemeType::LightMode;
};
