#pragma once

#include "theme_manager/theme_types.h"

/// The common theme: answers every key, and serves the flavours without a
/// brand theme of their own.
class CommonThemeType final : public ThemeTypes
{
public:
    static CommonThemeType &instance();

    std::optional<QRgb> getColorForKey(ColorKey key, ThemeType mode) const override;
    ThemeData getThemeData(ThemeType mode, const ThemeEnvironment &environment) const override;

    /// The common palette's colour; keys without a case of their own share
    /// one default pair.
    static QRgb getNonOptionalColorForKey(ColorKey key, ThemeType mode);
    /// The common recipe's toolkit theme.
    static ThemeData getNonOptionalThemeData(ThemeType mode, const ThemeEnvironment &environment);
};
