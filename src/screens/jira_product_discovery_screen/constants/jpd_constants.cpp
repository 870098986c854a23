/*
 * Holds the decoration palette and resolves a colour text to a background and a text colour. The
 * table is turned into families on the first call, and resolve() searches them in table order.
 */
#include "screens/jira_product_discovery_screen/constants/jpd_constants.h"

namespace JPDConstants {

const QList<JPDColor> &epicColors()
{
    // A local static is initialised once, even with several threads calling, and callers can keep
    // the reference because the list is not rebuilt.
    static const QList<JPDColor> colors = [] {
        // The order within a row matters: getForegroundColor pairs shades by position, so a shade
        // out of place would get a partner with poor contrast.
        const char *const table[9][5] = {
            {"#F1F2F4", "#DCDFE4", "#B3B9C4", "#626F86", "#2C3E5D"}, // grey
            {"#E9F2FF", "#CCE0FF", "#85B8FF", "#0C66E4", "#09326C"}, // blue
            {"#E3FAFC", "#ADEEF5", "#74DBE7", "#1D7F8C", "#1D474C"}, // teal
            {"#DFFCF0", "#AFF3D6", "#76E0B4", "#1F845A", "#164B35"}, // green
            {"#FFF7D6", "#FFE785", "#FFD138", "#946F00", "#533F04"}, // yellow
            {"#FFF5EB", "#FFDEB8", "#FEC176", "#B85C00", "#5F3811"}, // orange
            {"#FFEDEB", "#FFD2CC", "#FF9A8F", "#CE2E1C", "#601D16"}, // red
            {"#FFECF8", "#FDD0EC", "#F797D2", "#AE4787", "#50253F"}, // magenta
            {"#F3F0FF", "#DFD8FD", "#B8ACF6", "#6E5DC6", "#352C63"}, // purple
        };
        QList<JPDColor> families;
        for (const auto &row : table)
            families.append(JPDColor(QColor(QLatin1String(row[0])), QColor(QLatin1String(row[1])),
                                     QColor(QLatin1String(row[2])), QColor(QLatin1String(row[3])),
                                     QColor(QLatin1String(row[4]))));
        return families;
    }();
    return colors;
}

std::optional<PaletteColor> resolve(const QString &hex)
{
    if (hex.isEmpty())
        return std::nullopt;
    // "#CCE0FF" is the second shade of the blue row, so it resolves with the fifth, "#09326C", as
    // its text colour; "#cce0ff" finds nothing. The default colour is not reached, as a shade the
    // family returned has a partner in it.
    for (const JPDColor &family : epicColors())
        if (const std::optional<QColor> shade = family.containsColor(hex))
            return PaletteColor{*shade, family.getForegroundColor(*shade).value_or(QColor())};
    return std::nullopt;
}

} // namespace JPDConstants
