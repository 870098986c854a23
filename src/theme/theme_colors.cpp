#include "theme/theme_colors.h"

#include "theme_manager/contrast.h"
#include "theme_manager/theme_manager.h"

#include <QMetaProperty>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The keys that texts and icons are drawn in.
constexpr ColorKey kInkKeys[] = {
    ColorKey::PrimaryText, ColorKey::GrayText, ColorKey::LightGrayText, ColorKey::SecondaryText,
    ColorKey::Hint, ColorKey::ActionsGray, ColorKey::ScreenTitle, ColorKey::DashboardTitle,
    ColorKey::AccentColor, ColorKey::RedColor, ColorKey::ErrorText, ColorKey::BlueLink, ColorKey::PrimaryColor,
};

QMetaProperty propertyOf(ColorKey key)
{
    const QMetaObject &meta = ThemeColors::staticMetaObject;
    return meta.property(meta.indexOfProperty(colorKeyName(key).toLatin1().constData()));
}

} // namespace

bool ThemeColors::isInk(ColorKey key)
{
    return std::find(std::begin(kInkKeys), std::end(kInkKeys), key) != std::end(kInkKeys);
}

ThemeColors ThemeColors::of(const ThemeManager &manager)
{
    ThemeColors colors;
    for (const ColorKey key : allColorKeys()) {
        const QMetaProperty property = propertyOf(key);
        Q_ASSERT_X(property.isValid(), "ThemeColors", "every colour key has a property");
        property.writeOnGadget(&colors, manager.getColor(key));
    }
    // The screens draw texts and icons in the ink keys on the page, on fields
    // and cards, on chips and on a tablet's chosen card: each is moved towards
    // black (or white) as far as it takes to read on all of them (4.5:1), so
    // that a brand's light grey or bright accent stays legible. A surface on
    // the other side of the page (a light one in dark mode) is left out, so
    // that no move undoes another.
    const QColor page = colors.Background;
    std::vector<QColor> surfaces{page};
    for (const QColor &surface : {colors.TextFieldBackground, colors.UnselectedChip, colors.SelectedIssueTablet})
        if (surface.isValid() && Contrast::readableOn(surface) == Contrast::readableOn(page))
            surfaces.push_back(surface);
    for (const ColorKey key : kInkKeys) {
        const QMetaProperty property = propertyOf(key);
        QColor ink = property.readOnGadget(&colors).value<QColor>();
        for (const QColor &surface : surfaces)
            ink = Contrast::legibleOn(ink, surface);
        property.writeOnGadget(&colors, ink);
    }
    return colors;
}
