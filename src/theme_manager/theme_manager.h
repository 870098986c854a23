#pragma once

#include "config_manager/flavor_type.h"
#include "theme_manager/color_key.h"
#include "theme_manager/theme_data.h"
#include "config_manager/theme_type.h"

#include <QColor>

class ThemeTypes;

/// The process-wide theme holder: the brand (by flavour) and the display
/// mode. Views ask it for the colour of a key.
class ThemeManager
{
public:
    /// The one manager of the process, created on first use, never released.
    static ThemeManager &instance();

    /// Sets the flavour and the mode; done once at start-up.
    void configure(FlavorType flavor, ThemeType mode);
    /// Changes the mode after the user's choice has been saved.
    void setThemeType(ThemeType mode) { m_mode = mode; }

    FlavorType flavor() const { return m_flavor; }
    ThemeType mode() const { return m_mode; }

    /// The key's colour for the brand in the current mode, from the common
    /// palette where the brand leaves the key open.
    QColor getColor(ColorKey key) const;
    /// The brand's toolkit theme for the given mode (not the current one).
    ThemeData getThemeData(ThemeType mode) const;

private:
    const ThemeTypes &prepareService() const;

    FlavorType m_flavor = FlavorType::trelliq;
    ThemeType m_mode = ThemeType::LightMode;
};
