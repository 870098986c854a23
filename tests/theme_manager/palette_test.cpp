/*
 * Compares the colours that the palettes and ThemeManager answer with tables of expected rows, one
 * light and one dark colour per key. A 0 in a brand row means that the brand has no colour of its
 * own for that mode. The palette tests expect an empty answer there, and the manager tests expect
 * the common palette's colour instead. The named cases at the end use literal colours, so they
 * hold the results in place even when a table and a palette change together.
 */
#include "palette_tables.h"

#include "theme_manager/theme_manager.h"
#include "theme_manager/types/common_theme_type.h"
#include "theme_manager/types/desktop_theme_type.h"
#include "theme_manager/types/mervane_theme_type.h"
#include "theme_manager/types/talpen_theme_type.h"
#include "theme_manager/types/torvale_theme_type.h"
#include "theme_manager/types/trelliq_theme_type.h"
#include "theme_manager/types/wenlo_theme_type.h"
#include "theme_manager/types/zephra_theme_type.h"

#include <gtest/gtest.h>

#include <map>
#include <span>

namespace {

constexpr std::array kModes = {ThemeType::LightMode, ThemeType::DarkMode};

// Passes a 0 through unchanged; the tests of brand rows must check for it before they treat the
// result as a colour.
QRgb pick(const KeyColors &row, ThemeType mode)
{
    return mode == ThemeType::DarkMode ? row.dark : row.light;
}

// Labels a failed check, for example "SelectedChipFg dark", because the loops run over many keys
// and the colour values alone would not tell which one failed.
std::string describe(ColorKey key, ThemeType mode)
{
    return colorKeyName(key).toStdString() + (mode == ThemeType::DarkMode ? " dark" : " light");
}

// Ties a brand's palette object to the rows it must answer. The span and the pointers own nothing,
// so the tables and theme instances must outlive the case.
struct BrandCase
{
    const char *name;
    FlavorType::Value flavor;
    const ThemeTypes *theme;
    std::span<const KeyColors> ownRows;
};

// The brand palette as the tables give it: 0 where the brand defers.
std::map<ColorKey, KeyColors> brandTable(const BrandCase &brand)
{
    std::map<ColorKey, KeyColors> table;
    for (const auto &row : kSharedBrandPalette)
        table[row.key] = row;
    // Own rows go in second so that they overwrite shared rows with the same key. A row is
    // replaced whole: a 0 in an own row hides the shared colour of that mode too.
    for (const auto &row : brand.ownRows)
        table[row.key] = row;
    return table;
}

// Desktop is held to the main brand's rows, so a change to kTrelliqPalette must show in both
// palettes. The flavor brisel is absent because it has no brand rows; a test of its own covers it.
std::vector<BrandCase> brands()
{
    return {
        {"trelliq", FlavorType::trelliq, &TrelliqThemeType::instance(), kTrelliqPalette},
        {"desktop", FlavorType::desktop, &DesktopThemeType::instance(), kTrelliqPalette},
        {"talpen", FlavorType::talpen, &TalpenThemeType::instance(), kTalpenPalette},
        {"zephra", FlavorType::zephra, &ZephraThemeType::instance(), kZephraPalette},
        {"torvale", FlavorType::torvale, &TorvaleThemeType::instance(), kTorvalePalette},
        {"wenlo", FlavorType::wenlo, &WenloThemeType::instance(), kWenloPalette},
        {"mervane", FlavorType::mervane, &MervaneThemeType::instance(), kMervanePalette},
    };
}

TEST(CommonPalette, AnswersEveryKeyInBothModes)
{
    // The size alone would not reveal a duplicate key. Together with the order test below, which
    // ties row i to key value i, it shows that each key has exactly one row.
    ASSERT_EQ(kCommonPalette.size(), static_cast<size_t>(kColorKeyCount));
    for (const auto &row : kCommonPalette) {
        for (const ThemeType mode : kModes) {
            EXPECT_EQ(CommonThemeType::getNonOptionalColorForKey(row.key, mode), pick(row, mode))
                << describe(row.key, mode);
            EXPECT_EQ(CommonThemeType::instance().getColorForKey(row.key, mode), pick(row, mode))
                << describe(row.key, mode);
        }
    }
}

TEST(CommonPalette, KeysAreDeclaredInTableOrder)
{
    for (int i = 0; i < kColorKeyCount; ++i) {
        EXPECT_EQ(allColorKeys()[i], kCommonPalette[i].key);
        // The enum value doubles as the index into the table and into allColorKeys(), so a key
        // inserted in only one of the three places fails here.
        EXPECT_EQ(static_cast<int>(kCommonPalette[i].key), i);
    }
    EXPECT_EQ(colorKeyName(ColorKey::Placehodler), QStringLiteral("Placehodler"));
    EXPECT_EQ(colorKeyName(ColorKey::SelectedChipFg), QStringLiteral("SelectedChipFg"));
}

TEST(BrandPalettes, AnswerTheirTableAndNothingWhereTheyDefer)
{
    for (const BrandCase &brand : brands()) {
        const auto table = brandTable(brand);
        // Shared and own rows together must cover every key. A new key therefore needs a row here
        // even if the brand defers, with 0 in both columns.
        ASSERT_EQ(table.size(), static_cast<size_t>(kColorKeyCount)) << brand.name;
        for (const auto &[key, row] : table) {
            for (const ThemeType mode : kModes) {
                const auto answer = brand.theme->getColorForKey(key, mode);
                if (pick(row, mode) == 0) {
                    EXPECT_FALSE(answer.has_value()) << brand.name << " " << describe(key, mode);
                } else {
                    // An empty optional never equals a colour, so a missing answer fails here as
                    // well as a wrong one.
                    EXPECT_EQ(answer, pick(row, mode)) << brand.name << " " << describe(key, mode);
                }
            }
        }
    }
}

TEST(ThemeManagerColors, FallBackToTheCommonPalettePerKeyAndMode)
{
    std::map<ColorKey, KeyColors> common;
    for (const auto &row : kCommonPalette)
        common[row.key] = row;
    for (const BrandCase &brand : brands()) {
        const auto table = brandTable(brand);
        for (const ThemeType mode : kModes) {
            // A fresh manager for each brand and mode keeps the state of an earlier round from
            // affecting the result.
            ThemeManager manager;
            manager.configure(brand.flavor, mode);
            for (const auto &[key, row] : table) {
                // The fallback is decided for each mode separately: a row with a light colour and
                // a dark 0 keeps its light colour and takes only the dark one from the common
                // palette.
                const QRgb expected = pick(row, mode) != 0 ? pick(row, mode) : pick(common[key], mode);
                EXPECT_EQ(manager.getColor(key).rgba(), expected) << brand.name << " " << describe(key, mode);
            }
        }
    }
}

TEST(ThemeManagerColors, BriselSeesTheCommonPaletteAlone)
{
    for (const ThemeType mode : kModes) {
        ThemeManager manager;
        manager.configure(FlavorType::brisel, mode);
        for (const auto &row : kCommonPalette)
            EXPECT_EQ(manager.getColor(row.key).rgba(), pick(row, mode)) << describe(row.key, mode);
    }
}

TEST(ThemeManagerColors, NamedCases)
{
    ThemeManager manager;
    EXPECT_EQ(manager.getColor(ColorKey::AccentColor).rgba(), 0xFF2F81BBu) << "before configure: main brand, light";

    manager.configure(FlavorType::zephra, ThemeType::LightMode);
    EXPECT_EQ(manager.getColor(ColorKey::BlueLink).rgba(), 0xFF2196F3u);
    // Changing the mode keeps the configured flavor, so the next colour is still zephra's.
    manager.setThemeType(ThemeType::DarkMode);
    EXPECT_EQ(manager.getColor(ColorKey::BlueLink).rgba(), 0xFF7B9AFFu);

    manager.configure(FlavorType::talpen, ThemeType::LightMode);
    EXPECT_EQ(manager.getColor(ColorKey::SelectedChipFg).rgba(), 0xFF4C6166u);
    EXPECT_EQ(manager.getColor(ColorKey::AccentColor).rgba(), 0xFF2F81BBu);
    manager.setThemeType(ThemeType::DarkMode);
    EXPECT_EQ(manager.getColor(ColorKey::SelectedChipFg).rgba(), 0xFF90CAF9u);
    EXPECT_EQ(manager.getColor(ColorKey::AccentColor).rgba(), 0xFF2F81BBu);

    // Flavor values run from 0 to count - 1, so the cast reaches every flavor, brisel included.
    for (int flavor = 0; flavor < FlavorType::count; ++flavor) {
        manager.configure(static_cast<FlavorType::Value>(flavor), ThemeType::LightMode);
        EXPECT_EQ(manager.getColor(ColorKey::RedColor).rgba(), 0xFFF61515u);
        EXPECT_EQ(manager.getColor(ColorKey::Background).rgba(), 0xFFFFFFFFu);
        manager.setThemeType(ThemeType::DarkMode);
        EXPECT_EQ(manager.getColor(ColorKey::RedColor).rgba(), 0xFFFF8A80u);
        EXPECT_EQ(manager.getColor(ColorKey::Background).rgba(), 0xFF121212u);
    }
}

TEST(ThemeManagerColors, TranslucentCommonEntries)
{
    ThemeManager manager;
    manager.configure(FlavorType::brisel, ThemeType::LightMode);
    EXPECT_EQ(manager.getColor(ColorKey::SelectedIssueTablet).alpha(), 0x4D);
    EXPECT_EQ(manager.getColor(ColorKey::IssueListCounter).alpha(), 0xFF);
    manager.setThemeType(ThemeType::DarkMode);
    // The top byte of rgba() is the alpha: 0x4D is 77 of 255, about 30 percent. Comparing rgb()
    // instead would miss a lost transparency.
    EXPECT_EQ(manager.getColor(ColorKey::SelectedIssueTablet).rgba(), 0x4D673AB7u);
    EXPECT_EQ(manager.getColor(ColorKey::IssueListCounter).rgba(), 0x80673AB7u);
}

TEST(ThemeType, TextForm)
{
    EXPECT_EQ(themeTypeToString(ThemeType::DarkMode), QStringLiteral("dark"));
    EXPECT_EQ(themeTypeToString(ThemeType::LightMode), QStringLiteral("light"));
}

} // namespace
