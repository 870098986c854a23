#pragma once

#include "theme_manager/color_key.h"
#include "config_manager/theme_type.h"

#include <QColor>
#include <QRgb>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

/// A palette value as a colour, alpha included.
inline QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

/// One row of a palette: a key's colour in light and in dark mode. A mode
/// without a colour leaves the key open in that mode.
struct PaletteColor
{
    ColorKey key;
    std::optional<QRgb> light;
    std::optional<QRgb> dark;
};

/// Palette rows indexed by key and mode, for constant-time lookups.
class PaletteTable
{
public:
    /// Later layers override the colours they give; a mode a later row leaves
    /// open keeps the earlier layers' colour.
    PaletteTable(std::initializer_list<std::span<const PaletteColor>> layers);

    std::optional<QRgb> color(ColorKey key, ThemeType mode) const;

private:
    std::array<std::optional<QRgb>, kColorKeyCount> m_light;
    std::array<std::optional<QRgb>, kColorKeyCount> m_dark;
};
