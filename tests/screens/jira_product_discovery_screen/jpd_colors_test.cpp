/*
 * Checks the palette of the discovery fields against a table of nine families with five shades.
 * The lookups go from a shade's hex text or colour to the colour its text is drawn in, first
 * within one family and then across the whole palette. Further tests cover texts that match no
 * shade and the way back from a colour to hex text.
 */
#include "screens/jira_product_discovery_screen/constants/jpd_constants.h"

#include <gtest/gtest.h>

namespace {

// Every shade of the palette: its colour, its hex text, the family that resolves it and the
// shade its text is drawn in.
TEST(JPDColors, EveryShadeResolvesToItsFamilyAndPartner)
{
    // Rows follow the order of the palette's families and columns run from shade 1 to shade 5, so
    // reordering either side breaks the comparison by index.
    const char *const table[9][5] = {
        {"#F1F2F4", "#DCDFE4", "#B3B9C4", "#626F86", "#2C3E5D"}, {"#E9F2FF", "#CCE0FF", "#85B8FF", "#0C66E4", "#09326C"},
        {"#E3FAFC", "#ADEEF5", "#74DBE7", "#1D7F8C", "#1D474C"}, {"#DFFCF0", "#AFF3D6", "#76E0B4", "#1F845A", "#164B35"},
        {"#FFF7D6", "#FFE785", "#FFD138", "#946F00", "#533F04"}, {"#FFF5EB", "#FFDEB8", "#FEC176", "#B85C00", "#5F3811"},
        {"#FFEDEB", "#FFD2CC", "#FF9A8F", "#CE2E1C", "#601D16"}, {"#FFECF8", "#FDD0EC", "#F797D2", "#AE4787", "#50253F"},
        {"#F3F0FF", "#DFD8FD", "#B8ACF6", "#6E5DC6", "#352C63"},
    };
    // Shade n's text is drawn in this shade.
    const int partner[5] = {3, 4, 4, 0, 1};
    const QList<JPDColor> &families = JPDConstants::epicColors();
    ASSERT_EQ(families.size(), 9);
    for (int family = 0; family < 9; ++family) {
        const JPDColor &colors = families[family];
        const QString hexes[5] = {colors.shade1Hex, colors.shade2Hex, colors.shade3Hex, colors.shade4Hex, colors.shade5Hex};
        const QColor shades[5] = {colors.shade1, colors.shade2, colors.shade3, colors.shade4, colors.shade5};
        for (int shade = 0; shade < 5; ++shade) {
            const QString text = QString::fromLatin1(table[family][shade]);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(hexes[shade], text);
            EXPECT_EQ(shades[shade], QColor(text));
            EXPECT_EQ(shades[shade].alpha(), 255);
            EXPECT_EQ(colors.containsColor(text), std::optional<QColor>(QColor(text)));
            EXPECT_EQ(colors.getForegroundColor(QColor(text)),
                      std::optional<QColor>(QColor(QString::fromLatin1(table[family][partner[shade]]))));
            // Unlike the checks above, this one names no family; the hex text alone has to lead to
            // the right row.
            EXPECT_EQ(JPDConstants::resolve(text),
                      (JPDConstants::PaletteColor{QColor(text), QColor(QString::fromLatin1(table[family][partner[shade]]))}));
        }
    }
}

TEST(JPDColors, TextsOfNoShadeResolveToNone)
{
    // Lookup is by exact text: lower case, a missing "#" and a space at either end each lead to no
    // result, as do white and the empty string.
    for (const char *text : {"#85b8ff", "#FFFFFF", "85B8FF", "", " #85B8FF", "#85B8FF "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JPDConstants::resolve(QString::fromLatin1(text)), std::nullopt);
    }
    const JPDColor &grey = JPDConstants::epicColors().first();
    EXPECT_EQ(grey.containsColor(QStringLiteral("#85B8FF")), std::nullopt) << "blue is no shade of grey";
    EXPECT_EQ(grey.getForegroundColor(QColor(0x85, 0xB8, 0xFF)), std::nullopt);
    EXPECT_EQ(JPDConstants::resolve(QStringLiteral("#85B8FF")),
              (JPDConstants::PaletteColor{QColor(0x85, 0xB8, 0xFF), QColor(0x09, 0x32, 0x6C)}));
    // A dark shade takes light text: column 3 has partner 0, the palest of the greys.
    EXPECT_EQ(JPDConstants::resolve(QStringLiteral("#626F86")),
              (JPDConstants::PaletteColor{QColor(0x62, 0x6F, 0x86), QColor(0xF1, 0xF2, 0xF4)}));
}

TEST(JPDColors, ColorToHexWritesTwoUpperCaseDigitsPerByteWithoutAlpha)
{
    // 12 is C in hex and needs its leading zero; without padding the text would be one digit
    // short.
    EXPECT_EQ(colorToHex(QColor(12, 102, 228)), QStringLiteral("#0C66E4"));
    EXPECT_EQ(colorToHex(QColor(12, 102, 228, 128)), QStringLiteral("#0C66E4"));
    EXPECT_EQ(colorToHex(QColor(0, 0, 0)), QStringLiteral("#000000"));
    EXPECT_EQ(colorToHex(QColor(255, 171, 10)), QStringLiteral("#FFAB0A"));
    // Half of 255 is 127.5, which has to come out as 128, hex 80; cutting off the fraction would
    // give 7F.
    EXPECT_EQ(colorToHex(QColor::fromRgbF(0.5f, 0.5f, 0.5f)), QStringLiteral("#808080")) << "to the nearest byte";
}

} // namespace
