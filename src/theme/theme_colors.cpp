#include "theme/theme_colors.h"

#include "theme_manager/contrast.h"
#include "theme_manager/theme_manager.h"

#include <QMetaProperty>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The keys that texts and icons are drawn in.
constexpr ColorKey kInkKeys[] = {
    ColorKey::PrimaryText, ColorKey::GrayText, ColorKey::LightGrayText, ColorKey::SecondaryText,
    ColorKey::Hint, ColorKey::ActionsGray, ColorKey::ScreenTitle, ColorKey::DashboardTitle,
    ColorKey::AccentColor, ColorKey::RedColor, ColorKey::ErrorText, ColorKey::BlueLink, ColorKey::PrimaryColor,
};

// The text keys drawn on a fill of their own, with that fill.
constexpr std::pair<ColorKey, ColorKey> kInkOnFill[] = {
    {ColorKey::IssueListCounterText, ColorKey::IssueListCounter},
    {ColorKey::BreachedSlaText, ColorKey::BreachedSla},
    {ColorKey::SelectedChipFg, ColorKey::SelectedChip},
};

QMetaProperty propertyOf(ColorKey key)
{
    const QMetaObject &meta = ThemeColors::staticMetaObject;
    return meta.property(meta.indexOfProperty(colorKeyName(key).toLatin1().constData()));
}

} // namespace

std::optional<ColorKey> ThemeColors::fillOf(ColorKey key)
{
    for (const auto &[ink, fill] : kInkOnFill)
        if (ink == key)
            return fill;
    return std::nullopt;
}

QColor ThemeColors::legibleInk(const QColor &ink) const
{
    if (!ink.isValid())
        return ink;
    // A surface on the other side of the page (a light one in dark mode) is
    // left out, so that no move undoes another.
    std::vector<QColor> surfaces{Background};
    for (const QColor &surface : {TextFieldBackground, UnselectedChip, SelectedIssueTablet})
        if (surface.isValid() && Contrast::readableOn(surface) == Contrast::readableOn(Background))
            surfaces.push_back(surface);
    QColor moved = ink;
    for (const QColor &surface : surfaces)
        moved = Contrast::legibleOn(moved, surface);
    return moved;
}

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
    // that a brand's light grey or bright accent stays legible.
    const ThemeColors raw = colors;
    for (const ColorKey key : kInkKeys) {
        const QMetaProperty property = propertyOf(key);
        property.writeOnGadget(&colors, raw.legibleInk(property.readOnGadget(&raw).value<QColor>()));
    }
    for (const auto &[key, fill] : kInkOnFill) {
        const QMetaProperty property = propertyOf(key);
        const QColor ink = property.readOnGadget(&colors).value<QColor>();
        const QColor under = propertyOf(fill).readOnGadget(&colors).value<QColor>();
        if (ink.isValid() && under.isValid())
            property.writeOnGadget(&colors, Contrast::legibleOn(ink, under));
    }
    return colors;
}
