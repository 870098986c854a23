/*
 * Flattens layers of palette rows into one array per mode, so a lookup is a single index.
 */
#include "theme_manager/palette_table.h"

PaletteTable::PaletteTable(std::initializer_list<std::span<const PaletteColor>> layers)
{
    for (const auto &layer : layers) {
        for (const PaletteColor &row : layer) {
            // std::array does not check this index, so the key must lie below kColorKeyCount.
            const auto index = std::size_t(row.key);
            // An open mode falls back to the earlier layers.
            if (row.light)
                m_light[index] = row.light;
            if (row.dark)
                m_dark[index] = row.dark;
        }
    }
}

// nullopt means that no layer gave a colour.
std::optional<QRgb> PaletteTable::color(ColorKey key, ThemeType mode) const
{
    const auto index = std::size_t(key);
    return mode == ThemeType::DarkMode ? m_dark[index] : m_light[index];
}
