#pragma once

#include "config_manager/flavor_type.h"
#include "theme_manager/color_key.h"
#include "theme_manager/theme_data.h"
#include "theme_manager/theme_environment.h"
#include "config_manager/theme_type.h"

#include <QColor>

#include <functional>
#include <map>

class ThemeTypes;

/// The app's theme holder: the brand (by flavour), the display mode and the
/// environment the common recipe reads. Views ask it for the colour of a key.
class ThemeManager
{
public:
    /// Sets the flavour and the mode; done once at start-up.
    void configure(FlavorType flavor, ThemeType mode);
    /// Changes the mode after the user's choice has been saved.
    void setThemeType(ThemeType mode) { m_mode = mode; }

    FlavorType flavor() const { return m_flavor; }
    ThemeType mode() const { return m_mode; }
    /// The running app's text direction and font scale; the app keeps it
    /// current through the setters, which tell the listeners of a change.
    const ThemeEnvironment &environment() const { return m_environment; }
    void setRightToLeft(bool rightToLeft);
    void setFontScale(std::function<qreal(qreal)> scaleFont);

    /// Called after every change of the environment, until removed.
    int addEnvironmentListener(std::function<void()> listener);
    void removeEnvironmentListener(int id);

    /// The key's colour for the brand in the current mode, from the common
    /// palette where the brand leaves the key open.
    QColor getColor(ColorKey key) const;
    /// The brand's toolkit theme for the given mode (not the current one).
    ThemeData getThemeData(ThemeType mode) const;

private:
    const ThemeTypes &prepareService() const;
    void environmentChanged() const;

    FlavorType m_flavor = FlavorType::trelliq;
    ThemeType m_mode = ThemeType::LightMode;
    ThemeEnvironment m_environment;
    std::map<int, std::function<void()>> m_environmentListeners;
    int m_nextListener = 0;
};
