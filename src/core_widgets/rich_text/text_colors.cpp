/*
 * Holds the colour palette and converts colours to text and back; what colorToHex() writes,
 * stringToColor() reads as the same value.
 */
#include "core_widgets/rich_text/text_colors.h"

#include <QRegularExpression>

const std::array<quint32, 12> &textColorPalette()
{
    static const std::array<quint32, 12> palette = {
        0xFF000000, 0xFF505F79, 0xFFC1C7D0, 0xFF2196F3, 0xFF03A9F4, 0xFF4CAF50,
        0xFF8BC34A, 0xDEDE350B, 0xFFFF9800, 0xFFFFAB40, 0xFF9C27B0, 0xDEFFBDAD,
    };
    return palette;
}

QString colorToHex(quint32 argb)
{
    return QLatin1Char('#') + QStringLiteral("%1").arg(argb, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> stringToColor(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('#'));
    // "#2196F3" becomes "FF2196F3".
    if (digits.size() == 6)
        digits.prepend(QLatin1String("FF"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    // Tested before the conversion, because toUInt() answers 0 for bad digits, which is also a
    // valid colour.
    if (!hex.match(digits).hasMatch())
        return std::nullopt;
    return digits.toUInt(nullptr, 16);
}
