#pragma once

#include "screens/jira_product_discovery_screen/constants/jpd_colors.h"

#include <QList>

namespace JPDConstants {

/// The nine colour families of option decorations, in their fixed order; made once.
const QList<JPDColor> &epicColors();

/// A decoration colour text resolved in the palette: the shade and its text colour.
struct PaletteColor
{
    QColor background;
    QColor foreground;
    bool operator==(const PaletteColor &) const = default;
};
/// The first family holding the text gives the pair; none for an empty text or one no family holds.
std::optional<PaletteColor> resolve(const QString &hex);

} // namespace JPDConstants
