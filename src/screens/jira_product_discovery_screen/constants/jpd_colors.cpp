/*
 * Models one palette family whose shades can be found by their hex text and paired with a shade
 * for text drawn on them. The hex texts are worked out once, at construction, so a lookup only
 * compares strings.
 */
#include "screens/jira_product_discovery_screen/constants/jpd_colors.h"

QString colorToHex(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // Each byte is padded to two digits: 12, 102 and 228 give "#0C66E4", where without padding the
    // zero would be lost and the text would be too short to match.
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The hex texts are not refreshed later, so a shade assigned after construction would no longer
// agree with its text.
JPDColor::JPDColor(QColor shade1, QColor shade2, QColor shade3, QColor shade4, QColor shade5)
    : shade1(shade1)
    , shade2(shade2)
    , shade3(shade3)
    , shade4(shade4)
    , shade5(shade5)
    , shade1Hex(colorToHex(shade1))
    , shade2Hex(colorToHex(shade2))
    , shade3Hex(colorToHex(shade3))
    , shade4Hex(colorToHex(shade4))
    , shade5Hex(colorToHex(shade5))
{
}

std::optional<QColor> JPDColor::containsColor(const QString &hex) const
{
    const std::pair<const QString *, const QColor *> shades[] = {
        {&shade1Hex, &shade1}, {&shade2Hex, &shade2}, {&shade3Hex, &shade3}, {&shade4Hex, &shade4}, {&shade5Hex, &shade5}};
    for (const auto &[text, shade] : shades)
        if (*text == hex)
            return *shade;
    return std::nullopt;
}

// Pairs by position, so shade2 gives shade5 and shade5 gives shade2. QColor equality includes
// alpha: a half-transparent copy of a shade finds no partner.
std::optional<QColor> JPDColor::getForegroundColor(const QColor &shade) const
{
    // Light shades take a dark partner, dark shades a light one.
    const std::pair<const QColor *, const QColor *> partners[] = {
        {&shade1, &shade4}, {&shade2, &shade5}, {&shade3, &shade5}, {&shade4, &shade1}, {&shade5, &shade2}};
    for (const auto &[given, text] : partners)
        if (*given == shade)
            return *text;
    return std::nullopt;
}
