#pragma once

#include <QColor>
#include <QString>

#include <optional>

/// Reads the colour texts of the release notes.
class ColorHelper
{
public:
    /// "#RRGGBB" (or without "#") as an opaque colour; eight digits AARRGGBB
    /// keep their alpha. None when the text is not hexadecimal.
    static std::optional<QColor> parseColor(const QString &text);
};
