#pragma once

#include "theme_manager/palette_table.h"
#include "theme_manager/theme_types.h"

/// The switch colours in which the brands' toolkit themes differ.
struct SwitchColors
{
    QColor thumbOn, thumbOff, trackOn, trackOff;
};

/// A brand's own switch colours in one mode; an unset one keeps the shared value.
struct SwitchOverride
{
    std::optional<QRgb> thumbOn;
    std::optional<QRgb> trackOn;
};

/// What makes one brand theme: its palette rows (over the shared brand rows)
/// and the few toolkit settings in which brands differ.
struct BrandPalette
{
    std::span<const PaletteColor> colors;
    SwitchOverride lightSwitches;
    SwitchOverride darkSwitches;
    /// Whether the brand colours the scrollbar thumb.
    bool colorsScrollbar = false;
};

/// The one implementation of the seven brand themes: the brand's table read
/// over the keys all brand palettes answer alike, and the recipe that turns a
/// palette into the toolkit theme.
class BrandThemeType : public ThemeTypes
{
public:
    explicit BrandThemeType(const BrandPalette &palette);

    std::optional<QRgb> getColorForKey(ColorKey key, ThemeType mode) const override;
    /// The brand recipe does not depend on the environment.
    ThemeData getThemeData(ThemeType mode, const ThemeEnvironment &environment) const override;

private:
    SwitchColors switchColors(ThemeType mode) const;

    PaletteTable m_colors;
    SwitchOverride m_lightSwitches;
    SwitchOverride m_darkSwitches;
    bool m_colorsScrollbar;
};
