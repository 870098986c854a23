/*
 * Checks two independent lookups with tables: colour text to an ARGB value, and a status category
 * number to its background and foreground keys.
 */
#include "app_util/color_helper.h"
#include "app_util/status_colors.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorHelper, ParsesSixAndEightDigitColours)
{
    // Six digits get full alpha, so ff0000 becomes FFFF0000; with eight, the first pair is alpha.
    // The hash is dropped wherever it stands, which is why 00#ff00 reads as 00ff00. Bad digits or
    // no digits give no colour.
    const std::pair<const char *, std::optional<QRgb>> cases[] = {
        {"#ff0000", 0xFFFF0000u},
        {"ff0000", 0xFFFF0000u},
        {"#80ff0000", 0x80FF0000u},
        {"00#ff00", 0xFF00FF00u},
        {"#gg0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        const auto colour = ColorHelper::parseColor(QString::fromLatin1(text));
        ASSERT_EQ(colour.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(colour->rgba(), *expected) << text;
        }
    }
}

TEST(StatusColors, CategoryPicksItsPair)
{
    // Only 2 and 3 have pairs of their own, Third and Second in that order. Any other number here,
    // even 0 or -1, gets the First pair.
    const std::tuple<int, ColorKey, ColorKey> cases[] = {
        {2, ColorKey::ThirdStatusCategoryBackground, ColorKey::ThirdStatusCategoryForeground},
        {3, ColorKey::SecondStatusCategoryBackground, ColorKey::SecondStatusCategoryForeground},
        {4, ColorKey::FirstStatusCategoryBackground, ColorKey::FirstStatusCategoryForeground},
        {1, ColorKey::FirstStatusCategoryBackground, ColorKey::FirstStatusCategoryForeground},
        {0, ColorKey::FirstStatusCategoryBackground, ColorKey::FirstStatusCategoryForeground},
        {-1, ColorKey::FirstStatusCategoryBackground, ColorKey::FirstStatusCategoryForeground},
    };
    for (const auto &[category, background, foreground] : cases) {
        EXPECT_EQ(StatusColors::backgroundKey(category), background) << category;
        EXPECT_EQ(StatusColors::foregroundKey(category), foreground) << category;
    }
}

} // namespace
