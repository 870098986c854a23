/*
 * Checks the WCAG contrast ratio of colour pairs, then the two helpers that choose or adjust a
 * text colour for a background. The helper tests measure their results with Contrast::ratio, so
 * their bounds mean something only while the ratio table passes.
 */
#include "theme_manager/contrast.h"

#include <gtest/gtest.h>

namespace {

struct RatioCase
{
    const char *first;
    const char *second;
    double ratio;
};

class ContrastRatio : public testing::TestWithParam<RatioCase>
{
};

TEST_P(ContrastRatio, MeasuresAsWcagDoes)
{
    const RatioCase &test = GetParam();
    // The expected ratios are rounded to two decimals, which the tolerance absorbs. Black and
    // white give (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(Contrast::ratio(QColor(test.first), QColor(test.second)), test.ratio, 0.01);
    EXPECT_NEAR(Contrast::ratio(QColor(test.second), QColor(test.first)), test.ratio, 0.01) << "either order";
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContrastRatio,
                         testing::Values(RatioCase{"#000000", "#ffffff", 21}, RatioCase{"#777777", "#777777", 1},
                                         // The lightest grey that still reads on white.
                                         RatioCase{"#767676", "#ffffff", 4.54},
                                         RatioCase{"#5b36c4", "#ffffff", 7.58},
                                         RatioCase{"#b39ddb", "#ffffff", 2.40}));

TEST(Contrast, ReadableOnPicksTheBetterOfBlackAndWhite)
{
    EXPECT_EQ(Contrast::readableOn(QColor("#5b36c4")), QColor(Qt::white));
    // White reaches only 2.40 on this colour, as the table above shows, while black reaches about
    // 21 / 2.40 = 8.75.
    EXPECT_EQ(Contrast::readableOn(QColor("#b39ddb")), QColor(Qt::black));
    EXPECT_EQ(Contrast::readableOn(QColor("#121212")), QColor(Qt::white));
    for (const char *background : {"#5b36c4", "#b39ddb", "#121212", "#ffffff", "#808080"})
        EXPECT_GE(Contrast::ratio(Contrast::readableOn(QColor(background)), QColor(background)), Contrast::kReadable)
            << background;
}

TEST(Contrast, LegibleOnKeepsAReadableColourAndMovesOthersJustFarEnough)
{
    const QColor gray("#9e9d9e");
    EXPECT_EQ(Contrast::legibleOn(gray, QColor(Qt::black)), gray) << "already readable";
    for (const char *background : {"#f3f3f3", "#ffffff", "#2c2c2c", "#b39ddb"}) {
        const QColor legible = Contrast::legibleOn(gray, QColor(background));
        EXPECT_GE(Contrast::ratio(legible, QColor(background)), Contrast::kReadable) << background;
        // The upper bound catches a jump straight to black, which would pass the check above but
        // measures 21 on #ffffff.
        EXPECT_LT(Contrast::ratio(legible, QColor(background)), 6) << background << ": no further than needed";
    }
}

} // namespace
