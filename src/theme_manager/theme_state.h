#pragma once

#include "config_manager/theme_type.h"

#include <optional>

/// The display mode the app shows, and whether it is being loaded or saved.
struct ThemeState
{
    ThemeType themeType = ThemeType::LightMode;
    bool busy = false;

    bool isDarkMode() const { return themeType == ThemeType::DarkMode; }

    /// The same state with the given busy flag and, when given, a new mode.
    ThemeState copyWith(bool newBusy, std::optional<ThemeType> newType = std::nullopt) const
    {
        return {newType.value_or(themeType), newBusy};
    }

    bool operator==(const ThemeState &) const = default;
};
