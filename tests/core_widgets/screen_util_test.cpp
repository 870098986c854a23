/*
 * Checks that sizes drawn for a 375 by 815 design are scaled to the actual space, and that a
 * refused init leaves the earlier state alone. The parameterized cases run one body over several
 * spaces, while the plain tests cover pixel ratio, screen fractions and the status bar.
 */
#include "core_widgets/screen_util/screen_util.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase
{
    const char *name;
    double width, height;
    double value;
    double w, h, r, sp;
};

class ScreenUtilScale : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(ScreenUtilScale, ScalesDesignSizes)
{
    const ScaleCase &c = GetParam();
    ScreenUtil util(nullptr);
    // Stops the case on failure, since the scales compared below come from this call.
    ASSERT_TRUE(util.init(c.width, c.height, 1, 0));
    EXPECT_DOUBLE_EQ(util.w(c.value), c.w);
    EXPECT_DOUBLE_EQ(util.h(c.value), c.h);
    EXPECT_DOUBLE_EQ(util.r(c.value), c.r);
    EXPECT_DOUBLE_EQ(util.sp(c.value), c.sp);
}

// A radius and a font size take the smaller of the two scales: at 750 by 815 the width scale is 2
// and the height scale 1, so 10 gives 20 for w but 10 for r and sp. The case names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Spaces, ScreenUtilScale,
                         testing::Values(ScaleCase{"design", 375, 815, 16, 16, 16, 16, 16},
                                         ScaleCase{"double_width", 750, 815, 10, 20, 10, 10, 10},
                                         ScaleCase{"half_height", 375, 407.5, 10, 10, 5, 5, 5},
                                         // Turned: width and height swap, the design size stays.
                                         ScaleCase{"landscape", 815, 375, 10, 815.0 / 375 * 10,
                                                   375.0 / 815 * 10, 375.0 / 815 * 10, 375.0 / 815 * 10}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ScreenUtil, ZeroWidthKeepsThePreviousSpace)
{
    ScreenUtil util(nullptr);
    ASSERT_TRUE(util.init(750, 815, 1, 0));
    // The refused call also passes ratio 2, so dp(1) staying 1 shows that nothing of it was
    // stored.
    EXPECT_FALSE(util.init(0, 815, 2, 0));
    EXPECT_DOUBLE_EQ(util.w(10), 20);
    EXPECT_DOUBLE_EQ(util.dp(1), 1);
}

TEST(ScreenUtil, SharesPixelRatioAndStatusBar)
{
    ScreenUtil util(nullptr);
    ASSERT_TRUE(util.init(400, 800, 3, 141));
    EXPECT_DOUBLE_EQ(util.sw(0.5), 200);
    EXPECT_DOUBLE_EQ(util.sh(1), 800);
    EXPECT_DOUBLE_EQ(util.dp(1), 3);
    // The inset is given in physical pixels and read back divided by the ratio: 141 / 3 = 47.
    EXPECT_DOUBLE_EQ(util.statusBarHeight(), 47);
}

} // namespace
