/*
 * Checks the text styles and colours JPDTheme gives: which follow dark mode, which stay fixed,
 * what font each has and how one is picked for a background. The fixture builds a theme, hands its
 * pointer to JPDTheme and switches the mode on that same theme, so most expected colours are read
 * from the live palette. The width test stands outside the fixture because the width rule needs no
 * theme.
 */
#include "screens/jira_product_discovery_screen/styles/jpd_field_values_text_style.h"

#include "support/theme_scope.h"

#include <gtest/gtest.h>

namespace {

class JPDThemeTest : public ::testing::Test
{
protected:
    void setDark(bool dark)
    {
        scope.theme->setDark(dark);
        ThemeScope::settle();
    }

    // Must stay above jpd: members are built in order, and jpd's initialiser reads the theme
    // pointer out of scope. Destruction runs the other way, so jpd goes while the theme still
    // exists.
    ThemeScope scope;
    JPDTheme jpd{scope.theme.get()};
};

TEST_F(JPDThemeTest, StylesOnColourKeysFollowTheModeAndFixedOnesStay)
{
    // A lambda, so that each call asks the theme afresh and gives a snapshot of the current mode.
    // The checks below address entries by position (4 is the overlay title), so a style added in
    // the middle shifts them.
    const auto styles = [&] {
        return QList<JPDTextStyle>{jpd.jpdFieldsValuesStyle(), jpd.jpdFieldsBottomSheetTextStyle(),
                                   jpd.jpdFieldsBottomSheetSubTextStyle(), jpd.jpdSortBottomSheetChosenSortersTextStyle(),
                                   jpd.overlayersTitleTextStyle(), jpd.jpdFieldsBottomSheetStyle()};
    };
    const QList<JPDTextStyle> light = styles();
    const QColor lightLane = jpd.jpdGroupByContainerColor();
    EXPECT_EQ(light[0].color, scope.theme->colors().GrayText);
    EXPECT_EQ(light[1].color, scope.theme->colors().PrimaryColor);
    EXPECT_EQ(light[4].color, scope.theme->colors().LightGrayText);
    EXPECT_EQ(lightLane, scope.theme->colors().TextFieldBackground);

    int changes = 0;
    // Connected after the light values are read, so the counter sees only signals from the switch;
    // one or more is accepted.
    QObject::connect(&jpd, &JPDTheme::changed, [&] { ++changes; });
    setDark(true);
    EXPECT_GT(changes, 0);
    const QList<JPDTextStyle> dark = styles();
    EXPECT_EQ(dark[0].color, scope.theme->colors().GrayText);
    EXPECT_NE(dark[0].color, light[0].color);
    EXPECT_NE(dark[4].color, light[4].color) << "the side panel's title follows the mode";
    EXPECT_NE(jpd.jpdGroupByContainerColor(), lightLane);
    EXPECT_EQ(jpd.jpdLightGroupByForeground().color, QColor(0x4C, 0x61, 0x66));
    EXPECT_EQ(jpd.jpdDarkGroupByForeground().color, QColor(Qt::white));
    EXPECT_EQ(jpd.jpdClearChosenFieldsButtonTextStyle().color, QColor(0x1B, 0x54, 0x94));
    EXPECT_EQ(jpd.switchActiveColorFieldsBottomSheetColor(), QColor(0x1F, 0x84, 0x5A));
}

TEST_F(JPDThemeTest, EachStyleHasItsFaceWeightAndSize)
{
    struct Case
    {
        JPDTextStyle style;
        int weight;
        int size;
    };
    const Case cases[] = {
        {jpd.jpdFieldsValuesStyle(), 500, -1},
        {jpd.jpdFieldsValuesDarkStyle(), 500, -1},
        {jpd.jpdLightGroupByForeground(), 500, -1},
        {jpd.jpdFieldsBottomSheetTextStyle(), 600, 13},
        {jpd.jpdFieldsBottomSheetSubTextStyle(), 500, 12},
        {jpd.jpdSortBottomSheetChosenSortersTextStyle(), 400, -1},
        {jpd.overlayersTitleTextStyle(), 600, 16},
        {jpd.jpdFieldsBottomSheetStyle(), 400, 16},
        {jpd.jpdClearChosenFieldsButtonTextStyle(), 500, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.style.font.family(), QStringLiteral("Montserrat"));
        EXPECT_EQ(c.style.font.weight(), c.weight);
        EXPECT_EQ(c.style.font.pixelSize(), c.size) << "-1: the surrounding size";
    }
}

TEST_F(JPDThemeTest, TextOnAColourTakesTheStyleOfItsLightness)
{
    EXPECT_EQ(jpd.groupByForeground(Qt::white).color, QColor(0x4C, 0x61, 0x66));
    EXPECT_EQ(jpd.groupByForeground(QColor(0x00, 0x52, 0xCC)).color, QColor(Qt::white));
    EXPECT_EQ(jpd.statusValueStyle(Qt::white).color, scope.theme->colors().GrayText);
    EXPECT_EQ(jpd.statusValueStyle(QColor(0x00, 0x52, 0xCC)).color, QColor(Qt::white));
}

TEST(JPDThemeWidth, OnlyATabletWithLanesFixesTheWidth)
{
    EXPECT_EQ(JPDTheme::getJpdFieldsWidth(400, true), std::nullopt);
    EXPECT_EQ(JPDTheme::getJpdFieldsWidth(600, true), std::nullopt);
    // The limit is exclusive: 600 gives no width, 601 gives 150.
    EXPECT_EQ(JPDTheme::getJpdFieldsWidth(601, true), std::optional<double>(150));
    EXPECT_EQ(JPDTheme::getJpdFieldsWidth(820, false), std::nullopt);
    // A missing width becomes -1 here, and this path must not touch the theme, which is null.
    EXPECT_EQ(JPDTheme(nullptr).fieldsWidth(820, false), -1);
}

} // namespace
