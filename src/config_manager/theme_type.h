#pragma once

#include <QString>

/// The display mode, in this order.
enum class ThemeType { LightMode, DarkMode };

/// The mode's text form, as the preference store keeps it: "dark" for
/// DarkMode, "light" for every other value.
inline QString themeTypeToString(ThemeType type)
{
    return type == ThemeType::DarkMode ? QStringLiteral("dark") : QStringLiteral("light");
}
