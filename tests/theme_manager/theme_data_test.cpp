/*
 * Checks the ThemeData records that the brand recipe and the common recipe build, field by field,
 * against fixed colours, sizes and font families. Brand records are obtained through ThemeManager
 * with brandTheme; the common recipe is mostly called directly, which lets a test pass its own
 * ThemeEnvironment. A colour that a recipe leaves to the toolkit's default is an invalid QColor,
 * so it is checked with isValid() rather than by value.
 */
#include "theme_manager/theme_environment.h"
#include "theme_manager/theme_manager.h"
#include "theme_manager/types/common_theme_type.h"
#include "theme_manager/types/trelliq_theme_type.h"
#include "theme_manager/types/wenlo_theme_type.h"
#include "theme_manager/types/zephra_theme_type.h"

#include <gtest/gtest.h>

namespace {

// Opaque and slightly lighter than the dark scaffold, 0xFF121212, so cards, sheets and dialogs
// stand out from the page behind them.
constexpr QRgb kDarkSurface = 0xFF1E1E1E;

// The manager is configured light even when the dark record is wanted, so the result depends on
// getThemeData following its argument. The manager ends with the call, and the record is returned
// by value.
ThemeData brandTheme(FlavorType::Value flavor, ThemeType mode)
{
    ThemeManager manager;
    manager.configure(flavor, ThemeType::LightMode);
    return manager.getThemeData(mode);
}

TEST(BrandRecipe, DarkModeSurfacesAreTheFixedDarkSurface)
{
    for (int flavor = 0; flavor < FlavorType::count; ++flavor) {
        // The flavor brisel sees only the common palette, and the common record keeps white
        // dialogs in dark mode, so the fixed dark surface does not apply to it.
        if (flavor == FlavorType::brisel)
            continue;
        const ThemeData t = brandTheme(static_cast<FlavorType::Value>(flavor), ThemeType::DarkMode);
        EXPECT_TRUE(t.dark);
        for (const QColor &c : {t.bars.appBarBackground, t.buttons.chipBackground, t.surfaces.cardColor,
                                t.surfaces.sheetBackground, t.surfaces.sheetModalBackground, t.surfaces.menuColor,
                                t.pickers.timeBackground, t.surfaces.dialogBackground, t.colorScheme.surface})
            EXPECT_EQ(c.rgba(), kDarkSurface) << "flavor " << flavor;
        EXPECT_EQ(t.scaffoldBackground.rgba(), 0xFF121212u);
        EXPECT_EQ(t.surfaces.dividerColor.rgba(), 0xFF424242u);
        EXPECT_EQ(t.selection.sliderInactiveTrack.rgba(), 0xFF616161u);
        // White with alpha 0x8A, 138 of 255 or about 54 percent, so the comparison has to include
        // the alpha.
        EXPECT_EQ(t.selection.checkboxFillUnselected.rgba(), 0x8AFFFFFFu);
        EXPECT_EQ(t.colorScheme.error.rgba(), 0xFFEF9A9Au);
        EXPECT_EQ(t.buttons.raisedForeground.rgba(), 0xFF000000u);
    }
}

TEST(BrandRecipe, MainBrandLightRecord)
{
    const ThemeData t = brandTheme(FlavorType::trelliq, ThemeType::LightMode);
    EXPECT_FALSE(t.dark);
    EXPECT_EQ(t.colorScheme.primary.rgba(), 0xFF828182u);
    // The palette's AccentColor, 0xFF2F81BB, fills the secondary role; the primary role holds the
    // grey that titleSmall also uses.
    EXPECT_EQ(t.colorScheme.secondary.rgba(), 0xFF2F81BBu);
    EXPECT_EQ(t.colorScheme.tertiary.rgba(), 0xFF6B778Du);
    EXPECT_EQ(t.colorScheme.onPrimary.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(t.colorScheme.error.rgba(), 0xFFF44336u);
    EXPECT_EQ(t.textTheme.displayLarge.size, 57);
    EXPECT_EQ(t.textTheme.titleSmall.color.rgba(), 0xFF828182u) << "SecondaryText";
    EXPECT_EQ(t.textTheme.labelSmall.color.rgba(), 0xFF6B778Du) << "SubtitleColor";
    // Body text names no font family, while the app-bar title checked below names its own.
    EXPECT_TRUE(t.textTheme.bodyLarge.family.isEmpty());
    EXPECT_FALSE(t.buttons.raisedBackground.isValid()) << "light raised button keeps the default";
    EXPECT_EQ(t.buttons.raisedRadius, 12);
    EXPECT_EQ(t.bars.appBarToolbarText.rgba(), 0xFF1B5494u);
    EXPECT_EQ(t.bars.appBarTitle.family, QStringLiteral("MontserratMedium"));
    EXPECT_EQ(t.bars.appBarTitle.color.rgba(), 0xFF516063u);
    // The title follows the brand's own answer, without the fallback of ThemeManager::getColor.
    // That call would return the common BlueLink here, but the record leaves the colour unset.
    EXPECT_FALSE(t.surfaces.dialogTitle.color.isValid()) << "BlueLink is open in the main brand's light palette";
    EXPECT_EQ(t.surfaces.cardElevation, 2);
    // An unselected today is drawn in the background colour, a selected one on the accent.
    EXPECT_EQ(t.pickers.todayForeground.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(t.pickers.todayBackgroundSelected.rgba(), 0xFF2F81BBu);
    EXPECT_EQ(t.pickers.dateBackground.rgba(), 0xFFF3F3F3u);
    EXPECT_EQ(t.selection.switchTrackOn.rgba(), 0xFF4CAF50u);
    EXPECT_FALSE(t.selection.switchThumbOn.isValid());
    EXPECT_FALSE(t.selection.scrollbarThumb.isValid());
}

TEST(BrandRecipe, DarkTodayUsesTheAccent)
{
    const ThemeData t = brandTheme(FlavorType::trelliq, ThemeType::DarkMode);
    // In light mode an unselected today takes the background colour; in dark mode it takes the
    // accent. The dark background, 0xFF121212, is then used for the text of a selected today.
    EXPECT_EQ(t.pickers.todayForeground.rgba(), 0xFF90CAF9u);
    EXPECT_EQ(t.pickers.todayForegroundSelected.rgba(), 0xFF121212u);
}

// Expected switch colours for one brand and mode. A 0 in thumbOn asks for an unset colour, while
// trackOn has no such marker and is compared in every case.
struct SwitchCase
{
    FlavorType::Value flavor;
    ThemeType mode;
    QRgb thumbOn; // 0: the toolkit's default
    QRgb trackOn;
};

TEST(BrandRecipe, SwitchColoursPerBrand)
{
    // Among the light rows only zephra sets a thumb colour; the others leave it to the default.
    // The main brand's light switch is checked in MainBrandLightRecord.
    const SwitchCase cases[] = {
        {FlavorType::trelliq, ThemeType::DarkMode, 0xFFFFFFFF, 0xFF64B5F6},
        {FlavorType::talpen, ThemeType::LightMode, 0, 0xFF4CAF50},
        {FlavorType::desktop, ThemeType::DarkMode, 0xFFFFFFFF, 0xFF64B5F6},
        {FlavorType::torvale, ThemeType::DarkMode, 0xFFFFFFFF, 0xFF65CFF6},
        {FlavorType::mervane, ThemeType::LightMode, 0, 0xFF4CAF50},
        {FlavorType::mervane, ThemeType::DarkMode, 0xFFFFFFFF, 0xFF65CFF6},
        {FlavorType::wenlo, ThemeType::LightMode, 0, 0xFF263238},
        {FlavorType::wenlo, ThemeType::DarkMode, 0xFFFFFFFF, 0xFFFFFFFF},
        {FlavorType::zephra, ThemeType::LightMode, 0xFFFFFFFF, 0xFF071B67},
        {FlavorType::zephra, ThemeType::DarkMode, 0xFFFFFFFF, 0xFF5B7FE8},
    };
    for (const SwitchCase &c : cases) {
        const ThemeData t = brandTheme(c.flavor, c.mode);
        const auto label = testing::Message() << "flavor " << c.flavor << " dark " << (c.mode == ThemeType::DarkMode);
        EXPECT_EQ(t.selection.switchTrackOn.rgba(), c.trackOn) << label;
        if (c.thumbOn == 0) {
            // An invalid QColor reads as opaque black through rgba(), so comparing values could
            // not tell an unset thumb from a black one.
            EXPECT_FALSE(t.selection.switchThumbOn.isValid()) << label;
        } else {
            EXPECT_EQ(t.selection.switchThumbOn.rgba(), c.thumbOn) << label;
        }
        const bool dark = c.mode == ThemeType::DarkMode;
        // The colours of a switch that is off depend on the mode alone, so they are derived here
        // instead of being repeated in each row.
        EXPECT_EQ(t.selection.switchTrackOff.rgba(), dark ? 0xFF616161u : 0xFF9E9E9Eu) << label;
        if (dark) {
            EXPECT_EQ(t.selection.switchThumbOff.rgba(), 0xFFBDBDBDu) << label;
        } else {
            EXPECT_FALSE(t.selection.switchThumbOff.isValid()) << label;
        }
    }
}

TEST(BrandRecipe, OnlyDesktopColoursTheScrollbar)
{
    for (int flavor = 0; flavor < FlavorType::count; ++flavor) {
        const ThemeData t = brandTheme(static_cast<FlavorType::Value>(flavor), ThemeType::LightMode);
        // Besides desktop, brisel is expected too, because it gets the common recipe, which also
        // sets a scrollbar colour.
        const bool expected = flavor == FlavorType::desktop || flavor == FlavorType::brisel;
        EXPECT_EQ(t.selection.scrollbarThumb.isValid(), expected) << "flavor " << flavor;
        if (expected) {
            EXPECT_EQ(t.selection.scrollbarThumb.rgba(), 0xFF9E9D9Eu);
        }
    }
}

TEST(BrandRecipe, RecordFollowsTheAskedModeNotTheManagers)
{
    ThemeManager manager;
    manager.configure(FlavorType::trelliq, ThemeType::LightMode);
    // Both directions are tried, a light manager asked for dark and a dark one asked for light, so
    // a recipe that read the manager's own mode would fail each time.
    EXPECT_TRUE(manager.getThemeData(ThemeType::DarkMode).dark);
    manager.setThemeType(ThemeType::DarkMode);
    EXPECT_FALSE(manager.getThemeData(ThemeType::LightMode).dark);
}

TEST(BrandRecipe, TitleStyleIgnoresTheStyleType)
{
    const TextStyle style = ZephraThemeType::instance().getTextStyleByType(TextStyleType::header1, ThemeType::DarkMode);
    EXPECT_EQ(style.size, 20);
    EXPECT_EQ(style.weight, 500);
    EXPECT_DOUBLE_EQ(style.letterSpacing, 0.15);
    EXPECT_EQ(style.color.rgba(), 0xFFF5F5F5u);
}

TEST(Swatch, NineShadesRisingToShade300)
{
    // The input's alpha, 0x80, must not carry over: every shade keeps the colour 0x2F81BB and gets
    // its opacity from its key.
    const auto swatch = TrelliqThemeType::instance().createMaterialColor(QColor::fromRgba(0x802F81BB));
    const QList<int> keys = {50, 100, 150, 200, 250, 300, 350, 400, 450};
    const qreal opacities[] = {0.05, 0.2, 0.4, 0.6, 0.8, 0.9, 0.8, 0.6, 0.4};
    // The loop reads keys and opacities side by side, so the keys must match exactly first.
    // Position 5, for example, pairs key 300 with 0.9, the peak; after it the opacities fall again
    // to 0.4.
    ASSERT_EQ(swatch.keys(), keys);
    for (int i = 0; i < keys.size(); ++i) {
        const QColor shade = swatch.value(keys[i]);
        EXPECT_EQ(shade.rgb(), 0xFF2F81BBu) << keys[i];
        // One step of an 8-bit alpha is 1/255, about 0.0039, so rounding shifts a value by at most
        // about 0.00196. An opacity of 0.05 may become 13/255, about 0.051.
        EXPECT_NEAR(shade.alphaF(), opacities[i], 0.002) << keys[i];
    }
    EXPECT_FALSE(swatch.contains(500));
}

TEST(CommonRecipe, LightBrightnessInBothModesWithDarkColours)
{
    const ThemeData t = CommonThemeType::getNonOptionalThemeData(ThemeType::DarkMode, ThemeEnvironment{});
    EXPECT_FALSE(t.dark);
    // The record mixes both looks when dark is asked for: dialogs and the bottom bar stay white,
    // while the scaffold and the colours below it come from the dark palette.
    EXPECT_EQ(t.surfaces.dialogBackground.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(t.bars.bottomAppBar.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(t.bars.appBarBackground.rgba(), 0xFFB39DDBu);
    EXPECT_EQ(t.scaffoldBackground.rgba(), 0xFF121212u);
    EXPECT_EQ(t.hintColor.rgba(), 0xFF424242u);
    EXPECT_EQ(t.colorScheme.secondary.rgba(), 0xFF90CAF9u);
    EXPECT_EQ(t.selection.radioFillUnselected.rgba(), 0xFF90CAF9u);
    EXPECT_EQ(t.textTheme.titleSmall.color.rgba(), 0xFF5B36C4u);
    EXPECT_EQ(t.textTheme.displayLarge.family, QStringLiteral("Montserrat"));
    EXPECT_EQ(t.textTheme.headlineLarge.size, -1) << "left at the default";
}

TEST(CommonRecipe, RightToLeftAndScaledSizes)
{
    ThemeEnvironment environment;
    environment.rightToLeft = true;
    // Doubling makes scaled sizes easy to recognise: 144 is 72 * 2 and 28 is 14 * 2, while the
    // app-bar title stays at 20.
    environment.scaleFont = [](qreal size) { return size * 2; };
    const ThemeData t = CommonThemeType::instance().getThemeData(ThemeType::LightMode, environment);
    for (const TextStyle &s : {t.textTheme.displayLarge, t.textTheme.titleLarge, t.textTheme.titleSmall,
                               t.textTheme.bodyMedium, t.bars.appBarTitle})
        EXPECT_EQ(s.family, QStringLiteral("SFArabicRegular"));
    // Right-to-left changes the font of the text theme and the app-bar title, but the dialog
    // styles keep Montserrat.
    EXPECT_EQ(t.surfaces.dialogTitle.family, QStringLiteral("Montserrat"));
    EXPECT_EQ(t.surfaces.dialogContent.family, QStringLiteral("Montserrat"));
    EXPECT_EQ(t.textTheme.displayLarge.size, 144);
    EXPECT_EQ(t.surfaces.dialogContent.size, 28);
    EXPECT_EQ(t.bars.appBarTitle.size, 20) << "the app-bar title is not scaled";
    // The brand recipe does not change.
    EXPECT_TRUE(WenloThemeType::instance().getThemeData(ThemeType::LightMode, environment).textTheme.bodyMedium.family.isEmpty());
}

} // namespace
