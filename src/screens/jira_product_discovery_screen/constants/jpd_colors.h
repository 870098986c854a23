#pragma once

#include <QColor>
#include <QString>

#include <optional>

/// "#" and the colour's red, green and blue bytes as six upper-case hex digits; alpha is dropped.
QString colorToHex(const QColor &color);

/// One colour family of the decorations' palette: five shades, lightest first, with their hex texts.
class JPDColor
{
public:
    JPDColor(QColor shade1, QColor shade2, QColor shade3, QColor shade4, QColor shade5);

    QColor shade1, shade2, shade3, shade4, shade5;
    QString shade1Hex, shade2Hex, shade3Hex, shade4Hex, shade5Hex;

    /// The shade whose hex text is exactly the text (case-sensitive, "#" included); none otherwise.
    std::optional<QColor> containsColor(const QString &hex) const;
    /// The family's shade that text is drawn in on the given shade; none for a colour of no shade here.
    std::optional<QColor> getForegroundColor(const QColor &shade) const;
};
