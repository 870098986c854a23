#pragma once

#include <QString>

#include <array>
#include <optional>

/// The text colours of the colour palette, as 32-bit ARGB values, in the
/// order of its grid; the wiki-markup writer knows each one's Jira code.
const std::array<quint32, 12> &textColorPalette();

/// "#" and the eight upper-case hexadecimal digits of an ARGB colour ("#FF2196F3").
QString colorToHex(quint32 argb);

/// A colour attribute as an ARGB value: six digits are opaque, eight carry
/// their alpha first; none for other lengths and non-hexadecimal digits.
std::optional<quint32> stringToColor(const QString &text);
