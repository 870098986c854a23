/*
 * Reads a card's colour text by dropping its first "#", making six digits opaque and refusing
 * whatever is not eight hex digits then.
 */
#include "screens/board_screen/common/card_colors.h"

namespace {

bool isHexDigits(QStringView text)
{
    for (QChar c : text)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    return true;
}

} // namespace

std::optional<QColor> hexToColor(const QString &text)
{
    QString digits = text;
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        digits.remove(hash, 1);
    // "#2196F3" becomes "FF2196F3"; without the prefix its alpha would be 0.
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("FF"));
    if (digits.size() != 8 || !isHexDigits(digits))
        return std::nullopt;
    return QColor::fromRgba(digits.toUInt(nullptr, 16));
}
