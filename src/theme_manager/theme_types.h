#pragma once

#include "theme_manager/color_key.h"
#include "theme_manager/text_style_type.h"
#include "theme_manager/theme_data.h"
#include "theme_manager/theme_environment.h"
#include "config_manager/theme_type.h"

#include <QMap>
#include <QRgb>

#include <optional>

/// A brand theme: its palette and the toolkit theme built from it.
class ThemeTypes
{
public:
    virtual ~ThemeTypes() = default;

    /// The colour of the key in the mode, or nothing where this theme leaves
    /// the key to the common palette.
    virtual std::optional<QRgb> getColorForKey(ColorKey key, ThemeType mode) const = 0;
    /// The toolkit theme for the mode in the app's environment.
    virtual ThemeData getThemeData(ThemeType mode, const ThemeEnvironment &environment) const = 0;
    /// The screen-title style; the style type is not consulted.
    virtual TextStyle getTextStyleByType(TextStyleType type, ThemeType mode) const;
    /// The nine-shade swatch (keys 50 to 450) of a colour, alpha ignored.
    virtual QMap<int, QColor> createMaterialColor(QColor color) const;
};
