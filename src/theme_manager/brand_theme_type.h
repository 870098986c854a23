#pragma once

#include "theme_manager/theme_types.h"

/// The switch colours in which the brands' toolkit themes differ.
struct SwitchColors
{
    QColor thumbOn, thumbOff, trackOn, trackOff;
};

/// What the seven brand themes share: the keys all brand palettes answer
/// alike and the recipe that turns a palette into the toolkit theme.
class BrandThemeType : public ThemeTypes
{
public:
    std::optional<QRgb> getColorForKey(ColorKey key, ThemeType mode) const override;
    ThemeData getThemeData(ThemeType mode) const override;

protected:
    /// The brand's own answer for the keys in which the brands differ;
    /// nothing for the others, which the shared table then answers.
    virtual std::optional<QRgb> brandColor(ColorKey key, ThemeType mode) const = 0;
    /// The switch colours; the main brand's unless a brand says otherwise.
    virtual SwitchColors switchColors(ThemeType mode) const;
    /// Whether the brand colours the scrollbar thumb.
    virtual bool colorsScrollbar() const { return false; }

private:
    static std::optional<QRgb> sharedColor(ColorKey key, ThemeType mode);
};
