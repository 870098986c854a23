/*
 * Supplies the title style and the swatch that brand themes inherit unless they override them.
 */
#include "theme_manager/theme_types.h"

#include <array>

TextStyle ThemeTypes::getTextStyleByType(TextStyleType, ThemeType mode) const
{
    TextStyle style;
    // A theme that leaves ScreenTitle open keeps TextStyle's own default colour; the common
    // palette isn't consulted here.
    if (const auto color = getColorForKey(ColorKey::ScreenTitle, mode))
        style.color = QColor::fromRgba(*color);
    style.size = 20;
    style.weight = 500;
    style.letterSpacing = 0.15;
    style.family = QStringLiteral("MontserratMedium");
    return style;
}

QMap<int, QColor> ThemeTypes::createMaterialColor(QColor color) const
{
    // The opacities rise to 0.9 at shade 300 and fall back.
    static constexpr std::array<qreal, 9> kOpacities = {0.05, 0.2, 0.4, 0.6, 0.8, 0.9, 0.8, 0.6, 0.4};
    QMap<int, QColor> swatch;
    for (int i = 0; i < 9; ++i) {
        // Rebuilding from red, green and blue drops the incoming alpha. For i = 5 the key is 50 *
        // 6 = 300 with opacity 0.9.
        QColor shade(color.red(), color.green(), color.blue());
        shade.setAlphaF(kOpacities[i]);
        swatch.insert(50 * (i + 1), shade);
    }
    return swatch;
}
