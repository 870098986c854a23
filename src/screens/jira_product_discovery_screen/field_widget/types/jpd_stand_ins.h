#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Stand-ins for the colour palette of the product-discovery screens until it lands: the field
// views look a decoration's colour text up here.
namespace jpd_stand_ins {

/// One shade of the palette: its colour and the text colour drawn on it.
struct EpicShade
{
    QColor background;
    QColor foreground;
};

/// The shade whose hex text (lower or upper case, with "#") is `hex`; none when no family holds it.
inline std::optional<EpicShade> epicShadeOf(const QString &hex)
{
    struct Entry
    {
        const char *hex;
        QRgb foreground;
    };
    static constexpr Entry shades[] = {
        {"#ffedeb", 0xFFAE2E24}, {"#fd9891", 0xFF5D1F1A}, {"#c9372c", 0xFFFFFFFF}, {"#dcfff1", 0xFF216E4E},
        {"#7ee2b8", 0xFF164B35}, {"#1f845a", 0xFFFFFFFF}, {"#e9f2ff", 0xFF0055CC}, {"#85b8ff", 0xFF09326C},
        {"#0c66e4", 0xFFFFFFFF}, {"#fff7d6", 0xFF7F5F01}, {"#f5cd47", 0xFF533F04}, {"#f3f0ff", 0xFF5E4DB2},
        {"#b8acf6", 0xFF352C63}, {"#6e5dc6", 0xFFFFFFFF}, {"#eeeeee", 0xFF172B4D},
    };
    const QString lower = hex.toLower();
    for (const Entry &entry : shades)
        if (lower == QLatin1String(entry.hex))
            return EpicShade{QColor(lower), QColor::fromRgba(entry.foreground)};
    return std::nullopt;
}

} // namespace jpd_stand_ins
